// SPDX-License-Identifier: GPL-3.0-or-later
// Evolution Data Server's calendars read through the program's reader, against
// the real registry and calendar factory on a private session bus, with a
// local calendar made through Evolution's own API.
#include <libecal/libecal.h>

#include "support/command.h"
#include "support/sessionbus.h"
#include "support/temphome.h"
#include "wallpaper/edsevents.h"
#include "wallpaper/eventsourcereader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>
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

namespace fs = std::filesystem;

struct ObjectUnref {
    void operator()(gpointer object) const { g_object_unref(object); }
};
template <typename T>
using ObjectPtr = std::unique_ptr<T, ObjectUnref>;

// Local time is UTC here, so that a zoned event's local hour is known.
DateTime Utc(std::int64_t seconds)
{
    const std::time_t t = static_cast<std::time_t>(seconds);
    std::tm parts{};
    gmtime_r(&t, &parts);
    return {{parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday}, parts.tm_hour, parts.tm_min, parts.tm_sec};
}

std::string Failed(GError* error)
{
    std::string text = error ? error->message : "no reason given";
    g_clear_error(&error);
    return text;
}

bool EdsInstalled()
{
    return fs::exists("/usr/libexec/evolution-source-registry") &&
           fs::exists("/usr/libexec/evolution-calendar-factory") && test::SessionBus::Installed();
}

class EdsEventsTest : public test::TempHomeTest {
protected:
    void SetUp() override
    {
        if (!EdsInstalled())
            GTEST_SKIP() << "evolution-data-server or dbus-daemon is not installed; scripts/setup.sh installs them";
        // The bus takes this test's home; D-Bus activation starts the registry
        // and the calendar factory on it.
        m_bus.emplace();
        GError* error = nullptr;
        m_registry.reset(e_source_registry_new_sync(nullptr, &error));
        ASSERT_TRUE(m_registry) << Failed(error);
    }

    void TearDown() override
    {
        m_client.reset();
        m_registry.reset();
        m_bus.reset();
    }

    // A new calendar of the local backend, as Evolution makes one.
    std::string makeLocalCalendar(const char* name)
    {
        GError* error = nullptr;
        const ObjectPtr<ESource> scratch{e_source_new(nullptr, nullptr, &error)};
        EXPECT_TRUE(scratch) << Failed(error);
        e_source_set_parent(scratch.get(), "local-stub");
        e_source_set_display_name(scratch.get(), name);
        auto* calendar = static_cast<ESourceBackend*>(
            e_source_get_extension(scratch.get(), E_SOURCE_EXTENSION_CALENDAR));
        e_source_backend_set_backend_name(calendar, "local");
        EXPECT_TRUE(e_source_registry_commit_source_sync(m_registry.get(), scratch.get(), nullptr, &error))
            << Failed(error);
        const std::string uid = e_source_get_uid(scratch.get());

        const ObjectPtr<ESource> source{e_source_registry_ref_source(m_registry.get(), uid.c_str())};
        EXPECT_TRUE(source);
        m_client.reset(E_CLIENT(g_initable_new(E_TYPE_CAL_CLIENT, nullptr, &error, "source", source.get(),
                                               "source-type", E_CAL_CLIENT_SOURCE_TYPE_EVENTS, nullptr)));
        EXPECT_TRUE(m_client) << Failed(error);
        EXPECT_TRUE(e_client_open_sync(m_client.get(), FALSE, nullptr, &error)) << Failed(error);
        return uid;
    }

    ECalClient* client() const { return E_CAL_CLIENT(m_client.get()); }

    void create(const std::string& event)
    {
        const ObjectPtr<ICalComponent> component{i_cal_component_new_from_string(event.c_str())};
        ASSERT_TRUE(component) << event;
        GError* error = nullptr;
        gchar* uid = nullptr;
        ASSERT_TRUE(e_cal_client_create_object_sync(client(), component.get(), E_CAL_OPERATION_FLAG_NONE, &uid, nullptr,
                                                    &error))
            << Failed(error);
        g_free(uid);
    }

