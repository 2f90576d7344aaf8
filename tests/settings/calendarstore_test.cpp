// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/calendarstore.h"

#include "settings/catalogue.h"
#include "settings/inisettingsstore.h"
#include "settings/store.h"
#include "support/casename.h"
#include "support/memorystore.h"
#include "support/oldstore.h"
#include "support/scriptedprompts.h"
#include "support/specialdayrecords.h"
#include "support/temphome.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace morvent {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Copies a month's entries into a vector, which ElementsAre can compare and print. Months count
// from 1, as in the Holiday1 to Holiday12 keys.
std::vector<std::uint16_t> Days(const THolidayTable& table, int month)
{
    const auto list = table.list(month);
    return {list.begin(), list.end()};
}

// Builds a list in its stored form, with one blank between numbers: Numbers(1, 3) gives "1 2 3".
// An empty text marks the first number, which gets no blank before it.
std::string Numbers(int from, int to)
{
    std::string text;
    for (int n = from; n <= to; ++n)
        text += (text.empty() ? "" : " ") + std::to_string(n);
    return text;
}

class LoadHolidaysTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        InitialiseSettings(store, prompts);
        // Fills the lists as an older store has them, with "1 15" for January, where a new store
        // has empty ones. It has to follow the initialisation, which would otherwise write its own
        // values.
        test::MakeStoreOlderThanNationalHolidays(store);
        // Drops the acknowledgement of the first run, so that the tests count only the messages of
        // the loading.
        prompts.shown.clear();
    }

    // Both callbacks just add their name to events, which shows whether LoadHolidays called them
    // and in what order.
    void Load()
    {
        LoadHolidays(
            store, prompts, table, [this] { events.push_back("reinitialise"); }, [this] { events.push_back("quit"); });
    }

    test::MemoryStore store;
    test::ScriptedPrompts prompts;
    THolidayTable table;
    std::vector<std::string> events;
};

// The equinoxes are not in the stored lists but added after the load for the given year: 21 March
// and 23 September for 1998, 20 and 22 for 2024. The 15 in September comes from the list.
TEST_F(LoadHolidaysTest, FirstRunListsWithThisYearsEquinoxes)
{
    Load();
    AddEquinoxDays(table, 1998, ReadSettingFlag(store, "AutoCalcEquinox"));
    EXPECT_THAT(Days(table, 1), ElementsAre(1, 15));
    EXPECT_THAT(Days(table, 3), ElementsAre(21));
    EXPECT_THAT(Days(table, 6), IsEmpty());
    EXPECT_THAT(Days(table, 9), ElementsAre(15, 23));

    // A second load replaces the table's contents. If it added to them, March would hold the 21 of
    // 1998 beside the 20 of 2024.
    Load();
    AddEquinoxDays(table, 2024, ReadSettingFlag(store, "AutoCalcEquinox"));
    EXPECT_THAT(Days(table, 3), ElementsAre(20));
    EXPECT_THAT(Days(table, 9), ElementsAre(15, 22));
    EXPECT_TRUE(prompts.shown.empty());
    EXPECT_TRUE(events.empty());
}

// A month has room for 31 numbers. The rest is dropped without an error, and the next save makes
// the loss permanent: 32 to 40 are gone from the store too.
TEST_F(LoadHolidaysTest, KeepsTheFirst31Numbers)
{
    WriteSetting(store, "Holiday4", Numbers(1, 40));
    Load();
    EXPECT_EQ(Days(table, 4).size(), 31u);
    SaveHolidays(store, table);
    EXPECT_EQ(ReadSetting(store, "Holiday4"), Numbers(1, 31));
}

// A zero is the end mark and not a day, so "5 0 7" loads as 5 alone and the 7 is lost on saving.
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
    // Saving into a second, empty store shows what SaveHolidays writes itself. In the first store,
    // the old values would hide a month that was skipped.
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

