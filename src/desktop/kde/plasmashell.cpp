// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/kde/plasmashell.h"

#include "desktop/desktop.h"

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
    // A connection of its own, closed after the call: the session bus a process
    // first met may be gone (a test starts one per desktop).
    static int s_calls = 0;
    const QString name = QStringLiteral("morvent-plasma-%1").arg(++s_calls);
    struct Closer {
        QString name;
        ~Closer() { QDBusConnection::disconnectFromBus(name); }
    } closer{name};
    QDBusConnection bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, name);
    if (!bus.isConnected())
        throw DesktopError(
            QT_TRANSLATE_NOOP("Messages", "There is no session bus to reach Plasma's desktop (plasmashell) on"));
    QDBusMessage call = QDBusMessage::createMethodCall("org.kde.plasmashell", "/PlasmaShell", "org.kde.PlasmaShell",
                                                       "evaluateScript");
    call << QString::fromStdString(script);
    // A calendar never starts the desktop shell itself.
    call.setAutoStartService(false);
    const QDBusMessage reply = bus.call(call, QDBus::Block, kTimeoutMs);
    if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty())
        return reply.arguments().constFirst().toString().toStdString();
    const QDBusError error(reply);
    if (error.type() == QDBusError::ServiceUnknown ||
        error.name() == QLatin1String("org.freedesktop.DBus.Error.NameHasNoOwner"))
        throw DesktopError(
            QT_TRANSLATE_NOOP("Messages", "Plasma's desktop (plasmashell) is not running on the session bus"));
    throw DesktopError(
        QT_TRANSLATE_NOOP("Messages", "Plasma's desktop (plasmashell) did not run the wallpaper script: %1"),
        {(error.message().isEmpty() ? error.name() : error.message()).toStdString()});
}

} // namespace morvent