    // One instance of a series changed on its own, as a calendar program does.
    void changeInstance(const std::string& event)
    {
        const ObjectPtr<ICalComponent> component{i_cal_component_new_from_string(event.c_str())};
        ASSERT_TRUE(component) << event;
        GError* error = nullptr;
        ASSERT_TRUE(e_cal_client_modify_object_sync(client(), component.get(), E_CAL_OBJ_MOD_THIS,
                                                    E_CAL_OPERATION_FLAG_NONE, nullptr, &error))
            << Failed(error);
    }

    std::optional<test::SessionBus> m_bus;
    ObjectPtr<ESourceRegistry> m_registry;
    ObjectPtr<EClient> m_client;
};

Date NextDay(const Date& date)
{
    std::tm parts{};
    parts.tm_year = date.year - 1900;
    parts.tm_mon = date.month - 1;
    parts.tm_mday = date.day + 1;
    parts.tm_hour = 12;
    timegm(&parts);
    return {parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday};
}

std::set<Date> Days(const TSourceEvents& events)
{
    std::set<Date> days;
    for (const TEvent& event : events.events)
        for (Date d = event.first; d <= event.last; d = NextDay(d))
            days.insert(d);
    return days;
}

TEST_F(EdsEventsTest, ALocalCalendarsEventsAreDrawnAndTodaysReminded)
{
    const std::string uid = makeLocalCalendar("Family");
    ASSERT_FALSE(HasFailure());
    // A zone the calendar holds, as clients add it before an event in it.
    GError* error = nullptr;
    ASSERT_TRUE(
        e_cal_client_add_timezone_sync(client(), i_cal_timezone_get_builtin_timezone("Europe/Berlin"), nullptr, &error))
        << Failed(error);

    // All day, the end date exclusive.
    create("BEGIN:VEVENT\r\nUID:trip\r\nSUMMARY:Trip\r\nDTSTART;VALUE=DATE:20260210\r\n"
           "DTEND;VALUE=DATE:20260212\r\nEND:VEVENT\r\n");
    // Today, at 9:30 in Berlin: 8:30 here.
    create("BEGIN:VEVENT\r\nUID:standup\r\nSUMMARY:Standup\r\nDTSTART;TZID=Europe/Berlin:20260215T093000\r\n"
           "DTEND;TZID=Europe/Berlin:20260215T100000\r\nEND:VEVENT\r\n");
    // Mondays from 5 January, 2 February left out; 9 February moved to 20
    // March, out of the month drawn.
    create("BEGIN:VEVENT\r\nUID:yoga\r\nSUMMARY:Yoga\r\nDTSTART;VALUE=DATE:20260105\r\n"
           "RRULE:FREQ=WEEKLY;COUNT=10\r\nEXDATE;VALUE=DATE:20260202\r\nEND:VEVENT\r\n");
    changeInstance("BEGIN:VEVENT\r\nUID:yoga\r\nSUMMARY:Yoga\r\nRECURRENCE-ID;VALUE=DATE:20260209\r\n"
                   "DTSTART;VALUE=DATE:20260320\r\nEND:VEVENT\r\n");
    // Cancelled: not drawn.
    create("BEGIN:VEVENT\r\nUID:gone\r\nSUMMARY:Gone\r\nSTATUS:CANCELLED\r\nDTSTART;VALUE=DATE:20260220\r\n"
           "END:VEVENT\r\n");
    // Outside the month.
    create("BEGIN:VEVENT\r\nUID:later\r\nSUMMARY:Later\r\nDTSTART;VALUE=DATE:20260410\r\nEND:VEVENT\r\n");
    ASSERT_FALSE(HasFailure());

    const Date today{2026, 2, 15};
    std::vector<TEventSourceProblem> problems;
    const std::vector<TSourceEvents> read = ReadEventSources({{EventSourceKind::Eds, 0x00FF00, true, uid}},
                                                             {2026, 2, 1}, {2026, 2, 28}, Utc, problems);
    EXPECT_TRUE(problems.empty()) << problems.front().name;
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(Days(read[0]),
              (std::set<Date>{{2026, 2, 10}, {2026, 2, 11}, {2026, 2, 15}, {2026, 2, 16}, {2026, 2, 23}}));

    const std::vector<TEventReminder> reminders = EventReminders(read, today);
    ASSERT_EQ(reminders.size(), 1u);
    EXPECT_EQ(reminders[0].summary, "Standup");
    EXPECT_EQ(reminders[0].startTime, "08:30");

    // The moved instance shows in its own month, and not on the day it left.
    const std::vector<TSourceEvents> march = ReadEventSources({{EventSourceKind::Eds, 0x00FF00, true, uid}},
                                                              {2026, 3, 1}, {2026, 3, 31}, Utc, problems);
    EXPECT_TRUE(problems.empty());
    EXPECT_EQ(Days(march[0]), (std::set<Date>{{2026, 3, 2}, {2026, 3, 9}, {2026, 3, 20}}));
}

