#pragma once

#include "calendar/date.h"

#include <vector>

namespace morvent {

enum class TBlockArrangement { baSingle, baAcross, baDown };

struct TMonthBlockRequest {
    int Index = 0;      // 0, 1 or 2: place in the arrangement, drawing order
    Date BlockDate;     // today for the current block, else the 1st of its month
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

int DaysInMonth(int year, int month);
NextDay NextCalendarDay(const Date& date);
// 0 Sunday to 6 Saturday.
int DayOfWeek(const Date& date);
// Column 1 to 7 of a week row: Sunday first, or Monday first with mondayStart.
int WeekdayColumn(const Date& date, bool mondayStart);

// Blocks of a style (0 to 15); any other value draws one current block.
std::vector<TMonthBlockRequest> MonthBlocksForStyle(int style, const Date& today);
TBlockArrangement BlockArrangement(int style);
TBlockDayRange BlockDayRange(int style, const Date& blockDate);
// The days a block draws, in order.
std::vector<Date> BlockDays(const TBlockDayRange& range);

} // namespace morvent
