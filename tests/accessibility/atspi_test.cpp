// SPDX-License-Identifier: GPL-3.0-or-later
// The settings window through the real accessibility bus: what at-spi2-core
// tells a screen reader about each control, and where Tab takes the focus.
#include "settings/inisettingsstore.h"
#include "settings/store.h"
#include "support/command.h"
#include "support/program.h"
#include "support/sessionbus.h"
#include "support/temphome.h"
#include "xvfb.h"

#include <atspi/atspi.h>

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

// Takes a reference of GLib's.
struct Unref {
    void operator()(void* object) const { g_object_unref(object); }
};
using Accessible = std::unique_ptr<AtspiAccessible, Unref>;

std::string Text(gchar* text)
{
    std::string copy = text ? text : "";
    g_free(text);
    return copy;
}

bool HasState(AtspiAccessible* object, AtspiStateType state)
{
    std::unique_ptr<AtspiStateSet, Unref> states(atspi_accessible_get_state_set(object));
    return states && atspi_state_set_contains(states.get(), state);
}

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
                                           {"QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1"}});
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
    Accessible application()
    {
        const auto end = std::chrono::steady_clock::now() + 30s;
        while (std::chrono::steady_clock::now() < end) {
            Accessible desktop(atspi_get_desktop(0));
            const int count = atspi_accessible_get_child_count(desktop.get(), nullptr);
            for (int i = 0; i < count; ++i) {
                Accessible app(atspi_accessible_get_child_at_index(desktop.get(), i, nullptr));
                if (app && atspi_accessible_get_child_count(app.get(), nullptr) > 0 &&
                    Text(atspi_accessible_get_name(app.get(), nullptr)) != "")
                    return app;
            }
            std::this_thread::sleep_for(200ms);
        }
        return {};
    }

    // The showing controls that take the keyboard's focus, under object.
    static void Collect(AtspiAccessible* object, const std::string& where, std::vector<Control>& found)
    {
        if (!HasState(object, ATSPI_STATE_SHOWING) && where != "")
            return;
        const AtspiRole role = atspi_accessible_get_role(object, nullptr);
        // Tab passes by what is switched off. A container that hands its focus
        // on to a control inside (the pages' notebook) is no control itself.
        if (HasState(object, ATSPI_STATE_FOCUSABLE) && HasState(object, ATSPI_STATE_ENABLED) &&
            role != ATSPI_ROLE_FILLER) {
            found.push_back({Accessible(static_cast<AtspiAccessible*>(g_object_ref(object))), where, role,
                             Text(atspi_accessible_get_role_name(object, nullptr)),
                             Text(atspi_accessible_get_name(object, nullptr))});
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
                Collect(child.get(), where + "/" + std::to_string(i), found);
        }
    }

    std::vector<Control> controls(AtspiAccessible* app)
    {
        std::vector<Control> found;
        Collect(app, "", found);
        return found;
    }

    void key(const std::string& keys)
    {
        const std::string display = "DISPLAY=" + m_server->display();
        if (m_windowId.empty()) {
            const auto [status, ids] = test::RunCommand(
                display + " timeout 30 xdotool search --sync --onlyvisible --name '^Morvent$'");
            ASSERT_EQ(status, 0) << m_window->err();
            m_windowId = ids.substr(0, ids.find('\n'));
        }
        const auto [status,
                    output] = test::RunCommand(display + " xdotool windowfocus --sync " + m_windowId + " key " + keys);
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

TEST_F(AtspiWindowTest, EveryControlOfEachPageIsNamedAndReachedByTab)
{
    const Accessible app = application();
    ASSERT_TRUE(app) << "the window never came on the accessibility bus: " << m_window->err();
    for (int page = 0; page < 3; ++page) {
        if (page > 0)
            key("ctrl+Tab");
        std::this_thread::sleep_for(500ms);
        const std::vector<Control> all = controls(app.get());
        ASSERT_GT(all.size(), 5u) << "page " << page;
        for (const Control& control : all) {
            EXPECT_NE(control.role, ATSPI_ROLE_UNKNOWN) << control.where << " on page " << page;
            EXPECT_NE(control.role, ATSPI_ROLE_INVALID) << control.where << " on page " << page;
            EXPECT_NE(control.name, "") << "a " << control.roleName << " at " << control.where << " on page " << page;
        }
        // Tab goes round every control of the page and the page tabs.
        std::set<int> reached;
        for (std::size_t press = 0; press < all.size() + 4; ++press) {
            key("Tab");
            std::this_thread::sleep_for(100ms);
            reached.insert(Focused(all));
        }
        for (std::size_t i = 0; i < all.size(); ++i)
            EXPECT_TRUE(reached.count(int(i)) ||
                        (all[i].role == ATSPI_ROLE_RADIO_BUTTON && GroupReached(all, reached, i)))
                << "Tab never reaches the " << all[i].roleName << " \"" << all[i].name << "\" on page " << page;
    }
}

} // namespace
} // namespace morvent