TEST_F(EdsEventsTest, ACalendarNotThereIsNamedAndTheOthersStillDraw)
{
    const fs::path file = home.root() / "work.ics";
    test::WriteFileText(file, "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nBEGIN:VEVENT\r\nUID:w\r\nSUMMARY:Review\r\n"
                              "DTSTART;VALUE=DATE:20260203\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n");
    std::vector<TEventSourceProblem> problems;
    const std::vector<TSourceEvents> read = ReadEventSources(
        {{EventSourceKind::Eds, 0x00FF00, true, "no-such-calendar"},
         {EventSourceKind::Ics, 0x0000FF, true, file.string()}},
        {2026, 2, 1}, {2026, 2, 28}, Utc, problems);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].name, "no-such-calendar");
    EXPECT_EQ(ReadEdsCalendar("no-such-calendar", {2026, 2, 1}, {2026, 2, 28}).problem, EdsProblem::NotFound);
    EXPECT_TRUE(read[0].events.empty());
    EXPECT_EQ(Days(read[1]), (std::set<Date>{{2026, 2, 3}}));
}

TEST_F(EdsEventsTest, TheCalendarsSwitchedOnAreListedByName)
{
    const std::string uid = makeLocalCalendar("Family");
    ASSERT_FALSE(HasFailure());
    const TEdsCalendarList list = ListEdsCalendars();
    ASSERT_EQ(list.problem, EdsProblem::None);
    const std::vector<TEdsCalendarEntry>* calendars = &list.calendars;
    // The registry's own ("Personal", the birthdays of the contacts) beside
    // the one made here, by name.
    std::vector<std::string> uids;
    for (const TEdsCalendarEntry& calendar : *calendars)
        uids.push_back(calendar.uid);
    EXPECT_THAT(uids, ::testing::UnorderedElementsAre(uid, "system-calendar", "birthdays"));
    EXPECT_THAT(*calendars, ::testing::Contains(TEdsCalendarEntry{uid, "Family"}));
    EXPECT_TRUE(std::is_sorted(calendars->begin(), calendars->end(),
                               [](const auto& a, const auto& b) { return a.displayName < b.displayName; }));
}

// A server that hangs (its processes stopped here) costs the reader its
// timeout, and gives a problem, not events.
TEST_F(EdsEventsTest, AServerThatDoesNotAnswerIsGivenUpOn)
{
    const std::string uid = makeLocalCalendar("Work");
    ASSERT_FALSE(HasFailure());
    std::vector<pid_t> stopped;
    for (const pid_t pid : m_bus->clients()) {
        const std::string name = test::ReadFileText("/proc/" + std::to_string(pid) + "/comm");
        if (name.starts_with("evolution-"))
            stopped.push_back(pid);
    }
    ASSERT_FALSE(stopped.empty());
    for (const pid_t pid : stopped)
        kill(pid, SIGSTOP);
    const TEdsCalendar read = ReadEdsCalendar(uid, {2026, 2, 1}, {2026, 2, 28}, std::chrono::milliseconds(500));
    for (const pid_t pid : stopped)
        kill(pid, SIGCONT);
    EXPECT_NE(read.problem, EdsProblem::None);
    EXPECT_TRUE(read.text.empty());
}

