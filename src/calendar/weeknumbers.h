// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calendar/date.h"

namespace morvent {

// The number of the week row that holds date, in a calendar whose weeks begin
// on Monday (mondayStart) or on Sunday.
//
// Monday first: ISO 8601. Week 1 is the week with the year's first Thursday,
// so 29 to 31 December may be week 1 of the next year and 1 to 3 January
// week 52 or 53 of the one before.
//
// Sunday first: the numbering of calendars that begin the week on Sunday, as
// in the United States: week 1 is the week that holds 1 January, and weeks
// run from Sunday to Saturday. A row that holds both the end of December and
// 1 January is week 1; the weeks before it run up to 52 or 53.
int WeekNumber(const Date& date, bool mondayStart);

} // namespace morvent
