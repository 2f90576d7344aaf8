// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/catalogue.h"
#include "settings/settingstable.h"
#include "settings/windowsettings.h"

#include "support/casename.h"
#include "support/memorystore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>

namespace morvent {
namespace {

using test::MemoryStore;

// std::tolower is undefined for negative values other than EOF, so each char passes through
// unsigned char first.
std::string Lower(std::string_view text)
{
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower;
}

TEST(SettingsTable, EveryKeyHasOneRow)
{
    std::set<std::string> keys;
    std::set<SettingKey> named;
    for (const auto& row : SettingRows()) {
        EXPECT_TRUE(keys.insert(Lower(row.key)).second) << row.key << " (the store matches names without case)";
        EXPECT_TRUE(named.insert(row.which).second) << row.key << " shares its name in the code with another row";
        // Comparing addresses shows that the lookup returns the row in the table itself, neither a
        // copy nor another row with equal content.
        EXPECT_EQ(&SettingRowOf(row.which), &row) << row.key;
        EXPECT_EQ(KeyName(row.which), row.key);
    }
    // The names in the code run without a gap from the first to the last.
    EXPECT_EQ(static_cast<std::size_t>(*named.rbegin()) + 1, named.size());
}

TEST(SettingsTable, HolidayKeysAreTheMonths)
{
    for (int month = 1; month <= 12; ++month)
        EXPECT_EQ(KeyName(HolidayKey(month)), "Holiday" + std::to_string(month));
    EXPECT_THROW(HolidayKey(0), std::out_of_range);
    EXPECT_THROW(HolidayKey(13), std::out_of_range);
}

TEST(SettingsTable, FirstRunWritesEachOfItsValuesOnce)
{
    std::set<int> steps;
    for (const auto& row : SettingRows()) {
        if (row.firstRun) {
            // Two rows with the same step would leave their order open, so insert must succeed for
            // each. The number of steps must then match the list that FirstRunValues builds.
            EXPECT_TRUE(steps.insert(row.firstRunStep).second) << row.key;
        }
    }
    EXPECT_EQ(steps.size(), FirstRunValues().size());
}

TEST(SettingsTable, LightPaletteIsTheFirstRunsColours)
{
    TCalendarSettings light;
    SetPalette(light, Palette::Light);
    for (const ColorSetting which : kColorSettings) {
        const SettingRow* row = FindSettingRow(ColorKey(which));
        ASSERT_NE(row, nullptr);
        // A colour without a first-run value is skipped. The others are compared in their stored
        // text form, so a difference in formatting fails as well.
        if (row->firstRun) {
            EXPECT_EQ(*row->firstRun, ColorToText(ColorOf(light, which))) << row->key;
        }
    }
}

// What the window makes of one stored number, rule by rule, on a 640 by 400 desktop.
struct RangeCase {
    // The pointer to member lets one test body check a different field in each case.
    const char* name;
    const char* key;
    const char* stored;
    int TCalendarSettings::*field;
    int expected;
};

class WindowRangeTest : public ::testing::TestWithParam<RangeCase> {};

TEST_P(WindowRangeTest, StoredNumberBecomesTheControlsValue)
{
    const auto& c = GetParam();
    MemoryStore store;
    WriteSetting(store, "CalendarType", "0"); // a row layout: X counts along the height
    WriteSetting(store, c.key, c.stored);
    TCalendarSettings settings;
    LoadWindowSettings(store, DesktopSpan{{0, 640}, {0, 400}}, settings);
    EXPECT_EQ(settings.*c.field, c.expected);
}

// A number outside its range is not treated alike everywhere. CharStep 300 is cut to 255, a list
// index of 7 becomes -1 for no selection, a bad page falls back to 0, and CalendarStyle 99 passes
// unchanged. In the row layout PositionX is limited by the height, so 500 becomes 400, while
// PositionY has the width of 640 and keeps its 500.
INSTANTIATE_TEST_SUITE_P(
    Rules, WindowRangeTest,
    ::testing::Values(RangeCase{"clamp_above", "CharStep", "300", &TCalendarSettings::CharStep, 255},
                      RangeCase{"clamp_below", "CharStep2", "0", &TCalendarSettings::CharStep2, 1},
                      RangeCase{"list_item_outside", "TodayDrawMethod", "7", &TCalendarSettings::TodayDrawMethod, -1},
                      RangeCase{"list_item_inside", "YearMonthDrawStyle", "3", &TCalendarSettings::YearMonthDrawStyle,
                                3},
                      RangeCase{"radio_below", "TilePattern", "-2", &TCalendarSettings::TilePattern, -1},
                      RangeCase{"radio_above", "TilePattern", "9", &TCalendarSettings::TilePattern, 2},
                      RangeCase{"page_outside", "LastModifiedPage", "-1", &TCalendarSettings::LastModifiedPage, 0},
                      RangeCase{"style_kept_as_read", "CalendarStyle", "99", &TCalendarSettings::CalendarStyle, 99},
                      RangeCase{"row_layout_x_along_height", "PositionX", "500", &TCalendarSettings::PositionX, 400},
                      RangeCase{"row_layout_y_along_width", "PositionY", "500", &TCalendarSettings::PositionY, 500}),
    test::CaseName{});

// "NationalHolidays" turns Japan's holidays on with exactly "JP"; a store older
// than the setting has none and draws none.
struct CountryCase {
    // An empty optional means the setting was never written, which differs from a stored empty
    // text.
    const char* name;
    std::optional<std::string> stored;
    bool drawn;
};

class NationalHolidaysSetting : public ::testing::TestWithParam<CountryCase> {};

TEST_P(NationalHolidaysSetting, ReadIntoTheSettings)
{
    const auto& c = GetParam();
    MemoryStore store;
    if (c.stored)
        WriteSetting(store, "NationalHolidays", *c.stored);
    TCalendarSettings settings;
    // The field starts with the opposite of the expected result, so a load that leaves it
    // untouched fails, even when the store has no such value.
    settings.NationalHolidays = !c.drawn;
    LoadWindowSettings(store, DesktopSpan{{0, 640}, {0, 400}}, settings);
    EXPECT_EQ(settings.NationalHolidays, c.drawn);
}

// Anything but "JP" gives false, including "1", which might pass for a switch that is on.
INSTANTIATE_TEST_SUITE_P(Codes, NationalHolidaysSetting,
                         ::testing::Values(CountryCase{"japan", "JP", true}, CountryCase{"none", "", false},
                                           CountryCase{"older_store", std::nullopt, false},
                                           CountryCase{"not_a_flag", "1", false},
                                           CountryCase{"other_country", "TW", false}),
                         test::CaseName{});

} // namespace
} // namespace morvent
