// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/settingstable.h"

#include "settings/store.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace morvent {
namespace {

// Holds the settings table, one row per stored setting with its key, kind, first-run text, range
// and the TCalendarSettings member it fills, and answers lookups in it by key name or by
// SettingKey. The colours have a table of their own, because each also carries a light and a dark
// palette value; MakeRows turns those rows into general ones and puts the other settings after
// them. SettingRows builds the result once, and the lookups hand out pointers and references into
// it. The overloads taking a SettingKey fetch the name from the table and pass it to the overloads
// that take a name. The colour functions at the end work from the colour table directly.
struct ColorRow {
    ColorSetting which;
    // Names the same colour as which, in the enumeration of the general table. The two and the
    // field must agree, or a colour would be loaded into one member and saved from another.
    SettingKey setting;
    std::string_view key;
    // A pointer to member, so that loops and lookups can reach the colour in whatever
    // TCalendarSettings they are given.
    Color TCalendarSettings::*field;
    Color light;
    Color dark;
    // Where the first run writes it; 0: a new store has no such colour (the day
    // box reads as black until one is chosen).
    int firstRunStep;
};

// In the order the window loads them; the light palette is also the first run's.
constexpr std::array<ColorRow, 8> kColorRows{{
    {ColorSetting::Weekday, SettingKey::WeekdayColor, "WeekdayColor", &TCalendarSettings::WeekdayColor,
     Rgb(128, 128, 128), Rgb(0, 0, 0), 11},
    {ColorSetting::Saturday, SettingKey::SaturdayColor, "SaturdayColor", &TCalendarSettings::SaturdayColor,
     Rgb(0, 0, 255), Rgb(0, 0, 128), 10},
    {ColorSetting::Sunday, SettingKey::SundayColor, "SundayColor", &TCalendarSettings::SundayColor, Rgb(255, 0, 0),
     Rgb(128, 0, 0), 9},
    {ColorSetting::Today, SettingKey::TodayColor, "TodayColor", &TCalendarSettings::TodayColor, Rgb(0, 255, 0),
     Rgb(0, 128, 0), 12},
    {ColorSetting::YearMonth, SettingKey::YearMonthColor, "YearMonthColor", &TCalendarSettings::YearMonthColor,
     Rgb(0, 255, 255), Rgb(0, 128, 128), 13},
    {ColorSetting::Holiday, SettingKey::HolidayColor, "HolidayColor", &TCalendarSettings::HolidayColor,
     Rgb(255, 0, 255), Rgb(128, 0, 128), 14},
    {ColorSetting::Shadow, SettingKey::ShadowColor, "ShadowColor", &TCalendarSettings::ShadowColor, Rgb(0, 0, 0),
     Rgb(192, 192, 192), 15},
    {ColorSetting::Daybox, SettingKey::DayboxColor, "DayboxColor", &TCalendarSettings::DayboxColor, Rgb(255, 255, 255),
     Rgb(128, 128, 128), 0},
}};

// The result of the search is dereferenced untested, so every ColorSetting passed in must have a
// row in kColorRows; a new enumerator needs its row at the same time.
const ColorRow& RowOf(ColorSetting which)
{
    return *std::find_if(kColorRows.begin(), kColorRows.end(),
                         [which](const ColorRow& row) { return row.which == which; });
}

using S = TCalendarSettings;
using K = SettingKind;
using R = SettingRange;
using Key = SettingKey;

std::vector<SettingRow> MakeRows()
{
    std::vector<SettingRow> rows;
    rows.reserve(kColorRows.size());
    for (const auto& color : kColorRows) {
        // Step 0 becomes an absent first-run text, not an empty one. FirstRunValues picks rows by
        // that text and only sorts by the step, so "DayboxColor" is left out of a new store.
        rows.push_back({color.setting, color.key, K::ColorText,
                        color.firstRunStep ? std::optional<std::string>(ColorToText(color.light)) : std::nullopt,
                        color.firstRunStep, R::Any, 0, 0, color.field});
    }
    // The order here does not decide the first run's; the step numbers do, so "CalendarType" with
    // step 1 is written before "TodayDrawMethod" with step 21. An empty text is still a value:
    // "Holiday1" to "Holiday12" must be present in a new store, since a missing one means a
    // damaged store. "MonthDraw" and "DayDraw" need first-run texts because the locale only
    // replaces listed values, while "MondayStart" has none because the locale appends it.
    // "SameFont" and "CharStep2" stay absent so that InitialiseSettings fills them from the common
    // font and "CharStep".
    const std::vector<SettingRow> others{
        {Key::TodayDrawMethod, "TodayDrawMethod", K::Integer, "1", 21, R::ListItem, 0, 6, &S::TodayDrawMethod},
        {Key::Shadow, "Shadow", K::Flag, "1", 16, R::Any, 0, 0, &S::Shadow},
        {Key::DayBox, "DayBox", K::Flag, std::nullopt, 0, R::Any, 0, 0, &S::DayBox},
        {Key::SmallDayName, "SmallDayName", K::Flag, "0", 22, R::Any, 0, 0, &S::SmallDayName},
        {Key::CalendarType, "CalendarType", K::Integer, "4", 1, R::CalendarType, TopRowLayout, SevenColumnLayout,
         &S::CalendarType},
        {Key::CalendarStyle, "CalendarStyle", K::Integer, std::nullopt, 0, R::Any, 0, 15, &S::CalendarStyle},
        {Key::CharStep, "CharStep", K::Integer, "30", 6, R::Clamp, 1, 255, &S::CharStep},
        {Key::CharStep2, "CharStep2", K::Integer, std::nullopt, 0, R::Clamp, 1, 255, &S::CharStep2},
        {Key::MondayStart, "MondayStart", K::Flag, std::nullopt, 0, R::Any, 0, 0, &S::MondayStart},
        {Key::YearMonthDrawStyle, "YearMonthDrawStyle", K::Integer, std::nullopt, 0, R::ListItem, 0, 3,
         &S::YearMonthDrawStyle},
        {Key::PositionX, "PositionX", K::Integer, "0", 7, R::PositionX, 0, 0, &S::PositionX},
        {Key::PositionY, "PositionY", K::Integer, "0", 8, R::PositionY, 0, 0, &S::PositionY},
        {Key::YearDraw, "YearDraw", K::Integer, "0", 17, R::ListItem, 0, 12, &S::YearDraw},
        {Key::MonthDraw, "MonthDraw", K::Integer, "0", 18, R::ListItem, 0, 5, &S::MonthDraw},
        {Key::DayDraw, "DayDraw", K::Integer, "0", 19, R::ListItem, 0, 5, &S::DayDraw},
        {Key::SameFont, "SameFont", K::Flag, std::nullopt, 0, R::Any, 0, 0, &S::SameFont},
        {Key::Font, "Font", K::FontRecord, std::nullopt, 0, R::Any, 0, 0, &S::Font},
        {Key::Font0, "Font0", K::FontRecord, std::nullopt, 0, R::Any, 0, 0, &S::Font0},
        {Key::Font1, "Font1", K::FontRecord, std::nullopt, 0, R::Any, 0, 0, &S::Font1},
        {Key::Font2, "Font2", K::FontRecord, std::nullopt, 0, R::Any, 0, 0, &S::Font2},
        {Key::TilePattern, "TilePattern", K::Integer, "0", 20, R::RadioItem, 0, 2, &S::TilePattern},
        {Key::LastModifiedPage, "LastModifiedPage", K::Integer, std::nullopt, 0, R::PageItem, 0, 2,
         &S::LastModifiedPage},
        {Key::SlashLean, "SlashLean", K::Integer, std::nullopt, 0, R::Any, 0, 0, &S::SlashLean},
        {Key::AutoCalcEquinox, "AutoCalcEquinox", K::Flag, std::nullopt, 0, R::Any, 0, 0, &S::AutoCalcEquinox},
        // A new store draws Japan's national holidays by the law; a store without
        // the value keeps its lists as they are.
        {Key::NationalHolidays, "NationalHolidays", K::Country, std::string(kJapanHolidaysCode), 35, R::Any, 0, 0,
         &S::NationalHolidays},
        // The output name of the monitor the calendar is drawn on; none: the primary.
        {Key::CalendarMonitor, "CalendarMonitor", K::Text, std::nullopt, 0},
        // The refresh timer; read by the page and the shortcuts, not the drawing.
        {Key::RefreshDaily, "RefreshDaily", K::Flag, "1", 36},
        // Week numbers in the seven-column layout; neither a new store nor an
        // old one has the value, which means off.
        {Key::WeekNumbers, "WeekNumbers", K::Flag, std::nullopt, 0, R::Any, 0, 0, &S::WeekNumbers},
        // The common font's record as a new store gets it: "Arial" 18, bold italic.
        {Key::FontName, "FontName", K::Text, "Arial", 2},
        {Key::FontSize, "FontSize", K::Integer, std::to_string(kFirstRunFontSize), 3},
        {Key::FontStyleItalic, "FontStyleItalic", K::Flag, "1", 4},
        {Key::FontStyleBold, "FontStyleBold", K::Flag, "1", 5},
        // The user's own holidays: the national ones come from "NationalHolidays".
        {Key::Holiday1, "Holiday1", K::Text, "", 23},
        {Key::Holiday2, "Holiday2", K::Text, "", 24},
        {Key::Holiday3, "Holiday3", K::Text, "", 25},
        {Key::Holiday4, "Holiday4", K::Text, "", 26},
        {Key::Holiday5, "Holiday5", K::Text, "", 27},
        {Key::Holiday6, "Holiday6", K::Text, "", 28},
        {Key::Holiday7, "Holiday7", K::Text, "", 29},
        {Key::Holiday8, "Holiday8", K::Text, "", 30},
        {Key::Holiday9, "Holiday9", K::Text, "", 31},
        {Key::Holiday10, "Holiday10", K::Text, "", 32},
        {Key::Holiday11, "Holiday11", K::Text, "", 33},
        {Key::Holiday12, "Holiday12", K::Text, "", 34},
        // Written by the migration, not the first run: the version of the
        // stored settings, and the name of the Startup shortcut.
        {Key::VersionInfo, "VersionInfo", K::Integer, std::nullopt, 0},
        {Key::StartupFileName, "StartupFileName", K::Text, std::nullopt, 0},
    };
    rows.insert(rows.end(), others.begin(), others.end());
    return rows;
}

} // namespace