// A malformed list raises an error to the caller. A missing one is handled differently, by asking
// the user, so no message and no callback may appear here.
TEST_P(BadHolidayListTest, RaisesConversionError)
{
    WriteSetting(store, "Holiday5", GetParam().text);
    EXPECT_THROW(Load(), ConversionError);
    EXPECT_TRUE(prompts.shown.empty());
    EXPECT_TRUE(events.empty());
}

// Exactly one blank separates two numbers, so the second blank in "3  5" and the tab both fail.
// The slots are unsigned 16-bit values: 65535 is the largest, hence 65536 and -1 are refused.
INSTANTIATE_TEST_SUITE_P(Holidays, BadHolidayListTest,
                         ::testing::Values(BadListCase{"two blanks in a row", "3  5"}, BadListCase{"letters", "3 May"},
                                           BadListCase{"tab between numbers", "3\t5"},
                                           BadListCase{"too large for a slot", "3 65536"},
                                           BadListCase{"negative", "-1"}),
                         test::CaseName{});

// Reading ends with the 31st number, before the text behind it is converted. After a shorter list
// the same word would raise ConversionError, like "3 May" above.
TEST_F(LoadHolidaysTest, TextAfterThe31stEntryIsIgnored)
{
    WriteSetting(store, "Holiday5", Numbers(1, 31) + " junk");
    EXPECT_NO_THROW(Load());
    EXPECT_EQ(Days(table, 5).size(), 31u);
}

// Passes its own callbacks in place of Load(), so that the store and the number of messages can be
// looked at in the very moment of the reset.
TEST_F(LoadHolidaysTest, MissingListOkResetsTheStoreAndQuits)
{
    store.removeValue("Holiday6");
    int charStepAtReset = 0;
    std::size_t messagesAtReset = 0;
    // No answer is queued, and the scripted prompts then answer OK; the cancel test has to queue
    // its answer.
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
    EXPECT_EQ(damaged.caption, "嚴重錯誤");
    EXPECT_EQ(damaged.text, "設定已損壞：缺少假日清單。\n"
                            "按「確定」會把所有設定重設為初始值，原來的設定檔會先另存一份附日期的副本；"
                            "按「取消」則結束程式，不變更任何設定。");
    EXPECT_EQ(damaged.icon, MessageIcon::Warning);
    EXPECT_EQ(damaged.buttons, MessageButtons::OkCancel);
    // The store in memory has no file to copy, so this is the whole text. For a store in a file,
    // the message also names the copy.
    EXPECT_EQ(prompts.shown[1].request.text, "請重新啟動 Morvent。");
    EXPECT_EQ(prompts.shown[1].request.buttons, MessageButtons::Ok);

    // LoadHolidays sets the pitch to -1 before it calls back. InitialiseSettings takes a negative
    // pitch as the sign of a new store; with the old 30 it would leave the damaged settings in
    // place.
    EXPECT_EQ(charStepAtReset, -1);
    EXPECT_EQ(messagesAtReset, 2u) << "the restart message comes before the reset";
    EXPECT_THAT(events, ElementsAre("reinitialise", "quit"));
    // The table is filled month by month, not in one step at the end, so January to May are
    // already in it when June turns out to be missing.
    EXPECT_THAT(Days(table, 5), ElementsAre(3, 5)) << "months read before stay";
    EXPECT_THAT(Days(table, 7), IsEmpty()) << "months after the missing one stay empty";
}

