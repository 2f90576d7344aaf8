// SPDX-License-Identifier: GPL-3.0-or-later
// The module that reads Evolution Data Server's calendars with libecal, loaded
// by the program at run time through the interface of edsmoduleabi.h.
#include "wallpaper/edsmoduleabi.h"

#include <libecal/libecal.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

struct ObjectUnref {
    void operator()(gpointer object) const { g_object_unref(object); }
};
template <typename T>
using ObjectPtr = std::unique_ptr<T, ObjectUnref>;

struct StringFree {
    void operator()(gchar* text) const { g_free(text); }
};
using StringPtr = std::unique_ptr<gchar, StringFree>;

// Each list handed over, with the references it holds.
struct ListFree {
    void operator()(GSList* list) const { g_slist_free_full(list, g_object_unref); }
};
using ObjectList = std::unique_ptr<GSList, ListFree>;

// Cancels what still waits on the bus once the time is up, so that a service
// that never answers costs the timeout and no more.
class Deadline {
public:
    explicit Deadline(std::chrono::milliseconds timeout)
        : m_cancellable(g_cancellable_new()), m_end(std::chrono::steady_clock::now() + timeout), m_thread([this] {
              std::unique_lock lock(m_mutex);
              if (!m_done.wait_until(lock, m_end, [this] { return m_finished; }))
                  g_cancellable_cancel(m_cancellable.get());
          })
    {
    }
    ~Deadline()
    {
        {
            const std::lock_guard lock(m_mutex);
            m_finished = true;
        }
        m_done.notify_one();
        m_thread.join();
    }
    Deadline(const Deadline&) = delete;
    Deadline& operator=(const Deadline&) = delete;

    GCancellable* cancellable() const { return m_cancellable.get(); }

private:
    ObjectPtr<GCancellable> m_cancellable;
    std::chrono::steady_clock::time_point m_end;
    std::mutex m_mutex;
    std::condition_variable m_done;
    bool m_finished = false;
    std::thread m_thread;
};