std::span<const SettingRow> SettingRows()
{
    // Built at the first call, which C++ runs only once even with several threads. The vector must
    // not change afterwards: FindSettingRow and SettingRowOf give out addresses of its elements.
    static const std::vector<SettingRow> rows = MakeRows();
    return rows;
}

// Compares whole names with case, row by row, and returns null for an unknown key, where
// SettingRowOf throws.
const SettingRow* FindSettingRow(std::string_view key)
{
    const auto rows = SettingRows();
    const auto it = std::find_if(rows.begin(), rows.end(), [key](const SettingRow& row) { return row.key == key; });
    return it == rows.end() ? nullptr : &*it;
}

const SettingRow& SettingRowOf(SettingKey key)
{
    // An index from enumerator value to row, so that a lookup by SettingKey needs no search.
    static const std::vector<const SettingRow*> byKey = [] {
        std::vector<const SettingRow*> rows;
        for (const SettingRow& row : SettingRows()) {
            const auto index = static_cast<std::size_t>(row.which);
            // Grows the index just far enough and fills gaps with null. If the first row had value
            // 5, the size would become 6, with 0 to 4 null until their rows come.
            if (rows.size() <= index)
                rows.resize(index + 1);
            rows[index] = &row;
        }
        return rows;
    }();
    const auto index = static_cast<std::size_t>(key);
    // A key beyond the end or in a gap has no row. That is a mistake in the table, not in the
    // user's store, hence logic_error.
    if (index >= byKey.size() || !byKey[index])
        throw std::logic_error("The settings table has no row for key " + std::to_string(index));
    return *byKey[index];
}

