// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/weeknumbers.h"

#include "calendar/styles.h"

namespace morvent {

int WeekNumber(const Date& date, bool mondayStart)
{
    const int weekday = DayOfWeek(date); // 0 Sunday to 6 Saturday
    // The day that decides the row's year and number: its Thursday (ISO 8601,
    // Monday first), or the Saturday that ends it (Sunday first: the row
    // holding 1 January ends within its first seven days).
    const int isoWeekday = weekday == 0 ? 7 : weekday;
    const long long anchor = DaysFromCivil(date.year, date.month, date.day) +
                             (mondayStart ? 4 - isoWeekday : 6 - weekday);
    long long yearStart = DaysFromCivil(date.year, 1, 1);
    if (anchor < yearStart)
        yearStart = DaysFromCivil(date.year - 1, 1, 1);
    else if (const long long next = DaysFromCivil(date.year + 1, 1, 1); anchor >= next)
        yearStart = next;
    return int((anchor - yearStart) / 7) + 1;
}

} // namespace morvent
