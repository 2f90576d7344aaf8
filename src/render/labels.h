// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calendar/date.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace morvent {

// The name tables the labels draw from; the program never changes them.
extern const std::array<std::string_view, 12> MonthShortNameMemo;
extern const std::array<std::string_view, 12> MonthLongNameMemo;
extern const std::array<std::string_view, 12> MonthJapaneseMemo;
// Lines 0 to 6 the English weekday names from Sunday, lines 7 to 13 the Chinese ones.
extern const std::array<std::string_view, 14> DayNameMemo;

struct JapaneseEra {
    char Letter;
    std::string_view Short;
    std::string_view Name;
    Date FirstDay;
};

// From 明治 to 令和, oldest first.
extern const std::array<JapaneseEra, 5> JapaneseEras;

struct EraYear {
    std::string_view Name;
    int Year = 0; // counted from 1
};

// The era of a date and the year within it; nullopt before 1873, when Japan had
// not yet taken up the Gregorian calendar.
std::optional<EraYear> EraOfDate(const Date& date);

// The year-month label of the date's month by the YearDraw and MonthDraw formats.
// A format number outside the table contributes nothing.
std::string YearMonthLabel(const Date& date, int yearDraw, int monthDraw);

// The label of a weekday, 0 Sunday to 6 Saturday, by the DayDraw format; "" when
// the format is 0 or unknown.
std::string WeekdayLabel(int weekday, int dayDraw);

// Whether DayDraw asks for weekday labels at all.
constexpr bool WeekdayLabelsOn(int dayDraw)
{
    return dayDraw >= 1 && dayDraw <= 5;
}

// The weekday shown in column 0 to 6 of the seven-column header.
constexpr int HeaderWeekday(int column, bool mondayStart)
{
    return mondayStart ? (column + 1) % 7 : column;
}

struct YearMonthParts {
    std::string Year;
    std::string Month;
    bool operator==(const YearMonthParts&) const = default;
};

// The label cut into a year part and a month part, for the layout that puts the
// year at the left and the month at the right.
YearMonthParts SplitYearMonthLabel(std::string_view label, int yearDraw);

// Number of characters of UTF-8 text, and its first count characters.
std::size_t Utf8Length(std::string_view text);
std::string_view Utf8Prefix(std::string_view text, std::size_t count);

} // namespace morvent
