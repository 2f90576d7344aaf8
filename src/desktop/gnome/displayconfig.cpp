// SPDX-License-Identifier: GPL-3.0-or-later
// GLib's headers come before Qt's: Qt's "signals" macro would break them.
#include <gio/gio.h>

#include "desktop/glibptr.h"
#include "desktop/gnome/displayconfig.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>
#include <sys/stat.h>
#include <utility>

namespace morvent {

namespace {

// Reads the monitor layout and GNOME Shell's version over the session bus and turns the layout
// into rectangles in device pixels. ReadMutterLayout fetches the reply and hands it to
// ParseDisplayState, which indexes the current modes by monitor identity and then joins each
// logical monitor to one of them. MonitorsInDevicePixels takes such a layout, scales its positions
// and shifts the whole to 0,0. Both bus readers go through CallOnSessionBus, which blocks while it
// opens a connection, makes one call and closes it again. Parsing and geometry need no bus and
// keep no state between calls.
constexpr char kStateType[] = "(ua((ssss)a(siiddada{sv})a{sv})a(iiduba(ssss)a{sv})a{sv})";
// Limits the wait for the reply only; opening the connection is not covered by it.
constexpr int kCallTimeoutMs = 3000;
// Mutter's layout-mode value for positions in device pixels.
constexpr guint32 kPhysicalLayout = 2;

using MonitorKey = std::string; // connector, vendor, product and serial joined

// The size stays 0 until a current mode is found, and CurrentModes drops such entries, so a size
// taken from its map is positive.
struct Physical {
    std::string displayName;
    int width = 0;
    int height = 0;
};

using Variant = GlibVariant;

// Ends each of the four parts with a newline, so that neighbouring parts cannot run together:
// "ab", "c" and "a", "bc" give different keys. ParseDisplayState relies on the connector coming
// first.
MonitorKey KeyOf(GVariant* identity)
{
    // The "&s" format lends pointers into the variant instead of copying, so they must not be
    // freed and hold only while identity lives.
    const char* parts[4] = {};
    g_variant_get(identity, "(&s&s&s&s)", &parts[0], &parts[1], &parts[2], &parts[3]);
    MonitorKey key;
    for (const char* part : parts)
        key.append(part).push_back('\n');
    return key;
}

bool BoolProperty(GVariant* dict, const char* name)
{
    // A missing key, or one that holds no boolean, makes the lookup fail and so counts as false.
    gboolean value = FALSE;
    return g_variant_lookup(dict, name, "b", &value) && value;
}

// The monitors with their current modes, by the key a logical monitor names them with.
std::map<MonitorKey, Physical> CurrentModes(GVariant* monitors)
{
    std::map<MonitorKey, Physical> result;
    const gsize count = g_variant_n_children(monitors);
    for (gsize i = 0; i < count; ++i) {
        Variant monitor(g_variant_get_child_value(monitors, i));
        Variant identity(g_variant_get_child_value(monitor.get(), 0));
        Variant modes(g_variant_get_child_value(monitor.get(), 1));
        Variant properties(g_variant_get_child_value(monitor.get(), 2));
        Physical physical;
        const char* name = nullptr;
        if (g_variant_lookup(properties.get(), "display-name", "&s", &name))
            physical.displayName = name;
        const gsize modeCount = g_variant_n_children(modes.get());
        for (gsize m = 0; m < modeCount; ++m) {
            Variant mode(g_variant_get_child_value(modes.get(), m));
            // A mode has the type (siiddada{sv}): children 1 and 2 are the width and height, and
            // child 6 is the dictionary of its properties.
            Variant modeProperties(g_variant_get_child_value(mode.get(), 6));
            if (!BoolProperty(modeProperties.get(), "is-current"))
                continue;
            gint32 width = 0;
            gint32 height = 0;
            g_variant_get_child(mode.get(), 1, "i", &width);
            g_variant_get_child(mode.get(), 2, "i", &height);
            physical.width = width;
            physical.height = height;
        }
        // A monitor without a current mode is left out, so that ParseDisplayState does not find it
        // and tries the next member of the logical monitor.
        if (physical.width > 0 && physical.height > 0)
            result.emplace(KeyOf(identity.get()), std::move(physical));
    }
    return result;
}

} // namespace

std::optional<MutterMonitor> MutterLayout::primary() const
{
    for (const MutterMonitor& monitor : monitors) {
        if (monitor.primary)
            return monitor;
    }
    // front() on an empty vector is undefined, so this check has to come first.
    if (monitors.empty())
        return std::nullopt;
    return monitors.front();
}

std::optional<MutterLayout> ParseDisplayState(GVariant* state)
{
    // The child numbers and formats used from here on fit this exact type only, which is why a
    // different reply is turned away before anything is unpacked.
    if (!state || !g_variant_is_of_type(state, G_VARIANT_TYPE(kStateType)))
        return std::nullopt;
    Variant monitors(g_variant_get_child_value(state, 1));
    Variant logicals(g_variant_get_child_value(state, 2));
    Variant properties(g_variant_get_child_value(state, 3));
    const auto modes = CurrentModes(monitors.get());

    MutterLayout layout;
    guint32 mode = 0;
    // Without the property the layout keeps its default, logical; a value other than 2 also counts
    // as logical.
    if (g_variant_lookup(properties.get(), "layout-mode", "u", &mode))
        layout.logicalLayout = mode != kPhysicalLayout;

    const gsize count = g_variant_n_children(logicals.get());
    for (gsize i = 0; i < count; ++i) {
        Variant logical(g_variant_get_child_value(logicals.get(), i));
        gint32 x = 0;
        gint32 y = 0;
        gdouble scale = 1.0;
        guint32 transform = 0;
        gboolean primary = FALSE;
        // The children follow (iiduba(ssss)a{sv}): position, scale, transform, primary flag, then
        // the identities of the monitors that show this area.
        g_variant_get_child(logical.get(), 0, "i", &x);
        g_variant_get_child(logical.get(), 1, "i", &y);
        g_variant_get_child(logical.get(), 2, "d", &scale);
        g_variant_get_child(logical.get(), 3, "u", &transform);
        g_variant_get_child(logical.get(), 4, "b", &primary);
        // Mirrored monitors share one logical monitor and one picture: the first
        // with a current mode stands for them.
        Variant members(g_variant_get_child_value(logical.get(), 5));
        const gsize memberCount = g_variant_n_children(members.get());
        for (gsize m = 0; m < memberCount; ++m) {
            Variant identity(g_variant_get_child_value(members.get(), m));
            const MonitorKey key = KeyOf(identity.get());
            const auto found = modes.find(key);
            if (found == modes.end())
                continue;
            // Odd transforms turn the monitor by 90 or 270 degrees.
            const bool turned = transform % 2 == 1;
            MutterMonitor monitor;
            // The key begins with the connector and a newline, so "eDP-1\n..." gives "eDP-1".
            monitor.connector = key.substr(0, key.find('\n'));
            monitor.displayName = found->second.displayName;
            monitor.x = x;
            monitor.y = y;
            // A 1920x1080 mode with transform 1 becomes 1080x1920; with transform 2, half a turn,
            // it stays 1920x1080.
            monitor.width = turned ? found->second.height : found->second.width;
            monitor.height = turned ? found->second.width : found->second.height;
            monitor.scale = scale;
            monitor.primary = primary;
            layout.monitors.push_back(std::move(monitor));
            break;
        }
    }
    if (layout.monitors.empty())
        return std::nullopt;
    return layout;
}

// Worked example in the logical mode: a 3840x2160 monitor of scale 2 at 0,0 and a 1920x1080 one of
// scale 1 at 1920,0 give the factor 2. The first covers 0,0 to 3840,2160, the second 3840,0 to
// 7680,2160, which is twice its own mode in each direction.
std::vector<Monitor> MonitorsInDevicePixels(const MutterLayout& layout)
{
    // Starting at 1 keeps scales below 1 from shrinking the layout. A scale of zero or less counts
    // as 1, here and in the division below.
    double factor = 1.0;
    if (layout.logicalLayout) {
        for (const MutterMonitor& m : layout.monitors)
            factor = std::max(factor, m.scale > 0 ? m.scale : 1.0);
    }
    const auto device = [&](double value) { return static_cast<int>(std::lround(value * factor)); };
    std::vector<Monitor> result;
    for (const MutterMonitor& m : layout.monitors) {
        Rect rect{m.x, m.y, m.x + m.width, m.y + m.height};
        if (layout.logicalLayout) {
            // A logical monitor is its mode divided by its scale.
            const double scale = m.scale > 0 ? m.scale : 1.0;
            // The edges are rounded, not the sizes: where one monitor ends at the same logical
            // value at which the next begins, both get the same integer, without a gap or an
            // overlap.
            rect = {device(m.x), device(m.y), device(m.x + m.width / scale), device(m.y + m.height / scale)};
        }
        result.push_back({m.connector, rect, m.primary});
    }
    // The box is taken before the loop moves any rectangle. With monitors starting at -1920 and 0,
    // the shift puts them at 0 and 1920.
    const Rect bounds = BoundingRect(result);
    for (Monitor& m : result)
        m.rect = {m.rect.left - bounds.left, m.rect.top - bounds.top, m.rect.right - bounds.left,
                  m.rect.bottom - bounds.top};
    return result;
}

Rect BoundingRect(const std::vector<Monitor>& monitors)
{
    if (monitors.empty())
        return {};
    // Starts from a real monitor, not from an empty rectangle, which would pull 0,0 into the box
    // even when no monitor reaches it.
    Rect bounds = monitors.front().rect;
    for (const Monitor& m : monitors) {
        bounds.left = std::min(bounds.left, m.rect.left);
        bounds.top = std::min(bounds.top, m.rect.top);
        bounds.right = std::max(bounds.right, m.rect.right);
        bounds.bottom = std::max(bounds.bottom, m.rect.bottom);
    }
    return bounds;
}

namespace {

// The session bus's address without starting one: GLib would launch a bus
// through X11 when none is set, and a drawing must never leave a daemon behind.
std::optional<std::string> SessionBusAddress()
{
    // A variable that is set but empty counts as not set, and the search goes on with the runtime
    // folder.
    if (const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS"); address && *address)
        return std::string(address);
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime) {
        const std::string socket = std::string(runtime) + "/bus";
        struct stat status {};
        // Only an existing socket is accepted. With the runtime folder /run/user/1000 the address
        // becomes unix:path=/run/user/1000/bus.
        if (::stat(socket.c_str(), &status) == 0 && S_ISSOCK(status.st_mode))
            return "unix:path=" + socket;
    }
    return std::nullopt;
}

// One call on the session bus over a connection of its own, without starting
// anything; the reply, or null when there is no bus or no answer.
GVariant* CallOnSessionBus(const char* name, const char* path, const char* interface, const char* method,
                           GVariant* parameters, const GVariantType* replyType)
{
    const auto address = SessionBusAddress();
    // A bus routes calls only for clients that have introduced themselves; the message bus flag
    // makes GLib do that while it connects.
    GDBusConnection* bus = address ? g_dbus_connection_new_for_address_sync(
                                         address->c_str(),
                                         GDBusConnectionFlags(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                                              G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
                                         nullptr, nullptr, nullptr)
                                   : nullptr;
    if (!bus) {
        // The call would have taken the parameters' floating reference.
        if (parameters)
            g_variant_unref(g_variant_ref_sink(parameters));
        return nullptr;
    }
    // The call takes over floating parameters. A reply of another type than replyType counts as an
    // error and gives null, so callers can unpack the outer type without checking it.
    GVariant* reply = g_dbus_connection_call_sync(bus, name, path, interface, method, parameters, replyType,
                                                  G_DBUS_CALL_FLAGS_NO_AUTO_START, kCallTimeoutMs, nullptr, nullptr);
    // The reply has a reference of its own and outlives the connection; the caller has to release
    // it.
    g_dbus_connection_close_sync(bus, nullptr, nullptr);
    g_object_unref(bus);
    return reply;
}

} // namespace

std::optional<MutterLayout> ReadMutterLayout()
{
    GVariant* reply = CallOnSessionBus("org.gnome.Mutter.DisplayConfig", "/org/gnome/Mutter/DisplayConfig",
                                       "org.gnome.Mutter.DisplayConfig", "GetCurrentState", nullptr,
                                       G_VARIANT_TYPE(kStateType));
    if (!reply)
        return std::nullopt;
    const Variant owned(reply);
    // The parsed layout copies its texts into strings, so it stays valid after the reply is
    // released on return.
    return ParseDisplayState(reply);
}

std::optional<int> ShellMajorVersion(const std::string& version)
{
    int major = 0;
    const char* const end = version.data() + version.size();
    // from_chars skips no blanks and stops at the first character that is no digit: "48.7" gives
    // 48, " 48" gives an error. A number too large for int is an error too.
    const auto [next, error] = std::from_chars(version.data(), end, major);
    if (error != std::errc() || next == version.data())
        return std::nullopt;
    return major;
}

std::optional<int> ReadShellMajorVersion()
{
    GVariant* reply = CallOnSessionBus("org.gnome.Shell", "/org/gnome/Shell", "org.freedesktop.DBus.Properties", "Get",
                                       g_variant_new("(ss)", "org.gnome.Shell", "ShellVersion"), G_VARIANT_TYPE("(v)"));
    if (!reply)
        return std::nullopt;
    const Variant owned(reply);
    GVariant* boxed = nullptr;
    // Properties.Get wraps the value in a variant. Unpacking it yields a new reference, which the
    // next line puts under an owner.
    g_variant_get(reply, "(v)", &boxed);
    const Variant value(boxed);
    // The reply type only promises some boxed value, while g_variant_get_string needs a string.
    if (!g_variant_is_of_type(boxed, G_VARIANT_TYPE_STRING))
        return std::nullopt;
    return ShellMajorVersion(g_variant_get_string(boxed, nullptr));
}

} // namespace morvent
