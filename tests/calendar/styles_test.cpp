// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/styles.h"
#include "support/casename.h"

#include <gtest/gtest.h>

#include <ostream>

namespace morvent {

// Lets failures print dates readably.
void PrintTo(const Date& d, std::ostream* os)
{
    *os << d.year << '-' << d.month << '-' << d.day;
}
// GoogleTest looks this overload up by argument when two block lists differ, so it stands beside
// the types and not in the unnamed namespace below. A current block prints as {1, 2024-1-15,
// current}, without padding.
void PrintTo(const TMonthBlockRequest& b, std::ostream* os)
{
    *os << '{' << b.Index << ", ";
    PrintTo(b.BlockDate, os);
    *os << (b.IsCurrent ? ", current}" : "}");
}

namespace {

// The day count belongs to the month of date, not to that of next: 29 February 2024 steps to 1
// March but expects 29.
struct CalendarDayCase {
    const char* description;
    // A friend function is no data member, so the brace lists below still fill description, date,
    // daysInMonth, next and monthChanged in this order. GoogleTest finds it by argument and prints
    // the description in place of the raw bytes.
    friend void PrintTo(const CalendarDayCase& c, std::ostream* os) { *os << c.description; }
    Date date;
    int daysInMonth;
    Date next;
    bool monthChanged;
};

class NextCalendarDayTest : public ::testing::TestWithParam<CalendarDayCase> {};

TEST_P(NextCalendarDayTest, StepsToTheFollowingDay)
{
    const auto& c = GetParam();
    // The month length is checked apart from the step, so a wrong leap rule can be told from a
    // wrong carry. EXPECT lets the step be checked even when the length is off.
    EXPECT_EQ(DaysInMonth(c.date.year, c.date.month), c.daysInMonth);
    const NextDay next = NextCalendarDay(c.date);
    EXPECT_EQ(next.date, c.next);
    // The flag tells of a new month, not of a leap year: 28 February 2024 goes to the 29th and
    // leaves it false, while 28 February 2023 goes to 1 March and sets it.
    EXPECT_EQ(next.MonthChanged, c.monthChanged);
}

// The century rows sit on both sides of the leap rule: 1900 divides by 100 but not by 400, so its
// February ends on the 28th, while 2000 divides by 400 and has a 29th. The last argument makes the
// test names, which must be unique within the suite.
INSTANTIATE_TEST_SUITE_P(
    Calendar, NextCalendarDayTest,
    ::testing::Values(CalendarDayCase{"mid month", {2023, 6, 15}, 30, {2023, 6, 16}, false},
                      CalendarDayCase{"end of a 30-day month", {2023, 4, 30}, 30, {2023, 5, 1}, true},
                      CalendarDayCase{"February of a common year", {2023, 2, 28}, 28, {2023, 3, 1}, true},
                      CalendarDayCase{"February of a leap year", {2024, 2, 28}, 29, {2024, 2, 29}, false},
                      CalendarDayCase{"29 February", {2024, 2, 29}, 29, {2024, 3, 1}, true},
                      CalendarDayCase{"century that is no leap year", {1900, 2, 28}, 28, {1900, 3, 1}, true},
                      CalendarDayCase{"century divisible by 400", {2000, 2, 28}, 29, {2000, 2, 29}, false},
                      CalendarDayCase{"year end", {2023, 12, 31}, 31, {2024, 1, 1}, true},
                      CalendarDayCase{"first day of year 1", {1, 1, 1}, 31, {1, 1, 2}, false}),
    test::CaseName{});

TEST(DaysInMonthTest, MonthOutsideTheYearHasNoDays)
{
    // Months 0 and 13 are the nearest ones outside the year. They give 0 rather than an error, so
    // a caller has to read 0 as no such month.
    EXPECT_EQ(DaysInMonth(2024, 0), 0);
    EXPECT_EQ(DaysInMonth(2024, 13), 0);
}

// Columns count from 1 to 7. The Monday-first column is the Sunday-first one less 1, except on a
// Sunday, which moves from 1 to 7.
struct WeekdayCase {
    const char* description;
    friend void PrintTo(const WeekdayCase& c, std::ostream* os) { *os << c.description; }
    Date date;
    int sundayFirst;
    int mondayFirst;
};

class WeekdayColumnTest : public ::testing::TestWithParam<WeekdayCase> {};

TEST_P(WeekdayColumnTest, ColumnInBothWeekOrders)
{
    const auto& c = GetParam();
    // The flag picks the week order: false puts Sunday in column 1, true puts Monday there.
    EXPECT_EQ(WeekdayColumn(c.date, false), c.sundayFirst) << c.description;
    EXPECT_EQ(WeekdayColumn(c.date, true), c.mondayFirst) << c.description;
}

// Sunday and Monday are the days where one of the two orders wraps round. The rows for year 1 and
// year 9999 hold the weekday computation to the Gregorian rules at both ends of the range.
INSTANTIATE_TEST_SUITE_P(Calendar, WeekdayColumnTest,
                         ::testing::Values(WeekdayCase{"Sunday", {2024, 1, 7}, 1, 7},
                                           WeekdayCase{"Monday", {2024, 1, 8}, 2, 1},
                                           WeekdayCase{"Saturday", {2024, 1, 13}, 7, 6},
                                           WeekdayCase{"leap day, Thursday", {2024, 2, 29}, 5, 4},
                                           WeekdayCase{"1 January of year 1, Monday", {1, 1, 1}, 2, 1},
                                           WeekdayCase{"31 December 9999, Friday", {9999, 12, 31}, 6, 5}),
                         test::CaseName{});

// The expected blocks are compared in order, so the right months in a swapped order fail too. A
// block's index is its place in the arrangement, and the first block present need not have index
// 0.
struct BlocksCase {
    const char* description;
    friend void PrintTo(const BlocksCase& c, std::ostream* os) { *os << c.description; }
    int style;
    Date today;
    std::vector<TMonthBlockRequest> blocks;
};

class MonthBlocksTest : public ::testing::TestWithParam<BlocksCase> {};

TEST_P(MonthBlocksTest, BlocksOfTheStyle)
{
    const auto& c = GetParam();
    EXPECT_EQ(MonthBlocksForStyle(c.style, c.today), c.blocks) << c.description;
}

// The block of today's month keeps today's full date, not the 1st.
TMonthBlockRequest Current(int index, Date today)
{
    return {index, today, true};
}
// A neighbouring month has no day of its own to carry, so its block is dated the 1st: First(0,
// 2023, 12) is {0, 2023-12-1}.
TMonthBlockRequest First(int index, int year, int month)
{
    return {index, {year, month, 1}, false};
}

// Styles 6 and 8 add the month before, 7 and 9 the month after, 10 and 13 two before, 11 and 14
// one on each side, 12 and 15 two after. Style 10 in January 2024 thus gives November, December
// and the current block at index 2. A month outside years 1 to 9999 is dropped without renumbering
// the rest: style 11 in January of year 1 keeps indexes 1 and 2. Styles -1 and 16 fall back to the
// single block.
INSTANTIATE_TEST_SUITE_P(
    Calendar, MonthBlocksTest,
    ::testing::Values(
        BlocksCase{"style 0", 0, {2024, 1, 15}, {Current(0, {2024, 1, 15})}},
        BlocksCase{"style 5", 5, {2024, 1, 15}, {Current(0, {2024, 1, 15})}},
        BlocksCase{"no valid selection", -1, {2024, 1, 15}, {Current(0, {2024, 1, 15})}},
        BlocksCase{"style past the list", 16, {2024, 1, 15}, {Current(0, {2024, 1, 15})}},
        BlocksCase{"style 6 in January", 6, {2024, 1, 15}, {First(0, 2023, 12), Current(1, {2024, 1, 15})}},
        BlocksCase{"style 8 in January", 8, {2024, 1, 15}, {First(0, 2023, 12), Current(1, {2024, 1, 15})}},
        BlocksCase{"style 7 in December", 7, {2023, 12, 31}, {Current(0, {2023, 12, 31}), First(1, 2024, 1)}},
        BlocksCase{"style 9 in December", 9, {2023, 12, 31}, {Current(0, {2023, 12, 31}), First(1, 2024, 1)}},
        BlocksCase{"style 10 in January",
                   10,
                   {2024, 1, 5},
                   {First(0, 2023, 11), First(1, 2023, 12), Current(2, {2024, 1, 5})}},
        BlocksCase{"style 13 in February",
                   13,
                   {2024, 2, 5},
                   {First(0, 2023, 12), First(1, 2024, 1), Current(2, {2024, 2, 5})}},
        BlocksCase{"style 11 in January",
                   11,
                   {2024, 1, 31},
                   {First(0, 2023, 12), Current(1, {2024, 1, 31}), First(2, 2024, 2)}},
        BlocksCase{"style 14 in December",
                   14,
                   {2023, 12, 1},
                   {First(0, 2023, 11), Current(1, {2023, 12, 1}), First(2, 2024, 1)}},
        BlocksCase{"style 12 in November",
                   12,
                   {2023, 11, 30},
                   {Current(0, {2023, 11, 30}), First(1, 2023, 12), First(2, 2024, 1)}},
        BlocksCase{"style 15 in December",
                   15,
                   {2023, 12, 24},
                   {Current(0, {2023, 12, 24}), First(1, 2024, 1), First(2, 2024, 2)}},
        BlocksCase{"no month before year 1", 11, {1, 1, 10}, {Current(1, {1, 1, 10}), First(2, 1, 2)}},
        BlocksCase{"two back from February of year 1", 10, {1, 2, 10}, {First(1, 1, 1), Current(2, {1, 2, 10})}},
        BlocksCase{"no month after year 9999", 12, {9999, 12, 10}, {Current(0, {9999, 12, 10})}}),
    test::CaseName{});

TEST(BlockArrangementTest, EveryStyle)
{
    using enum TBlockArrangement;
    // The position in the array is the style number. Two-month styles take across for 6 and 7 and
    // down for 8 and 9; three-month styles take across for 10 to 12 and down for 13 to 15.
    const TBlockArrangement expected[16] = {baSingle, baSingle, baSingle, baSingle, baSingle, baSingle,
                                            baAcross, baAcross, baDown,   baDown,   baAcross, baAcross,
                                            baAcross, baDown,   baDown,   baDown};
    for (int style = 0; style < 16; ++style)
        EXPECT_EQ(BlockArrangement(style), expected[style]) << "style " << style;
    // The numbers next to either end of the list fall back to a single block, in step with the one
    // block that MonthBlocksForStyle returns for them.
    EXPECT_EQ(BlockArrangement(-1), baSingle);
    EXPECT_EQ(BlockArrangement(16), baSingle);
}

// The count may be smaller than dayLimit, which is the length of blockDate's month and an upper
// bound. Style 1 on 7 March 2023 has a limit of 31 but draws 28 days, from 28 February to 27
// March.
struct DayRangeCase {
    const char* description;
    friend void PrintTo(const DayRangeCase& c, std::ostream* os) { *os << c.description; }
    int style;
    Date blockDate;
    Date first;
    Date last;
    int count;
    int dayLimit;
};

class BlockDaysTest : public ::testing::TestWithParam<DayRangeCase> {};

TEST_P(BlockDaysTest, DrawsTheExpectedDays)
{
    const auto& c = GetParam();
    const TBlockDayRange range = BlockDayRange(c.style, c.blockDate);
    // The extra parentheses keep the macro from reading the commas inside the braces as further
    // arguments.
    EXPECT_EQ((Date{range.StartYear, range.StartMonth, range.StartDay}), c.first);
    EXPECT_EQ(range.DayLimit, c.dayLimit);

    const std::vector<Date> days = BlockDays(range);
    // This has to be an ASSERT, since front() and back() on an empty vector are undefined.
    ASSERT_FALSE(days.empty());
    EXPECT_EQ(days.front(), c.first);
    EXPECT_EQ(days.back(), c.last);
    EXPECT_EQ(static_cast<int>(days.size()), c.count);
    // The ends and the count alone would let a repeated day hide a skipped one, so each
    // neighbouring pair is compared. ASSERT stops at the first gap.
    for (std::size_t i = 1; i < days.size(); ++i)
        ASSERT_EQ(days[i], NextCalendarDay(days[i - 1]).date);
}

// Styles 1, 2 and 3 start 7, 14 and 21 days back, style 4 starts today, and style 5 starts on the
// 1st or, from the 16th on, on the 16th. Drawing stops before the start's day number comes round
// again or at the limit, whichever is first. Style 3 on 3 February 2023 starts on 13 January: 19
// January days and 9 February days reach the limit of 28, so it ends on the 9th and not the 12th.
INSTANTIATE_TEST_SUITE_P(
    Calendar, BlockDaysTest,
    ::testing::Values(
        DayRangeCase{"style 0 draws the whole month", 0, {2023, 2, 15}, {2023, 2, 1}, {2023, 2, 28}, 28, 28},
        DayRangeCase{"multi-month current block is whole", 11, {2024, 5, 20}, {2024, 5, 1}, {2024, 5, 31}, 31, 31},
        DayRangeCase{"no valid style", 42, {2024, 4, 20}, {2024, 4, 1}, {2024, 4, 30}, 30, 30},
        DayRangeCase{"style 1 on the 8th", 1, {2023, 3, 8}, {2023, 3, 1}, {2023, 3, 31}, 31, 31},
        DayRangeCase{"style 1 on the 7th", 1, {2023, 3, 7}, {2023, 2, 28}, {2023, 3, 27}, 28, 31},
        DayRangeCase{"style 1 on 1 March, common year", 1, {2023, 3, 1}, {2023, 2, 22}, {2023, 3, 21}, 28, 31},
        DayRangeCase{"style 1 on 1 March, leap year", 1, {2024, 3, 1}, {2024, 2, 23}, {2024, 3, 22}, 29, 31},
        DayRangeCase{"style 1 on 3 March, common year", 1, {2023, 3, 3}, {2023, 2, 24}, {2023, 3, 23}, 28, 31},
        DayRangeCase{"style 1 on 3 March, leap year", 1, {2024, 3, 3}, {2024, 2, 25}, {2024, 3, 24}, 29, 31},
        DayRangeCase{"style 2 across the year end", 2, {2024, 1, 10}, {2023, 12, 27}, {2024, 1, 26}, 31, 31},
        DayRangeCase{"style 3 on 1 January", 3, {2024, 1, 1}, {2023, 12, 11}, {2024, 1, 10}, 31, 31},
        DayRangeCase{"style 3 on 3 February, limit ends it", 3, {2023, 2, 3}, {2023, 1, 13}, {2023, 2, 9}, 28, 28},
        DayRangeCase{"style 4 on 31 January, common year", 4, {2023, 1, 31}, {2023, 1, 31}, {2023, 3, 2}, 31, 31},
        DayRangeCase{"style 4 on 31 January, leap year", 4, {2024, 1, 31}, {2024, 1, 31}, {2024, 3, 1}, 31, 31},
        DayRangeCase{"style 4 on 30 January, common year", 4, {2023, 1, 30}, {2023, 1, 30}, {2023, 3, 1}, 31, 31},
        DayRangeCase{"style 4 on 30 January, leap year", 4, {2024, 1, 30}, {2024, 1, 30}, {2024, 2, 29}, 31, 31},
        DayRangeCase{"style 5 on the 15th", 5, {2023, 1, 15}, {2023, 1, 1}, {2023, 1, 31}, 31, 31},
        DayRangeCase{"style 5 on the 16th", 5, {2023, 1, 16}, {2023, 1, 16}, {2023, 2, 15}, 31, 31},
        DayRangeCase{"style 5 on 20 January", 5, {2023, 1, 20}, {2023, 1, 16}, {2023, 2, 15}, 31, 31},
        DayRangeCase{"style 5 in December", 5, {2023, 12, 31}, {2023, 12, 16}, {2024, 1, 15}, 31, 31},
        DayRangeCase{"nothing before 1 January of year 1", 3, {1, 1, 5}, {1, 1, 1}, {1, 1, 31}, 31, 31},
        DayRangeCase{"nothing after 31 December 9999", 4, {9999, 12, 20}, {9999, 12, 20}, {9999, 12, 31}, 12, 31}),
    test::CaseName{});

// Every single-block style on every day of the years at both ends of the range
// and of some leap-rule years: the days are real, consecutive, hold today and
// stay within the month's length.
TEST(BlockDaysSweepTest, EveryDayOfBoundaryYears)
{
    for (int year : {1, 2, 1900, 2000, 2023, 2024, 9998, 9999}) {
        // The year test ends the loop when the step crosses into the next January.
        for (Date today{year, 1, 1}; today.year == year; today = NextCalendarDay(today).date) {
            for (int style = 0; style <= 5; ++style) {
                const TBlockDayRange range = BlockDayRange(style, today);
                const auto days = BlockDays(range);
                ASSERT_FALSE(days.empty());
                // The limit is only an upper bound, because a range that starts in a shorter month
                // or meets the end of the calendar holds fewer days.
                ASSERT_LE(static_cast<int>(days.size()), range.DayLimit);
                bool holdsToday = false;
                for (std::size_t i = 0; i < days.size(); ++i) {
                    ASSERT_TRUE(IsValidDate(days[i])) << "style " << style;
                    if (i > 0) {
                        ASSERT_EQ(days[i], NextCalendarDay(days[i - 1]).date);
                    }
                    // The result is gathered over the whole range and tested after the loop, since
                    // today may stand at the start, in the middle or near the end, depending on
                    // the style.
                    holdsToday = holdsToday || days[i] == today;
                }
                EXPECT_TRUE(holdsToday) << "style " << style << " on " << today.month << '/' << today.day;
            }
            // Leaving here avoids a step past the last date, so the end of the loop does not hang
            // on what NextCalendarDay returns there.
            if (today == LastDate)
                break;
        }
    }
}

TEST(BlockDaysTest, InvalidStartDrawsNothing)
{
    // The limit of 28 is positive, so the empty result comes from the start date: 2023 has no 29
    // February.
    EXPECT_TRUE(BlockDays({2023, 2, 29, 28}).empty());
    // Here the month and day are real, but year 0 lies before the first year.
    EXPECT_TRUE(BlockDays({0, 12, 1, 31}).empty());
}

} // namespace
} // namespace morvent
