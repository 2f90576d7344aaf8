// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/labels.h"
#include "support/casename.h"

#include <gtest/gtest.h>

namespace morvent {
namespace {

// Fixes the texts of the calendar labels as exact strings: the year and month label with its era
// names, its split into two parts, the weekday names and the UTF-8 helpers. The functions are
// called with plain values, without settings or a canvas. A year in the label ends with a
// separator, a slash before a bare month number and a blank otherwise, and SplitYearMonthLabel
// cuts the label there again. Unknown format numbers give an empty part, not an error.
struct LabelCase {
    const char* description;
    Date date;
    int yearDraw;
    int monthDraw;
    const char* label;
};

// Has to stay in the namespace of LabelCase, where GoogleTest looks it up by the argument type.
void PrintTo(const LabelCase& c, std::ostream* os)
{
    *os << c.description;
}

// One test body serves the four tables below. Their instantiation names become prefixes of the
// suite name and keep the cases apart.
class YearMonthLabels : public ::testing::TestWithParam<LabelCase> {};

TEST_P(YearMonthLabels, Text)
{
    const auto& c = GetParam();
    // The comparison is by content, so a blank at the end of the label counts.
    EXPECT_EQ(YearMonthLabel(c.date, c.yearDraw, c.monthDraw), c.label);
}

// 1997 is Heisei 9, so both the month and the era year have one digit, and padding in either would
// show up.
constexpr Date Jan1997{1997, 1, 15};

// The separator belongs to the year: with month format 0 its blank stays at the end, and an
// unknown year format drops it too, so 13 with a short month gives just "Jan". Two-digit years
// keep their zeros: 2005 gives "05" and 2000 gives "00".
INSTANTIATE_TEST_SUITE_P(
    YearFormats, YearMonthLabels,
    ::testing::Values(LabelCase{"no year, no month: empty", Jan1997, 0, 0, ""}, LabelCase{"yy", Jan1997, 1, 0, "97 "},
                      LabelCase{"apostrophe yy", Jan1997, 2, 0, "'97 "}, LabelCase{"yyyy", Jan1997, 3, 0, "1997 "},
                      LabelCase{"era year", Jan1997, 4, 0, "平成9年 "}, LabelCase{"yy year", Jan1997, 5, 0, "97年 "},
                      LabelCase{"yyyy year", Jan1997, 6, 0, "1997年 "},
                      LabelCase{"yy with era", Jan1997, 7, 0, "97年(平成9) "},
                      LabelCase{"apostrophe yy with era", Jan1997, 8, 0, "'97年(平成9) "},
                      LabelCase{"yyyy with era", Jan1997, 9, 0, "1997年(平成9) "},
                      LabelCase{"yy, era year in brackets", Jan1997, 10, 0, "97(平成9年) "},
                      LabelCase{"apostrophe yy, era year in brackets", Jan1997, 11, 0, "'97(平成9年) "},
                      LabelCase{"yyyy, era year in brackets", Jan1997, 12, 0, "1997(平成9年) "},
                      LabelCase{"unknown year format shows no year", Jan1997, 13, 1, "Jan"},
                      LabelCase{"2005 keeps the leading zero", {2005, 3, 1}, 1, 0, "05 "},
                      LabelCase{"2005 after an apostrophe", {2005, 3, 1}, 2, 0, "'05 "},
                      LabelCase{"year 2000", {2000, 3, 1}, 1, 0, "00 "}),
    test::CaseName{});

// Without a year nothing stands before the month. January and December test both ends of the name
// list, and an unknown format gives an empty text.
INSTANTIATE_TEST_SUITE_P(MonthFormats, YearMonthLabels,
                         ::testing::Values(LabelCase{"short name", Jan1997, 0, 1, "Jan"},
                                           LabelCase{"long name", Jan1997, 0, 2, "January"},
                                           LabelCase{"number without a year has no separator", Jan1997, 0, 3, "1"},
                                           LabelCase{"number and month sign", Jan1997, 0, 4, "1月"},
                                           LabelCase{"traditional name", Jan1997, 0, 5, "睦月"},
                                           LabelCase{"unknown month format", Jan1997, 0, 6, ""},
                                           LabelCase{"December short", {1997, 12, 1}, 0, 1, "Dec"},
                                           LabelCase{"June traditional", {1997, 6, 1}, 0, 5, "水無月"},
                                           LabelCase{"October number", {1997, 10, 1}, 0, 4, "10月"},
                                           LabelCase{"September long", {1997, 9, 1}, 0, 2, "September"}),
                         test::CaseName{});

// Month format 3, the bare number, is joined with a slash; formats 1 and 4 are joined with a
// blank.
INSTANTIATE_TEST_SUITE_P(Combined, YearMonthLabels,
                         ::testing::Values(LabelCase{"apostrophe yy, blank, short name", Jan1997, 2, 1, "'97 Jan"},
                                           LabelCase{"yy, slash, number", Jan1997, 1, 3, "97/1"},
                                           LabelCase{"era year, blank, number and month sign", Jan1997, 4, 4,
                                                     "平成9年 1月"},
                                           LabelCase{"yy with era, slash, number", Jan1997, 7, 3, "97年(平成9)/1"}),
                         test::CaseName{});

// Eras change on a day, not at New Year: 30 April 2019 is Heisei 31 and the next day is Reiwa 1.
// The year in the era is the calendar year minus the first year plus one, so 2026 - 2019 + 1 = 8.
// Before 1873 the era name and number are left out, while the year sign and the brackets around
// them stay.
INSTANTIATE_TEST_SUITE_P(
    Eras, YearMonthLabels,
    ::testing::Values(LabelCase{"2026 is Reiwa 8", {2026, 1, 1}, 4, 0, "令和8年 "},
                      LabelCase{"first day of Reiwa", {2019, 5, 1}, 4, 0, "令和1年 "},
                      LabelCase{"last day of Heisei", {2019, 4, 30}, 4, 0, "平成31年 "},
                      LabelCase{"first day of Heisei", {1989, 1, 8}, 4, 0, "平成1年 "},
                      LabelCase{"last day of Showa", {1989, 1, 7}, 4, 0, "昭和64年 "},
                      LabelCase{"first day of Showa", {1926, 12, 25}, 4, 0, "昭和1年 "},
                      LabelCase{"last day of Taisho", {1926, 12, 24}, 4, 0, "大正15年 "},
                      LabelCase{"first day of Taisho", {1912, 7, 30}, 4, 0, "大正1年 "},
                      LabelCase{"last day of Meiji", {1912, 7, 29}, 4, 0, "明治45年 "},
                      LabelCase{"first year with an era", {1873, 1, 1}, 9, 0, "1873年(明治6) "},
                      LabelCase{"before 1873 the era stays empty", {1872, 12, 31}, 4, 0, "年 "},
                      LabelCase{"before 1873 in brackets", {1872, 12, 31}, 7, 0, "72年() "},
                      LabelCase{"before 1873 the plain formats are whole", {1850, 6, 1}, 3, 1, "1850 Jun"}),
    test::CaseName{});

// The text alone does not tell whether it starts with a year, since "1" could be either part.
// yearDraw settles that, with 0 for no year.
struct SplitCase {
    const char* description;
    const char* label;
    int yearDraw;
    YearMonthParts parts;
};

void PrintTo(const SplitCase& c, std::ostream* os)
{
    *os << c.description;
}

class YearMonthSplit : public ::testing::TestWithParam<SplitCase> {};

// Compares both parts at once. The separator belongs to neither of them.
TEST_P(YearMonthSplit, Parts)
{
    const auto& c = GetParam();
    EXPECT_EQ(SplitYearMonthLabel(c.label, c.yearDraw), c.parts);
}

// With yearDraw 0 the whole label is the month and is not cut. With a year, "a b/c" is cut at the
// blank and the slash stays in the month. "1997 " loses its blank and leaves an empty month.
INSTANTIATE_TEST_SUITE_P(Table, YearMonthSplit,
                         ::testing::Values(SplitCase{"at the slash", "97年(平成9)/1", 7, {"97年(平成9)", "1"}},
                                           SplitCase{"at the blank", "1997 January", 3, {"1997", "January"}},
                                           SplitCase{"year alone keeps an empty month", "1997 ", 3, {"1997", ""}},
                                           SplitCase{"no year: the month is the whole label", "1", 0, {"", "1"}},
                                           SplitCase{"no year: a blank does not split", "Jan", 0, {"", "Jan"}},
                                           SplitCase{"era year with month sign", "平成9年 1月", 4, {"平成9年", "1月"}},
                                           SplitCase{"the first blank wins over a slash", "a b/c", 1, {"a", "b/c"}}),
                         test::CaseName{});

// weekday runs from 0 for Sunday to 6 for Saturday. For dayDraw, 1 to 3 is the number of letters,
// 4 the whole name and 5 the Chinese character.
struct WeekdayCase {
    const char* description;
    int weekday;
    int dayDraw;
    const char* label;
};

void PrintTo(const WeekdayCase& c, std::ostream* os)
{
    *os << c.description;
}

class WeekdayLabels : public ::testing::TestWithParam<WeekdayCase> {};

TEST_P(WeekdayLabels, Text)
{
    const auto& c = GetParam();
    EXPECT_EQ(WeekdayLabel(c.weekday, c.dayDraw), c.label);
}

// An unknown format and a weekday past Saturday both give an empty label, so a caller gets text in
// either case.
INSTANTIATE_TEST_SUITE_P(
    Table, WeekdayLabels,
    ::testing::Values(WeekdayCase{"none", 0, 0, ""}, WeekdayCase{"first letter", 0, 1, "S"},
                      WeekdayCase{"two letters", 0, 2, "Su"}, WeekdayCase{"three letters", 0, 3, "Sun"},
                      WeekdayCase{"whole name", 0, 4, "Sunday"}, WeekdayCase{"Chinese", 0, 5, "日"},
                      WeekdayCase{"Wednesday whole", 3, 4, "Wednesday"}, WeekdayCase{"Wednesday Chinese", 3, 5, "三"},
                      WeekdayCase{"Saturday three letters", 6, 3, "Sat"}, WeekdayCase{"unknown format", 1, 6, ""},
                      WeekdayCase{"weekday out of range", 7, 3, ""}),
    test::CaseName{});

// HeaderWeekday turns a column into a weekday number and WeekdayLabel names it. With Monday first,
// column 0 is weekday 1 and column 6 wraps round to 0, Sunday.
TEST(WeekdayHeader, FollowsMondayStart)
{
    std::vector<std::string> sundayFirst;
    std::vector<std::string> mondayFirst;
    for (int column = 0; column < 7; ++column) {
        sundayFirst.push_back(WeekdayLabel(HeaderWeekday(column, false), 3));
        mondayFirst.push_back(WeekdayLabel(HeaderWeekday(column, true), 3));
    }
    EXPECT_EQ(sundayFirst, (std::vector<std::string>{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"}));
    EXPECT_EQ(mondayFirst, (std::vector<std::string>{"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"}));
}

// Each of these characters takes three bytes in UTF-8. A prefix of two must therefore end after
// six bytes and not inside a character, and a count beyond the end returns the whole text.
TEST(Utf8Text, CountsCharactersNotBytes)
{
    EXPECT_EQ(Utf8Length("水無月"), 3u);
    EXPECT_EQ(Utf8Prefix("水無月", 2), "水無");
    EXPECT_EQ(Utf8Prefix("水無月", 20), "水無月");
    EXPECT_EQ(Utf8Prefix("Sunday", 0), "");
}

} // namespace
} // namespace morvent
