// SPDX-License-Identifier: GPL-3.0-or-later
// The settings window and its dialogs through the real accessibility bus: what
// at-spi2-core tells a screen reader about each control, and where Tab takes
// the focus.
#include "settings/inisettingsstore.h"
#include "settings/store.h"
#include "support/atspi.h"
#include "support/command.h"
#include "support/program.h"
#include "support/sessionbus.h"
#include "support/temphome.h"
#include "xvfb.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace morvent {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

using test::Accessible;
using test::HasState;
using test::Ref;

// A control a screen reader meets: where it is in the tree (child indices),
// what it is and what it is called.
struct Control {
    Accessible object;
    std::string where;
    AtspiRole role = ATSPI_ROLE_INVALID;
    std::string roleName;
    std::string name;
};

class AtspiWindowTest : public test::TempHomeTest {
protected:
    void SetUp() override
    {
        if (!test::Xvfb::Installed() || !test::SessionBus::Installed())
            GTEST_SKIP() << "Xvfb or dbus-daemon is missing";
        if (!std::filesystem::exists("/usr/libexec/at-spi-bus-launcher"))
            GTEST_SKIP() << "at-spi2-core is missing; scripts/setup.sh installs it";
        if (test::RunCommand("command -v xdotool").first != 0)
            GTEST_SKIP() << "xdotool is missing";
        fs::create_directories(logs());
        ASSERT_EQ(test::AnswerFirstStart(logs()), "");
        IniSettingsStore store(home.settingsFile());
        WriteSetting(store, "StartupCheck", "1");
        m_server = std::make_unique<test::Xvfb>(1280, 1024);
        // The bus hands the display to the accessibility bus it starts.
        setenv("DISPLAY", m_server->display().c_str(), 1);
        m_bus = std::make_unique<test::SessionBus>();
        m_window.emplace(logs(), std::vector<std::string>{},
                         test::Environment{{"DISPLAY", m_server->display()},
                                           {"MORVENT_DESKTOP", "emulated"},
                                           {"WAYLAND_DISPLAY", std::nullopt},
                                           {"QT_QPA_PLATFORM", "xcb"},
                                           {"QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1"},
                                           // The window speaks English: the test finds buttons by name.
                                           {"LANG", "C.UTF-8"},
                                           {"LC_ALL", "C.UTF-8"},
                                           {"LANGUAGE", std::nullopt}});
        ASSERT_EQ(atspi_init(), 0);
    }

    void TearDown() override
    {
        if (m_window)
            m_window->terminate();
        m_window.reset();
        m_bus.reset();
        m_server.reset();
        unsetenv("DISPLAY");
    }

    fs::path logs() const { return home.root() / "logs"; }

    // The window's application on the bus, found by its process.
    Accessible application() { return test::ApplicationOf(m_window->pid()); }

    // The showing controls that take the keyboard's focus, under object; and
    // the pictures, which a screen reader names though Tab passes them by.
    static void Collect(AtspiAccessible* object, const std::string& where, std::vector<Control>& found,
                        std::vector<Control>* images = nullptr)
    {
        if (!HasState(object, ATSPI_STATE_SHOWING) && !where.empty())
            return;
        const AtspiRole role = atspi_accessible_get_role(object, nullptr);
        if (images && (role == ATSPI_ROLE_IMAGE || role == ATSPI_ROLE_ICON))
            images->push_back({Ref(object), where, role,
                               test::TakeText(atspi_accessible_get_role_name(object, nullptr)), test::NameOf(object)});
        // Tab passes by what is switched off. A container that hands its focus
        // on to a control inside (the pages' notebook) is no control itself.
        if (HasState(object, ATSPI_STATE_FOCUSABLE) && HasState(object, ATSPI_STATE_ENABLED) &&
            role != ATSPI_ROLE_FILLER) {
            found.push_back({Ref(object), where, role, test::TakeText(atspi_accessible_get_role_name(object, nullptr)),
                             test::NameOf(object)});
            // The items of a list or a box are the control's own: Tab goes to
            // the control, the arrow keys among the items.
            if (role == ATSPI_ROLE_LIST || role == ATSPI_ROLE_LIST_BOX || role == ATSPI_ROLE_TABLE ||
                role == ATSPI_ROLE_TREE_TABLE || role == ATSPI_ROLE_COMBO_BOX || role == ATSPI_ROLE_PAGE_TAB_LIST)
                return;
        }
        const int count = atspi_accessible_get_child_count(object, nullptr);
        for (int i = 0; i < count; ++i) {
            Accessible child(atspi_accessible_get_child_at_index(object, i, nullptr));
            if (child)
                Collect(child.get(), where + "/" + std::to_string(i), found, images);
        }
    }

