// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/icalendarevents.h"

#include <libical/ical.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <tuple>

namespace morvent {
namespace {

// Turns iCalendar text into the events that touch a range of local days. ReadICalendar checks the
// text, groups its events by UID into masters and changed instances, and hands them to one
// Expander, which gathers the results. EventClock puts times on a scale of seconds, on which
// lengths, exclusions and the coarse window are compared, and turns them into local days at the
// end. The parsed tree belongs to ReadICalendar; the component pointers used elsewhere are
// borrowed from it and must not outlive it.
struct ComponentFree {
    void operator()(icalcomponent* component) const { icalcomponent_free(component); }
};
using ComponentPtr = std::unique_ptr<icalcomponent, ComponentFree>;

struct IteratorFree {
    void operator()(icalrecur_iterator* iterator) const { icalrecur_iterator_free(iterator); }
};
using IteratorPtr = std::unique_ptr<icalrecur_iterator, IteratorFree>;

// A rule's instances past this many are not looked at: with the start moved
// near the window (below) no rule of a real calendar comes close.
constexpr int MaxInstancesPerRule = 200000;

bool EqualsIgnoringCase(std::string_view a, std::string_view b)
{
    // With both ends given, texts of unequal length compare as different. The casts are needed
    // because tolower is undefined for negative char values, which UTF-8 bytes can be.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

// The text ends with the calendar's closing line; a file cut off in transfer does not.
bool EndsWithCalendarEnd(std::string_view text)
{
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    constexpr std::string_view end = "END:VCALENDAR";
    return text.size() >= end.size() && EqualsIgnoringCase(text.substr(text.size() - end.size()), end);
}

bool StartsWithCalendarBegin(std::string_view text)
{
    // The UTF-8 byte order mark is no blank to isspace, so it has to go before the blanks are
    // skipped.
    if (text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    constexpr std::string_view begin = "BEGIN:VCALENDAR";
    return text.size() >= begin.size() && EqualsIgnoringCase(text.substr(0, begin.size()), begin);
}

Date DateOf(const icaltimetype& t)
{
    return {t.year, t.month, t.day};
}

icaltimetype ToIcalDate(const Date& date)
{
    // The null date supplies the is_date mark and an empty time of day, so the result stands for
    // midnight when it is turned into seconds.
    icaltimetype t = icaltime_null_date();
    t.year = date.year;
    t.month = date.month;
    t.day = date.day;
    return t;
}

// How one event's times are read: in its zone, as UTC, or as floating wall-clock
// time (taken as the local clock's).
class EventClock {
public:
    explicit EventClock(const ToLocalTime& toLocal) : m_toLocal(toLocal) {}

    bool floating(const icaltimetype& t) const { return !t.is_date && t.zone == nullptr && !icaltime_is_utc(t); }

    // Seconds on one scale for times of one event: UTC for zoned times, the
    // wall clock read as UTC for floating ones.
    std::int64_t seconds(const icaltimetype& t) const
    {
        // Dates are read as UTC midnights too, so that each day is exactly 86400 seconds and a
        // length divides evenly: 10 to 12 March is 172800.
        if (floating(t) || t.is_date)
            return static_cast<std::int64_t>(icaltime_as_timet_with_zone(t, icaltimezone_get_utc_timezone()));
        return static_cast<std::int64_t>(
            icaltime_as_timet_with_zone(t, t.zone ? t.zone : icaltimezone_get_utc_timezone()));
    }

    // The way back from seconds(). like must be a time of the same event, since it tells which
    // scale the number is on.
    DateTime local(const icaltimetype& like, std::int64_t seconds) const
    {
        if (floating(like)) {
            // Reading the number as UTC undoes what seconds() did, so a floating 09:00 stays 09:00
            // whatever the local zone is.
            icaltimetype t = icaltime_from_timet_with_zone(static_cast<time_t>(seconds), 0,
                                                           icaltimezone_get_utc_timezone());
            return {DateOf(t), t.hour, t.minute, t.second};
        }
        return m_toLocal(seconds);
    }

private:
    // Held by reference: the function given to ReadICalendar has to live as long as the Expander.
    const ToLocalTime& m_toLocal;
};

// An instance's start in the form EXDATE and RECURRENCE-ID are compared in.
std::int64_t InstanceKey(const EventClock& clock, const icaltimetype& t)
{
    // One instant gives one key however it is written: 10:00 in a zone an hour ahead of UTC
    // matches 09:00 UTC.
    return clock.seconds(t);
}

// Gives an EXDATE, RDATE or RECURRENCE-ID the zone it is meant in, since a time left floating
// would get a key that matches no instance of a zoned series. A TZID is looked up among the
// calendar's own zones first, then among libical's by TZID and by name; an unknown one leaves the
// time as it is. Without a TZID the zone of like, the series' start, is taken.
icaltimetype WithZoneOf(icaltimetype t, const icaltimetype& like, icalproperty* property, icalcomponent* calendar)
{
    if (t.is_date || icaltime_is_utc(t) || t.zone)
        return t;
    if (icalparameter* tzid = icalproperty_get_first_parameter(property, ICAL_TZID_PARAMETER)) {
        const char* name = icalparameter_get_tzid(tzid);
        icaltimezone* zone = calendar ? icalcomponent_get_timezone(calendar, name) : nullptr;
        if (!zone && name)
            zone = icaltimezone_get_builtin_timezone_from_tzid(name);
        if (!zone && name)
            zone = icaltimezone_get_builtin_timezone(name);
        if (zone)
            return icaltime_set_timezone(&t, zone);
        return t;
    }
    if (like.zone && !like.is_date)
        t.zone = like.zone;
    return t;
}

// libical ends a BY list with this marker, so a list that has it in front is empty.
template <std::size_t N>
bool NoneOf(const short (&parts)[N])
{
    return parts[0] == ICAL_RECURRENCE_ARRAY_MAX;
}

// True when each step of the frequency is an instance, so that steps can be subtracted from a
// count.
bool WithoutByParts(const icalrecurrencetype& rule)
{
    return NoneOf(rule.by_second) && NoneOf(rule.by_minute) && NoneOf(rule.by_hour) && NoneOf(rule.by_day) &&
           NoneOf(rule.by_month_day) && NoneOf(rule.by_year_day) && NoneOf(rule.by_week_no) && NoneOf(rule.by_month) &&
           NoneOf(rule.by_set_pos);
}

std::string Summary(icalcomponent* event)
{
    const char* summary = icalcomponent_get_summary(event);
    // A std::string must not be made from a null pointer, so a missing summary becomes empty text.
    return summary ? summary : "";
}

// Brings an address to one form for comparison: "MAILTO:X" and "x" become equal.
std::string Address(const char* value)
{
    std::string text = value ? value : "";
    if (text.size() >= 7 && EqualsIgnoringCase(std::string_view(text).substr(0, 7), "mailto:"))
        text.erase(0, 7);
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Cancelled, or an invitation every invited person (the organiser aside) declined.
bool LeftOut(icalcomponent* event)
{
    if (icalcomponent_get_status(event) == ICAL_STATUS_CANCELLED)
        return true;
    std::string organizer;
    if (icalproperty* p = icalcomponent_get_first_property(event, ICAL_ORGANIZER_PROPERTY))
        organizer = Address(icalproperty_get_organizer(p));
    int invited = 0;
    int declined = 0;
    for (icalproperty* p = icalcomponent_get_first_property(event, ICAL_ATTENDEE_PROPERTY); p;
         p = icalcomponent_get_next_property(event, ICAL_ATTENDEE_PROPERTY)) {
        // An organiser also listed as attendee is not counted: with two guests who both declined,
        // invited and declined are 2 and the event is left out.
        if (!organizer.empty() && Address(icalproperty_get_attendee(p)) == organizer)
            continue;
        ++invited;
        icalparameter* partstat = icalproperty_get_first_parameter(p, ICAL_PARTSTAT_PARAMETER);
        if (partstat && icalparameter_get_partstat(partstat) == ICAL_PARTSTAT_DECLINED)
            ++declined;
    }
    // The first test keeps events that have no attendees, where both counts are 0.
    return invited > 0 && declined == invited;
}

// Gathers the events of one range of days. The window in UTC seconds is a coarse filter that lets
// expandRule skip and stop early; m_first and m_last are the exact one, applied in instance() to
// local days.
class Expander {
public:
    Expander(const Date& first, const Date& last, const ToLocalTime& toLocal)
        : m_first(first), m_last(last), m_clock(toLocal)
    {
        // A day of margin on each side covers every zone's offset.
        icaltimetype from = ToIcalDate(first);
        icaltime_adjust(&from, -2, 0, 0, 0);
        icaltimetype to = ToIcalDate(last);
        // Counted from the midnight that begins last, so the margin behind its end is one day: for
        // 31 March the window ends on 2 April at 00:00 UTC.
        icaltime_adjust(&to, 2, 0, 0, 0);
        m_windowStart = static_cast<std::int64_t>(icaltime_as_timet_with_zone(from, icaltimezone_get_utc_timezone()));
        m_windowEnd = static_cast<std::int64_t>(icaltime_as_timet_with_zone(to, icaltimezone_get_utc_timezone()));
    }

    std::vector<TEvent> events;

    // A series' master, with the changed instances that replace some of its own.
    void addSeries(icalcomponent* calendar, icalcomponent* master, const std::vector<icalcomponent*>& changed)
    {
        const icaltimetype start = icalcomponent_get_dtstart(master);
        if (icaltime_is_null_time(start) || !icaltime_is_valid_time(start))
            return;
        const std::int64_t length = Length(master, start);

        // Starts the series must not produce itself: its EXDATEs, and the original starts of its
        // changed instances. A meeting moved from Tuesday to Wednesday loses the Tuesday here and
        // gets the Wednesday from addSingle below.
        std::set<std::int64_t> excluded;
        for (icalproperty* p = icalcomponent_get_first_property(master, ICAL_EXDATE_PROPERTY); p;
             p = icalcomponent_get_next_property(master, ICAL_EXDATE_PROPERTY))
            excluded.insert(InstanceKey(m_clock, WithZoneOf(icalproperty_get_exdate(p), start, p, calendar)));
        for (icalcomponent* instance : changed) {
            if (icalproperty* p = icalcomponent_get_first_property(instance, ICAL_RECURRENCEID_PROPERTY))
                excluded.insert(InstanceKey(m_clock, WithZoneOf(icalproperty_get_recurrenceid(p), start, p, calendar)));
        }

        // The start is added by itself and usually comes again as the rule's first instance; an
        // RDATE may repeat one as well. Each instant counts once.
        std::set<std::int64_t> seen;
        const std::string summary = Summary(master);
        // A series counts once on a day it starts on, however often it starts
        // there: the earliest start, the latest end.
        std::map<Date, std::size_t> startsOn;
        const auto add = [&](const icaltimetype& at) {
            const std::int64_t key = InstanceKey(m_clock, at);
            if (excluded.contains(key) || !seen.insert(key).second)
                return;
            std::optional<TEvent> event = instance(at, length, summary);
            if (!event)
                return;
            // events.size() is the index the event gets if it is pushed. An index is kept rather
            // than a pointer, because push_back may move the elements.
            const auto [found, isNew] = startsOn.emplace(event->first, events.size());
            if (isNew) {
                events.push_back(std::move(*event));
                return;
            }
            // Starts at 09:00 and 10:00 on one day become one event that starts at 09:00 and lasts
            // to the later of the two last days.
            TEvent& same = events[found->second];
            same.last = std::max(same.last, event->last);
            if (same.start && event->start &&
                std::tie(event->start->hour, event->start->minute, event->start->second) <
                    std::tie(same.start->hour, same.start->minute, same.start->second))
                same.start = event->start;
        };

        // Covers only the master's own instances; the changed ones are judged one by one in
        // addSingle.
        if (!LeftOut(master)) {
            add(start);
            for (icalproperty* p = icalcomponent_get_first_property(master, ICAL_RRULE_PROPERTY); p;
                 p = icalcomponent_get_next_property(master, ICAL_RRULE_PROPERTY))
                expandRule(icalproperty_get_rrule(p), start, length, add);
            for (icalproperty* p = icalcomponent_get_first_property(master, ICAL_RDATE_PROPERTY); p;
                 p = icalcomponent_get_next_property(master, ICAL_RDATE_PROPERTY)) {
                const icaldatetimeperiodtype rdate = icalproperty_get_rdate(p);
                // An RDATE holds a time or a period; a null time means a period, which gives its
                // start.
                const icaltimetype at = icaltime_is_null_time(rdate.time) ? rdate.period.start : rdate.time;
                if (!icaltime_is_null_time(at) && icaltime_is_valid_time(at))
                    add(WithZoneOf(at, start, p, calendar));
            }
        }
        for (icalcomponent* instance : changed)
            addSingle(instance);
    }

    // A changed instance whose series is not in the file, or one that replaces
    // an instance: it stands for itself.
    void addSingle(icalcomponent* event)
    {
        if (LeftOut(event))
            return;
        const icaltimetype start = icalcomponent_get_dtstart(event);
        if (icaltime_is_null_time(start) || !icaltime_is_valid_time(start))
            return;
        if (std::optional<TEvent> one = instance(start, Length(event, start), Summary(event)))
            events.push_back(std::move(*one));
    }

private:
    // The length in seconds on the event's own scale; for an all-day event in
    // whole days times 86400, at least one day.
    std::int64_t Length(icalcomponent* event, const icaltimetype& start) const
    {
        // libical works this out from DURATION when there is no DTEND. With neither, an all-day
        // event lasts one day and a timed one no time at all.
        const icaltimetype end = icalcomponent_get_dtend(event);
        if (icaltime_is_null_time(end) || !icaltime_is_valid_time(end))
            return start.is_date ? 86400 : 0;
        const std::int64_t length = m_clock.seconds(end) - m_clock.seconds(start);
        if (start.is_date)
            return std::max<std::int64_t>(86400, length);
        return std::max<std::int64_t>(0, length);
    }

    // Passes the rule's instances to add until the rule ends, the window is passed or the limit is
    // reached. rule and start are copies, because skipping ahead rewrites both.
    template <typename Add>
    void expandRule(icalrecurrencetype rule, icaltimetype start, std::int64_t length, const Add& add)
    {
        if (rule.freq == ICAL_NO_RECURRENCE)
            return;
        // Instances come at fixed steps for these frequencies (and, with a
        // count, only without BY parts, which would leave steps out): the
        // rule may start at the last step before the window, the count
        // lowered by the steps passed, so a rule repeating every second since
        // 1970 costs what a month of it does.
        std::int64_t step = 0;
        // A count of 0 means that the rule has none. If the test fails, step stays 0, which turns
        // off both this jump and the skipping within a day further down.
        if (rule.interval > 0 && (rule.count == 0 || WithoutByParts(rule))) {
            switch (rule.freq) {
            case ICAL_SECONDLY_RECURRENCE:
                step = 1;
                break;
            case ICAL_MINUTELY_RECURRENCE:
                step = 60;
                break;
            case ICAL_HOURLY_RECURRENCE:
                step = 3600;
                break;
            case ICAL_DAILY_RECURRENCE:
                step = 86400;
                break;
            case ICAL_WEEKLY_RECURRENCE:
                step = std::int64_t(7) * 86400;
                break;
            default:
                break;
            }
            step *= rule.interval;
            // An instance that begins before the window can still reach into it, so the target
            // lies its length, and one more day, ahead of the window.
            const std::int64_t target = m_windowStart - std::max<std::int64_t>(length, 0) - 86400;
            const std::int64_t from = m_clock.seconds(start);
            if (step > 0 && target > from) {
                // The division rounds down, which keeps the start on the rule's own grid and not
                // past the target: every two days over 500000 seconds gives 2 steps, a move of
                // 345600.
                std::int64_t steps = (target - from) / step;
                // At least one instance must remain, since a count lowered to 0 would read as no
                // count and never end: of 10 instances at most 9 are passed.
                if (rule.count > 0)
                    steps = std::min<std::int64_t>(steps, rule.count - 1);
                Advance(start, steps * step);
                if (rule.count > 0)
                    rule.count -= static_cast<int>(steps);
            }
        }
        IteratorPtr iterator(icalrecur_iterator_new(rule, start));
        if (!iterator)
            return;
        // lastDay and onLastDay tell how many starts in a row fell on one local day; sinceStart
        // counts the instances taken from the current iterator, for lowering the count when it is
        // replaced.
        std::optional<Date> lastDay;
        int onLastDay = 0;
        std::int64_t sinceStart = 0;
        for (int n = 0; n < MaxInstancesPerRule; ++n) {
            const icaltimetype next = icalrecur_iterator_next(iterator.get());
            if (icaltime_is_null_time(next))
                break;
            ++sinceStart;
            icaltimetype at = next;
            // The zone of the start is set again, so that the clock reads the instance on the same
            // scale as the start.
            at.zone = start.zone;
            const std::int64_t seconds = m_clock.seconds(at);
            // Instances come in time order, so nothing after this one can reach the window.
            if (seconds > m_windowEnd)
                break;
            add(at);
            if (step <= 0 || step >= 86400)
                continue;
            // A rule repeating within the day adds nothing more to a day it
            // has started on: the rest of that day is stepped over.
            const DateTime local = m_clock.local(at, seconds);
            onLastDay = lastDay == local.date ? onLastDay + 1 : 1;
            lastDay = local.date;
            const std::int64_t restOfDay = 86400 - (local.hour * 3600 + local.minute * 60 + local.second);
            // The steps left before local midnight, the 1 keeping midnight itself out: hourly at
            // 09:00 leaves 54000 seconds, and 53999 / 3600 is 14, up to 23:00.
            const std::int64_t skipped = (restOfDay - 1) / step;
            // The jump lands on the day's last step, not beyond it, so add still sees the instance
            // with the latest end. Skipping a single step would save nothing.
            if (onLastDay >= 2 && skipped > 1) {
                if (rule.count > 0) {
                    // Instances that lie before the new start; the current one is among them, the
                    // landing one is not. As the second of 24 with 14 skipped, passed is 15 and 9
                    // remain.
                    const std::int64_t passed = sinceStart - 1 + skipped;
                    // The count runs out before the landing step, so the rule has no instance on a
                    // later day.
                    if (passed >= rule.count)
                        break;
                    rule.count -= static_cast<int>(passed);
                }
                Advance(at, skipped * step);
                // An iterator cannot be moved along with its rule, so a new one begins at the
                // landing step, with its count starting afresh; reset frees the old one.
                iterator.reset(icalrecur_iterator_new(rule, at));
                if (!iterator)
                    return;
                sinceStart = 0;
            }
        }
    }

    // Moves the calendar fields, not the instant, so a daily 09:00 stays 09:00 across a clock
    // change. Whole days go in separately to keep the int arguments small: 90000 seconds are 1 day
    // and 3600 seconds.
    static void Advance(icaltimetype& t, std::int64_t seconds)
    {
        if (seconds % 86400 == 0)
            icaltime_adjust(&t, static_cast<int>(seconds / 86400), 0, 0, 0);
        else
            icaltime_adjust(&t, static_cast<int>(seconds / 86400), 0, 0, static_cast<int>(seconds % 86400));
    }

    // Builds the event for one start, or nothing when it touches no day of the range.
    std::optional<TEvent> instance(const icaltimetype& start, std::int64_t length, const std::string& summary) const
    {
        TEvent event;
        event.summary = summary;
        if (start.is_date) {
            event.first = DateOf(start);
            icaltimetype end = start;
            // The end of an all-day event is exclusive: 10 to 13 March is 3 days, so 2 are added
            // and the last is the 12th. The cap keeps the day count within int before the cast.
            icaltime_adjust(&end, static_cast<int>(std::min<std::int64_t>(length / 86400, 1 << 20)) - 1, 0, 0, 0);
            event.last = DateOf(end);
        } else {
            const std::int64_t from = m_clock.seconds(start);
            // Tested before the conversion to local time, which instances far from the range are
            // thus spared.
            if (from > m_windowEnd || from + length < m_windowStart)
                return std::nullopt;
            const DateTime begins = m_clock.local(start, from);
            // One second less, so that an event from 22:00 to midnight does not touch the next
            // day. An event without length ends where it starts.
            const DateTime ends = m_clock.local(start, length > 0 ? from + length - 1 : from);
            event.first = begins.date;
            event.last = ends.date;
            event.start = begins;
        }
        if (event.last < m_first || m_last < event.first || event.last < event.first)
            return std::nullopt;
        return event;
    }

    Date m_first;
    Date m_last;
    EventClock m_clock;
    std::int64_t m_windowStart = 0;
    std::int64_t m_windowEnd = 0;
};

// One calendar in the text is the root itself; several are put by libical under an XROOT
// component. Any other root gives an empty list, which ReadICalendar reports as NotICalendar.
std::vector<icalcomponent*> Calendars(icalcomponent* root)
{
    if (icalcomponent_isa(root) == ICAL_VCALENDAR_COMPONENT)
        return {root};
    std::vector<icalcomponent*> calendars;
    if (icalcomponent_isa(root) == ICAL_XROOT_COMPONENT) {
        for (icalcomponent* c = icalcomponent_get_first_component(root, ICAL_VCALENDAR_COMPONENT); c;
             c = icalcomponent_get_next_component(root, ICAL_VCALENDAR_COMPONENT))
            calendars.push_back(c);
    }
    return calendars;
}

} // namespace

// Reads the events between first and last, both inclusive. The checks on the raw text come before
// the parser runs, and each failure returns with problem set and no events.
TCalendarRead ReadICalendar(std::string_view text, const Date& first, const Date& last, const ToLocalTime& toLocal)
{
    TCalendarRead read;
    if (text.size() > MaxCalendarBytes) {
        read.problem = CalendarProblem::TooLarge;
        return read;
    }
    // The parser reads up to a NUL; text after one is no calendar.
    const std::string copy(text.substr(0, text.find('\0')));
    if (!StartsWithCalendarBegin(copy)) {
        read.problem = CalendarProblem::NotICalendar;
        return read;
    }
    if (!EndsWithCalendarEnd(copy)) {
        read.problem = CalendarProblem::CutOff;
        return read;
    }
    ComponentPtr root(icalparser_parse_string(copy.c_str()));
    const std::vector<icalcomponent*> calendars = root ? Calendars(root.get()) : std::vector<icalcomponent*>{};
    if (calendars.empty()) {
        read.problem = CalendarProblem::NotICalendar;
        return read;
    }
    // Counts events as written, over all calendars together and also those outside the range, so
    // the limit holds before any rule is expanded.
    for (icalcomponent* calendar : calendars)
        read.eventCount += static_cast<std::size_t>(icalcomponent_count_components(calendar, ICAL_VEVENT_COMPONENT));
    if (read.eventCount > MaxCalendarEvents) {
        read.problem = CalendarProblem::TooManyEvents;
        return read;
    }

    Expander expander(first, last, toLocal);
    for (icalcomponent* calendar : calendars) {
        // Made anew for each calendar, so that equal UIDs in two calendars are not taken for one
        // series.
        std::map<std::string, icalcomponent*> masters;
        std::map<std::string, std::vector<icalcomponent*>> changed;
        std::vector<icalcomponent*> alone;
        for (icalcomponent* event = icalcomponent_get_first_component(calendar, ICAL_VEVENT_COMPONENT); event;
             event = icalcomponent_get_next_component(calendar, ICAL_VEVENT_COMPONENT)) {
            const char* uid = icalcomponent_get_uid(event);
            const bool isChange = icalcomponent_get_first_property(event, ICAL_RECURRENCEID_PROPERTY) != nullptr;
            // Without a UID nothing ties a change to its series, so the event stands alone.
            if (!uid || !*uid) {
                alone.push_back(event);
                continue;
            }
            // Changes are gathered first and matched later, because one may come before its master
            // in the text. A second master with the same UID is kept as a series of its own.
            if (isChange)
                changed[uid].push_back(event);
            else if (!masters.emplace(uid, event).second)
                alone.push_back(event);
        }
        for (const auto& [uid, master] : masters) {
            const auto found = changed.find(uid);
            expander.addSeries(calendar, master,
                               found == changed.end() ? std::vector<icalcomponent*>{} : found->second);
            // What is left in changed after this loop has no master in this calendar and is added
            // to alone.
            if (found != changed.end())
                changed.erase(found);
        }
        for (const auto& [uid, instances] : changed)
            alone.insert(alone.end(), instances.begin(), instances.end());
        // alone holds two sorts: changed instances, which stand for a single date, and full
        // events, which may have rules of their own to expand.
        for (icalcomponent* event : alone) {
            if (icalcomponent_get_first_property(event, ICAL_RECURRENCEID_PROPERTY))
                expander.addSingle(event);
            else
                expander.addSeries(calendar, event, {});
        }
    }
    read.events = std::move(expander.events);
    return read;
}

} // namespace morvent