// The program's event loop runs on GLib's global main context: reading and
// listing must not turn it, or the window would handle a click halfway through
// a drawing.
TEST(EdsEventsMainContextTest, ReadingAndListingLeaveTheProgramsMainContextAlone)
{
    if (!EdsInstalled())
        GTEST_SKIP() << "evolution-data-server or dbus-daemon is not installed; scripts/setup.sh installs them";
    test::TempHome home;
    test::SessionBus bus;
    bool ran = false;
    const guint idle = g_idle_add(
        [](gpointer flag) -> gboolean {
            *static_cast<bool*>(flag) = true;
            return G_SOURCE_REMOVE;
        },
        &ran);
    const TEdsCalendar read = ReadEdsCalendar("system-calendar", {2026, 2, 1}, {2026, 2, 28});
    const TEdsCalendarList list = ListEdsCalendars();
    EXPECT_FALSE(ran);
    if (!ran)
        g_source_remove(idle);
    EXPECT_EQ(read.problem, EdsProblem::None);
    EXPECT_EQ(list.problem, EdsProblem::None);
}

// No bus at all: no Evolution to ask, and no bus started to ask it on.
TEST(EdsEventsNoBusTest, WithoutASessionBusTheCalendarIsNotRunning)
{
    test::TempHome home;
    const char* saved = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    const std::optional<std::string> address = saved ? std::optional<std::string>(saved) : std::nullopt;
    unsetenv("DBUS_SESSION_BUS_ADDRESS");
    const TEdsCalendar read = ReadEdsCalendar("system-calendar", {2026, 2, 1}, {2026, 2, 28});
    const TEdsCalendarList list = ListEdsCalendars();
    if (address)
        setenv("DBUS_SESSION_BUS_ADDRESS", address->c_str(), 1);
    EXPECT_EQ(read.problem, EdsProblem::NotRunning);
    EXPECT_TRUE(read.text.empty());
    EXPECT_EQ(list.problem, EdsProblem::NotRunning);
    EXPECT_TRUE(list.calendars.empty());
}

// The module missing from its folder, or a file there that is no module of
// this program's (a module of another interface, or one whose libecal is
// gone, fails the same way): not installed, whatever runs on the bus.
TEST(EdsEventsNoModuleTest, AMissingOrBrokenModuleIsNotInstalled)
{
    test::TempHome home;
    const char* saved = std::getenv("MORVENT_EDS_MODULE_DIR");
    const std::optional<std::string> folder = saved ? std::optional<std::string>(saved) : std::nullopt;
    const fs::path empty = home.root() / "empty";
    const fs::path broken = home.root() / "broken";
    fs::create_directories(empty);
    fs::create_directories(broken);
    test::WriteFileText(broken / "morvent-eds.so", "not a library");
    for (const fs::path& place : {empty, broken}) {
        SCOPED_TRACE(place.string());
        setenv("MORVENT_EDS_MODULE_DIR", place.c_str(), 1);
        const TEdsCalendar read = ReadEdsCalendar("system-calendar", {2026, 2, 1}, {2026, 2, 28});
        const TEdsCalendarList list = ListEdsCalendars();
        EXPECT_EQ(read.problem, EdsProblem::NotInstalled);
        EXPECT_EQ(list.problem, EdsProblem::NotInstalled);
        std::vector<TEventSourceProblem> problems;
        ReadEventSources({{EventSourceKind::Eds, 0x00FF00, true, "system-calendar"}}, {2026, 2, 1}, {2026, 2, 28}, Utc,
                         problems);
        ASSERT_EQ(problems.size(), 1u);
        EXPECT_EQ(problems[0].name, "system-calendar");
        EXPECT_THAT(problems[0].text, ::testing::HasSubstr("支援沒有安裝"));
    }
    if (folder)
        setenv("MORVENT_EDS_MODULE_DIR", folder->c_str(), 1);
    else
        unsetenv("MORVENT_EDS_MODULE_DIR");
}

} // namespace
} // namespace morvent
