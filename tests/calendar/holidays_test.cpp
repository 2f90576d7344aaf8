#include "calendar/holidays.h"
#include "settings/catalogue.h"
#include "support/casename.h"
#include "support/memorystore.h"
#include "support/scriptedprompts.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace morvent {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

std::vector<std::uint16_t> Days(const THolidayTable& table, int month)
{
    const auto list = table.list(month);
    return {list.begin(), list.end()};
}

std::string Numbers(int from, int to)
{
    std::string text;
    for (int n = from; n <= to; ++n)
        text += (text.empty() ? "" : " ") + std::to_string(n);
    return text;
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

INSTANTIATE_TEST_SUITE_P(
    Holidays, EquinoxDayTest,
    ::testing::Values(EquinoxDayCase{"1978 truncates a negative leap count toward zero", 1978, 21, 23},
                      EquinoxDayCase{"1979 uses the older constants", 1979, 21, 24},
                      EquinoxDayCase{"1980", 1980, 20, 23}, EquinoxDayCase{"1998", 1998, 21, 23},
                      EquinoxDayCase{"2000", 2000, 20, 23}, EquinoxDayCase{"2010", 2010, 21, 23},
                      EquinoxDayCase{"2024", 2024, 20, 22}, EquinoxDayCase{"2099", 2099, 20, 23},
                      EquinoxDayCase{"year 1, formula used unchanged", 1, 36, 38},
                      EquinoxDayCase{"year 9999, formula used unchanged", 9999, -41, -38}),
    test::CaseName{});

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
    if (c.autoCalcEquinox)
        WriteSetting(store, "AutoCalcEquinox", c.autoCalcEquinox);
    THolidayTable table;
    table.assign(c.month, c.before);
    table.assign(1, std::vector<std::uint16_t>{20, 21});

    AddEquinoxDays(store, table, c.year);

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
    days.insert(days.end(), {1, 2, extra});
    return days;
}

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

class LoadHolidaysTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        InitialiseSettings(store, prompts);
        prompts.shown.clear();
    }

    void Load()
    {
        LoadHolidays(
            store, prompts, table, [this] { events.push_back("reinitialise"); },
            [this] { events.push_back("quit"); });
    }

    test::MemoryStore store;
    test::ScriptedPrompts prompts;
    THolidayTable table;
    std::vector<std::string> events;
};

TEST_F(LoadHolidaysTest, FirstRunListsWithThisYearsEquinoxes)
{
    Load();
    AddEquinoxDays(store, table, 1998);
    EXPECT_THAT(Days(table, 1), ElementsAre(1, 15));
    EXPECT_THAT(Days(table, 3), ElementsAre(21));
    EXPECT_THAT(Days(table, 6), IsEmpty());
    EXPECT_THAT(Days(table, 9), ElementsAre(15, 23));

    Load();
    AddEquinoxDays(store, table, 2024);
    EXPECT_THAT(Days(table, 3), ElementsAre(20));
    EXPECT_THAT(Days(table, 9), ElementsAre(15, 22));
    EXPECT_TRUE(prompts.shown.empty());
    EXPECT_TRUE(events.empty());
}

TEST_F(LoadHolidaysTest, KeepsTheFirst31Numbers)
{
    WriteSetting(store, "Holiday4", Numbers(1, 40));
    Load();
    EXPECT_EQ(Days(table, 4).size(), 31u);
    SaveHolidays(store, table);
    EXPECT_EQ(ReadSetting(store, "Holiday4"), Numbers(1, 31));
}

TEST_F(LoadHolidaysTest, ZeroEndsTheList)
{
    WriteSetting(store, "Holiday4", "5 0 7");
    Load();
    EXPECT_THAT(Days(table, 4), ElementsAre(5));
    SaveHolidays(store, table);
    EXPECT_EQ(ReadSetting(store, "Holiday4"), "5");
}

TEST_F(LoadHolidaysTest, SaveWritesEveryMonthAsLoaded)
{
    WriteSetting(store, "Holiday4", "\t 29 3 29 \r\n");
    Load();
    EXPECT_THAT(Days(table, 4), ElementsAre(29, 3, 29)) << "stored order, blanks trimmed at both ends";
    test::MemoryStore saved;
    SaveHolidays(saved, table);
    EXPECT_EQ(ReadSetting(saved, "Holiday1"), "1 15");
    EXPECT_EQ(ReadSetting(saved, "Holiday4"), "29 3 29");
    EXPECT_EQ(ReadSetting(saved, "Holiday6"), "");
    EXPECT_EQ(ReadSetting(saved, "Holiday12"), "23");
}

struct BadListCase {
    const char* description;
    const char* text;
};

