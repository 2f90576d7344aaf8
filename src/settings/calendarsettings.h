// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/encodings.h"
#include "base/fontsetting.h"
#include "calendar/nationalholidays.h"
#include "calendar/specialdays.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

namespace morvent {

// The five layouts of a block, the values of CalendarType.
constexpr int TopRowLayout = 0;
constexpr int LeftColumnLayout = 1;
constexpr int RightColumnLayout = 2;
constexpr int BottomRowLayout = 3;
constexpr int SevenColumnLayout = 4;

// A stored CalendarType outside 0 to 4 has no layout; the nearest one stands in.
// The loader clamps with this, and the layout does too, so no value draws nothing.
constexpr int ClampCalendarType(int calendarType)
{
    return std::clamp(calendarType, TopRowLayout, SevenColumnLayout);
}

// The layouts of a single row, where the first position counts along the height.
constexpr bool IsRowLayout(int calendarType)
{
    return calendarType == TopRowLayout || calendarType == BottomRowLayout;
}

// Every current setting, each named after the value that stores it. Integers hold
// what was read, also when it lies outside the range the controls offer.
struct TCalendarSettings {
    int CalendarType = 0;
    int CalendarStyle = 0;
    int CharStep = 0;
    int CharStep2 = 0;
    int PositionX = 0;
    int PositionY = 0;
    int YearDraw = 0;
    int MonthDraw = 0;
    int DayDraw = 0;
    int YearMonthDrawStyle = 0;
    int TodayDrawMethod = 0;
    int TilePattern = 0;
    int SlashLean = 0;
    int LastModifiedPage = 0;

    bool Shadow = false;
    bool DayBox = false;
    bool SmallDayName = false;
    bool MondayStart = false;
    bool SameFont = false;
    bool AutoCalcEquinox = false;
    // "NationalHolidays" holds "JP": Japan's national holidays are drawn too.
    bool NationalHolidays = false;
    // "WeekNumbers": the seven-column layout shows each row's week number
    // before it. Off when the store has no such value.
    bool WeekNumbers = false;

    Color SundayColor = 0;
    Color SaturdayColor = 0;
    Color WeekdayColor = 0;
    Color TodayColor = 0;
    Color YearMonthColor = 0;
    Color HolidayColor = 0;
    Color ShadowColor = 0;
    Color DayboxColor = 0;

    TFontSetting Font;  // common font, used for everything when SameFont is on
    TFontSetting Font0; // day numbers
    TFontSetting Font1; // year-month label
    TFontSetting Font2; // weekday labels

    bool operator==(const TCalendarSettings&) const = default;
};

// The colours a special day's colour choices 2 to 9 name.
inline TChoiceColors ChoiceColors(const TCalendarSettings& s)
{
    return {s.SundayColor, s.WeekdayColor,   s.SaturdayColor, s.HolidayColor,
            s.TodayColor,  s.YearMonthColor, s.ShadowColor,   s.DayboxColor};
}

// The text of "NationalHolidays" for Japan's national holidays; any other text
// (an empty one, or none in a store older than the setting) means none.
inline constexpr std::string_view kJapanHolidaysCode = "JP";

// With Japan's national holidays on, the equinox check box ("do not compute the
// equinox days") leaves the computed equinox days out of them too.
inline EquinoxDays NationalEquinoxDays(const TCalendarSettings& s)
{
    return s.AutoCalcEquinox ? EquinoxDays::LeftOut : EquinoxDays::Computed;
}

// The national holiday the settings draw on a date, none when they draw none.
inline std::optional<std::string_view> NationalHolidayName(const TCalendarSettings& s, const Date& date)
{
    if (!s.NationalHolidays)
        return std::nullopt;
    return JapaneseHolidayName(date, NationalEquinoxDays(s));
}

// The national holidays the settings draw in a month.
inline std::vector<NamedHoliday> NationalHolidaysOfMonth(const TCalendarSettings& s, int year, int month)
{
    if (!s.NationalHolidays)
        return {};
    return JapaneseHolidaysOfMonth(year, month, NationalEquinoxDays(s));
}

} // namespace morvent