std::string_view KeyName(SettingKey key)
{
    return SettingRowOf(key).key;
}

SettingKey HolidayKey(int month)
{
    if (month < 1 || month > 12)
        throw std::out_of_range("There is no month " + std::to_string(month));
    // Relies on SettingKey declaring Holiday1 to Holiday12 one after the other in month order:
    // month 3 gives Holiday1 + 2, which is Holiday3.
    return static_cast<SettingKey>(static_cast<int>(SettingKey::Holiday1) + month - 1);
}

int ChoiceCount(std::string_view key)
{
    const SettingRow* row = FindSettingRow(key);
    // Both ends of the range count, so "TodayDrawMethod" with 0 to 6 has 7 choices. An unknown key
    // gives 0, and a row whose range is 0 to 0 gives 1, whatever its kind.
    return row ? row->max - row->min + 1 : 0;
}

int ChoiceCount(SettingKey key)
{
    const SettingRow& row = SettingRowOf(key);
    return row.max - row.min + 1;
}

// KeyName returns a string_view, so the call goes to the overload for names and not back to this
// one. A key without a row throws before the store is touched; the same holds for the overloads
// below.
std::string ReadSetting(const SettingsStore& store, SettingKey key)
{
    return ReadSetting(store, KeyName(key));
}

void WriteSetting(SettingsStore& store, SettingKey key, std::string_view text)
{
    WriteSetting(store, KeyName(key), text);
}

