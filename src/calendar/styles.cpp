// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/styles.h"

#include <array>

namespace morvent {
namespace {

// Calendar arithmetic and the layout tables behind sixteen block styles. MonthBlocksForStyle looks
// a style up in kStyleBlocks and turns its month offsets into dated blocks, while BlockArrangement
// reads the parallel kArrangements. BlockDayRange then gives one block a start day and a length,
// and BlockDays expands that into dates, stepping with NextCalendarDay. The functions share no
// changing state, so each result depends on its arguments alone.
constexpr int kStyleCount = 16;

// Month offsets of each style's blocks, in drawing order; 0 is the current block.
struct StyleBlocks {
    // Entries of offsets beyond count are zero, which would read as the current block, so loops
    // must stop at count.
    int count;
    std::array<int, 3> offsets;
};

// Indexed by style number, in step with kArrangements: a style added or moved here needs the same
// change there.
constexpr std::array<StyleBlocks, kStyleCount> kStyleBlocks{{
    {1, {0}},
    {1, {0}},
    {1, {0}},
    {1, {0}},
    {1, {0}},
    {1, {0}},
    {2, {-1, 0}},     // 6: previous, current, across
    {2, {0, 1}},      // 7: current, next, across
    {2, {-1, 0}},     // 8: down
    {2, {0, 1}},      // 9: down
    {3, {-2, -1, 0}}, // 10: across
    {3, {-1, 0, 1}},  // 11
    {3, {0, 1, 2}},   // 12
    {3, {-2, -1, 0}}, // 13: down
    {3, {-1, 0, 1}},  // 14
    {3, {0, 1, 2}},   // 15
}};

constexpr std::array<TBlockArrangement, kStyleCount> kArrangements{{
    TBlockArrangement::baSingle,
    TBlockArrangement::baSingle,
    TBlockArrangement::baSingle,
    TBlockArrangement::baSingle,
    TBlockArrangement::baSingle,
    TBlockArrangement::baSingle,
    TBlockArrangement::baAcross,
    TBlockArrangement::baAcross,
    TBlockArrangement::baDown,
    TBlockArrangement::baDown,
    TBlockArrangement::baAcross,
    TBlockArrangement::baAcross,
    TBlockArrangement::baAcross,
    TBlockArrangement::baDown,
    TBlockArrangement::baDown,
    TBlockArrangement::baDown,
}};

bool IsStyle(int style)
{
    return style >= 0 && style < kStyleCount;
}

bool IsLeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

} // namespace

// Days since 1 January 1970 (proleptic Gregorian).
long long DaysFromCivil(int year, int month, int day)
{
    // Years are counted from March, so a leap day falls at the end of its year; January and
    // February belong to the year before.
    const long long y = static_cast<long long>(year) - (month <= 2 ? 1 : 0);
    // Integer division truncates towards zero; taking off 399 first rounds negative years down, so
    // y = -1 gives era -1 and yoe 399.
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const long long yoe = y - era * 400;
    const long long mp = (month + 9) % 12;
    // Days since 1 March: 1 April has mp 1, and (153 + 2) / 5 gives 31.
    const long long doy = (153 * mp + 2) / 5 + day - 1;
    const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 400 Gregorian years have 146097 days. For 1 January 1970 era is 4 and doe 135080, which add
    // up to 719468, so the result is 0.
    return era * 146097 + doe - 719468;
}

int DaysInMonth(int year, int month)
{
    static constexpr std::array<int, 12> kDays{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12)
        return 0;
    if (month == 2 && IsLeapYear(year))
        return 29;
    return kDays[month - 1];
}

bool IsYearlyDate(int month, int day)
{
    // 2000 is a leap year, so its 29 February passes.
    return month >= 1 && month <= 12 && day >= 1 && day <= DaysInMonth(2000, month);
}

bool IsValidDate(const Date& date)
{
    // A month outside 1 to 12 fails here too, because DaysInMonth then gives 0 and no day from 1
    // up fits.
    return date >= FirstDate && date <= LastDate && date.day >= 1 && date.day <= DaysInMonth(date.year, date.month);
}

NextDay NextCalendarDay(const Date& date)
{
    if (date.day < DaysInMonth(date.year, date.month))
        return {{date.year, date.month, date.day + 1}, false};
    if (date.month < 12)
        return {{date.year, date.month + 1, 1}, true};
    return {{date.year + 1, 1, 1}, true};
}

int DayOfWeek(const Date& date)
{
    // 1 January 1970 was a Thursday.
    const long long weekday = (DaysFromCivil(date.year, date.month, date.day) + 4) % 7;
    // The remainder takes the sign of the dividend, so early dates need the shift: 27 December
    // 1969 is day -5, gives -1 and becomes 6, Saturday.
    return static_cast<int>(weekday < 0 ? weekday + 7 : weekday);
}

int WeekdayColumn(const Date& date, bool mondayStart)
{
    const int weekday = DayOfWeek(date);
    if (!mondayStart)
        return weekday + 1;
    return weekday == 0 ? 7 : weekday;
}

std::vector<TMonthBlockRequest> MonthBlocksForStyle(int style, const Date& today)
{
    const StyleBlocks& blocks = kStyleBlocks[IsStyle(style) ? style : 0];
    std::vector<TMonthBlockRequest> result;
    for (int index = 0; index < blocks.count; ++index) {
        const int offset = blocks.offsets[index];
        if (offset == 0) {
            result.push_back({index, today, true});
            continue;
        }
        // Months counted from January of year 0, so that the year rolls over
        // with plain division.
        const long long months = static_cast<long long>(today.year) * 12 + (today.month - 1) + offset;
        // January 2024 with offset -1 gives 24287 months: year 2023, remainder 11, so December.
        const long long year = months / 12;
        const int month = static_cast<int>(months % 12) + 1;
        if (year < FirstDate.year || year > LastDate.year)
            continue;
        result.push_back({index, {static_cast<int>(year), month, 1}, false});
    }
    return result;
}

TBlockArrangement BlockArrangement(int style)
{
    return IsStyle(style) ? kArrangements[style] : TBlockArrangement::baSingle;
}

TBlockDayRange BlockDayRange(int style, const Date& blockDate)
{
    int year = blockDate.year;
    int month = blockDate.month;
    const int day = blockDate.day;

    int start = 1;
    switch (style) {
    case 1:
        start = day - 7;
        break;
    case 2:
        start = day - 14;
        break;
    case 3:
        start = day - 21;
        break;
    case 4:
        start = day;
        break;
    case 5:
        start = day >= 16 ? 16 : 1;
        break;
    default:
        break;
    }

    TBlockDayRange range;
    // Taken before the month may step back below, so the length follows the block's own month and
    // not the start's.
    range.DayLimit = DaysInMonth(year, month);
    if (start < 1) {
        if (year == FirstDate.year && month == 1) {
            // Nothing lies before 1 January of year 1: the block starts there.
            start = 1;
        } else {
            if (month == 1) {
                month = 12;
                --year;
            } else {
                --month;
            }
            // Style 1 on 5 March 2023 has start -2, and February's 28 days make it 26 February.
            start += DaysInMonth(year, month);
            if (start < 1)
                start = 1;
        }
    }
    range.StartYear = year;
    range.StartMonth = month;
    range.StartDay = start;
    return range;
}

std::vector<Date> BlockDays(const TBlockDayRange& range)
{
    std::vector<Date> days;
    Date day{range.StartYear, range.StartMonth, range.StartDay};
    if (!IsValidDate(day))
        return days;
    while (static_cast<int>(days.size()) < range.DayLimit) {
        days.push_back(day);
        if (day == LastDate)
            break;
        day = NextCalendarDay(day).date;
        // Ends a block that crosses a shorter month before DayLimit: from 26 February 2023 with
        // limit 31 it stops after 25 March, 28 days. A start on the 31st may meet no such day in
        // the next month, and then DayLimit ends it.
        if (day.day == range.StartDay)
            break;
    }
    return days;
}

} // namespace morvent