class BadHolidayListTest : public LoadHolidaysTest, public ::testing::WithParamInterface<BadListCase> {};

TEST_P(BadHolidayListTest, RaisesConversionError)
{
    WriteSetting(store, "Holiday5", GetParam().text);
    EXPECT_THROW(Load(), ConversionError);
    EXPECT_TRUE(prompts.shown.empty());
    EXPECT_TRUE(events.empty());
}

INSTANTIATE_TEST_SUITE_P(Holidays, BadHolidayListTest,
                         ::testing::Values(BadListCase{"two blanks in a row", "3  5"},
                                           BadListCase{"letters", "3 May"},
                                           BadListCase{"tab between numbers", "3\t5"},
                                           BadListCase{"too large for a slot", "3 65536"},
                                           BadListCase{"negative", "-1"}),
                         test::CaseName{});

TEST_F(LoadHolidaysTest, TextAfterThe31stEntryIsIgnored)
{
    WriteSetting(store, "Holiday5", Numbers(1, 31) + " junk");
    EXPECT_NO_THROW(Load());
    EXPECT_EQ(Days(table, 5).size(), 31u);
}

TEST_F(LoadHolidaysTest, MissingListOkResetsTheStoreAndQuits)
{
    store.removeValue("Holiday6");
    int charStepAtReset = 0;
    std::size_t messagesAtReset = 0;
    LoadHolidays(
        store, prompts, table,
        [&] {
            charStepAtReset = ReadStrictInteger(store, "CharStep");
            messagesAtReset = prompts.shown.size();
            events.push_back("reinitialise");
        },
        [&] { events.push_back("quit"); });

    ASSERT_EQ(prompts.shown.size(), 2u);
    const MessageRequest& damaged = prompts.shown[0].request;
    EXPECT_EQ(damaged.caption, "致命的エラー");
    EXPECT_EQ(damaged.text, "致命的エラー！ レジストリが壊れています！\n"
                            "ＯＫを押すと、レジストリを初期状態に設定し直します。");
    EXPECT_EQ(damaged.icon, MessageIcon::Warning);
    EXPECT_EQ(damaged.buttons, MessageButtons::OkCancel);
    EXPECT_EQ(prompts.shown[1].request.text, "もう一度起動し直してください。");
    EXPECT_EQ(prompts.shown[1].request.buttons, MessageButtons::Ok);

    EXPECT_EQ(charStepAtReset, -1);
    EXPECT_EQ(messagesAtReset, 2u) << "the restart message comes before the reset";
    EXPECT_THAT(events, ElementsAre("reinitialise", "quit"));
    EXPECT_THAT(Days(table, 5), ElementsAre(3, 5)) << "months read before stay";
    EXPECT_THAT(Days(table, 7), IsEmpty()) << "months after the missing one stay empty";
}

TEST_F(LoadHolidaysTest, ResetThroughInitialisationRestoresTheLists)
{
    store.removeValue("Holiday6");
    LoadHolidays(store, prompts, table, [&] { InitialiseSettings(store, prompts); }, [] {});
    EXPECT_EQ(prompts.shown.size(), 3u) << "damaged store, restart, acknowledgement";
    EXPECT_EQ(ReadSetting(store, "CharStep"), "30");
    EXPECT_EQ(ReadSetting(store, "Holiday6"), "");

    prompts.shown.clear();
    Load();
    EXPECT_TRUE(prompts.shown.empty());
    EXPECT_THAT(Days(table, 12), ElementsAre(23));
}

TEST_F(LoadHolidaysTest, MissingListCancelOnlyQuits)
{
    store.removeValue("Holiday1");
    prompts.answers.push_back(Answer::Cancel);
    Load();
    EXPECT_EQ(prompts.shown.size(), 1u);
    EXPECT_THAT(events, ElementsAre("quit"));
    EXPECT_EQ(ReadSetting(store, "CharStep"), "30");
    EXPECT_EQ(table, THolidayTable{});
}

TEST(HolidayTableTest, AssignKeepsTheListShape)
{
    THolidayTable table;
    table.assign(2, std::vector<std::uint16_t>{11, 0, 12});
    EXPECT_THAT(Days(table, 2), ElementsAre(11));
    EXPECT_EQ(table.months[1][2], 0) << "nothing hides behind the 0";

    std::vector<std::uint16_t> many(40, 7);
    table.assign(2, many);
    EXPECT_EQ(Days(table, 2).size(), 31u);
    EXPECT_EQ(table.months[1][31], 0);

    EXPECT_TRUE(table.list(0).empty());
    EXPECT_TRUE(table.list(13).empty());
}

} // namespace
} // namespace morvent
