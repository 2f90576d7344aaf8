/*
 * Runs a script inside plasmashell with one blocking D-Bus call and returns the first value of the
 * reply as text. A failure of the bus, the service or the script call reaches the caller as a
 * DesktopError.
 */
#include "platform/desktop/kde/plasmashell.h"

#include "platform/desktop/desktop.h"

#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>

namespace morvent {

namespace {

// plasmashell may take a while on a busy machine, but a calendar must not hang.
constexpr int kTimeoutMs = 20000;

} // namespace

std::string PlasmaShell::evaluate(const std::string& script) const
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        throw DesktopError("There is no session bus to reach Plasma's desktop (plasmashell) on");
    QDBusMessage call = QDBusMessage::createMethodCall("org.kde.plasmashell", "/PlasmaShell", "org.kde.PlasmaShell",
                                                       "evaluateScript");
    call << QString::fromStdString(script);
    // A calendar never starts the desktop shell itself.
    call.setAutoStartService(false);
    // The calling thread waits here for at most kTimeoutMs; when that runs out, Qt hands back an
    // error message instead of a reply, and the last throw reports it.
    const QDBusMessage reply = bus.call(call, QDBus::Block, kTimeoutMs);
    if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty())
        return reply.arguments().constFirst().toString().toStdString();
    const QDBusError error(reply);
    if (error.type() == QDBusError::ServiceUnknown)
        throw DesktopError("Plasma's desktop (plasmashell) is not running on the session bus");
    // Some D-Bus errors carry no message, so the error's name stands in.
    throw DesktopError("Plasma's desktop (plasmashell) refused the wallpaper change: " +
                       (error.message().isEmpty() ? error.name() : error.message()).toStdString());
}

} // namespace morvent