std::string ReadText(const SettingsStore& store, SettingKey key, std::string_view fallback)
{
    return ReadText(store, KeyName(key), fallback);
}

// The caller's fallback is passed on as it is; the table's first-run text and range play no part.
// InitialiseSettings depends on this: it reads "CharStep" with -1 to recognise a new store and
// must not get the table's 30.
std::int32_t ReadInteger(const SettingsStore& store, SettingKey key, std::int32_t fallback)
{
    return ReadInteger(store, KeyName(key), fallback);
}

bool ReadFlag(const SettingsStore& store, SettingKey key, bool fallback)
{
    return ReadFlag(store, KeyName(key), fallback);
}

void WriteInteger(SettingsStore& store, SettingKey key, std::int32_t number)
{
    WriteInteger(store, KeyName(key), number);
}

void WriteFlag(SettingsStore& store, SettingKey key, bool on)
{
    WriteFlag(store, KeyName(key), on);
}

std::int32_t ReadStrictInteger(const SettingsStore& store, SettingKey key)
{
    return ReadStrictInteger(store, KeyName(key));
}

bool ReadSettingFlag(const SettingsStore& store, SettingKey key)
{
    return ReadSettingFlag(store, KeyName(key));
}

Color ReadColorSetting(const SettingsStore& store, SettingKey key)
{
    return ReadColorSetting(store, KeyName(key));
}

TFontSetting ReadFontSetting(const SettingsStore& store, SettingKey key)
{
    return ReadFontSetting(store, KeyName(key));
}

void WriteFontSetting(SettingsStore& store, SettingKey key, const TFontSetting& font)
{
    WriteFontSetting(store, KeyName(key), font);
}

std::string_view ColorKey(ColorSetting which)
{
    return RowOf(which).key;
}

// Returns a reference into settings, so assigning to the result changes that colour. It is valid
// only as long as settings is.
Color& ColorOf(TCalendarSettings& settings, ColorSetting which)
{
    return settings.*RowOf(which).field;
}

// Returns a copy, so a caller with const settings cannot change them through it.
Color ColorOf(const TCalendarSettings& settings, ColorSetting which)
{
    return settings.*RowOf(which).field;
}

// Changes only the struct; the store keeps its old colours until WriteColors is called. Any
// palette other than Light gives the dark values.
void SetPalette(TCalendarSettings& settings, Palette palette)
{
    for (const auto& row : kColorRows)
        settings.*row.field = palette == Palette::Light ? row.light : row.dark;
}

// Goes through kColorSettings, so a colour missing from that list is not saved even if it has a
// row. Each colour is a separate write: when one throws, those before it have already been handed
// to the store.
void WriteColors(SettingsStore& store, const TCalendarSettings& settings)
{
    for (const ColorSetting which : kColorSettings)
        WriteSetting(store, ColorKey(which), ColorToText(ColorOf(settings, which)));
}

} // namespace morvent
