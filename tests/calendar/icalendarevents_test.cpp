// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/icalendarevents.h"

#include "support/casename.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace morvent {
namespace {

using ::testing::IsEmpty;

// Tokyo keeps UTC+9 all year: the local clock of these tests.
DateTime TokyoTime(std::int64_t utc)
{
    // Shifting the seconds by nine hours and then splitting them as UTC gives Tokyo's wall clock
    // without using the zone of the machine that runs the tests. For example, 15:00 UTC on 18
    // December becomes 00:00 on the 19th.
    const std::time_t t = static_cast<std::time_t>(utc + 9 * 3600);
    std::tm parts{};
    gmtime_r(&t, &parts);
    // The tm structure counts years from 1900 and months from 0.
    return {{parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday}, parts.tm_hour, parts.tm_min, parts.tm_sec};
}

// The expansion the tests compare with, from days counted since 1970 alone.
std::int64_t DayNumber(const Date& d)
{
    // 1 January 1970 is day 0 and 1 December 2026 is day 20788. Plain day numbers let the helpers
    // below step over month ends and leap days by adding one.
    return std::chrono::sys_days(std::chrono::year(d.year) / d.month / d.day).time_since_epoch().count();
}
Date FromDayNumber(std::int64_t n)
{
    // The inverse of DayNumber.
    const std::chrono::year_month_day ymd{std::chrono::sys_days(std::chrono::days(n))};
    // The chrono month and day convert explicitly to unsigned and not to int, hence the two casts.
    return {int(ymd.year()), int(unsigned(ymd.month())), int(unsigned(ymd.day()))};
}
int Weekday(const Date& d) // 0 Sunday
{
    // Day 0 was a Thursday, which is 4 when Sunday is 0. For 8 December 2026, (20795 + 4) % 7 is
    // 2, a Tuesday. The result is a valid weekday from 28 December 1969 on; before that the
    // remainder can be negative.
    return int((DayNumber(d) + 4) % 7);
}
// Tests every day from the first to the last, both included, and keeps those the predicate
// accepts.
std::vector<Date> DaysWhere(const Date& from, const Date& to, const std::function<bool(const Date&)>& keep)
{
    std::vector<Date> days;
    for (std::int64_t n = DayNumber(from); n <= DayNumber(to); ++n)
        if (keep(FromDayNumber(n)))
            days.push_back(FromDayNumber(n));
    return days;
}

// Each local day an event touches, with the summary, in date order.
std::multimap<std::int64_t, std::string> Touched(const std::vector<TEvent>& events)
{
    // A multimap keeps equal entries, so an event reported twice for one day makes the comparison
    // fail, where a map or set would hide it.
    std::multimap<std::int64_t, std::string> days;
    // Both ends of an event count: first and last are the days it touches, not an exclusive end.
    for (const TEvent& event : events)
        for (std::int64_t n = DayNumber(event.first); n <= DayNumber(event.last); ++n)
            days.emplace(n, event.summary);
    return days;
}
// Builds the same shape as Touched, one entry for each date, so the two can be compared directly.
std::multimap<std::int64_t, std::string> Expected(const std::vector<Date>& dates, const std::string& summary)
{
    std::multimap<std::int64_t, std::string> days;
    for (const Date& d : dates)
        days.emplace(DayNumber(d), summary);
    return days;
}

// Wraps the components in the smallest calendar the tests need. The body must bring its own CRLF
// after its last line, or END:VCALENDAR would join that line.
std::string Calendar(const std::string& body)
{
    return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Test//EN\r\n" + body + "END:VCALENDAR\r\n";
}

// The two rules switch on the last Sunday of March and of October. Berlin is therefore at UTC+1 in
// the December rows and at UTC+2 in the July test.
const std::string kBerlinZone = "BEGIN:VTIMEZONE\r\nTZID:Europe/Berlin\r\n"
                                "BEGIN:DAYLIGHT\r\nTZOFFSETFROM:+0100\r\nTZOFFSETTO:+0200\r\nTZNAME:CEST\r\n"
                                "DTSTART:19700329T020000\r\nRRULE:FREQ=YEARLY;BYDAY=-1SU;BYMONTH=3\r\nEND:DAYLIGHT\r\n"
                                "BEGIN:STANDARD\r\nTZOFFSETFROM:+0200\r\nTZOFFSETTO:+0100\r\nTZNAME:CET\r\n"
                                "DTSTART:19701025T030000\r\nRRULE:FREQ=YEARLY;BYDAY=-1SU;BYMONTH=10\r\nEND:STANDARD\r\n"
                                "END:VTIMEZONE\r\n";

// One calendar text, the window to read from it with both days included, and the days its events
// should touch within that window.
struct ExpansionCase {
    const char* description;
    std::string text;
    Date first;
    Date last;
    std::multimap<std::int64_t, std::string> days;
};

// GoogleTest finds this function by argument-dependent lookup and uses it in failure messages.
// Without it, a row would be printed as raw bytes.
void PrintTo(const ExpansionCase& row, std::ostream* out)
{
    *out << row.description;
}

std::vector<ExpansionCase> ExpansionCases()
{
    // The December window shared by many of the rows; the others give their own.
    const Date dec1{2026, 12, 1};
    const Date dec31{2026, 12, 31};
    std::vector<ExpansionCase> cases;
    // Google's export of a yearly birthday.
    const std::string birthday = Calendar("BEGIN:VEVENT\r\nDTSTART;VALUE=DATE:19901224\r\n"
                                          "DTEND;VALUE=DATE:19901225\r\nRRULE:FREQ=YEARLY\r\n"
                                          "UID:b1@google.com\r\nSUMMARY:Anna's birthday\r\nEND:VEVENT\r\n");
    // DTEND is exclusive for all-day events, so the 25th is not touched. The series begins in
    // 1990, long before the window.
    cases.push_back({"yearly all-day birthday", birthday, dec1, dec31, Expected({{2026, 12, 24}}, "Anna's birthday")});
    // The rule has neither COUNT nor UNTIL, so it still applies in 2050.
    cases.push_back({"yearly birthday in a later year",
                     birthday,
                     {2050, 12, 1},
                     {2050, 12, 31},
                     Expected({{2050, 12, 24}}, "Anna's birthday")});
    // GNOME Calendar: an all-day stay over the year's end, the end date exclusive.
    cases.push_back({"all-day over the new year",
                     Calendar("BEGIN:VEVENT\r\nUID:g1\r\nSUMMARY:Trip\r\n"
                              "DTSTART;VALUE=DATE:20261230\r\n"
                              "DTEND;VALUE=DATE:20270102\r\nEND:VEVENT\r\n"),
                     dec1,
                     {2027, 1, 31},
                     Expected({{2026, 12, 30}, {2026, 12, 31}, {2027, 1, 1}}, "Trip")});
    // Thunderbird: timed in Berlin with its VTIMEZONE; 23:30 CET is 07:30 in Tokyo.
    cases.push_back({"Berlin evening is the next Tokyo morning",
                     Calendar(kBerlinZone + "BEGIN:VEVENT\r\nUID:t1\r\nSUMMARY:Call\r\n"
                                            "DTSTART;TZID=Europe/Berlin:20261215T233000\r\n"
                                            "DTEND;TZID=Europe/Berlin:20261216T003000\r\nEND:VEVENT\r\n"),
                     dec1, dec31, Expected({{2026, 12, 16}}, "Call")});
    // A TZID with no VTIMEZONE: the system's zone data; across midnight.
    cases.push_back({"across midnight in a zone from the system",
                     Calendar("BEGIN:VEVENT\r\nUID:m1\r\nSUMMARY:Night\r\n"
                              "DTSTART;TZID=Asia/Tokyo:20261218T230000\r\n"
                              "DTEND;TZID=Asia/Tokyo:20261219T010000\r\nEND:VEVENT\r\n"),
                     dec1, dec31, Expected({{2026, 12, 18}, {2026, 12, 19}}, "Night")});
    // In Tokyo the event runs from 23:00 on the 18th to 00:00 on the 19th. The end moment is
    // exclusive, so the 19th must not be counted.
    cases.push_back({"ending at midnight stays on its day",
                     Calendar("BEGIN:VEVENT\r\nUID:m2\r\nSUMMARY:Late\r\nDTSTART:20261218T140000Z\r\n"
                              "DTEND:20261218T150000Z\r\nEND:VEVENT\r\n"),
                     dec1, dec31, Expected({{2026, 12, 18}}, "Late")});
    // RFC 5545's weekly example with exceptions, in New York (09:00 there is 23:00 here).
    cases.push_back({"weekly on Tuesday and Thursday with EXDATE",
                     Calendar("BEGIN:VEVENT\r\nUID:w1\r\nSUMMARY:Standup\r\n"
                              "DTSTART;TZID=America/New_York:20261103T090000\r\nDURATION:PT30M\r\n"
                              "RRULE:FREQ=WEEKLY;UNTIL=20261231T235959Z;WKST=SU;BYDAY=TU,TH\r\n"
                              "EXDATE;TZID=America/New_York:20261208T090000,20261217T090000\r\nEND:VEVENT\r\n"),
                     dec1, dec31,
                     Expected(DaysWhere(dec1, dec31,
                                        [](const Date& d) {
                                            // Leaves the Tuesdays 1, 15, 22 and 29 and the
                                            // Thursdays 3, 10, 24 and 31. Each half hour starts at
                                            // 23:00 in Tokyo and ends before midnight, so the
                                            // weekday is the same in both zones.
                                            return (Weekday(d) == 2 || Weekday(d) == 4) && d.day != 8 && d.day != 17;
                                        }),
                              "Standup")});
    // A changed instance moves a day; a cancelled one is gone; a declined series counts not.
    {
        // The daily rule gives 7 to 11 December. The 8th moves to the 14th and the 10th is
        // cancelled, which leaves 7, 9 and 11. Changed instances are tied to their series by the
        // same UID and a RECURRENCE-ID naming the original day. In the last event the organizer
        // has accepted and the other attendee has declined, and that is enough to drop it.
        ExpansionCase c{"changed and cancelled instances",
                        Calendar("BEGIN:VEVENT\r\nUID:d1\r\nSUMMARY:Class\r\nDTSTART;VALUE=DATE:20261207\r\n"
                                 "RRULE:FREQ=DAILY;COUNT=5\r\nEND:VEVENT\r\n"
                                 "BEGIN:VEVENT\r\nUID:d1\r\nSUMMARY:Class (moved)\r\n"
                                 "RECURRENCE-ID;VALUE=DATE:20261208\r\nDTSTART;VALUE=DATE:20261214\r\nEND:VEVENT\r\n"
                                 "BEGIN:VEVENT\r\nUID:d1\r\nSUMMARY:Class\r\nSTATUS:CANCELLED\r\n"
                                 "RECURRENCE-ID;VALUE=DATE:20261210\r\nDTSTART;VALUE=DATE:20261210\r\nEND:VEVENT\r\n"
                                 "BEGIN:VEVENT\r\nUID:x1\r\nSUMMARY:Gone\r\nSTATUS:CANCELLED\r\n"
                                 "DTSTART;VALUE=DATE:20261201\r\nEND:VEVENT\r\n"
                                 "BEGIN:VEVENT\r\nUID:x2\r\nSUMMARY:Declined\r\n"
                                 "ORGANIZER:mailto:boss@example.com\r\n"
                                 "ATTENDEE;PARTSTAT=ACCEPTED:mailto:boss@example.com\r\n"
                                 "ATTENDEE;PARTSTAT=DECLINED:mailto:me@example.com\r\n"
                                 "DTSTART:20261202T010000Z\r\nEND:VEVENT\r\n"),
                        dec1, dec31, Expected({{2026, 12, 7}, {2026, 12, 9}, {2026, 12, 11}}, "Class")};
        // The moved instance carries its own summary, so it cannot be part of the Expected call
        // above, which gives one summary to all dates.
        c.days.emplace(DayNumber({2026, 12, 14}), "Class (moved)");
        cases.push_back(c);
    }
    // The rule alone gives 1 December; the two RDATE values add the 15th and the 20th under the
    // same summary.
    cases.push_back(
        {"RDATE adds days to a monthly rule",
         Calendar("BEGIN:VEVENT\r\nUID:r1\r\nSUMMARY:Rent\r\nDTSTART;VALUE=DATE:20260101\r\n"
                  "RRULE:FREQ=MONTHLY;BYMONTHDAY=1\r\nRDATE;VALUE=DATE:20261215,20261220\r\nEND:VEVENT\r\n"),
         dec1, dec31, Expected({{2026, 12, 1}, {2026, 12, 15}, {2026, 12, 20}}, "Rent")});
    // The times have neither a Z nor a TZID, which is what makes them floating in iCalendar.
    cases.push_back({"floating time is the local clock's",
                     Calendar("BEGIN:VEVENT\r\nUID:f1\r\nSUMMARY:Lunch\r\nDTSTART:20261203T120000\r\n"
                              "DTEND:20261203T130000\r\nEND:VEVENT\r\n"),
                     dec1, dec31, Expected({{2026, 12, 3}}, "Lunch")});
    // Every six hours since 1970, with no end: once on each day of the window.
    {
        // Four starts fall on each Tokyo day, at 3:00, 9:00, 15:00 and 21:00. The expected map
        // still has one entry a day, because a series counts once for each day it touches.
        const std::string every = Calendar("BEGIN:VEVENT\r\nUID:s1\r\nSUMMARY:Tick\r\nDTSTART:19700101T000000Z\r\n"
                                           "RRULE:FREQ=HOURLY;INTERVAL=6\r\nEND:VEVENT\r\n");
        std::multimap<std::int64_t, std::string> days;
        // The predicate accepts everything, so this lists all 28 days of February.
        for (const Date& d : DaysWhere({2026, 2, 1}, {2026, 2, 28}, [](const Date&) { return true; }))
            days.emplace(DayNumber(d), "Tick");
        cases.push_back({"six-hourly since 1970", every, {2026, 2, 1}, {2026, 2, 28}, days});
    }
    // A count far beyond the window reaches it; a count that ends before it does not.
    cases.push_back({"every second counted two billion times",
                     Calendar("BEGIN:VEVENT\r\nUID:c1\r\nSUMMARY:Tick\r\nDTSTART:19700101T000000Z\r\n"
                              "RRULE:FREQ=SECONDLY;COUNT=2000000000\r\nEND:VEVENT\r\n"),
                     dec1,
                     {2026, 12, 3},
                     Expected({{2026, 12, 1}, {2026, 12, 2}, {2026, 12, 3}}, "Tick")});
    // The start itself counts as the first of the 9832, so the last one falls 9831 days after 1
    // January 2000: 10957 + 9831 = 20788, which is 1 December 2026. An expansion that is off by
    // one in either direction gives no day or two days.
    cases.push_back({"daily count ending on its last day",
                     Calendar("BEGIN:VEVENT\r\nUID:c2\r\nSUMMARY:Course\r\nDTSTART:20000101T100000Z\r\n"
                              "RRULE:FREQ=DAILY;COUNT=9832\r\nEND:VEVENT\r\n"),
                     dec1, dec31, Expected({{2026, 12, 1}}, "Course")});
    // A valid calendar with nothing in the window is no problem: the read succeeds and the event
    // list is empty.
    cases.push_back({"outside the window", birthday, {2026, 11, 1}, {2026, 11, 30}, {}});
    return cases;
}

class ExpansionTest : public ::testing::TestWithParam<ExpansionCase> {};

TEST_P(ExpansionTest, TouchesTheLocalDaysOfAnIndependentExpansion)
{
    // The local clock is passed in as a function, so which day an event touches does not depend on
    // the time zone of the machine.
    const TCalendarRead read = ReadICalendar(GetParam().text, GetParam().first, GetParam().last, TokyoTime);
    // Stops here on a failed read, since comparing its events would only bury the real cause.
    ASSERT_EQ(read.problem, CalendarProblem::None);
    EXPECT_EQ(Touched(read.events), GetParam().days);
}

INSTANTIATE_TEST_SUITE_P(RealFiles, ExpansionTest, ::testing::ValuesIn(ExpansionCases()), test::CaseName{});

TEST(ICalendarReadTest, TimedEventsKeepTheirLocalStartTime)
{
    const TCalendarRead read = ReadICalendar(
        Calendar(kBerlinZone +
                 "BEGIN:VEVENT\r\nUID:t1\r\nSUMMARY:Call\r\n"
                 "DTSTART;TZID=Europe/Berlin:20260715T100000\r\nEND:VEVENT\r\n"
                 "BEGIN:VEVENT\r\nUID:a1\r\nSUMMARY:Day\r\nDTSTART;VALUE=DATE:20260715\r\nEND:VEVENT\r\n"),
        {2026, 7, 1}, {2026, 7, 31}, TokyoTime);
    // The loop below would check nothing if the list were empty, so the number of events has to be
    // certain first.
    ASSERT_EQ(read.events.size(), 2u);
    // Summer time in Berlin: 10:00 CEST is 17:00 in Tokyo.
    for (const TEvent& event : read.events) {
        // Events are told apart by summary, so the test does not depend on the order in which they
        // are returned.
        if (event.summary == "Call") {
            // The optional is dereferenced in the next lines, so the test must stop here if it is
            // empty.
            ASSERT_TRUE(event.start);
            EXPECT_EQ(event.start->hour, 17);
            EXPECT_EQ(event.start->minute, 0);
        } else {
            // An all-day event has no start time, which differs from a start at 0:00.
            EXPECT_FALSE(event.start);
        }
    }
}

TEST(ICalendarReadTest, EndlessSecondlyRuleIsExpandedOverTheWindowOnly)
{
    // From 1970 to the window the secondly rule has about 1.8 billion starts. The test is
    // practical only if the reader does not build an event for each of them.
    const std::string text = Calendar("BEGIN:VEVENT\r\nUID:s\r\nSUMMARY:s\r\nDTSTART:19700101T000000Z\r\n"
                                      "DTEND:19700101T000001Z\r\nRRULE:FREQ=SECONDLY\r\nEND:VEVENT\r\n"
                                      "BEGIN:VEVENT\r\nUID:m\r\nSUMMARY:m\r\nDTSTART:19700101T000000Z\r\n"
                                      "RRULE:FREQ=MINUTELY;INTERVAL=7\r\nEND:VEVENT\r\n");
    const TCalendarRead read = ReadICalendar(text, {2026, 12, 1}, {2026, 12, 1}, TokyoTime);
    ASSERT_EQ(read.problem, CalendarProblem::None);
    // Each series counts once on the day, from its first start there.
    ASSERT_EQ(read.events.size(), 2u);
    // For s, the instance that starts one second before midnight ends exactly at midnight and does
    // not touch the day, so the first start is 0:00. For m, Tokyo's midnight lies 29934180 minutes
    // after 1970, which leaves 3 when divided by 7, so the next start comes 4 minutes later.
    for (const TEvent& event : read.events) {
        EXPECT_EQ(event.first, (Date{2026, 12, 1}));
        EXPECT_EQ(event.last, (Date{2026, 12, 1}));
        ASSERT_TRUE(event.start);
        EXPECT_EQ(event.start->hour * 60 + event.start->minute, event.summary == "s" ? 0 : 4);
    }
}

// A text that cannot be read as a whole, and the problem the reader must report for it.
struct ProblemCase {
    const char* description;
    std::string text;
    CalendarProblem problem;
};

void PrintTo(const ProblemCase& row, std::ostream* out)
{
    *out << row.description;
}

std::vector<ProblemCase> ProblemCases()
{
    const std::string good = Calendar("BEGIN:VEVENT\r\nUID:1\r\nSUMMARY:x\r\nDTSTART;VALUE=DATE:20261201\r\n"
                                      "END:VEVENT\r\n");
    // The events are empty on purpose: at 26 bytes each, a hundred thousand take about 2.6 MB, so
    // the text stays under the size limit and the event limit is the one that applies.
    std::string many = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\n";
    // The comparison includes the limit, which makes one event more than allowed.
    for (std::size_t i = 0; i <= MaxCalendarEvents; ++i)
        many += "BEGIN:VEVENT\r\nEND:VEVENT\r\n";
    many += "END:VCALENDAR\r\n";
    std::string huge = good;
    // The filler goes in right after the 9 characters of SUMMARY:x, so the calendar stays well
    // formed and is too large only by its length.
    huge.insert(huge.find("SUMMARY:x") + 9, MaxCalendarBytes, 'x');
    // Removing 10 bytes leaves the text ending in END:V, so the calendar is begun but not closed.
    // In the last row the NUL is added as a single char, because a string literal would end at it;
    // the text after it is complete, yet the result is still CutOff.
    return {
        {"empty", "", CalendarProblem::NotICalendar},
        {"plain text", "Hello, this is no calendar.\n", CalendarProblem::NotICalendar},
        {"a vCard", "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Anna\r\nEND:VCARD\r\n", CalendarProblem::NotICalendar},
        {"cut off in transfer", good.substr(0, good.size() - 10), CalendarProblem::CutOff},
        {"over ten megabytes", huge, CalendarProblem::TooLarge},
        {"over a hundred thousand events", many, CalendarProblem::TooManyEvents},
        {"a NUL byte in the middle", good.substr(0, good.find("SUMMARY")) + '\0' + good.substr(good.find("SUMMARY")),
         CalendarProblem::CutOff},
    };
}

class ProblemTest : public ::testing::TestWithParam<ProblemCase> {};

TEST_P(ProblemTest, GivesTheProblemAndNoEvents)
{
    const TCalendarRead read = ReadICalendar(GetParam().text, {2026, 12, 1}, {2026, 12, 31}, TokyoTime);
    EXPECT_EQ(read.problem, GetParam().problem);
    // The cut-off text still holds a whole event on 1 December, inside the window. The list must
    // be empty even so: a failed read does not hand out the part it understood.
    EXPECT_THAT(read.events, IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(BadInput, ProblemTest, ::testing::ValuesIn(ProblemCases()), test::CaseName{});

} // namespace
} // namespace morvent
