// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calendar/date.h"

#include <optional>
#include <string_view>
#include <vector>

namespace morvent {

// The day the national holidays law of Japan came into force; no day before it
// is a national holiday.
constexpr Date kNationalHolidaysStart{1948, 7, 20};

// Whether the vernal and autumnal equinox days are national holidays here. Left
// out, they are no holiday, and neither is a substitute or citizens' holiday that
// only they would make.
enum class EquinoxDays { Computed, LeftOut };

// A national holiday of a month: its day and its name in Japanese.
struct NamedHoliday {
    int day = 0;
    std::string_view name;

    bool operator==(const NamedHoliday&) const = default;
};

// The name of the national holiday of Japan on a date, by the law in force on
// that date (years after the present follow the present law): a holiday of the
// law, a substitute holiday (振替休日) or a citizens' holiday (国民の休日). None
// for any other day.
std::optional<std::string_view> JapaneseHolidayName(const Date& date, EquinoxDays equinox = EquinoxDays::Computed);

// The national holidays of Japan in a month, in day order.
std::vector<NamedHoliday> JapaneseHolidaysOfMonth(int year, int month, EquinoxDays equinox = EquinoxDays::Computed);

} // namespace morvent