    std::vector<Control> controls(AtspiAccessible* app)
    {
        std::vector<Control> found;
        Collect(app, "", found);
        return found;
    }

    // The program's window that is active now: the settings window, or the
    // dialog or help window in front of it; empty while none is.
    static Accessible Front(AtspiAccessible* app)
    {
        const int count = atspi_accessible_get_child_count(app, nullptr);
        for (int i = 0; i < count; ++i) {
            Accessible window(atspi_accessible_get_child_at_index(app, i, nullptr));
            if (window && HasState(window.get(), ATSPI_STATE_ACTIVE))
                return window;
        }
        return {};
    }

    // Waits until a window other than behind is in front.
    static Accessible FrontOtherThan(AtspiAccessible* app, AtspiAccessible* behind)
    {
        const auto end = std::chrono::steady_clock::now() + 10s;
        while (std::chrono::steady_clock::now() < end) {
            Accessible front = Front(app);
            if (front && front.get() != behind)
                return front;
            std::this_thread::sleep_for(100ms);
        }
        return {};
    }

    // A key pressed on the keyboard, into whatever window has the focus.
    void keyInFront(const std::string& keys)
    {
        const auto [status, output] = test::RunCommand("DISPLAY=" + m_server->display() + " xdotool key " + keys);
        ASSERT_EQ(status, 0) << output;
    }

    // The button called name in window takes the focus, as Tab would give it,
    // and the space bar presses it.
    void press(AtspiAccessible* window, const std::string& name)
    {
        std::vector<Control> all;
        Collect(window, "", all);
        AtspiAccessible* button = nullptr;
        for (const Control& control : all)
            if (control.role == ATSPI_ROLE_PUSH_BUTTON && control.name == name)
                button = control.object.get();
        ASSERT_NE(button, nullptr) << "no button \"" << name << "\" in " << test::NameOf(window);
        std::unique_ptr<AtspiComponent, test::GObjectUnref> component(atspi_accessible_get_component_iface(button));
        ASSERT_TRUE(component && atspi_component_grab_focus(component.get(), nullptr)) << name;
        for (int wait = 0; wait < 50 && !HasState(button, ATSPI_STATE_FOCUSED); ++wait)
            std::this_thread::sleep_for(100ms);
        ASSERT_TRUE(HasState(button, ATSPI_STATE_FOCUSED)) << name;
        keyInFront("space");
    }

    // Every focusable control of window has a role and a name, every picture a
    // name, and Tab goes round them all: pressed in the settings window, or with
    // inFront in the window that has the focus.
    void ExpectNamedAndReached(AtspiAccessible* window, const std::string& what, bool inFront)
    {
        std::vector<Control> all;
        std::vector<Control> images;
        Collect(window, "", all, &images);
        ASSERT_GT(all.size(), 1u) << what;
        for (const Control& control : all) {
            EXPECT_NE(control.role, ATSPI_ROLE_UNKNOWN) << control.where << " in " << what;
            EXPECT_NE(control.role, ATSPI_ROLE_INVALID) << control.where << " in " << what;
            EXPECT_NE(control.name, "") << "a " << control.roleName << " at " << control.where << " in " << what;
        }
        for (const Control& image : images)
            EXPECT_NE(image.name, "") << "a " << image.roleName << " at " << image.where << " in " << what;
        std::set<int> reached;
        for (std::size_t press = 0; press < all.size() + 4; ++press) {
            if (inFront)
                keyInFront("Tab");
            else
                key("Tab");
            std::this_thread::sleep_for(100ms);
            reached.insert(Focused(all));
        }
        for (std::size_t i = 0; i < all.size(); ++i)
            EXPECT_TRUE(reached.count(int(i)) ||
                        (all[i].role == ATSPI_ROLE_RADIO_BUTTON && GroupReached(all, reached, i)))
                << "Tab never reaches the " << all[i].roleName << " \"" << all[i].name << "\" in " << what;
    }

    // keys pressed in the settings window, given the focus first; none to
    // give it the focus only.
    void key(const std::string& keys)
    {
        const std::string display = "DISPLAY=" + m_server->display();
        if (m_windowId.empty()) {
            const auto [status, ids] = test::RunCommand(
                display + " timeout 30 xdotool search --sync --onlyvisible --name '^Morvent$'");
            ASSERT_EQ(status, 0) << m_window->err();
            m_windowId = ids.substr(0, ids.find('\n'));
        }
        const auto [status, output] = test::RunCommand(display + " xdotool windowfocus --sync " + m_windowId +
                                                       (keys.empty() ? "" : " key " + keys));
        ASSERT_EQ(status, 0) << output;
    }

