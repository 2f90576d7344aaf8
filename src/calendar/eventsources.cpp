// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/eventsources.h"

#include <cstdio>

namespace morvent {

// Reads and writes the stored form of a calendar source, and answers from expanded events which
// colour and which reminders a day gets. CutEventSource takes three comma-ended fields off the
// front and leaves the rest as the location, so "ics,<colour>,1,/a,b.ics" keeps the comma of its
// path; JoinEventSource writes the fields in the same order. The two queries walk the sources in
// list order, a day counting from an event's first to its last inclusive.
std::optional<TEventSource> CutEventSource(std::string_view value)
{
    std::string_view fields[3];
    for (auto& field : fields) {
        const auto comma = value.find(',');
        if (comma == std::string_view::npos)
            return std::nullopt;
        field = value.substr(0, comma);
        value.remove_prefix(comma + 1);
    }
    TEventSource source;
    if (fields[0] == "ics")
        source.kind = EventSourceKind::Ics;
    else if (fields[0] == "eds")
        source.kind = EventSourceKind::Eds;
    else
        return std::nullopt;
    try {
        // Only the low 24 bits are kept; text that TextToColor refuses makes the whole value no
        // source instead of raising further.
        source.color = TextToColor(fields[1]) & 0xFFFFFFu;
    } catch (const ConversionError&) {
        return std::nullopt;
    }
    if (fields[2] != "1" && fields[2] != "0")
        return std::nullopt;
    source.reminders = fields[2] == "1";
    if (value.empty())
        return std::nullopt;
    source.location = value;
    return source;
}

std::string JoinEventSource(const TEventSource& source)
{
    return std::string(source.kind == EventSourceKind::Eds ? "eds" : "ics") + "," + ColorToText(source.color) + "," +
           (source.reminders ? "1" : "0") + "," + source.location;
}

std::optional<Color> EventDayColor(const std::vector<TSourceEvents>& sources, const Date& date)
{
    for (const TSourceEvents& source : sources) {
        for (const TEvent& event : source.events) {
            if (event.first <= date && date <= event.last)
                return source.color;
        }
    }
    return std::nullopt;
}

std::vector<TEventReminder> EventReminders(const std::vector<TSourceEvents>& sources, const Date& today)
{
    std::vector<TEventReminder> reminders;
    for (const TSourceEvents& source : sources) {
        if (!source.reminders)
            continue;
        for (const TEvent& event : source.events) {
            if (today < event.first || event.last < today)
                continue;
            TEventReminder reminder{event.summary, std::nullopt};
            if (event.start) {
                // The remainders hold each number to two digits, so "HH:MM" and its NUL fit; 9 and
                // 5 give "09:05".
                char time[8];
                std::snprintf(time, sizeof time, "%02d:%02d", event.start->hour % 100, event.start->minute % 100);
                reminder.startTime = time;
            }
            reminders.push_back(std::move(reminder));
        }
    }
    return reminders;
}

} // namespace morvent
