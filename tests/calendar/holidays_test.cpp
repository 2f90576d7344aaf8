// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/holidays.h"
#include "settings/store.h"
#include "support/casename.h"
#include "support/memorystore.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace morvent {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// Copies a month's list into a vector so that the matchers can compare its days in order. The list
// ends before the first 0, so unused slots of the table do not show up here.
std::vector<std::uint16_t> Days(const THolidayTable& table, int month)
{
    const auto list = table.list(month);
    return {list.begin(), list.end()};
}

struct EquinoxDayCase {
    const char* description;
    int year;
    int march;
    int september;
};

class EquinoxDayTest : public ::testing::TestWithParam<EquinoxDayCase> {};

TEST_P(EquinoxDayTest, DayOfBothEquinoxes)
{
    const auto& c = GetParam();
    EXPECT_EQ(EquinoxDay(c.year, 3), c.march);
    EXPECT_EQ(EquinoxDay(c.year, 9), c.september);
}

// Years 1 and 9999 give 36 and -41 for March, numbers that are no day of any month. EquinoxDay
// does no range check of its own, so its callers must check the result before they store it.
INSTANTIATE_TEST_SUITE_P(Holidays, EquinoxDayTest,
                         ::testing::Values(EquinoxDayCase{"1978 truncates a negative leap count toward zero", 1978, 21,
                                                          23},
                                           EquinoxDayCase{"1979 uses the older constants", 1979, 21, 24},
                                           EquinoxDayCase{"1980", 1980, 20, 23}, EquinoxDayCase{"1998", 1998, 21, 23},
                                           EquinoxDayCase{"2000", 2000, 20, 23}, EquinoxDayCase{"2010", 2010, 21, 23},
                                           EquinoxDayCase{"2024", 2024, 20, 22}, EquinoxDayCase{"2099", 2099, 20, 23},
                                           EquinoxDayCase{"year 1, formula used unchanged", 1, 36, 38},
                                           EquinoxDayCase{"year 9999, formula used unchanged", 9999, -41, -38}),
                         test::CaseName{});

// The parameterized tests run under the suite name Holidays/EquinoxDayTest, so this plain TEST
// forms a separate suite and does not clash with the fixture class.
TEST(EquinoxDayTest, OtherMonthsHaveNone)
{
    EXPECT_EQ(EquinoxDay(2024, 1), 0);
    EXPECT_EQ(EquinoxDay(2024, 4), 0);
}

struct PlacementCase {
    const char* description;
    const char* autoCalcEquinox; // nullptr: not stored
    int year;
    int month;
    std::vector<std::uint16_t> before;
    std::vector<std::uint16_t> after;
};

class EquinoxPlacementTest : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(EquinoxPlacementTest, ReplacesTheCandidateDays)
{
    const auto& c = GetParam();
    test::MemoryStore store;
    // A null leaves the key out of the store, which tests the default: the computation stays on.
    if (c.autoCalcEquinox)
        WriteSetting(store, "AutoCalcEquinox", c.autoCalcEquinox);
    THolidayTable table;
    table.assign(c.month, c.before);
    // January holds the same numbers that are candidates in March. Code that searched by day
    // without looking at the month would change them.
    table.assign(1, std::vector<std::uint16_t>{20, 21});

    // The last argument being true turns the computation off. The flag is true for the stored text
    // 1, but not for a missing key or the text true.
    AddEquinoxDays(table, c.year, ReadSettingFlag(store, "AutoCalcEquinox"));

    EXPECT_THAT(Days(table, c.month), ElementsAreArray(c.after));
    EXPECT_THAT(Days(table, 1), ElementsAre(20, 21)) << "only March and September change";
}

// 31 entries: every day but 20 and 21, 1 and 2 again, then extra.
std::vector<std::uint16_t> FullMonth(std::uint16_t extra)
{
    std::vector<std::uint16_t> days;
    for (std::uint16_t d = 1; d <= 30; ++d) {
        if (d != 20 && d != 21)
            days.push_back(d);
    }
    // The loop gives 28 days, and these three make 31, the most a month's list holds, so nothing
    // can be appended.
    days.insert(days.end(), {1, 2, extra});
    return days;
}

// The equinox takes the place of the first candidate and the other candidates go: for 2024, 19,
// 20, 21, 25 becomes 19, 20, 25. Without a candidate it goes to the end if there is room. If the
// computed day is outside the month, the candidates are still removed and nothing replaces them.
INSTANTIATE_TEST_SUITE_P(
    Holidays, EquinoxPlacementTest,
    ::testing::Values(
        PlacementCase{"at the first candidate, others removed", nullptr, 2024, 3, {19, 20, 21, 25}, {19, 20, 25}},
        PlacementCase{"moved to this year's day", nullptr, 2010, 3, {20, 25}, {21, 25}},
        PlacementCase{"appended when no candidate", nullptr, 2024, 3, {25}, {25, 20}},
        PlacementCase{"September", nullptr, 2024, 9, {15, 23}, {15, 22}},
        PlacementCase{"empty month", nullptr, 2024, 9, {}, {22}},
        PlacementCase{"full month without a candidate gets none", nullptr, 2024, 3, FullMonth(25), FullMonth(25)},
        PlacementCase{"full month keeps the candidate's place", nullptr, 2024, 3, FullMonth(21), FullMonth(20)},
        PlacementCase{"computation off", "1", 2010, 3, {20}, {20}},
        PlacementCase{"only the text 1 turns it off", "true", 2010, 3, {20}, {21}},
        PlacementCase{"a day below 1 is no equinox day", nullptr, 4524, 3, {5, 20, 21}, {5}},
        PlacementCase{"a day past the month's end is no equinox day", nullptr, 900, 9, {22, 30}, {30}}),
    test::CaseName{});

TEST(HolidayTableTest, AssignKeepsTheListShape)
{
    THolidayTable table;
    // The 0 ends the list, so 12 must be dropped and its slot cleared. The months array counts
    // from 0, which puts February at index 1.
    table.assign(2, std::vector<std::uint16_t>{11, 0, 12});
    EXPECT_THAT(Days(table, 2), ElementsAre(11));
    EXPECT_EQ(table.months[1][2], 0) << "nothing hides behind the 0";

    // Of 40 entries 31 are kept, and the slot after them stays 0 to end the list.
    std::vector<std::uint16_t> many(40, 7);
    table.assign(2, many);
    EXPECT_EQ(Days(table, 2).size(), 31u);
    EXPECT_EQ(table.months[1][31], 0);

    // Month numbers outside 1 to 12 give an empty list instead of reading beyond the array.
    EXPECT_TRUE(table.list(0).empty());
    EXPECT_TRUE(table.list(13).empty());
}

} // namespace
} // namespace morvent
