// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/kde/plasmashell.h"

#include "desktop/desktop.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>
#include <QVariantMap>

namespace morvent {

namespace {

// plasmashell may take a while on a busy machine, but a calendar must not hang.
constexpr int kTimeoutMs = 20000;

// Calls method of plasmashell with arguments; its reply, or the error. A
// connection of its own, closed after the call: the session bus a process
// first met may be gone (a test starts one per desktop).
QDBusMessage Call(const QString& method, const QVariantList& arguments)
{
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
                                                       method);
    call.setArguments(arguments);
    // A calendar never starts the desktop shell itself.
    call.setAutoStartService(false);
    return bus.call(call, QDBus::Block, kTimeoutMs);
}

} // namespace

std::string PlasmaShell::evaluate(const std::string& script) const
{
    const QDBusMessage reply = Call(QStringLiteral("evaluateScript"), {QString::fromStdString(script)});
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

std::optional<std::map<std::string, std::string>> PlasmaShell::runningWallpaper(int screen) const
{
    if (screen < 0)
        return std::nullopt;
    QDBusMessage reply;
    try {
        reply = Call(QStringLiteral("wallpaper"), {QVariant::fromValue(static_cast<uint>(screen))});
    } catch (const DesktopError&) {
        return std::nullopt;
    }
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return std::nullopt;
    const QVariantMap answer = qdbus_cast<QVariantMap>(reply.arguments().constFirst());
    std::map<std::string, std::string> settings;
    // Colours and lists come as structures of plasmashell's own; only the
    // text is needed.
    for (auto it = answer.constBegin(); it != answer.constEnd(); ++it)
        if (it.value().metaType().id() == QMetaType::QString)
            settings[it.key().toStdString()] = it.value().toString().toStdString();
    return settings;
}

} // namespace morvent
