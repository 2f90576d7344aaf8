#include "settings/settingstable.h"

#include "settings/store.h"

#include <algorithm>
#include <string>
#include <vector>

namespace morvent {
namespace {

struct ColorRow {
    ColorSetting which;
    std::string_view key;
    Color TCalendarSettings::*field;
    Color light;
    Color dark;
    // Where the first run writes it; 0: a new store has no such colour (the day
    // box reads as black until one is chosen).
    int firstRunStep;
};

// In the order the window loads them; the light palette is also the first run's.
constexpr std::array<ColorRow, 8> kColorRows{{
    {ColorSetting::Weekday, "WeekdayColor", &TCalendarSettings::WeekdayColor, Rgb(128, 128, 128), Rgb(0, 0, 0), 11},
    {ColorSetting::Saturday, "SaturdayColor", &TCalendarSettings::SaturdayColor, Rgb(0, 0, 255), Rgb(0, 0, 128), 10},
    {ColorSetting::Sunday, "SundayColor", &TCalendarSettings::SundayColor, Rgb(255, 0, 0), Rgb(128, 0, 0), 9},
    {ColorSetting::Today, "TodayColor", &TCalendarSettings::TodayColor, Rgb(0, 255, 0), Rgb(0, 128, 0), 12},
    {ColorSetting::YearMonth, "YearMonthColor", &TCalendarSettings::YearMonthColor, Rgb(0, 255, 255), Rgb(0, 128, 128),
     13},
    {ColorSetting::Holiday, "HolidayColor", &TCalendarSettings::HolidayColor, Rgb(255, 0, 255), Rgb(128, 0, 128), 14},
    {ColorSetting::Shadow, "ShadowColor", &TCalendarSettings::ShadowColor, Rgb(0, 0, 0), Rgb(192, 192, 192), 15},
    {ColorSetting::Daybox, "DayboxColor", &TCalendarSettings::DayboxColor, Rgb(255, 255, 255), Rgb(128, 128, 128), 0},
}};

const ColorRow& RowOf(ColorSetting which)
{
    return *std::find_if(kColorRows.begin(), kColorRows.end(),
                         [which](const ColorRow& row) { return row.which == which; });
}

using S = TCalendarSettings;
using K = SettingKind;
using R = SettingRange;

std::vector<SettingRow> MakeRows()
{
    std::vector<SettingRow> rows;
    for (const auto& color : kColorRows) {
        rows.push_back({color.key, K::ColorText,
                        color.firstRunStep ? std::optional<std::string>(ColorToText(color.light)) : std::nullopt,
                        color.firstRunStep, R::Any, 0, 0, color.field});
    }
    const std::vector<SettingRow> others{
        {"TodayDrawMethod", K::Integer, "1", 21, R::ListItem, 0, 6, &S::TodayDrawMethod},
        {"Shadow", K::Flag, "1", 16, R::Any, 0, 0, &S::Shadow},
        {"DayBox", K::Flag, std::nullopt, 0, R::Any, 0, 0, &S::DayBox},
        {"SmallDayName", K::Flag, "0", 22, R::Any, 0, 0, &S::SmallDayName},
        {"CalendarType", K::Integer, "4", 1, R::CalendarType, TopRowLayout, SevenColumnLayout, &S::CalendarType},
        {"CalendarStyle", K::Integer, std::nullopt, 0, R::Any, 0, 15, &S::CalendarStyle},
        {"CharStep", K::Integer, "30", 6, R::Clamp, 1, 255, &S::CharStep},
        {"CharStep2", K::Integer, std::nullopt, 0, R::Clamp, 1, 255, &S::CharStep2},
        {"MondayStart", K::Flag, std::nullopt, 0, R::Any, 0, 0, &S::MondayStart},
        {"YearMonthDrawStyle", K::Integer, std::nullopt, 0, R::ListItem, 0, 3, &S::YearMonthDrawStyle},
        {"PositionX", K::Integer, "0", 7, R::PositionX, 0, 0, &S::PositionX},
        {"PositionY", K::Integer, "0", 8, R::PositionY, 0, 0, &S::PositionY},
        {"YearDraw", K::Integer, "0", 17, R::ListItem, 0, 12, &S::YearDraw},
        {"MonthDraw", K::Integer, "0", 18, R::ListItem, 0, 5, &S::MonthDraw},
        {"DayDraw", K::Integer, "0", 19, R::ListItem, 0, 5, &S::DayDraw},
        {"SameFont", K::Flag, std::nullopt, 0, R::Any, 0, 0, &S::SameFont},
        {"Font", K::FontRecord, std::nullopt, 0, R::Any, 0, 0, &S::Font},
        {"Font0", K::FontRecord, std::nullopt, 0, R::Any, 0, 0, &S::Font0},
        {"Font1", K::FontRecord, std::nullopt, 0, R::Any, 0, 0, &S::Font1},
        {"Font2", K::FontRecord, std::nullopt, 0, R::Any, 0, 0, &S::Font2},
        {"TilePattern", K::Integer, "0", 20, R::RadioItem, 0, 2, &S::TilePattern},
        {"LastModifiedPage", K::Integer, std::nullopt, 0, R::PageItem, 0, 2, &S::LastModifiedPage},
        {"SlashLean", K::Integer, std::nullopt, 0, R::Any, 0, 0, &S::SlashLean},
        {"AutoCalcEquinox", K::Flag, std::nullopt, 0, R::Any, 0, 0, &S::AutoCalcEquinox},
        // A new store draws Japan's national holidays by the law; a store without
        // the value keeps its lists as they are.
        {"NationalHolidays", K::Country, std::string(kJapanHolidaysCode), 35, R::Any, 0, 0, &S::NationalHolidays},
        // The output name of the monitor the calendar is drawn on; none: the primary.
        {"CalendarMonitor", K::Text, std::nullopt, 0},
        // The refresh timer; read by the page and the shortcuts, not the drawing.
        {"RefreshDaily", K::Flag, "1", 36},
        // The common font's record as a new store gets it: "Arial" 18, bold italic.
        {"FontName", K::Text, "Arial", 2},
        {"FontSize", K::Integer, std::to_string(kFirstRunFontSize), 3},
        {"FontStyleItalic", K::Flag, "1", 4},
        {"FontStyleBold", K::Flag, "1", 5},
        // The user's own holidays: the national ones come from "NationalHolidays".
        {"Holiday1", K::Text, "", 23},
        {"Holiday2", K::Text, "", 24},
        {"Holiday3", K::Text, "", 25},
        {"Holiday4", K::Text, "", 26},
        {"Holiday5", K::Text, "", 27},
        {"Holiday6", K::Text, "", 28},
        {"Holiday7", K::Text, "", 29},
        {"Holiday8", K::Text, "", 30},
        {"Holiday9", K::Text, "", 31},
        {"Holiday10", K::Text, "", 32},
        {"Holiday11", K::Text, "", 33},
        {"Holiday12", K::Text, "", 34},
    };
    rows.insert(rows.end(), others.begin(), others.end());
    return rows;
}

} // namespace

std::span<const SettingRow> SettingRows()
{
    static const std::vector<SettingRow> rows = MakeRows();
    return rows;
}

const SettingRow* FindSettingRow(std::string_view key)
{
    const auto rows = SettingRows();
    const auto it = std::find_if(rows.begin(), rows.end(), [key](const SettingRow& row) { return row.key == key; });
    return it == rows.end() ? nullptr : &*it;
}

int ChoiceCount(std::string_view key)
{
    const SettingRow* row = FindSettingRow(key);
    return row ? row->max - row->min + 1 : 0;
}

std::string_view ColorKey(ColorSetting which)
{
    return RowOf(which).key;
}

Color& ColorOf(TCalendarSettings& settings, ColorSetting which)
{
    return settings.*RowOf(which).field;
}

Color ColorOf(const TCalendarSettings& settings, ColorSetting which)
{
    return settings.*RowOf(which).field;
}

void SetPalette(TCalendarSettings& settings, Palette palette)
{
    for (const auto& row : kColorRows)
        settings.*row.field = palette == Palette::Light ? row.light : row.dark;
}

void WriteColors(SettingsStore& store, const TCalendarSettings& settings)
{
    for (const ColorSetting which : kColorSettings)
        WriteSetting(store, ColorKey(which), ColorToText(ColorOf(settings, which)));
}

} // namespace morvent