// The store in its file: OK keeps the damaged file, byte for byte, in a dated
// copy beside it before anything is reset, and the message says where; a
// store that cannot be copied is not reset at all.
TEST(DamagedStoreTest, TheUsersFileIsKeptBeforeTheReset)
{
    test::TempHome home;
    const std::filesystem::path file = home.root() / "Ostrelin" / "Morvent.conf";
    IniSettingsStore store(file);
    test::ScriptedPrompts prompts;
    InitialiseSettings(store, prompts);
    WriteSetting(store, "PositionX", "321");
    store.removeValue("Holiday6");
    // Read after the list was removed, because the copy has to equal the damaged file and not the
    // complete one.
    const std::string before = test::ReadFileText(file);
    // Without this the first-run message would stay at index 0, and index 1 below would not be the
    // restart message.
    prompts.shown.clear();
    THolidayTable table;
    // The callback does a real reset, so the file is rewritten and only the copy can still hold
    // the old text.
    LoadHolidays(
        store, prompts, table, [&] { InitialiseSettings(store, prompts); }, [] {});

    // The copy's name contains a date, so the folder is searched for the fixed start of the name.
    std::vector<std::filesystem::path> copies;
    for (const auto& entry : std::filesystem::directory_iterator(file.parent_path()))
        if (entry.path().filename().string().starts_with("Morvent-damaged-"))
            copies.push_back(entry.path());
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(copies[0].extension(), ".conf");
    EXPECT_EQ(test::ReadFileText(copies[0]), before);
    ASSERT_GE(prompts.shown.size(), 2u);
    EXPECT_NE(prompts.shown[1].request.text.find(copies[0].string()), std::string::npos)
        << prompts.shown[1].request.text;
    // The 321 written above survives in the copy only.
    EXPECT_EQ(ReadSetting(store, "PositionX"), "0") << "the store was reset";
}

class UncopiableStore : public test::MemoryStore {
public:
    std::filesystem::path keepDatedCopy() override { throw SettingsError("the disk is full"); }
};

// The copy is made before the store is touched, so its failure cancels the reset: the callback is
// not run and the user gets one error. The program quits all the same.
TEST(DamagedStoreTest, WithoutACopyNothingIsReset)
{
    UncopiableStore store;
    test::ScriptedPrompts prompts;
    InitialiseSettings(store, prompts);
    store.removeValue("Holiday6");
    THolidayTable table;
    int quits = 0;
    bool reinitialised = false;
    LoadHolidays(
        store, prompts, table, [&] { reinitialised = true; }, [&] { ++quits; });
    EXPECT_FALSE(reinitialised);
    EXPECT_EQ(quits, 1);
    // Still 30 and not -1; a pitch left at -1 would make the next start reset the store after all.
    EXPECT_EQ(ReadSetting(store, "CharStep"), "30");
    ASSERT_EQ(prompts.errors().size(), 1u);
    EXPECT_NE(prompts.errors()[0].find("the disk is full"), std::string::npos);
}

// Follows the whole way round: the loading marks the store, the initialisation sees the mark and
// writes the initial values, and a further load finds all twelve lists.
TEST_F(LoadHolidaysTest, ResetThroughInitialisationRestoresTheLists)
{
    store.removeValue("Holiday6");
    LoadHolidays(
        store, prompts, table, [&] { InitialiseSettings(store, prompts); }, [] {});
    EXPECT_EQ(prompts.shown.size(), 3u) << "damaged store, restart, acknowledgement";
    EXPECT_EQ(ReadSetting(store, "CharStep"), "30");
    EXPECT_EQ(ReadSetting(store, "Holiday6"), "");
    EXPECT_EQ(ReadSetting(store, "NationalHolidays"), "JP") << "the reset store draws the national holidays";

    prompts.shown.clear();
    Load();
    EXPECT_TRUE(prompts.shown.empty());
    // An older store has 23 in December. After the reset the list is empty, since NationalHolidays
    // now stands for such days.
    EXPECT_THAT(Days(table, 12), IsEmpty()) << "the lists hold the user's own days only";
}

TEST_F(LoadHolidaysTest, MissingListCancelOnlyQuits)
{
    // January is read first, so the table stays completely empty. With June missing, it would hold
    // the months before it.
    store.removeValue("Holiday1");
    prompts.answers.push_back(Answer::Cancel);
    Load();
    EXPECT_EQ(prompts.shown.size(), 1u);
    EXPECT_THAT(events, ElementsAre("quit"));
    EXPECT_EQ(ReadSetting(store, "CharStep"), "30");
    EXPECT_EQ(table, THolidayTable{});
}

using test::Record;
using test::Table;

class SpecialDayStoreTest : public ::testing::Test {
protected:
    test::MemoryStore store;
    TSpecialDayTable table;
};

