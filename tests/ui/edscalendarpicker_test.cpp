// SPDX-License-Identifier: GPL-3.0-or-later
// The GNOME calendars of the third page: the real button and dialog against the
// real registry of Evolution Data Server on a private bus, and what the button
// says where there is nothing to list.
#include "settings/calendarstore.h"
#include "support/sessionbus.h"
#include "support/temphome.h"
#include "windowfixture.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace morvent {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

bool EdsInstalled()
{
    return std::filesystem::exists("/usr/libexec/evolution-source-registry") && test::SessionBus::Installed();
}

class EdsCalendarPickerTest : public test::WindowTest {
protected:
    TOtherPage& page()
    {
        auto& form = window();
        form.Notebook->setCurrentWidget(form.OtherPage);
        return *form.OtherPage;
    }

    // Presses the button by keyboard and hands the dialog it opens, its list
    // holding the keyboard focus, to `act`; false when no dialog came.
    bool pickWith(const std::function<void(QDialog*, QListWidget*)>& act)
    {
        // The dialog is waited for until it shows and has the keyboard, however
        // long the registry takes to answer.
        bool asked = false;
        QTimer poll;
        QElapsedTimer waited;
        waited.start();
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible() || !dialog->isActiveWindow()) {
                if (waited.elapsed() > 20000) {
                    poll.stop();
                    ADD_FAILURE() << "no dialog came";
                }
                return;
            }
            poll.stop();
            asked = true;
            EXPECT_EQ(dialog->objectName(), "EdsCalendarDialog");
            auto* list = dialog->findChild<QListWidget*>(QStringLiteral("EdsCalendarList"));
            if (!list) {
                ADD_FAILURE() << "no list of calendars";
                dialog->reject();
                return;
            }
            EXPECT_FALSE(list->accessibleName().isEmpty());
            EXPECT_EQ(QApplication::focusWidget(), list);
            act(dialog, list);
            // Whatever `act` did, the dialog does not stay to hang the test.
            if (dialog->isVisible())
                QTimer::singleShot(0, dialog, &QDialog::reject);
        });
        poll.start(20);
        press();
        return asked;
    }

    void press()
    {
        page().AddEdsButton->setFocus(Qt::TabFocusReason);
        QTest::keyClick(page().AddEdsButton, Qt::Key_Space);
    }

    std::vector<std::string> texts(QListWidget* list)
    {
        std::vector<std::string> result;
        for (int row = 0; row < list->count(); ++row)
            result.push_back(list->item(row)->text().toStdString());
        return result;
    }

    std::vector<std::string> messages() const
    {
        std::vector<std::string> result;
        for (const auto& shown : prompts.shown)
            if (shown.kind == "message")
                result.push_back(shown.request.text);
        return result;
    }
};

TEST_F(EdsCalendarPickerTest, ACalendarOfTheRegistryIsChosenByKeyboardAndAdded)
{
    if (!EdsInstalled())
        GTEST_SKIP() << "evolution-data-server or dbus-daemon is not installed; scripts/setup.sh installs them";
    test::SessionBus bus;
    auto& form = window();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));

    // The registry's own calendars by name: its birthdays of the contacts and
    // "Personal". Down and Enter take the second.
    std::vector<std::string> listed;
    ASSERT_TRUE(pickWith([&](QDialog*, QListWidget* list) {
        listed = texts(list);
        QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Return);
    }));
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_EQ(listed[1], "Personal");
    const std::vector<TEventSource> sources = LoadEventSources(store);
    ASSERT_EQ(sources.size(), 1u);
    EXPECT_EQ(sources[0].kind, EventSourceKind::Eds);
    EXPECT_EQ(sources[0].location, "system-calendar");
    EXPECT_FALSE(sources[0].reminders);
    EXPECT_EQ(sources, session().eventSources);
    ASSERT_EQ(page().SourceListBox->count(), 1);
    EXPECT_THAT(page().SourceListBox->item(0)->text().toStdString(), HasSubstr("system-calendar"));

    // Escape adds nothing; the same calendar again is not listed twice.
    EXPECT_TRUE(pickWith([](QDialog*, QListWidget* list) { QTest::keyClick(list, Qt::Key_Escape); }));
    EXPECT_TRUE(pickWith([](QDialog*, QListWidget* list) {
        list->setCurrentRow(1);
        QTest::keyClick(list, Qt::Key_Return);
    }));
    EXPECT_EQ(LoadEventSources(store), sources);
    EXPECT_TRUE(messages().empty());
}

// Nothing to choose from: no module, no Evolution Data Server on the bus. The
// button says why instead of showing an empty list.
TEST_F(EdsCalendarPickerTest, WithNothingToListTheButtonSaysWhy)
{
    const std::filesystem::path empty = home.root() / "no-module";
    std::filesystem::create_directories(empty);
    const char* savedModule = std::getenv("MORVENT_EDS_MODULE_DIR");
    const std::optional<std::string> module = savedModule ? std::optional<std::string>(savedModule) : std::nullopt;
    const char* savedBus = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    const std::optional<std::string> bus = savedBus ? std::optional<std::string>(savedBus) : std::nullopt;
    window();

    setenv("MORVENT_EDS_MODULE_DIR", empty.c_str(), 1);
    press();
    if (module)
        setenv("MORVENT_EDS_MODULE_DIR", module->c_str(), 1);
    else
        unsetenv("MORVENT_EDS_MODULE_DIR");
    unsetenv("DBUS_SESSION_BUS_ADDRESS");
    press();
    if (bus)
        setenv("DBUS_SESSION_BUS_ADDRESS", bus->c_str(), 1);

    EXPECT_THAT(messages(), ElementsAre(HasSubstr("支援沒有安裝"), HasSubstr("沒有回應")));
    EXPECT_TRUE(LoadEventSources(store).empty());
}

} // namespace
} // namespace morvent