    // The control that has the focus now, itself or else in one of its items
    // (the current page's tab), or -1.
    static int Focused(const std::vector<Control>& all)
    {
        for (std::size_t i = 0; i < all.size(); ++i)
            if (HasState(all[i].object.get(), ATSPI_STATE_FOCUSED))
                return int(i);
        for (std::size_t i = 0; i < all.size(); ++i) {
            if (all[i].role != ATSPI_ROLE_PAGE_TAB_LIST)
                continue;
            AtspiAccessible* list = all[i].object.get();
            const int count = atspi_accessible_get_child_count(list, nullptr);
            for (int item = 0; item < count; ++item) {
                Accessible child(atspi_accessible_get_child_at_index(list, item, nullptr));
                if (child && HasState(child.get(), ATSPI_STATE_FOCUSED))
                    return int(i);
            }
        }
        return -1;
    }

    // Tab enters a group of radio buttons at its chosen one, and the arrow
    // keys move within: a group is reached when one of them is.
    static bool GroupReached(const std::vector<Control>& all, const std::set<int>& reached, std::size_t radio)
    {
        const auto parent = [](const std::string& where) { return where.substr(0, where.rfind('/')); };
        for (const int i : reached)
            if (i >= 0 && all[std::size_t(i)].role == ATSPI_ROLE_RADIO_BUTTON &&
                parent(all[std::size_t(i)].where) == parent(all[radio].where))
                return true;
        return false;
    }

    std::unique_ptr<test::Xvfb> m_server;
    std::unique_ptr<test::SessionBus> m_bus;
    std::optional<test::Program> m_window;
    std::string m_windowId;
};

TEST_F(AtspiWindowTest, EveryControlOfEachPageAndDialogIsNamedAndReachedByTab)
{
    const Accessible app = application();
    ASSERT_TRUE(app) << "the window never came on the accessibility bus: " << m_window->err();
    for (int page = 0; page < 3; ++page) {
        if (page > 0)
            key("ctrl+Tab");
        std::this_thread::sleep_for(500ms);
        ASSERT_GT(controls(app.get()).size(), 5u) << "page " << page;
        // Tab goes round every control of the page and the page tabs.
        ExpectNamedAndReached(app.get(), "page " + std::to_string(page), false);
    }

    // Each dialog as the user opens it: the buttons named pressed in turn from
    // the settings window, the last one opening the dialog, or a key pressed
    // there. Escape closes each again.
    const struct {
        const char* what;
        int page;
        std::vector<std::string> buttons;
        const char* key;
    } dialogs[] = {
        {"the help window", 2, {}, "F1"},
        {"the About box", 2, {"About"}, nullptr},
        {"the holiday editor", 1, {"Holidays"}, nullptr},
        {"the add-holiday box", 1, {"Holidays", "Add"}, nullptr},
        {"the delete-holiday box", 1, {"Holidays", "Make Today a Holiday", "Delete"}, nullptr},
        {"the special-day editor", 1, {"Special Days"}, nullptr},
        {"the special day's name box", 1, {"Special Days", "Add New"}, nullptr},
    };
    Accessible main = Front(app.get());
    ASSERT_TRUE(main) << "the settings window is not active";
    int page = 2;
    for (const auto& dialog : dialogs) {
        SCOPED_TRACE(dialog.what);
        for (; page != dialog.page; page = (page + 1) % 3)
            key("ctrl+Tab");
        key("");
        std::this_thread::sleep_for(300ms);
        Accessible front = Front(app.get());
        ASSERT_EQ(front.get(), main.get());
        if (dialog.key) {
            key(dialog.key);
            front = FrontOtherThan(app.get(), main.get());
        }
        std::vector<Accessible> opened;
        for (const std::string& button : dialog.buttons) {
            AtspiAccessible* pressedIn = front.get();
            press(pressedIn, button);
            if (&button == &dialog.buttons.back()) {
                front = FrontOtherThan(app.get(), pressedIn);
            } else {
                std::this_thread::sleep_for(300ms);
                front = Front(app.get());
            }
            ASSERT_TRUE(front) << "nothing is in front after " << button;
            if (front.get() != pressedIn)
                opened.push_back(Ref(front.get()));
        }
        ASSERT_TRUE(front && front.get() != main.get()) << "nothing opened";
        if (opened.empty())
            opened.push_back(Ref(front.get()));
        std::this_thread::sleep_for(300ms);
        ExpectNamedAndReached(front.get(), dialog.what, true);
        // Escape closes what opened, the innermost first.
        for (auto window = opened.rbegin(); window != opened.rend(); ++window) {
            keyInFront("Escape");
            for (int wait = 0; wait < 50 && HasState(window->get(), ATSPI_STATE_SHOWING); ++wait)
                std::this_thread::sleep_for(100ms);
            ASSERT_FALSE(HasState(window->get(), ATSPI_STATE_SHOWING)) << "Escape did not close a window";
        }
    }
}

} // namespace
} // namespace morvent
