// GLib's headers come before Qt's: Qt's "signals" macro would break them.
#include <gio/gio.h>

#include "desktop/desktop.h"
#include "desktop/desktopchoice.h"
#include "desktop/emulated/emulateddesktop.h"
#include "desktop/gnome/gsettingsdesktop.h"
#include "desktop/gnome/screensize.h"
#include "desktop/kde/kdedesktop.h"
#include "desktop/lxqt/lxqtdesktop.h"
#include "desktop/sway/swaydesktop.h"
#include "desktop/x11/x11desktop.h"
#include "desktop/xfce/xfcedesktop.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>

namespace morvent {

std::string FolderKey(const std::string& folder)
{
    std::uint64_t hash = 14695981039346656037ULL;
    for (const char c : folder) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ULL;
    }
    static constexpr char kHex[] = "0123456789abcdef";
    std::string key;
    for (int shift = 60; shift >= 0; shift -= 4)
        key += kHex[(hash >> shift) & 15];
    return key;
}

const Monitor* ChosenMonitor(const std::vector<Monitor>& monitors, std::string_view name)
{
    const Monitor* primary = nullptr;
    for (const Monitor& monitor : monitors) {
        if (!name.empty() && monitor.name == name)
            return &monitor;
        if (monitor.primary && !primary)
            primary = &monitor;
    }
    if (primary)
        return primary;
    return monitors.empty() ? nullptr : &monitors.front();
}

namespace {

bool IsSet(const char* value)
{
    return value && *value;
}

// Asks the session bus; never starts one (GLib would launch a bus for an X
// display that has none).
bool SessionBusNameOwned(const char* busName)
{
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    const bool busThere = IsSet(std::getenv("DBUS_SESSION_BUS_ADDRESS")) ||
                          (IsSet(runtime) && std::filesystem::exists(std::filesystem::path(runtime) / "bus"));
    if (!busThere)
        return false;
    GDBusConnection* bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr);
    if (!bus)
        return false;
    GVariant* reply = g_dbus_connection_call_sync(
        bus, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "NameHasOwner",
        g_variant_new("(s)", busName), G_VARIANT_TYPE("(b)"), G_DBUS_CALL_FLAGS_NONE, 2000, nullptr, nullptr);
    gboolean owned = FALSE;
    if (reply) {
        g_variant_get(reply, "(b)", &owned);
        g_variant_unref(reply);
    }
    g_object_unref(bus);
    return owned;
}

} // namespace

std::unique_ptr<Desktop> CreateDesktop()
{
    const char* display = std::getenv("DISPLAY");
    SessionFacts session;
    session.morventDesktop = std::getenv("MORVENT_DESKTOP");
    session.currentDesktop = std::getenv("XDG_CURRENT_DESKTOP");
    session.display = display;
    session.waylandDisplay = std::getenv("WAYLAND_DISPLAY");
    session.sessionType = std::getenv("XDG_SESSION_TYPE");
    session.swaySocket = std::getenv("SWAYSOCK");
    session.busNameOwned = SessionBusNameOwned;
    const DesktopChoice choice = ChooseDesktop(session);
    switch (choice.kind) {
    case DesktopKind::X11:
        return std::make_unique<X11Desktop>(display ? display : "", EmulatedDesktop::DefaultFolder());
    case DesktopKind::GSettings:
        return std::make_unique<GSettingsDesktop>(*choice.keys, GSettingsDesktop::DefaultCopiesFolder(),
                                                  GSettingsDesktop::DefaultRecordFile(*choice.keys), DeviceScreenRect,
                                                  DeviceMonitors);
    case DesktopKind::Kde:
        return std::make_unique<KdeDesktop>(KdeDesktop::DefaultCopiesFolder(), KdeDesktop::DefaultRecordFile("kde"));
    case DesktopKind::Xfce:
        return std::make_unique<XfceDesktop>(display ? display : "", KeptWallpaperDesktop::DefaultCopiesFolder(),
                                             KeptWallpaperDesktop::DefaultRecordFile("xfce"));
    case DesktopKind::Lxqt:
        return std::make_unique<LxqtDesktop>(display ? display : "", KeptWallpaperDesktop::DefaultCopiesFolder(),
                                             KeptWallpaperDesktop::DefaultRecordFile("lxqt"),
                                             LxqtDesktop::DefaultFolder());
    case DesktopKind::Sway:
        return SwayDesktop::ForSession();
    case DesktopKind::Emulated:
        break;
    }
    return std::make_unique<EmulatedDesktop>(EmulatedDesktop::DefaultFolder());
}

} // namespace morvent
