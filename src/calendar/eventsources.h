// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/encodings.h"
#include "base/translatable.h"
#include "calendar/date.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace morvent {

// Where a source's events come from: an iCalendar file or a folder of them, or
// a calendar of Evolution Data Server named by its source UID.
enum class EventSourceKind { Ics, Eds };

// One of the user's own calendars, as stored in "EventSource1" to "EventSource20":
// "<kind>,<colour>,<reminders>,<location>", the location being the rest of the
// value (a path may hold commas).
struct TEventSource {
    EventSourceKind kind = EventSourceKind::Ics;
    Color color = 0x0000FF;
    bool reminders = false;
    std::string location;

    bool operator==(const TEventSource&) const = default;
};

constexpr int MaxEventSources = 20;

// The source a stored value describes; nullopt for a value that is none (an
// unknown kind, a colour that is no colour, an empty location).
std::optional<TEventSource> CutEventSource(std::string_view value);
std::string JoinEventSource(const TEventSource& source);

// One event of a source expanded to the local days it touches.
struct TEvent {
    Date first;
    Date last; // inclusive; equal to first for a one-day event
    std::string summary;
    // The local start time of a timed event; none for an all-day one.
    std::optional<DateTime> start;
};

// A source's events over the months being drawn.
struct TSourceEvents {
    Color color = 0;
    bool reminders = false;
    std::vector<TEvent> events;
};

// The colour of a day with an event: the first source in the list that has one.
std::optional<Color> EventDayColor(const std::vector<TSourceEvents>& sources, const Date& date);

// The event reminder's text: the summary alone, or with the start time.
inline constexpr const char* kEventReminderText = QT_TRANSLATE_NOOP("Messages", "今日 %1 的行程：\n%2");

// Today's events of the sources with reminders on, in list order, each one as
// its summary and, for a timed event, its start time ("HH:MM", taken from
// the day it starts; an event running over midnight is reminded on each day).
struct TEventReminder {
    std::string summary;
    std::optional<std::string> startTime;
};
std::vector<TEventReminder> EventReminders(const std::vector<TSourceEvents>& sources, const Date& today);

} // namespace morvent
