// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/holidays.h"

#include "base/encodings.h"
#include "calendar/styles.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace morvent {
namespace {

// Converts day lists between stored text and the fixed table, and puts computed equinox days into
// March and September. A list in the table ends at its first 0, so the limit of 31 entries keeps
// the last of the 32 slots free as the terminator. AddEquinoxDays reads a month through list,
// edits a copy and writes it back through assign, which restores that form.
constexpr std::size_t kMaxEntries = 31;

bool IsMonth(int month)
{
    return month >= 1 && month <= 12;
}

// Blanks and control characters, as trimmed from both ends of a stored list.
bool IsTrimmed(char c)
{
    return static_cast<unsigned char>(c) <= ' ';
}

std::string_view Trim(std::string_view text)
{
    while (!text.empty() && IsTrimmed(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsTrimmed(text.back()))
        text.remove_suffix(1);
    return text;
}

} // namespace

std::span<const std::uint16_t> THolidayTable::list(int month) const
{
    if (!IsMonth(month))
        return {};
    const auto& slots = months[month - 1];
    const auto end = std::find(slots.begin(), slots.end(), std::uint16_t{0});
    return {slots.begin(), end};
}

void THolidayTable::assign(int month, std::span<const std::uint16_t> days)
{
    if (!IsMonth(month))
        return;
    auto& slots = months[month - 1];
    // Cleared first, so that a shorter list leaves no old days behind its end. For that reason
    // days must not be a view of this month's own slots.
    slots.fill(0);
    for (std::size_t i = 0; i < days.size() && i < kMaxEntries && days[i] != 0; ++i)
        slots[i] = days[i];
}

std::vector<std::uint16_t> ParseHolidayList(std::string_view text, std::string_view name)
{
    std::vector<std::uint16_t> days;
    text = Trim(text);
    if (text.empty())
        return days;
    // Reading stops after 31 numbers; text behind them is not looked at and raises nothing.
    while (days.size() < kMaxEntries) {
        const auto blank = text.find(' ');
        const std::string_view part = text.substr(0, blank);
        const std::int32_t number = StrToInt(part);
        // A 0 passes here but ends the list once it is assigned: "5 0 7" leaves only 5 in the
        // table.
        if (number < 0 || number > std::numeric_limits<std::uint16_t>::max())
            throw ConversionError(QT_TRANSLATE_NOOP("Messages", "'%1' in %2 is not a day number"),
                                  {std::string(part), std::string(name)});
        days.push_back(static_cast<std::uint16_t>(number));
        if (blank == std::string_view::npos)
            break;
        text.remove_prefix(blank + 1);
    }
    return days;
}

std::string HolidayListText(const THolidayTable& table, int month)
{
    std::string text;
    for (const std::uint16_t day : table.list(month)) {
        if (!text.empty())
            text += ' ';
        text += std::to_string(day);
    }
    return text;
}

void AddEquinoxDays(THolidayTable& table, int year, bool autoCalcEquinox)
{
    if (autoCalcEquinox)
        return;

    struct EquinoxMonth {
        int month;
        std::uint16_t candidates[2];
    };
    for (const EquinoxMonth& m : {EquinoxMonth{3, {20, 21}}, EquinoxMonth{9, {22, 23}}}) {
        const int day = EquinoxDay(year, m.month);
        const auto old = table.list(m.month);
        const auto isCandidate = [&](std::uint16_t d) { return d == m.candidates[0] || d == m.candidates[1]; };

        const auto noted = std::find_if(old.begin(), old.end(), isCandidate);
        const bool hasPosition = noted != old.end();
        // Counted before the candidates are erased. None of them stands before this index, so it
        // still fits the shortened list: 8 20 21 30 with computed day 20 has position 1, shrinks
        // to 8 30 and becomes 8 20 30.
        const auto position = noted - old.begin();

        std::vector<std::uint16_t> days(old.begin(), old.end());
        std::erase_if(days, isCandidate);

        // Far from the present the formula gives days such as 0 or 36; a month
        // gets no equinox day it does not have.
        if (day >= 1 && day <= DaysInMonth(year, m.month)) {
            // At least one candidate was erased in this case, so the insertion cannot pass 31
            // entries; only an appended day needs the check.
            if (hasPosition)
                days.insert(days.begin() + position, static_cast<std::uint16_t>(day));
            else if (days.size() < kMaxEntries)
                days.push_back(static_cast<std::uint16_t>(day));
        }
        table.assign(m.month, days);
    }
}

int EquinoxDay(int year, int month)
{
    if (month != 3 && month != 9)
        return 0;
    const double y = year;
    const bool modern = year >= 1980;
    const double base = month == 3 ? (modern ? 20.8431 : 20.8357) : (modern ? 23.2488 : 23.2588);
    // For March 2024 this is 11, and 0.242194 * 44 + 20.8431 - 11 is 20.4996, cut to day 20.
    const double leapDays = std::trunc((y - (modern ? 1980.0 : 1983.0)) * 0.25);
    const double day = std::trunc(0.242194 * (y - 1980.0) + base - leapDays);
    // Only years beyond any calendar leave the range of int.
    if (day < std::numeric_limits<int>::min() || day > std::numeric_limits<int>::max())
        return 0;
    return static_cast<int>(day);
}

} // namespace morvent