// Five records are saved and then three. The two left over must not come back on loading, so the
// slots behind the last record have to be cleared.
TEST_F(SpecialDayStoreTest, SavingFewerRecordsEndsTheTable)
{
    SaveSpecialDays(store, Table({Record("a", "1/1"), Record("b", "1/2"), Record("c", "1/3"), Record("d", "1/4"),
                                  Record("e", "1/5")}));
    // The second record fills all six fields, to pin their order in the stored text.
    const auto three = Table({Record("a", "1/1"), Record("b", "1/2", "1", "clRed", "note", "1"), Record("c", "1/3")});
    SaveSpecialDays(store, three);

    EXPECT_EQ(ReadSetting(store, "Special1"), "b\\1/2\\1\\clRed\\note\\1");
    // Slots count from 0, so three records use 0 to 2 and the rest up to 29 are written empty.
    // Special30 is not written at all.
    for (int slot = 3; slot <= 29; ++slot)
        EXPECT_EQ(store.value("Special" + std::to_string(slot)), "") << slot;
    EXPECT_FALSE(store.has("Special30"));

    LoadSpecialDays(store, table);
    EXPECT_EQ(SpecialDayCount(table), 3);
    EXPECT_EQ(table, three);
}

// The second byte of 許, 5C, is also the code of the backslash that separates the fields. Splitting
// byte by byte would cut the name in two, which is why the loading is told the code page.
TEST_F(SpecialDayStoreTest, Big5NamesRoundTripWhole)
{
    // 許 is B3 5C, 月 is A4 EB in Big5.
    const auto records = Table({Record("\xB3\x5C", "4/8", "1", "$00FFFF", "\xB3\x5C\xA4\xEB", "1"),
                                Record("\xA4\xEB", "5/1", "2", "$00FFFF", "", "0")});
    SaveSpecialDays(store, records);
    LoadSpecialDays(store, table, CodePage::Big5);
    EXPECT_EQ(table, records);
}

TEST_F(SpecialDayStoreTest, LoadingStopsAtTheFirstEmptyValueAndAfter30)
{
    // A leftover record, to show that loading clears the table even if the store has nothing to
    // put in.
    table[0] = Record("old", "1/1");
    LoadSpecialDays(store, table);
    EXPECT_EQ(SpecialDayCount(table), 0) << "an empty store empties the table";

    for (int slot = 0; slot < 35; ++slot)
        WriteSetting(store, "Special" + std::to_string(slot), "n" + std::to_string(slot) + "\\1/1");
    LoadSpecialDays(store, table);
    EXPECT_EQ(SpecialDayCount(table), 30);
    // Special30 to Special34 are in the store, but 0 to 29 is all that is read; the place at index
    // 30 stays empty.
    EXPECT_TRUE(table[30].Name.empty());

    // Slots 5 to 29 still have values, but the gap at 4 ends the loading, so only 0 to 3 remain.
    store.removeValue("Special4");
    LoadSpecialDays(store, table);
    EXPECT_EQ(SpecialDayCount(table), 4);
}

struct EventSourceValueCase {
    const char* description;
    const char* value;
    // No value means that the text has to be refused.
    std::optional<TEventSource> source;
};

// GoogleTest finds this by argument-dependent lookup and prints the description for a failed row,
// where it would otherwise dump the bytes of the struct.
void PrintTo(const EventSourceValueCase& row, std::ostream* out)
{
    *out << row.description;
}

class EventSourceValueTest : public ::testing::TestWithParam<EventSourceValueCase> {};

TEST_P(EventSourceValueTest, ReadsTheStoredValue)
{
    EXPECT_EQ(CutEventSource(GetParam().value), GetParam().source);
}

