// SPDX-License-Identifier: GPL-3.0-or-later
// Week numbers of the seven-column rows, checked against a computation of
// their own made with std::chrono's calendar.
#include "calendar/weeknumbers.h"
#include "support/casename.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <ostream>

namespace morvent {
namespace {

using namespace std::chrono;

// The count of days lets dates be subtracted and moved by whole weeks across month and year ends.
// The date must be a real one, as nothing here checks it.
sys_days Days(const Date& date)
{
    return sys_days{year{date.year} / date.month / date.day};
}

// The first day of week 1 of a year: ISO 8601 has it on the Monday of the week
// that holds 4 January; Sunday-first calendars on the Sunday on or before 1 January.
sys_days FirstWeekStart(int y, bool mondayStart)
{
    const sys_days anchor{year{y} / January / (mondayStart ? 4 : 1)};
    const weekday first = mondayStart ? Monday : Sunday;
    // Subtracting weekdays wraps modulo 7 and gives 0 to 6 days, so the start is never after the
    // anchor. 4 January 2020 is a Saturday, 5 days after Monday, which puts ISO week 1 on 30
    // December 2019.
    return anchor - (weekday{anchor} - first);
}

// The week of a day is counted from the latest week 1 that has begun by then.
int ExpectedWeek(const Date& date, bool mondayStart)
{
    const sys_days day = Days(date);
    // The search starts with the next year because its week 1 can begin in December: 30 December
    // 2019 is already week 1 of 2020. For 3 January 2021 the starts for 2022 and 2021 are too
    // late; the one for 2020 lies 370 days back, and 370 / 7 + 1 gives week 53.
    for (int y = date.year + 1; y >= date.year - 1; --y) {
        const sys_days start = FirstWeekStart(y, mondayStart);
        if (start <= day)
            return int((day - start).count() / 7) + 1;
    }
    // Week 1 of the previous year begins by 4 January of that year, so a real date has returned
    // before this point.
    return 0;
}

TEST(WeekNumbers, EveryDayFrom1970To2050MatchesAnIndependentCount)
{
    for (const bool mondayStart : {true, false}) {
        // The maximum starts afresh for each week order, so both have to reach week 53 on their
        // own.
        int highest = 0;
        // The loop steps with chrono's day count and not with NextCalendarDay, so an error there
        // cannot skip days here.
        for (sys_days day = sys_days{1970y / January / 1}; day <= sys_days{2050y / December / 31}; day += days{1}) {
            const year_month_day ymd{day};
            // Month and day convert explicitly to unsigned, not to int, hence the two casts.
            const Date date{int(ymd.year()), int(unsigned(ymd.month())), int(unsigned(ymd.day()))};
            const int week = WeekNumber(date, mondayStart);
            ASSERT_EQ(week, ExpectedWeek(date, mondayStart)) << date.year << "-" << date.month << "-" << date.day
                                                             << (mondayStart ? " Monday first" : " Sunday first");
            highest = std::max(highest, week);
        }
        // This guards the sweep itself: a span without a 53-week year could agree on each day and
        // still leave that case untested.
        EXPECT_EQ(highest, 53);
    }
}

struct WeekCase {
    const char* description;
    friend void PrintTo(const WeekCase& c, std::ostream* os) { *os << c.description; }
    Date date;
    bool mondayStart;
    int week;
};

class WeekNumberCase : public ::testing::TestWithParam<WeekCase> {};

TEST_P(WeekNumberCase, IsTheWeekOfItsRow)
{
    EXPECT_EQ(WeekNumber(GetParam().date, GetParam().mondayStart), GetParam().week);
}

// With Sunday first, 31 December is week 53 only when it is a Saturday; on another weekday its row
// also holds 1 January and is week 1. For 2022, week 1 starts on 26 December 2021, and 31 December
// 2022 is 370 days later, which gives 53.
INSTANTIATE_TEST_SUITE_P(
    Rows, WeekNumberCase,
    ::testing::Values(
        // ISO week 1 beginning in December.
        WeekCase{"ISO 2020 week 1 begins on Monday 30 December 2019", {2019, 12, 30}, true, 1},
        WeekCase{"ISO 29 December 2019 is still week 52", {2019, 12, 29}, true, 52},
        WeekCase{"ISO 2025 week 1 begins on Monday 30 December 2024", {2024, 12, 30}, true, 1},
        WeekCase{"ISO 2026 week 1 begins on Monday 29 December 2025", {2025, 12, 29}, true, 1},
        WeekCase{"ISO 2008 week 1 begins on Monday 31 December 2007", {2007, 12, 31}, true, 1},
        // ISO week 53.
        WeekCase{"ISO 31 December 2020 is week 53", {2020, 12, 31}, true, 53},
        WeekCase{"ISO 3 January 2021 is week 53 of 2020", {2021, 1, 3}, true, 53},
        WeekCase{"ISO 4 January 2021 is week 1", {2021, 1, 4}, true, 1},
        WeekCase{"ISO 31 December 2026 is week 53", {2026, 12, 31}, true, 53},
        WeekCase{"ISO 3 January 2027 is week 53 of 2026", {2027, 1, 3}, true, 53},
        WeekCase{"ISO 1 January 2027 is week 53 of 2026", {2027, 1, 1}, true, 53},
        WeekCase{"ISO 1 January 2023 is week 52 of 2022", {2023, 1, 1}, true, 52},
        // Sunday first: the row holding 1 January is week 1.
        WeekCase{"Sunday first 1 January 2020 is week 1", {2020, 1, 1}, false, 1},
        WeekCase{"Sunday first 29 December 2019 shares the row of 1 January", {2019, 12, 29}, false, 1},
        WeekCase{"Sunday first 28 December 2019 is week 52", {2019, 12, 28}, false, 52},
        WeekCase{"Sunday first 4 January 2020 ends week 1", {2020, 1, 4}, false, 1},
        WeekCase{"Sunday first 5 January 2020 begins week 2", {2020, 1, 5}, false, 2},
        WeekCase{"Sunday first 27 December 2020 shares the row of 1 January 2021", {2020, 12, 27}, false, 1},
        WeekCase{"Sunday first 26 December 2020 is week 52", {2020, 12, 26}, false, 52},
        WeekCase{"Sunday first 26 December 2026 is week 52", {2026, 12, 26}, false, 52},
        WeekCase{"Sunday first 31 December 2026 shares the row of 1 January 2027", {2026, 12, 31}, false, 1},
        WeekCase{"Sunday first 31 December 2022 a Saturday is week 53", {2022, 12, 31}, false, 53},
        WeekCase{"Sunday first 31 December 2016 of a leap year is week 53", {2016, 12, 31}, false, 53},
        WeekCase{"Sunday first 1 January 2022 a Saturday is a week of its own", {2022, 1, 1}, false, 1},
        WeekCase{"Sunday first 2 January 2022 begins week 2", {2022, 1, 2}, false, 2}),
    test::CaseName{});

} // namespace
} // namespace morvent
