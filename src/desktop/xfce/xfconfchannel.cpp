// SPDX-License-Identifier: GPL-3.0-or-later
// GLib's headers come before Qt's: Qt's "signals" macro would break them.
#include <gio/gio.h>

#include "desktop/desktop.h"
#include "desktop/glibptr.h"
#include "desktop/xfce/xfconfchannel.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace morvent {

namespace {

// Talks to the Xfce settings daemon with blocking D-Bus calls, on a private session bus connection
// that lives as long as the object. The typed readers fetch a variant through property(), check
// its type and unpack it, and an unset property passes through as an empty optional. The setters
// build a variant of one fixed type and send it through set(). A failed call becomes a
// DesktopError that ends with the bus's reason, except in nameOwnerProcess(), which answers
// nullopt instead.
constexpr char kService[] = "org.xfce.Xfconf";
constexpr char kObject[] = "/org/xfce/Xfconf";
constexpr char kInterface[] = "org.xfce.Xfconf";
constexpr char kNotFound[] = "org.xfce.Xfconf.Error.PropertyNotFound";
// Long enough for the bus to start xfconfd; a hung daemon still ends the wait.
constexpr int kTimeoutMs = 10000;

using Error = GlibError;
using Variant = GlibVariant;

std::string Message(const GError* error)
{
    // The remote error's name says nothing a user can act on; its text does.
    Error copy(g_error_copy(error));
    // The strip edits the message in place, so it works on the copy and leaves the caller's const
    // error as it was.
    g_dbus_error_strip_remote_error(copy.get());
    return copy->message;
}

// failure: a marked text whose last value is the bus's reason.
Variant Call(GDBusConnection* bus, const char* service, const char* object, const char* interface, const char* method,
             GVariant* arguments, const char* replyType, const char* failure, std::vector<std::string> values)
{
    GError* raw = nullptr;
    // The call takes over a floating arguments variant, so callers pass a fresh g_variant_new()
    // and do not unref it. A reply of another type than replyType also comes back as an error, so
    // callers may unpack the reply without checking its type again.
    Variant reply(g_dbus_connection_call_sync(bus, service, object, interface, method, arguments,
                                              G_VARIANT_TYPE(replyType), G_DBUS_CALL_FLAGS_NONE, kTimeoutMs, nullptr,
                                              &raw));
    Error error(raw);
    if (!reply) {
        values.push_back(Message(error.get()));
        throw DesktopError(failure, std::move(values));
    }
    return reply;
}

} // namespace

