#pragma once

namespace morvent {

// A calendar day of the proleptic Gregorian calendar.
struct Date {
    int year = 1;
    int month = 1; // 1 to 12
    int day = 1;   // 1 to 31

    auto operator<=>(const Date&) const = default;
};

// A local date and time of day, as the clock gives it.
struct DateTime {
    Date date;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

} // namespace morvent
