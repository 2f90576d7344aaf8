// SPDX-License-Identifier: GPL-3.0-or-later
// A calendar of Evolution Data Server drawn by the session and reminded: the
// real registry and calendar factory on a private bus, the built-in "Personal"
// calendar of the local backend holding the events.
#include "settings/calendarstore.h"
#include "settings/store.h"
#include "support/command.h"
#include "support/drawndays.h"
#include "support/sessionbus.h"
#include "support/sessionfixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace morvent {

void PrintTo(const Date& d, std::ostream* os)
{
    *os << d.year << "-" << d.month << "-" << d.day;
}

namespace {

constexpr Color kGreen = Rgb(10, 200, 90);

class EdsDrawingTest : public test::SessionFixture {
protected:
    void SetUp() override
    {
        if (!std::filesystem::exists("/usr/libexec/evolution-calendar-factory") || !test::SessionBus::Installed())
            GTEST_SKIP() << "evolution-data-server or dbus-daemon is not installed; scripts/setup.sh installs them";
        desktop.rect = {0, 0, 1024, 768};
        desktop.background = Rgb(0, 0, 0);
        firstRun();
        WriteSetting(store, "CalendarStyle", "11");
        // The local backend's own file of "Personal", which it reads when opened.
        test::WriteFileText(
            home.dataHome() / "evolution" / "calendar" / "system" / "calendar.ics",
            "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Test//EN\r\n"
            "BEGIN:VEVENT\r\nUID:trip\r\nSUMMARY:Trip\r\nDTSTART;VALUE=DATE:20260210\r\n"
            "DTEND;VALUE=DATE:20260212\r\nEND:VEVENT\r\n"
            "BEGIN:VEVENT\r\nUID:call\r\nSUMMARY:Call\r\nDTSTART:20260203T143000Z\r\nDTEND:20260203T150000Z\r\n"
            "END:VEVENT\r\nEND:VCALENDAR\r\n");
        SaveEventSources(store, {{EventSourceKind::Eds, kGreen, true, "system-calendar"}});
        bus.emplace();
    }

    void TearDown() override { bus.reset(); }

    std::optional<test::SessionBus> bus;
};

TEST_F(EdsDrawingTest, TheCalendarsDaysAreDrawnInItsColourAndTodaysEventReminded)
{
    const Date today{2026, 2, 3};
    clock.set({today, 8, 0, 0});
    ASSERT_TRUE(create(true));
    std::vector<std::string> reminders;
    for (const auto& shown : prompts.shown) {
        EXPECT_NE(shown.request.icon, MessageIcon::Warning)
            << WithArguments(shown.request.text, shown.request.arguments);
        if (shown.request.icon == MessageIcon::Information)
            reminders.push_back(WithArguments(shown.request.text, shown.request.arguments));
    }
    ASSERT_EQ(reminders.size(), 1u);
    EXPECT_THAT(reminders[0], ::testing::HasSubstr("Call"));

    // Today's own colour wins on today: drawn again from later in the month.
    const Date later{2026, 2, 15};
    clock.set({later, 8, 0, 0});
    ASSERT_TRUE(session().DrawButtonClick(false));
    EXPECT_EQ(test::DaysShowing(session(), later, kGreen),
              (std::set<Date>{{2026, 2, 3}, {2026, 2, 10}, {2026, 2, 11}}));
}

} // namespace
} // namespace morvent
