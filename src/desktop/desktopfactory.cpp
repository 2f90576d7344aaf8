// SPDX-License-Identifier: GPL-3.0-or-later
// GLib's headers come before Qt's: Qt's "signals" macro would break them.
#include <gio/gio.h>

#include "desktop/desktop.h"
#include "desktop/desktopchoice.h"
#include "desktop/layershell/waylandoutputs.h"
#include "desktop/layershell/wfshelldesktop.h"

#include <cstdlib>
#include <filesystem>

namespace morvent {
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
    SessionFacts session;
    session.environment = [](const char* variable) -> const char* { return std::getenv(variable); };
    session.busNameOwned = SessionBusNameOwned;
    // Asked once, and only when a backend needs to know.
    std::optional<std::optional<WaylandCompositor>> compositor;
    session.waylandGlobal = [&compositor](const char* global) -> std::optional<bool> {
        if (!compositor)
            compositor = AskWaylandCompositor();
        if (!*compositor)
            return std::nullopt;
        return (*compositor)->offers(global);
    };
    session.wfBackgroundWatching = [] { return WfShellDesktop::SessionFiles().has_value(); };
    const DesktopChoice choice = ChooseDesktop(session);
    return choice.backend->make(choice, session);
}

} // namespace morvent