// A value has four fields: kind, colour, reminder flag and location. Only the first three commas
// separate, so a path may contain more of them. Colours keep red in the lowest byte: clRed is
// 0x0000FF and clLime 0x00FF00, while $00336699 is taken as it stands.
INSTANTIATE_TEST_SUITE_P(
    EventSources, EventSourceValueTest,
    ::testing::Values(EventSourceValueCase{"file with commas in its path", "ics,clRed,1,/home/u/a,b,c.ics",
                                           TEventSource{EventSourceKind::Ics, 0x0000FF, true, "/home/u/a,b,c.ics"}},
                      EventSourceValueCase{"hexadecimal colour and a folder", "ics,$00336699,0,/home/u/cal/",
                                           TEventSource{EventSourceKind::Ics, 0x336699, false, "/home/u/cal/"}},
                      EventSourceValueCase{"Evolution calendar", "eds,clLime,1,system-calendar",
                                           TEventSource{EventSourceKind::Eds, 0x00FF00, true, "system-calendar"}},
                      EventSourceValueCase{"unknown kind", "caldav,clRed,1,https://x", std::nullopt},
                      EventSourceValueCase{"colour that is none", "ics,notacolour,1,/a.ics", std::nullopt},
                      EventSourceValueCase{"reminder flag that is none", "ics,clRed,yes,/a.ics", std::nullopt},
                      EventSourceValueCase{"no location", "ics,clRed,1,", std::nullopt},
                      EventSourceValueCase{"too few fields", "ics,clRed", std::nullopt},
                      EventSourceValueCase{"empty", "", std::nullopt}),
    test::CaseName{});

TEST(EventSourceStoreTest, ListRoundTripsAndSurvivesTheOtherSettingsBeingSaved)
{
    test::TempHome home;
    const std::filesystem::path file = home.root() / "Ostrelin" / "Morvent.conf";
    test::ScriptedPrompts prompts;
    const std::vector<TEventSource> sources{
        {EventSourceKind::Ics, 0x0000FF, true, "/home/u/Thunderbird, export.ics"},
        {EventSourceKind::Ics, 0x12AB34, false, "/home/u/.calendars/work"},
        {EventSourceKind::Eds, 0x00FF00, true, "1a2b3c-uid"},
    };
    {
        // The inner scope ends this store before the next one opens the file, so what follows
        // depends on what was really written.
        IniSettingsStore store(file);
        InitialiseSettings(store, prompts);
        SaveEventSources(store, sources);
    }
    {
        // The window saving its own settings and tables leaves the list alone.
        IniSettingsStore store(file);
        InitialiseSettings(store, prompts);
        WriteSetting(store, "PositionX", "12");
        TSpecialDayTable special{};
        SaveSpecialDays(store, special);
        THolidayTable holidays;
        SaveHolidays(store, holidays);
    }
    IniSettingsStore store(file);
    EXPECT_EQ(LoadEventSources(store), sources);
    // Event sources count from slot 1, where special days start at 0. The colour 0x0000FF is
    // stored by its name.
    EXPECT_EQ(ReadSetting(store, "EventSource1"), "ics,clRed,1,/home/u/Thunderbird, export.ics");

    // Fewer sources leave the later slots empty, and a damaged value loses only itself.
    SaveEventSources(store, {sources[2]});
    WriteSetting(store, "EventSource3", "ics,clBlue,1,/later.ics");
    // Slot 2 cannot be read, yet slot 3 behind it still is, unlike special days, where a gap ends
    // the loading.
    WriteSetting(store, "EventSource2", "garbage");
    EXPECT_EQ(LoadEventSources(store),
              (std::vector<TEventSource>{sources[2], {EventSourceKind::Ics, 0xFF0000, true, "/later.ics"}}));
}

// Empty slots are written only to clear old ones. A store that had no sources gets no keys for
// them.
TEST(EventSourceStoreTest, AnEmptyListAddsNoKeysToAStore)
{
    test::MemoryStore store;
    test::ScriptedPrompts prompts;
    InitialiseSettings(store, prompts);
    SaveEventSources(store, {});
    EXPECT_FALSE(store.value("EventSource1"));
    EXPECT_THAT(LoadEventSources(store), IsEmpty());
}

} // namespace
} // namespace morvent
