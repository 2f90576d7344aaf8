// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "settings/calendarsettings.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace morvent {

class SettingsStore;

// How a stored value is read: a number, a "1"/"0" flag, a colour's text, a font record
// (the key is the record's prefix), plain text, or a country's code whose national
// holidays are drawn ("JP" on, anything else off).
enum class SettingKind { Integer, Flag, ColorText, FontRecord, Text, Country };

// What the window makes of a stored number outside the choices it offers.
enum class SettingRange {
    Any,          // taken as it is
    Clamp,        // brought into [min, max]
    ListItem,     // a drop-down list: -1 (no item) outside [0, max]
    RadioItem,    // a radio group: -1 below 0, its last item above max
    PageItem,     // a notebook page: the first page outside [0, max]
    CalendarType, // the nearest layout
    PositionX,    // the position bars' ranges for the layout already read
    PositionY,
};

// The field of the window's settings a value is read into; none for values the
// window does not show (the font record's parts, the holiday lists).
using SettingField = std::variant<std::monostate, int TCalendarSettings::*, bool TCalendarSettings::*,
                                  Color TCalendarSettings::*, TFontSetting TCalendarSettings::*>;

// The settings the table holds, one per row, named as they are stored.
enum class SettingKey {
    WeekdayColor,
    SaturdayColor,
    SundayColor,
    TodayColor,
    YearMonthColor,
    HolidayColor,
    ShadowColor,
    DayboxColor,
    TodayDrawMethod,
    Shadow,
    DayBox,
    SmallDayName,
    CalendarType,
    CalendarStyle,
    CharStep,
    CharStep2,
    MondayStart,
    YearMonthDrawStyle,
    PositionX,
    PositionY,
    YearDraw,
    MonthDraw,
    DayDraw,
    SameFont,
    Font,
    Font0,
    Font1,
    Font2,
    TilePattern,
    LastModifiedPage,
    SlashLean,
    AutoCalcEquinox,
    NationalHolidays,
    CalendarMonitor,
    RefreshDaily,
    WeekNumbers,
    FontName,
    FontSize,
    FontStyleItalic,
    FontStyleBold,
    Holiday1,
    Holiday2,
    Holiday3,
    Holiday4,
    Holiday5,
    Holiday6,
    Holiday7,
    Holiday8,
    Holiday9,
    Holiday10,
    Holiday11,
    Holiday12,
    VersionInfo,
    StartupFileName,
};

// One stored setting. The rows are in the order the window loads them.
struct SettingRow {
    SettingKey which;
    // The name the store keeps it under.
    std::string_view key;
    SettingKind kind;
    // The text a new store gets; none for values a new store does not hold.
    std::optional<std::string> firstRun;
    // Where the first run writes it: a new store is filled in this order.
    int firstRunStep = 0;
    SettingRange range = SettingRange::Any;
    int min = 0;
    int max = 0;
    SettingField field = std::monostate{};
};

// Every setting of the store.
std::span<const SettingRow> SettingRows();
// The row of a key (exact spelling), nullptr when there is none.
const SettingRow* FindSettingRow(std::string_view key);
const SettingRow& SettingRowOf(SettingKey key);
// The name a setting is stored under.
std::string_view KeyName(SettingKey key);
// The user's holidays of a month (1 to 12).
SettingKey HolidayKey(int month);
// The number of choices a drop-down list or radio group offers for a setting.
int ChoiceCount(std::string_view key);
int ChoiceCount(SettingKey key);

// The store's reads and writes (settings/store.h) by the table's names.
std::string ReadSetting(const SettingsStore& store, SettingKey key);
void WriteSetting(SettingsStore& store, SettingKey key, std::string_view text);
std::string ReadText(const SettingsStore& store, SettingKey key, std::string_view fallback);
std::int32_t ReadInteger(const SettingsStore& store, SettingKey key, std::int32_t fallback);
bool ReadFlag(const SettingsStore& store, SettingKey key, bool fallback);
void WriteInteger(SettingsStore& store, SettingKey key, std::int32_t number);
void WriteFlag(SettingsStore& store, SettingKey key, bool on);
std::int32_t ReadStrictInteger(const SettingsStore& store, SettingKey key);
bool ReadSettingFlag(const SettingsStore& store, SettingKey key);
Color ReadColorSetting(const SettingsStore& store, SettingKey key);
TFontSetting ReadFontSetting(const SettingsStore& store, SettingKey key);
void WriteFontSetting(SettingsStore& store, SettingKey key, const TFontSetting& font);

// The eight colours of the calendar, one per colour button, in the buttons' order.
enum class ColorSetting { Sunday, Weekday, Saturday, Holiday, Today, YearMonth, Shadow, Daybox };
inline constexpr std::array<ColorSetting, 8> kColorSettings{
    ColorSetting::Sunday, ColorSetting::Weekday,   ColorSetting::Saturday, ColorSetting::Holiday,
    ColorSetting::Today,  ColorSetting::YearMonth, ColorSetting::Shadow,   ColorSetting::Daybox};

// The two palettes of the default-colour buttons.
enum class Palette { Light, Dark };

std::string_view ColorKey(ColorSetting which);
Color& ColorOf(TCalendarSettings& settings, ColorSetting which);
Color ColorOf(const TCalendarSettings& settings, ColorSetting which);
void SetPalette(TCalendarSettings& settings, Palette palette);
// Writes all eight colours.
void WriteColors(SettingsStore& store, const TCalendarSettings& settings);

} // namespace morvent
