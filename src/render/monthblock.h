// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calendar/eventsources.h"
#include "calendar/holidays.h"
#include "calendar/specialdays.h"
#include "calendar/styles.h"
#include "render/blocklayout.h"
#include "render/canvas.h"
#include "settings/calendarsettings.h"
#include "settings/settingstable.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace morvent {

// Receives the settings a block writes before it is laid out, so that a drawing
// leaves them as they were drawn. The caller puts them into the settings store.
class BlockSettingsSink {
public:
    virtual ~BlockSettingsSink() = default;
    virtual void writeSetting(std::string_view key, std::string_view text) = 0;
};

// The fourteen settings of a block in the order they are written: integers as
// decimal text, flags as "1" or "0".
std::vector<std::pair<SettingKey, std::string>> BlockSettingValues(const TCalendarSettings& settings);

// What every block of one drawing draws from.
struct TBlockContext {
    const TCalendarSettings& Settings;
    const THolidayTable& Holidays;
    const TSpecialDayTable& SpecialDays;
    // The calendar's monitor, left and top 0.
    Rect MonitorRect;
    // The events of the user's own calendars; none when null.
    const std::vector<TSourceEvents>* Events = nullptr;
};

// Draws one block of the calendar: writes the block's settings to the sink, lays it
// out from the placement and draws it; the placement is left ready for the next
// block. The canvas brush is expected clear and is left clear. The BlockDate of the
// current block is today: it places the today mark and the today colour.
void DrawMonthBlock(Canvas& canvas, const TBlockContext& context, TBlockPlacement& placement, BlockSettingsSink& sink,
                    const TMonthBlockRequest& block);

// Text in the canvas's current font, first three times in ShadowColor one pixel
// right, down and both when Shadow is on.
void DrawShadowedText(Canvas& canvas, const TCalendarSettings& settings, std::string_view text, Color color, int x,
                      int y);

// Whether a date is a holiday by its month's list: listed; or the Monday after a
// listed Sunday; or the day between two days that follow each other in the list.
bool IsHolidayDate(const THolidayTable& holidays, const Date& date);

// The colour of a day number; today is given for the current block only. The
// rules in order, each later one winning over the ones before: the weekday's
// colour, or the holiday colour on a holiday; the colour of the first of the
// user's calendars with an event that day; a special day's colour; the today
// colour when today is drawn in colour.
Color DayTextColor(const Date& date, const std::optional<Date>& today, const TBlockContext& context);

// The colour of a weekday, 0 Sunday to 6 Saturday, for labels and the header.
Color WeekdayTextColor(int weekday, const TCalendarSettings& settings);

} // namespace morvent
