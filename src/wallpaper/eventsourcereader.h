// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/translatable.h"
#include "calendar/eventsources.h"
#include "calendar/icalendarevents.h"

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace morvent {

// The system's local date and time of a moment (seconds since 1970 UTC).
DateTime SystemLocalTime(std::int64_t utcSeconds);

// Why a source, or a file of a folder source, gave no events: a marked text
// naming it (%1).
struct TEventSourceProblem {
    const char* text;
    std::string name;
};

// The events of one source over the local days first to last. An iCalendar
// file, or every ".ics" file of a folder (a vdir); a file of a folder that
// cannot be read is left out and its problem given, the folder's other files
// still count. A source that cannot be read at all gives its problem and no events.
TSourceEvents ReadEventSource(const TEventSource& source, const Date& first, const Date& last,
                              const ToLocalTime& toLocal, std::vector<TEventSourceProblem>& problems);

// The events of every source, in list order.
std::vector<TSourceEvents> ReadEventSources(const std::vector<TEventSource>& sources, const Date& first,
                                            const Date& last, const ToLocalTime& toLocal,
                                            std::vector<TEventSourceProblem>& problems);

class Prompts;

// As above, each problem shown in a warning box, once for as long as `shown`
// (which keeps the texts shown) lives.
std::vector<TSourceEvents> ReadEventSourcesShowingProblems(const std::vector<TEventSource>& sources, const Date& first,
                                                           const Date& last, const ToLocalTime& toLocal,
                                                           Prompts& prompts, std::set<std::string>& shown);

} // namespace morvent
