// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <compare>

namespace morvent {

// A calendar day of the proleptic Gregorian calendar.
struct Date {
    int year = 1;
    int month = 1; // 1 to 12
    int day = 1;   // 1 to 31

    auto operator<=>(const Date&) const = default;
};

// The range of days the calendar works with; no date outside it is ever formed.
constexpr Date FirstDate{1, 1, 1};
constexpr Date LastDate{9999, 12, 31};

// A local date and time of day, as the clock gives it.
struct DateTime {
    Date date;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

} // namespace morvent
