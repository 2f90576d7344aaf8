// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/catalogue.h"
#include "settings/inisettingsstore.h"
#include "support/casename.h"
#include "support/memorystore.h"
#include "support/scriptedprompts.h"
#include "support/temphome.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace morvent {
namespace {

using test::MemoryStore;
using test::ScriptedPrompts;

// Remembers the names written, in order.
class RecordingStore : public MemoryStore {
public:
    // Notes the name at each call, so a key written twice appears twice, even if its text stays
    // the same.
    void setValue(std::string_view name, std::string_view text) override
    {
        written.emplace_back(name);
        MemoryStore::setValue(name, text);
    }
    std::vector<std::string> written;
};

const TFontSetting kFirstRunFont{"Arial", 18, true, true};

// An empty store goes through two stages: the first-run values, then the migration, which adds the
// keys that older stores lack. The test pins the one message, the values and the order of the
// writes.
TEST(InitialiseSettings, NewStore)
{
    RecordingStore store;
    ScriptedPrompts prompts;
    InitialiseSettings(store, prompts);

    ASSERT_EQ(prompts.shown.size(), 1u);
    const MessageRequest& shown = prompts.shown[0].request;
    EXPECT_EQ(shown.caption, "謝辭");
    EXPECT_EQ(shown.icon, MessageIcon::Information);
    EXPECT_EQ(shown.buttons, MessageButtons::Ok);
    EXPECT_EQ(shown.text, "謝謝您抓下此軟體。\n從現在開始將初期狀態設定於REGISTORY上。\n"
                          "請永遠愛護它，並請多多指教。 Morvent 開發團隊");

    // CharStep2 equals CharStep because the migration copies it.
    const std::map<std::string, std::string> expected{{"CalendarType", "4"},
                                                      {"CharStep", "30"},
                                                      {"CharStep2", "30"},
                                                      {"PositionX", "0"},
                                                      {"PositionY", "0"},
                                                      {"SundayColor", "clRed"},
                                                      {"SaturdayColor", "clBlue"},
                                                      {"WeekdayColor", "clGray"},
                                                      {"TodayColor", "clLime"},
                                                      {"YearMonthColor", "clAqua"},
                                                      {"HolidayColor", "clFuchsia"},
                                                      {"ShadowColor", "clBlack"},
                                                      {"Shadow", "1"},
                                                      {"YearDraw", "0"},
                                                      {"MonthDraw", "0"},
                                                      {"DayDraw", "0"},
                                                      {"TilePattern", "0"},
                                                      {"TodayDrawMethod", "1"},
                                                      {"SmallDayName", "0"},
                                                      {"SameFont", "1"},
                                                      {"SlashLean", "6"},
                                                      {"VersionInfo", "121"},
                                                      {"StartupFileName", "Morvent       StartUp.desktop"},
                                                      {"NationalHolidays", "JP"},
                                                      {"Holiday1", ""},
                                                      {"Holiday2", ""},
                                                      {"Holiday3", ""},
                                                      {"Holiday4", ""},
                                                      {"Holiday5", ""},
                                                      {"Holiday6", ""},
                                                      {"Holiday7", ""},
                                                      {"Holiday8", ""},
                                                      {"Holiday9", ""},
                                                      {"Holiday10", ""},
                                                      {"Holiday11", ""},
                                                      {"Holiday12", ""},
                                                      {"RefreshDaily", "1"}};
    // value() tells a missing key from an empty text. That matters for the holiday lists, which
    // have to be present though empty: LoadHolidays takes a missing list as damage.
    for (const auto& [key, text] : expected)
        EXPECT_EQ(store.value(key), std::optional<std::string>(text)) << key;
    // The first stage writes the common font only. SameFont is missing then, so the migration
    // copies that font to Font0, Font1 and Font2, and one expected value serves all four.
    for (const char* prefix : {"Font", "Font0", "Font1", "Font2"})
        EXPECT_EQ(ReadFontSetting(store, prefix), kFirstRunFont) << prefix;
    // These keys stay absent after a first run. The last two are old spellings, which the
    // migration removes where it finds them.
    for (const char* key : {"DayboxColor", "DayBox", "MondayStart", "CalendarStyle", "YearMonthDrawStyle",
                            "LastModifiedPage", "AutoCalcEquinox", "CalenderStyle", "CalenderType"})
        EXPECT_FALSE(store.has(key)) << key;

    // Some of the order is needed: CharStep2 and the three numbered fonts are copies, so they come
    // after CharStep and the common font. The comparison also catches a key written twice, which
    // the values alone would not show.
    const std::vector<std::string> order{
        "CalendarType", "FontName", "FontSize", "FontStyleItalic", "FontStyleBold", "CharStep", "PositionX",
        "PositionY", "SundayColor", "SaturdayColor", "WeekdayColor", "TodayColor", "YearMonthColor", "HolidayColor",
        "ShadowColor", "Shadow", "YearDraw", "MonthDraw", "DayDraw", "TilePattern", "TodayDrawMethod", "SmallDayName",
        "Holiday1", "Holiday2", "Holiday3", "Holiday4", "Holiday5", "Holiday6", "Holiday7", "Holiday8", "Holiday9",
        "Holiday10", "Holiday11", "Holiday12", "NationalHolidays", "RefreshDaily",
        // the migration
        "CharStep2", "VersionInfo", "StartupFileName", "SlashLean", "SameFont", "Font0Name", "Font0Size",
        "Font0StyleItalic", "Font0StyleBold", "Font1Name", "Font1Size", "Font1StyleItalic", "Font1StyleBold",
        "Font2Name", "Font2Size", "Font2StyleItalic", "Font2StyleBold"};
    EXPECT_EQ(store.written, order);
}

// After the first call the pitch is 30, so the store no longer counts as new, and the migration
// finds its work done. Any further write would show in the counter, even one that changes no
// value.
TEST(InitialiseSettings, SecondStartShowsAndWritesNothing)
{
    MemoryStore store;
    ScriptedPrompts prompts;
    InitialiseSettings(store, prompts);
    const int writes = store.writes();
    InitialiseSettings(store, prompts);
    EXPECT_EQ(store.writes(), writes);
    EXPECT_EQ(prompts.shown.size(), 1u);
}

struct MigrationCase {
    const char* description;
    // Stored on top of a CharStep of 30, which is all that the store holds otherwise.
    std::map<std::string, std::string> before;
    // Names just the keys that matter to the row; other keys are not checked.
    std::map<std::string, std::optional<std::string>> after; // nullopt: absent
    // True where the store counts as new, so that the first-run message is expected. A row that
    // leaves it out expects no message.
    bool acknowledged = false;
};

class Migration : public ::testing::TestWithParam<MigrationCase> {};

TEST_P(Migration, BringsOldValuesUpToDate)
{
    const MigrationCase& c = GetParam();
    MemoryStore store;
    // Written before the row's values so that a row can replace it, as "-5" and "wide" do to start
    // afresh.
    WriteSetting(store, "CharStep", "30"); // not a new store unless the case says so
    for (const auto& [key, text] : c.before)
        WriteSetting(store, key, text);
    ScriptedPrompts prompts;
    InitialiseSettings(store, prompts);

    EXPECT_EQ(prompts.shown.size(), c.acknowledged ? 1u : 0u);
    // Both sides are optionals, so a key that is absent and one with an empty text are not
    // mistaken for each other.
    for (const auto& [key, text] : c.after)
        EXPECT_EQ(store.value(key), text) << key;
}

// An optional without a value; a row that uses it expects the key to be gone. It stands above the
// table because the rows copy it.
const std::optional<std::string> kAbsent;

// Old spellings are removed even if their value is useless: "0x0A" is taken over as 10, but "-1"
// and "abc" leave CalendarStyle as it was. SlashLean 100 is replaced by 6 and 99 stays. The
// version is raised from 120 to 121, but 200 is not lowered. A negative pitch brings back the
// first-run values, yet SlashLean 3 survives it, since that key belongs to the migration, which
// keeps a value it finds acceptable.
INSTANTIATE_TEST_SUITE_P(
    Cases, Migration,
    ::testing::Values(
        MigrationCase{"OldTypeTakenOver", {{"CalenderType", "2"}}, {{"CalendarType", "2"}, {"CalenderType", kAbsent}}},
        MigrationCase{"OldStyleTakenOverLeniently",
                      {{"CalenderStyle", "0x0A"}},
                      {{"CalendarStyle", "10"}, {"CalenderStyle", kAbsent}}},
        MigrationCase{"OldStyleMinusOneOnlyRemoved",
                      {{"CalenderStyle", "-1"}},
                      {{"CalendarStyle", kAbsent}, {"CalenderStyle", kAbsent}}},
        MigrationCase{"OldStyleNotANumberOnlyRemoved",
                      {{"CalenderStyle", "abc"}, {"CalendarStyle", "3"}},
                      {{"CalendarStyle", "3"}, {"CalenderStyle", kAbsent}}},
        MigrationCase{
            "OldKeysInOtherCase", {{"calendertype", "1"}}, {{"CalendarType", "1"}, {"CalenderType", kAbsent}}},
        MigrationCase{"SecondPitchCopiesTheFirst", {{"CharStep", "45"}}, {{"CharStep2", "45"}}},
        MigrationCase{"SecondPitchKept", {{"CharStep2", "12"}}, {{"CharStep2", "12"}}},
        MigrationCase{"SlashLean100Replaced", {{"SlashLean", "100"}}, {{"SlashLean", "6"}}},
        MigrationCase{"SlashLean99Kept", {{"SlashLean", "99"}}, {{"SlashLean", "99"}}},
        MigrationCase{"NewerVersionKept", {{"VersionInfo", "200"}}, {{"VersionInfo", "200"}}},
        MigrationCase{"OlderVersionRaised", {{"VersionInfo", "120"}}, {{"VersionInfo", "121"}}},
        MigrationCase{"EmptyStartupNameFilledIn",
                      {{"StartupFileName", ""}},
                      {{"StartupFileName", "Morvent       StartUp.desktop"}}},
        MigrationCase{
            "OwnStartupNameKept", {{"StartupFileName", "Mine.desktop"}}, {{"StartupFileName", "Mine.desktop"}}},
        MigrationCase{"CommonFontCopied",
                      {{"FontName", "Noto Sans CJK TC"}, {"FontSize", "24"}, {"FontStyleBold", "1"}},
                      {{"SameFont", "1"},
                       {"Font0Name", "Noto Sans CJK TC"},
                       {"Font1Size", "24"},
                       {"Font2StyleBold", "1"},
                       {"Font2StyleItalic", "0"}}},
        MigrationCase{"FontsLeftWhenSameFontIsSet",
                      {{"SameFont", "0"}, {"Font0Name", "Own"}},
                      {{"SameFont", "0"}, {"Font0Name", "Own"}, {"Font1Name", kAbsent}}},
        MigrationCase{"NegativePitchStartsAfresh",
                      {{"CharStep", "-5"}, {"Holiday1", "2"}, {"SundayColor", "clWhite"}, {"SlashLean", "3"}},
                      {{"CharStep", "30"},
                       {"Holiday1", ""},
                       {"NationalHolidays", "JP"},
                       {"SundayColor", "clRed"},
                       {"SlashLean", "3"}},
                      true},
        MigrationCase{"OldStoreGetsNoNationalHolidays",
                      {{"Holiday1", "1 15"}},
                      {{"Holiday1", "1 15"}, {"NationalHolidays", kAbsent}}},
        MigrationCase{"NationalHolidaysSwitchedOffStayOff", {{"NationalHolidays", ""}}, {{"NationalHolidays", ""}}},
        MigrationCase{"PitchNotANumberStartsAfresh", {{"CharStep", "wide"}}, {{"CharStep", "30"}}, true}),
    test::CaseName{});

// The same migration on a real file, where keys that the program does not know have to survive the
// rewriting.
TEST(InitialiseSettings, OnTheSettingsFile)
{
    test::TempHome home;
    IniSettingsStore store(home.settingsFile());
    // The file is written after the store object was made, so the store has to pick up its
    // contents later, when it is first used. CharStep 20 makes it an existing store, hence no
    // message.
    test::WriteFileText(home.settingsFile(), "[General]\nCharStep=20\nCalenderType=1\nUnknown=kept\n");
    ScriptedPrompts prompts;
    InitialiseSettings(store, prompts);
    EXPECT_TRUE(prompts.shown.empty());

    const std::string text = test::ReadFileText(home.settingsFile());
    // The shared start of both old spellings, so one search covers CalenderType and CalenderStyle.
    EXPECT_EQ(text.find("Calender"), std::string::npos) << text;
    EXPECT_NE(text.find("Unknown=kept"), std::string::npos) << text;
    EXPECT_EQ(ReadSetting(store, "CalendarType"), "1");
    EXPECT_EQ(ReadSetting(store, "CharStep2"), "20");
    EXPECT_EQ(ReadSetting(store, "StartupFileName"), "Morvent       StartUp.desktop");
    // The file names no font, so the copy takes the reading defaults, Arial at 20 with both styles
    // off, and not the first run's 18 with both on.
    EXPECT_EQ(ReadFontSetting(store, "Font2"), (TFontSetting{"Arial", 20, false, false}));

    // A second pass has to leave the file the same to the byte.
    InitialiseSettings(store, prompts);
    EXPECT_EQ(test::ReadFileText(home.settingsFile()), text);
}

// Only a new store follows the locale: neither a store of this version nor one
// that an older version left behind takes anything from it.
TEST(InitialiseSettings, AnExistingStoreTakesNothingFromTheLocale)
{
    // Asks for everything the locale can change, so that a value taken from it would be noticed.
    const FirstRunLocale english{true, true};
    test::TempHome home;
    IniSettingsStore store(home.settingsFile());
    ScriptedPrompts prompts;
    InitialiseSettings(store, prompts);
    const std::string text = test::ReadFileText(home.settingsFile());
    // Had the locale been followed, MonthDraw and DayDraw would have changed and MondayStart been
    // added, so an equal text rules out all three.
    InitialiseSettings(store, prompts, english);
    EXPECT_EQ(test::ReadFileText(home.settingsFile()), text);
    EXPECT_EQ(prompts.shown.size(), 1u);

    // An older store: it has a pitch and an old spelling. MonthDraw 5 differs from both the plain
    // first-run value 0 and the locale's 2, so a replacement by either would show.
    test::WriteFileText(home.settingsFile(), "[General]\nCharStep=20\nCalenderType=1\nMonthDraw=5\n");
    InitialiseSettings(store, prompts, english);
    EXPECT_EQ(ReadSetting(store, "MonthDraw"), "5");
    // Two keys that a new store would get from this locale. The migration must not add them here,
    // or an existing user's calendar would change its look.
    for (const char* key : {"DayDraw", "MondayStart"})
        EXPECT_FALSE(store.value(key).has_value()) << key;
    EXPECT_EQ(prompts.shown.size(), 1u);
}

// A new store in a locale that asks for the English labels and weeks from
// Monday: the same values in the same order, two of them changed, one more.
TEST(InitialiseSettings, NewStoreInALocale)
{
    RecordingStore store;
    ScriptedPrompts prompts;
    InitialiseSettings(store, prompts, FirstRunLocale{true, true});
    // A plain first run stores 0 here and for DayDraw, and no MondayStart.
    EXPECT_EQ(store.value("MonthDraw"), std::optional<std::string>("2"));
    EXPECT_EQ(store.value("DayDraw"), std::optional<std::string>("1"));
    EXPECT_EQ(store.value("MondayStart"), std::optional<std::string>("1"));

    // The expected order is taken from a plain first run, which saves a second copy of the long
    // list and follows it when keys are added.
    RecordingStore plain;
    InitialiseSettings(plain, prompts);
    std::vector<std::string> order = plain.written;
    // CharStep2 is the first key of the migration, so inserting before it puts MondayStart at the
    // end of the first-run values, right after RefreshDaily.
    order.insert(std::find(order.begin(), order.end(), "CharStep2"), "MondayStart");
    EXPECT_EQ(store.written, order);
}

} // namespace
} // namespace morvent
