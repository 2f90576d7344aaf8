// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calendar/date.h"
#include "calendar/eventsources.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

namespace morvent {

// The local date and time of a moment given in seconds since 1970 UTC; the
// caller's clock zone (the program passes the system's, tests a fixed one).
using ToLocalTime = std::function<DateTime(std::int64_t utcSeconds)>;

// Beyond these a source is refused rather than read.
constexpr std::size_t MaxCalendarBytes = std::size_t(10) * 1024 * 1024;
constexpr std::size_t MaxCalendarEvents = 100000;

enum class CalendarProblem { None, NotICalendar, CutOff, TooLarge, TooManyEvents };

struct TCalendarRead {
    std::vector<TEvent> events;
    CalendarProblem problem = CalendarProblem::None;
    // The events the text holds, counted also when it is refused for their number.
    std::size_t eventCount = 0;
};

// The events of an iCalendar text that touch the local days first to last:
// recurrences (RRULE, RDATE, EXDATE and changed instances) expanded over those
// days only, all-day events on their dates with the end date exclusive, timed
// events on every local date they touch. Cancelled events and invitations
// everybody declined are left out. A text with a problem gives no events.
TCalendarRead ReadICalendar(std::string_view text, const Date& first, const Date& last, const ToLocalTime& toLocal);

} // namespace morvent