// GLib would start a bus of its own (dbus-launch) where none is known; a
// program drawing a wallpaper should not leave one behind.
bool SessionBusKnown()
{
    if (const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS"); address && *address)
        return true;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    std::error_code ignored;
    return runtime && *runtime && std::filesystem::exists(std::filesystem::path(runtime) / "bus", ignored);
}

// Midnight UTC of the day `days` after the date, as iCalendar writes it.
std::string UtcMidnight(const MorventEdsDate& date, int days)
{
    std::tm parts{};
    parts.tm_year = date.year - 1900;
    parts.tm_mon = date.month - 1;
    parts.tm_mday = date.day + days;
    const std::time_t moment = timegm(&parts);
    std::tm normal{};
    gmtime_r(&moment, &normal);
    char text[32] = {};
    std::strftime(text, sizeof text, "%Y%m%dT000000Z", &normal);
    return text;
}

bool IsOfSeries(ICalComponent* event)
{
    for (const ICalPropertyKind kind : {I_CAL_RRULE_PROPERTY, I_CAL_RDATE_PROPERTY, I_CAL_RECURRENCEID_PROPERTY}) {
        if (ObjectPtr<ICalProperty> property{i_cal_component_get_first_property(event, kind)})
            return true;
    }
    return false;
}

void AddTzid(ICalParameter* parameter, gpointer names)
{
    if (const gchar* name = i_cal_parameter_get_tzid(parameter))
        static_cast<std::set<std::string>*>(names)->insert(name);
}

// The registry of sources on the session bus, its bus kept from ending the program.
ObjectPtr<ESourceRegistry> Registry(const Deadline& deadline)
{
    if (!SessionBusKnown())
        return nullptr;
    GError* error = nullptr;
    const ObjectPtr<GDBusConnection> bus{g_bus_get_sync(G_BUS_TYPE_SESSION, deadline.cancellable(), &error)};
    if (!bus) {
        g_clear_error(&error);
        return nullptr;
    }
    // A bus that goes away ends this reading, never the program.
    g_dbus_connection_set_exit_on_close(bus.get(), FALSE);
    ObjectPtr<ESourceRegistry> registry{e_source_registry_new_sync(deadline.cancellable(), &error)};
    g_clear_error(&error);
    return registry;
}

int ListCalendars(std::chrono::milliseconds timeout, MorventEdsCalendarFound found, void* context)
{
    const Deadline deadline(timeout);
    const ObjectPtr<ESourceRegistry> registry = Registry(deadline);
    if (!registry)
        return MORVENT_EDS_NOT_RUNNING;
    struct Entry {
        std::string uid;
        std::string displayName;
    };
    std::vector<Entry> calendars;
    GList* sources = e_source_registry_list_enabled(registry.get(), E_SOURCE_EXTENSION_CALENDAR);
    for (GList* item = sources; item; item = item->next) {
        auto* source = static_cast<ESource*>(item->data);
        const gchar* name = e_source_get_display_name(source);
        calendars.push_back({e_source_get_uid(source), name ? name : ""});
    }
    g_list_free_full(sources, g_object_unref);
    std::stable_sort(calendars.begin(), calendars.end(),
                     [](const Entry& a, const Entry& b) { return a.displayName < b.displayName; });
    for (const Entry& calendar : calendars)
        found(context, calendar.uid.c_str(), calendar.displayName.c_str());
    return MORVENT_EDS_OK;
}

int ReadCalendar(const char* uid, const MorventEdsDate& first, const MorventEdsDate& last,
                 std::chrono::milliseconds timeout, MorventEdsCalendarText give, void* context)
{
    const Deadline deadline(timeout);
    const ObjectPtr<ESourceRegistry> registry = Registry(deadline);
    if (!registry)
        return MORVENT_EDS_NOT_RUNNING;
    GError* error = nullptr;
    const ObjectPtr<ESource> source{e_source_registry_ref_source(registry.get(), uid)};
    if (!source || !e_source_has_extension(source.get(), E_SOURCE_EXTENSION_CALENDAR))
        return MORVENT_EDS_NOT_FOUND;
    if (const gchar* name = e_source_get_display_name(source.get()))
        give(context, name, nullptr);

    // Made and opened as e_cal_client_connect_sync does, without its wait for
    // the backend to come on line: that wait is answered through a main loop
    // that nothing runs while a drawing waits, and an account's calendar has
    // its events at hand before its server answers.
    const ObjectPtr<GObject> client{
        static_cast<GObject*>(g_initable_new(E_TYPE_CAL_CLIENT, deadline.cancellable(), &error, "source", source.get(),
                                             "source-type", E_CAL_CLIENT_SOURCE_TYPE_EVENTS, nullptr))};
    if (!client || !e_client_open_sync(E_CLIENT(client.get()), FALSE, deadline.cancellable(), &error)) {
        g_clear_error(&error);
        return MORVENT_EDS_UNREADABLE;
    }
    ECalClient* calendar = E_CAL_CLIENT(client.get());

    // Two days either side cover every zone's offset from UTC.
    const std::string query = "(occur-in-time-range? (make-time \"" + UtcMidnight(first, -2) + "\") (make-time \"" +
                              UtcMidnight(last, 3) + "\"))";
    GSList* found = nullptr;
    if (!e_cal_client_get_object_list_sync(calendar, query.c_str(), &found, deadline.cancellable(), &error)) {
        g_clear_error(&error);
        return MORVENT_EDS_UNREADABLE;
    }
    const ObjectList events{found};

    // Every event of a series that shows in the range: a changed instance moved
    // out of the range still takes its place in the series.
    std::map<std::string, std::vector<std::string>> byUid;
    std::set<std::string> series;
    std::vector<std::string> alone;
    std::set<std::string> zones;
    const auto keep = [&](ICalComponent* event) {
        i_cal_component_foreach_tzid(event, AddTzid, &zones);
        const StringPtr text{i_cal_component_as_ical_string(event)};
        const gchar* eventUid = i_cal_component_get_uid(event);
        if (eventUid && *eventUid)
            byUid[eventUid].emplace_back(text.get());
        else
            alone.emplace_back(text.get());
    };
    for (GSList* item = events.get(); item; item = item->next) {
        auto* event = static_cast<ICalComponent*>(item->data);
        const gchar* eventUid = i_cal_component_get_uid(event);
        if (eventUid && *eventUid && IsOfSeries(event))
            series.insert(eventUid);
        else
            keep(event);
    }
    for (const std::string& seriesUid : series) {
        GSList* all = nullptr;
        if (!e_cal_client_get_objects_for_uid_sync(calendar, seriesUid.c_str(), &all, deadline.cancellable(), &error)) {
            g_clear_error(&error);
            return MORVENT_EDS_UNREADABLE;
        }
        const ObjectList components{all};
        for (GSList* item = components.get(); item; item = item->next)
            keep(e_cal_component_get_icalcomponent(static_cast<ECalComponent*>(item->data)));
    }

    std::string text = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Morvent//Evolution Data Server//EN\r\n";
    for (const std::string& name : zones) {
        ICalTimezone* zone = nullptr;
        // A zone the calendar does not hold is left to the system's zone data.
        if (!e_cal_client_get_timezone_sync(calendar, name.c_str(), &zone, deadline.cancellable(), &error)) {
            g_clear_error(&error);
            continue;
        }
        if (const ObjectPtr<ICalComponent> component{i_cal_timezone_get_component(zone)}) {
            const StringPtr zoneText{i_cal_component_as_ical_string(component.get())};
            text += zoneText.get();
        }
    }
    for (const auto& [eventUid, texts] : byUid)
        for (const std::string& one : texts)
            text += one;
    for (const std::string& one : alone)
        text += one;
    text += "END:VCALENDAR\r\n";
    give(context, nullptr, text.c_str());
    return MORVENT_EDS_OK;
}

// Libecal's blocking calls turn the thread's default main context while they
// wait; the program's own event loop (Qt's, on GLib's global context) must not
// run inside them, or a click could be handled halfway through a drawing. So
// they run with a main context of their own, which nothing else holds.
class PrivateMainContext {
public:
    PrivateMainContext() : m_context(g_main_context_new()) { g_main_context_push_thread_default(m_context); }
    ~PrivateMainContext()
    {
        g_main_context_pop_thread_default(m_context);
        // What the objects, now gone, left queued on it.
        while (g_main_context_iteration(m_context, FALSE)) {
        }
        g_main_context_unref(m_context);
    }
    PrivateMainContext(const PrivateMainContext&) = delete;
    PrivateMainContext& operator=(const PrivateMainContext&) = delete;

private:
    GMainContext* m_context;
};

// No C++ exception may cross into the program that loaded the module: one that
// comes (out of memory) makes the calendar unreadable.
int ListCalendarsC(long timeoutMs, MorventEdsCalendarFound found, void* context)
{
    if (!found)
        return MORVENT_EDS_NOT_RUNNING;
    try {
        const PrivateMainContext own;
        return ListCalendars(std::chrono::milliseconds(timeoutMs), found, context);
    } catch (...) {
        return MORVENT_EDS_NOT_RUNNING;
    }
}

int ReadCalendarC(const char* uid, MorventEdsDate first, MorventEdsDate last, long timeoutMs,
                  MorventEdsCalendarText give, void* context)
{
    if (!uid || !give)
        return MORVENT_EDS_NOT_FOUND;
    try {
        const PrivateMainContext own;
        return ReadCalendar(uid, first, last, std::chrono::milliseconds(timeoutMs), give, context);
    } catch (...) {
        return MORVENT_EDS_UNREADABLE;
    }
}

constexpr MorventEdsModule kModule{MORVENT_EDS_ABI_VERSION, ListCalendarsC, ReadCalendarC};

} // namespace

extern "C" __attribute__((visibility("default"))) const MorventEdsModule* morvent_eds_module_1(void)
{
    return &kModule;
}
