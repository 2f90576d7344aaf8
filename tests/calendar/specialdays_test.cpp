// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/specialdays.h"
#include "settings/calendarsettings.h"
#include "support/casename.h"
#include "support/specialdayrecords.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace morvent {
namespace {

using ::testing::ElementsAre;

using test::Record;
using test::Table;

// The position counts bytes from 1, and 0 means that no separator was found.
struct CharPosCase {
    const char* description;
    std::string text;
    CodePage codePage;
    int position;
};

class DbcsCharPosTest : public ::testing::TestWithParam<CharPosCase> {};

TEST_P(DbcsCharPosTest, FindsTheBackslash)
{
    const auto& c = GetParam();
    EXPECT_EQ(DbcsCharPos(c.text, '\\', c.codePage), c.position);
}

// In a double-byte code page the second byte of a character can be 0x5C, the same as a backslash.
// For the bytes B3 5C 5C 78, Big5 takes the first two as one character and finds the separator at
// 3, while the plain UTF-8 search finds it at 2. Lead bytes differ between the code pages: B1
// stands alone in Shift-JIS, but in Big5 it takes the backslash after it into its character. A
// lead byte at the end of the text must not cause a read beyond it.
INSTANTIATE_TEST_SUITE_P(
    SpecialDays, DbcsCharPosTest,
    ::testing::Values(CharPosCase{"plain text", "ab\\c\\", CodePage::Utf8, 3},
                      CharPosCase{"absent", "abc", CodePage::Big5, 0},
                      CharPosCase{"Big5 trail byte 0x5C is stepped over", "\xB3\x5C\\x", CodePage::Big5, 3},
                      CharPosCase{"UTF-8 is a plain byte search", "\xB3\x5C\\x", CodePage::Utf8, 2},
                      CharPosCase{"UTF-8 text", "許\\", CodePage::Utf8, 4},
                      CharPosCase{"Big5 separator right after a character", "\xA4\xEB\\", CodePage::Big5, 3},
                      CharPosCase{"Big5 0x80 is no lead byte", "\x80\\", CodePage::Big5, 2},
                      CharPosCase{"Big5 0xFE is a lead byte", "\xFE\\\\", CodePage::Big5, 3},
                      CharPosCase{"Big5 lead byte at the end", "a\x81", CodePage::Big5, 0},
                      CharPosCase{"Shift-JIS trail byte 0x5C is stepped over", "\x83\x5C\\", CodePage::ShiftJis, 3},
                      CharPosCase{"Shift-JIS 0xE0 to 0xFC lead", "\xFC\x5C\\", CodePage::ShiftJis, 3},
                      CharPosCase{"Shift-JIS half-width katakana is one byte", "\xB1\\", CodePage::ShiftJis, 2},
                      CharPosCase{"the same byte leads in Big5", "\xB1\\", CodePage::Big5, 0},
                      CharPosCase{"Shift-JIS 0xFD is no lead byte", "\xFD\\", CodePage::ShiftJis, 2}),
    test::CaseName{});

TEST(CutSpecialDayTest, SixFieldsAtMost)
{
    // The sixth field ends at the next backslash, and everything after it is dropped. Missing
    // fields come out empty, and so do the fields between adjacent backslashes.
    EXPECT_EQ(CutSpecialDay("a\\4/8\\1\\clRed\\c\\1\\extra\\more"), Record("a", "4/8", "1", "clRed", "c", "1"));
    EXPECT_EQ(CutSpecialDay("a\\4/8"), Record("a", "4/8", "", "", "", ""));
    EXPECT_EQ(CutSpecialDay("a\\\\\\\\\\1"), Record("a", "", "", "", "", "1"));
}

TEST(JoinSpecialDayTest, FieldsJoinedByBackslashes)
{
    // The reverse of cutting: six fields with five separators and none at the end.
    EXPECT_EQ(JoinSpecialDay(Record("新的1", "4/8", "1", "$00FFFF", "新的1です", "1")),
              "新的1\\4/8\\1\\$00FFFF\\新的1です\\1");
}

// Each colour has the number of the choice that selects it, so a wrong mapping shows up directly
// as a wrong number. The values must stay distinct and in line with the choices 2 to 9.
TCalendarSettings Colors()
{
    TCalendarSettings s;
    s.SundayColor = 0x000002;
    s.WeekdayColor = 0x000003;
    s.SaturdayColor = 0x000004;
    s.HolidayColor = 0x000005;
    s.TodayColor = 0x000006;
    s.YearMonthColor = 0x000007;
    s.ShadowColor = 0x000008;
    s.DayboxColor = 0x000009;
    return s;
}

// The records in table order and the colour they give 8 April; nullopt means that no record
// colours the day.
struct ColorCase {
    const char* description;
    std::vector<TSpecialDay> records;
    std::optional<Color> color; // for 8 April
};

class SpecialDayColorTest : public ::testing::TestWithParam<ColorCase> {};

TEST_P(SpecialDayColorTest, ColourOf8April)
{
    const auto& c = GetParam();
    EXPECT_EQ(SpecialDayColor(Table(c.records), 4, 8, ChoiceColors(Colors())), c.color);
}

// Stands first in the rows where a later record must be skipped. If the result is still 2, the bad
// record neither replaced the colour nor cleared it.
const TSpecialDay kSunday = Record("sun", "4/8", "2");

// The whole table is walked and a later match replaces an earlier one, so the order of the records
// matters. A record with a bad date, choice or colour is passed over, but an empty name stops the
// walk, even with valid records behind it. For clBtnFace, a system colour, the low 24 bits are its
// index, 15.
INSTANTIATE_TEST_SUITE_P(
    SpecialDays, SpecialDayColorTest,
    ::testing::Values(
        ColorCase{"no records", {}, std::nullopt},
        ColorCase{"own colour", {Record("a", "4/8", "1", "$00FFFF")}, 0x00FFFF},
        ColorCase{"own colour by name, low 24 bits", {Record("a", "4/8", "1", "clBtnFace")}, 15},
        ColorCase{"last record wins", {Record("a", "4/8", "1", "clRed"), Record("b", "4/8", "4")}, 0x000004},
        ColorCase{"choice 0 colours nothing", {kSunday, Record("b", "4/8", "0", "$0000FF", "", "1")}, 0x000002},
        ColorCase{"other day", {Record("a", "4/9", "2"), Record("b", "3/8", "2")}, std::nullopt},
        ColorCase{"leading zeros", {Record("a", "04/08", "3")}, 0x000003},
        ColorCase{"date without slash is skipped", {kSunday, Record("b", "48", "3")}, 0x000002},
        ColorCase{"month that is no number is skipped", {kSunday, Record("b", "Apr/8", "3")}, 0x000002},
        ColorCase{"day that is no number is skipped", {kSunday, Record("b", "4/8th", "3")}, 0x000002},
        ColorCase{"choice that is no number is skipped", {kSunday, Record("b", "4/8", "x")}, 0x000002},
        ColorCase{"choice beyond 9 changes nothing", {kSunday, Record("b", "4/8", "10")}, 0x000002},
        ColorCase{"own colour that is no colour is skipped", {kSunday, Record("b", "4/8", "1", "yellowish")}, 0x000002},
        ColorCase{"an empty name ends the table", {Record("", "4/8", "2"), Record("b", "4/8", "3")}, std::nullopt}),
    test::CaseName{});

TEST(SpecialDayColorTest, ChoicesNameTheCurrentColours)
{
    // Choice n gives the colour whose value the fixture set to n.
    for (int choice = 2; choice <= 9; ++choice) {
        const auto table = Table({Record("a", "12/31", std::to_string(choice))});
        EXPECT_EQ(SpecialDayColor(table, 12, 31, ChoiceColors(Colors())), Color(choice)) << "choice " << choice;
    }
}

TEST(SpecialDayRemindersTest, OneTextPerRecordDueToday)
{
    // Four of the records each miss one condition: another day, flag 0, a flag with a trailing
    // space, and a date without a slash. The record named second has an unreadable choice and
    // colour and is still due, since a reminder depends on the date and the flag alone.
    const auto table = Table({
        Record("first", "4/8", "0", "$00FFFF", "Birthday", "1"),
        Record("tomorrow", "4/9", "0", "$00FFFF", "no", "1"),
        Record("not flagged", "4/8", "0", "$00FFFF", "no", "0"),
        Record("flag must be exactly 1", "4/8", "0", "$00FFFF", "no", "1 "),
        Record("broken date", "4-8", "0", "$00FFFF", "no", "1"),
        Record("second", "4/8", "x", "nonsense", "", "1"),
    });

    // The texts come in table order. The date is shown just as the caller formatted it, and an
    // empty comment still gives a reminder, which then ends after the line break.
    EXPECT_THAT(SpecialDayReminders(table, Date{2024, 4, 8}, "2024/04/08"),
                ElementsAre("今日 2024/04/08 は、\nBirthday", "今日 2024/04/08 は、\n"));
}

} // namespace
} // namespace morvent
