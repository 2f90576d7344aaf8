// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calendar/date.h"

#include <vector>

namespace morvent {

enum class TBlockArrangement { baSingle, baAcross, baDown };

struct TMonthBlockRequest {
    int Index = 0;  // 0, 1 or 2: place in the arrangement, drawing order
    Date BlockDate; // today for the current block, else the 1st of its month
    bool IsCurrent = false;

    bool operator==(const TMonthBlockRequest&) const = default;
};

struct TBlockDayRange {
    int StartYear = 1;
    int StartMonth = 1;
    int StartDay = 1;
    int DayLimit = 31; // days of the month of BlockDate

    bool operator==(const TBlockDayRange&) const = default;
};

struct NextDay {
    Date date;
    bool MonthChanged = false;
};

// 28 to 31 by the Gregorian rules; 0 for a month outside 1 to 12.
int DaysInMonth(int year, int month);
// Month and day of a date that comes every year, 29 February included.
bool IsYearlyDate(int month, int day);
// A real day between FirstDate and LastDate.
bool IsValidDate(const Date& date);
// The following day; MonthChanged when it begins a new month.
NextDay NextCalendarDay(const Date& date);
// Days since 1 January 1970 (proleptic Gregorian).
long long DaysFromCivil(int year, int month, int day);
// 0 Sunday to 6 Saturday.
int DayOfWeek(const Date& date);
// Column 1 to 7 of a week row: Sunday first, or Monday first with mondayStart.
int WeekdayColumn(const Date& date, bool mondayStart);

// Blocks of a style (0 to 15); any other value draws one current block. A block
// whose month lies before year 1 or after year 9999 is left out; the others keep
// their Index.
std::vector<TMonthBlockRequest> MonthBlocksForStyle(int style, const Date& today);
TBlockArrangement BlockArrangement(int style);
TBlockDayRange BlockDayRange(int style, const Date& blockDate);
// The days a block draws, in order: at most DayLimit days, ending before the next
// day with the start day's number, and never past LastDate.
std::vector<Date> BlockDays(const TBlockDayRange& range);

} // namespace morvent
