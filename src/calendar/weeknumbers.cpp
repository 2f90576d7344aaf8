// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/weeknumbers.h"

#include "calendar/styles.h"

namespace morvent {
namespace {

bool IsLeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DayOfYear(const Date& date)
{
    int day = date.day;
    for (int month = 1; month < date.month; ++month)
        day += DaysInMonth(date.year, month);
    return day;
}

int DaysInYear(int year)
{
    return IsLeapYear(year) ? 366 : 365;
}

// The day of the year of a date moved by up to six days, with the year it
// then falls in: day 0 and below are in the year before, days past the
// year's end in the next.
struct YearDay {
    int year;
    int day;
};

YearDay Moved(const Date& date, int days)
{
    YearDay moved{date.year, DayOfYear(date) + days};
    if (moved.day < 1) {
        --moved.year;
        moved.day += DaysInYear(moved.year);
    } else if (moved.day > DaysInYear(moved.year)) {
        moved.day -= DaysInYear(moved.year);
        ++moved.year;
    }
    return moved;
}

} // namespace

int WeekNumber(const Date& date, bool mondayStart)
{
    const int weekday = DayOfWeek(date); // 0 Sunday to 6 Saturday
    if (mondayStart) {
        // The Thursday of the date's Monday-to-Sunday week decides its year and number.
        const int isoWeekday = weekday == 0 ? 7 : weekday;
        return (Moved(date, 4 - isoWeekday).day - 1) / 7 + 1;
    }
    // The Saturday that ends the row: the row holding 1 January ends within
    // its first seven days.
    return (Moved(date, 6 - weekday).day - 1) / 7 + 1;
}

} // namespace morvent