XfconfChannel::XfconfChannel(std::string channel) : m_channel(std::move(channel))
{
    GError* raw = nullptr;
    // Only the address is asked for here. The shared connection of g_bus_get_sync() is cached by
    // GLib for the whole process, while one opened from the address belongs to this object and may
    // be closed by it.
    char* address = g_dbus_address_get_for_bus_sync(G_BUS_TYPE_SESSION, nullptr, &raw);
    Error error(raw);
    if (!address)
        throw DesktopError(
            QT_TRANSLATE_NOOP("Messages", "The Xfce settings cannot be reached, there is no session bus: %1"),
            {Message(error.get())});
    m_address = address;
    g_free(address);
    // The message bus flag makes GLib say Hello to the bus, which the bus demands before it routes
    // any call. raw is still null here, as GLib requires, because an error from the address lookup
    // has already thrown.
    m_bus = g_dbus_connection_new_for_address_sync(m_address.c_str(),
                                                   GDBusConnectionFlags(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                                                        G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
                                                   nullptr, nullptr, &raw);
    error.reset(raw);
    if (!m_bus)
        throw DesktopError(
            QT_TRANSLATE_NOOP("Messages", "The Xfce settings cannot be reached, the session bus does not answer: %1"),
            {Message(error.get())});
    // A bus that goes away must not end this program.
    g_dbus_connection_set_exit_on_close(m_bus, FALSE);
}

XfconfChannel::~XfconfChannel()
{
    // The constructor either throws, and then no destructor runs, or leaves m_bus set, so no null
    // check is needed.
    g_dbus_connection_close_sync(m_bus, nullptr, nullptr);
    g_object_unref(m_bus);
}

// Makes its own call instead of using Call(), because it must tell "not set" from a real failure
// by the D-Bus error name before the error is reduced to text.
GVariant* XfconfChannel::property(const std::string& name) const
{
    GError* raw = nullptr;
    GVariant* reply = g_dbus_connection_call_sync(
        m_bus, kService, kObject, kInterface, "GetProperty", g_variant_new("(ss)", m_channel.c_str(), name.c_str()),
        G_VARIANT_TYPE("(v)"), G_DBUS_CALL_FLAGS_NONE, kTimeoutMs, nullptr, &raw);
    Error error(raw);
    if (!reply) {
        GError* e = error.get();
        if (g_dbus_error_is_remote_error(e)) {
            char* remote = g_dbus_error_get_remote_error(e);
            const bool notFound = remote && std::string(remote) == kNotFound;
            g_free(remote);
            if (notFound)
                return nullptr;
        }
        throw DesktopError(QT_TRANSLATE_NOOP("Messages", "Cannot read the Xfce setting %1: %2"), {name, Message(e)});
    }
    GVariant* value = nullptr;
    // The reply is a tuple around a variant. Unpacking "(v)" gives the inner value with a
    // reference of its own, so it outlives the reply released next.
    g_variant_get(reply, "(v)", &value);
    g_variant_unref(reply);
    return value;
}

namespace {

// wrongType: a marked text of the setting's name (%1) and the type it holds (%2).
template <typename T>
std::optional<T> Typed(GVariant* raw, const std::string& name, const GVariantType* type, const char* wrongType,
                       T (*take)(GVariant*))
{
    // Takes over the reference that property() hands its caller, so the throw below releases it
    // too.
    Variant value(raw);
    if (!value)
        return std::nullopt;
    if (!g_variant_is_of_type(value.get(), type))
        throw DesktopError(wrongType, {name, g_variant_get_type_string(value.get())});
    // GLib's getters demand the exact type, so take may run only after the check above.
    return take(value.get());
}

// The text belongs to the variant; returning a std::string copies it before Typed() lets the
// variant go.
std::string TakeString(GVariant* v)
{
    return g_variant_get_string(v, nullptr);
}

int TakeInt(GVariant* v)
{
    return g_variant_get_int32(v);
}

bool TakeBool(GVariant* v)
{
    return g_variant_get_boolean(v) != FALSE;
}

} // namespace

std::optional<std::string> XfconfChannel::string(const std::string& name) const
{
    return Typed<std::string>(property(name), name, G_VARIANT_TYPE("s"),
                              QT_TRANSLATE_NOOP("Messages", "The Xfce setting %1 holds %2, not a text"), TakeString);
}

std::optional<int> XfconfChannel::integer(const std::string& name) const
{
    return Typed<int>(property(name), name, G_VARIANT_TYPE("i"),
                      QT_TRANSLATE_NOOP("Messages", "The Xfce setting %1 holds %2, not a number"), TakeInt);
}

std::optional<bool> XfconfChannel::boolean(const std::string& name) const
{
    return Typed<bool>(property(name), name, G_VARIANT_TYPE("b"),
                       QT_TRANSLATE_NOOP("Messages", "The Xfce setting %1 holds %2, not a truth value"), TakeBool);
}

std::optional<std::vector<double>> XfconfChannel::numbers(const std::string& name) const
{
    // Typed() checks one type for the whole value, but here each element may have a numeric type
    // of its own, so the checks are made in the loop. An empty array gives an empty vector, not
    // nullopt.
    Variant value(property(name));
    if (!value)
        return std::nullopt;
    if (!g_variant_is_of_type(value.get(), G_VARIANT_TYPE("av")))
        throw DesktopError(QT_TRANSLATE_NOOP("Messages", "The Xfce setting %1 holds %2, not a list of numbers"),
                           {name, g_variant_get_type_string(value.get())});
    std::vector<double> result;
    GVariantIter it;
    g_variant_iter_init(&it, value.get());
    while (GVariant* boxed = g_variant_iter_next_value(&it)) {
        // A child of an "av" array is itself a box of type "v". Unboxing it gives a new reference,
        // so the box can be released at once.
        Variant element(g_variant_get_variant(boxed));
        g_variant_unref(boxed);
        // xfconf sends 16-bit numbers as 32-bit ones.
        const char type = *g_variant_get_type_string(element.get());
        // The four accepted types have one-letter names, so the first letter decides. A double
        // holds every 32-bit integer exactly, so nothing is rounded.
        if (type == 'd')
            result.push_back(g_variant_get_double(element.get()));
        else if (type == 'q')
            result.push_back(g_variant_get_uint16(element.get()));
        else if (type == 'u')
            result.push_back(g_variant_get_uint32(element.get()));
        else if (type == 'i')
            result.push_back(g_variant_get_int32(element.get()));
        else
            throw DesktopError(
                QT_TRANSLATE_NOOP("Messages", "The Xfce setting %1 holds an element of type %2, not a number"),
                {name, g_variant_get_type_string(element.get())});
    }
    return result;
}

void XfconfChannel::set(const std::string& name, GVariant* value)
{
    // The "v" slot takes over the floating reference of a newly made value, so the setters pass
    // theirs straight in. Waiting for the empty reply lets a refusal surface here.
    Call(m_bus, kService, kObject, kInterface, "SetProperty",
         g_variant_new("(ssv)", m_channel.c_str(), name.c_str(), value), "()",
         QT_TRANSLATE_NOOP("Messages", "The Xfce settings refused to change %1: %2"), {name});
}

void XfconfChannel::setString(const std::string& name, const std::string& value)
{
    set(name, g_variant_new_string(value.c_str()));
}

void XfconfChannel::setInteger(const std::string& name, int value)
{
    set(name, g_variant_new_int32(value));
}

bool XfconfChannel::nameHasOwner(const std::string& name) const
{
    // This question goes to the bus itself, not to xfconfd, and asking it does not start the
    // program that would own the name.
    const Variant reply = Call(m_bus, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                               "NameHasOwner", g_variant_new("(s)", name.c_str()), "(b)",
                               QT_TRANSLATE_NOOP("Messages", "The session bus does not answer: %1"), {});
    // "(b)" stores a gboolean, which is as wide as an int; a C++ bool here would be written past
    // its end.
    gboolean owned = FALSE;
    g_variant_get(reply.get(), "(b)", &owned);
    return owned != FALSE;
}

std::optional<unsigned> XfconfChannel::nameOwnerProcess(const std::string& name) const
{
    // The bus answers with an error when nobody holds the name, so the exception from Call() is an
    // ordinary outcome here. A timeout or a lost connection ends as nullopt as well.
    try {
        const Variant reply = Call(m_bus, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                                   "GetConnectionUnixProcessID", g_variant_new("(s)", name.c_str()), "(u)",
                                   QT_TRANSLATE_NOOP("Messages", "The session bus does not answer: %1"), {});
        guint32 pid = 0;
        g_variant_get(reply.get(), "(u)", &pid);
        return pid;
    } catch (const DesktopError&) {
        return std::nullopt;
    }
}

} // namespace morvent
