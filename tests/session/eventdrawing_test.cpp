// SPDX-License-Identifier: GPL-3.0-or-later
// The user's own calendars drawn by the session: an iCalendar folder and file
// read from disk, each day found where the layout puts it in the picture, and
// today's events reminded.
#include "render/blocklayout.h"
#include "render/qtcanvas.h"
#include "settings/calendarstore.h"
#include "settings/store.h"
#include "settings/windowsettings.h"
#include "support/drawndays.h"
#include "support/sessionfixture.h"

#include <QDir>
#include <QImage>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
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

using ::testing::AllOf;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

constexpr Color kGreen = Rgb(10, 200, 90);
constexpr Color kAqua = Rgb(0, 255, 255);

std::string Calendar(const std::string& body)
{
    return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Test//EN\r\n" + body + "END:VCALENDAR\r\n";
}
std::string AllDay(const std::string& uid, const std::string& date, const std::string& summary)
{
    return "BEGIN:VEVENT\r\nUID:" + uid + "\r\nSUMMARY:" + summary + "\r\nDTSTART;VALUE=DATE:" + date +
           "\r\nEND:VEVENT\r\n";
}

class EventDrawingTest : public test::SessionFixture {
protected:
    EventDrawingTest()
    {
        // No session bus: the Evolution calendar below is one that cannot be
        // asked, whatever the machine running the test has.
        if (const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS"))
            m_busAddress = address;
        unsetenv("DBUS_SESSION_BUS_ADDRESS");
        desktop.rect = {0, 0, 1024, 768};
        desktop.background = Rgb(0, 0, 0);
        firstRun();
        // Three months across, the one of today in the middle.
        WriteSetting(store, "CalendarStyle", "11");

        folder = home.root() / "calendars" / "personal";
        std::filesystem::create_directories(folder);
        // A vdir: one event a file, as vdirsyncer keeps it; a file of notes
        // that is no calendar beside them.
        test::WriteFileText(folder / "a.ics", Calendar(AllDay("a", "20260211", "Party")));
        test::WriteFileText(folder / "b.ics",
                            Calendar("BEGIN:VEVENT\r\nUID:b\r\nSUMMARY:Dentist <b>&amp;</b>\r\n"
                                     "DTSTART:20260203T100000\r\nDTEND:20260203T110000\r\nEND:VEVENT\r\n"));
        test::WriteFileText(folder / "c.ics",
                            Calendar("BEGIN:VEVENT\r\nUID:c\r\nSUMMARY:Yoga\r\nDTSTART;VALUE=DATE:20260105\r\n"
                                     "RRULE:FREQ=WEEKLY;COUNT=3\r\nEND:VEVENT\r\n"));
        test::WriteFileText(folder / "notes.ics", "shopping: milk, bread\n");
        file = home.root() / "calendars" / "work, exported.ics";
        test::WriteFileText(file, Calendar(AllDay("w1", "20260203", "Review") + AllDay("w2", "20260304", "Trip")));
        missing = home.root() / "calendars" / "gone.ics";
        SaveEventSources(store, {{EventSourceKind::Ics, kGreen, true, folder.string()},
                                 {EventSourceKind::Ics, kAqua, false, file.string()},
                                 {EventSourceKind::Ics, kGreen, true, missing.string()},
                                 {EventSourceKind::Eds, kGreen, true, "system-calendar"}});
    }

    // The days of the last drawing that show the colour.
    std::set<Date> coloured(const Date& today, Color color)
    {
        const MorventSession& s = session();
        const QImage& picture = s.workingBitmap;
        if (const QString out = qEnvironmentVariable("MORVENT_SCREENSHOT_DIR"); !out.isEmpty())
            picture.save(QDir(out).filePath(QStringLiteral("events-%1-%2.png").arg(today.month).arg(today.day)));
        return test::DaysShowing(s, today, color);
    }

    std::vector<std::string> problemTexts() const
    {
        std::vector<std::string> texts;
        for (const auto& shown : prompts.shown)
            if (shown.request.icon == MessageIcon::Warning)
                texts.push_back(WithArguments(shown.request.text, shown.request.arguments));
        return texts;
    }

    std::filesystem::path folder;
    std::filesystem::path file;
    std::filesystem::path missing;

    ~EventDrawingTest() override
    {
        if (m_busAddress)
            setenv("DBUS_SESSION_BUS_ADDRESS", m_busAddress->c_str(), 1);
    }

private:
    std::optional<std::string> m_busAddress;
};

TEST_F(EventDrawingTest, EventDaysShowTheirSourcesColoursAndBadSourcesAreNamedOnce)
{
    const Date today{2026, 2, 15};
    clock.set({today, 9, 0, 0});
    ASSERT_TRUE(create());
    ASSERT_TRUE(session().DrawButtonClick(false));
    // The holiday of 11 February shows the event colour; the first source in
    // the list colours the 3rd, which both have.
    EXPECT_EQ(coloured(today, kGreen),
              (std::set<Date>{{2026, 1, 5}, {2026, 1, 12}, {2026, 1, 19}, {2026, 2, 3}, {2026, 2, 11}}));
    EXPECT_EQ(coloured(today, kAqua), (std::set<Date>{{2026, 3, 4}}));
    // An Evolution calendar in the list is named too; the others still draw.
    EXPECT_THAT(problemTexts(), ElementsAre(HasSubstr((folder / "notes.ics").string()), HasSubstr(missing.string()),
                                            HasSubstr("system-calendar")));

    // Drawing again says nothing new.
    ASSERT_TRUE(session().DrawButtonClick(false));
    EXPECT_EQ(problemTexts().size(), 3u);
    EXPECT_EQ(coloured(today, kAqua), (std::set<Date>{{2026, 3, 4}}));
}

// The program without its Evolution Data Server module (not installed, or its
// libecal missing): the calendar of Evolution is named as not installed, and
// the files still draw.
TEST_F(EventDrawingTest, WithoutTheEvolutionModuleItsCalendarIsNamedAndTheFilesStillDraw)
{
    const std::filesystem::path empty = home.root() / "no-module";
    std::filesystem::create_directories(empty);
    const char* saved = std::getenv("MORVENT_EDS_MODULE_DIR");
    const std::optional<std::string> before = saved ? std::optional<std::string>(saved) : std::nullopt;
    setenv("MORVENT_EDS_MODULE_DIR", empty.c_str(), 1);
    const Date today{2026, 2, 15};
    clock.set({today, 9, 0, 0});
    const bool created = create();
    const bool drawn = created && session().DrawButtonClick(false);
    if (before)
        setenv("MORVENT_EDS_MODULE_DIR", before->c_str(), 1);
    else
        unsetenv("MORVENT_EDS_MODULE_DIR");
    ASSERT_TRUE(drawn);
    EXPECT_EQ(coloured(today, kAqua), (std::set<Date>{{2026, 3, 4}}));
    EXPECT_THAT(problemTexts(),
                Contains(AllOf(HasSubstr("system-calendar"), HasSubstr("Evolution Data Server 支援沒有安裝"))));
}

TEST_F(EventDrawingTest, TodaysEventsAreRemindedOnceADayAsPlainText)
{
    clock.set({{2026, 2, 3}, 8, 0, 0});
    ASSERT_TRUE(create(true));
    std::vector<const test::ScriptedPrompts::Shown*> reminders;
    for (const auto& shown : prompts.shown)
        if (shown.request.icon == MessageIcon::Information)
            reminders.push_back(&shown);
    // The work file has reminders off; the folder's timed event shows its start.
    ASSERT_EQ(reminders.size(), 1u);
    EXPECT_EQ(WithArguments(reminders[0]->request.text, reminders[0]->request.arguments),
              "今日 2026/02/03 的行程：\n10:00 Dentist <b>&amp;</b>");
    EXPECT_TRUE(reminders[0]->request.plainText);

    prompts.shown.clear();
    ASSERT_TRUE(create(true));
    for (const auto& shown : prompts.shown)
        EXPECT_NE(shown.request.icon, MessageIcon::Information) << shown.request.text;
}

} // namespace
} // namespace morvent
