// SPDX-License-Identifier: GPL-3.0-or-later
// The reading of a calendar source: any file's bytes give the days and the
// reminders of a month, or a problem and no events; every event lies in the
// month with its first day not after its last.
#include "fuzzsupport.h"

#include "calendar/eventsources.h"
#include "calendar/icalendarevents.h"

#include <algorithm>
#include <ctime>
#include <vector>

namespace {

using namespace morvent;

DateTime UtcTime(std::int64_t seconds)
{
    const std::time_t t = static_cast<std::time_t>(seconds);
    std::tm parts{};
    gmtime_r(&t, &parts);
    return {{parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday}, parts.tm_hour, parts.tm_min, parts.tm_sec};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text = fuzz::AsText(data, size);
    const Date first{2026, 2, 1};
    const Date last{2026, 2, 28};
    const TCalendarRead read = ReadICalendar(text, first, last, UtcTime);
    if (read.problem != CalendarProblem::None)
        FUZZ_CHECK(read.events.empty());
    for (const TEvent& event : read.events) {
        FUZZ_CHECK(!(event.last < event.first));
        FUZZ_CHECK(!(event.last < first) && !(last < event.first));
    }

    const std::vector<TSourceEvents> sources{{0x00FF00, true, read.events}};
    std::size_t reminders = 0;
    for (int day = 1; day <= 28; ++day) {
        EventDayColor(sources, {2026, 2, day});
        reminders += EventReminders(sources, {2026, 2, day}).size();
    }
    std::size_t days = 0;
    for (const TEvent& event : read.events)
        days += std::size_t(std::min(event.last, last).day - std::max(event.first, first).day + 1);
    FUZZ_CHECK(reminders == days);
    return 0;
}
