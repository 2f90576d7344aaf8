// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/lxqt/pcmanfmclient.h"
#include "desktop/desktop.h"
#include "platform/qtconvert.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QProcess>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <thread>

namespace morvent {

namespace {

// Finds the running pcmanfm-qt, reads what its desktop is set to and gives it a new picture. The
// owner of the bus name is the starting point: its arguments name the profile, and the profile
// names the settings file. read follows that path to the saved values. show checks that the owner
// manages a desktop, then starts a second pcmanfm-qt with the picture as an option and polls the
// settings file until the picture's name appears there. Failures in show reach the caller as
// DesktopError, while instance and settingsFile answer nullopt.
constexpr char kServiceName[] = "org.pcmanfm.PCManFM";
// Used both as the program to start and as the WM_CLASS by which the desktop window is recognised.
constexpr char kProgram[] = "pcmanfm-qt";

} // namespace

std::optional<std::vector<std::string>> ProcessCommandLine(unsigned pid)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/cmdline", std::ios::binary);
    if (!in)
        return std::nullopt;
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A process without arguments to show, such as a zombie, has an empty cmdline; it counts as
    // unknown, so that PcmanfmProfile falls back to the session.
    if (text.empty())
        return std::nullopt;
    std::vector<std::string> args;
    std::size_t start = 0;
    while (start < text.size()) {
        // Each argument ends in a NUL. For "a\0-p\0" (5 bytes) the ends are 1 and 4, and start
        // then reaches 5, so the last NUL adds no empty argument. A text without a closing NUL
        // ends at its size instead.
        const std::size_t end = std::min(text.find('\0', start), text.size());
        args.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return args;
}

PcmanfmClient::PcmanfmClient(std::string display, std::string wayland)
    : m_display(std::move(display)), m_wayland(std::move(wayland))
{
    // $DISPLAY is consulted only when neither display was given; with a Wayland display m_display
    // stays as passed. If DISPLAY is unset too, it stays empty and requireDesktop reports that.
    if (m_display.empty() && m_wayland.empty())
        if (const char* env = std::getenv("DISPLAY"))
            m_display = env;
}

std::optional<unsigned> PcmanfmClient::instance() const
{
    // A connection of its own for each question, to the bus the environment
    // names now (Qt's shared one keeps the first address it was given).
    const QString name = QStringLiteral("morvent-pcmanfm-qt");
    const QString address = qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS");
    std::optional<unsigned> found;
    {
        // The inner block lets go of bus before disconnectFromBus: Qt closes a named connection
        // only once no QDBusConnection object refers to it, and a connection left open would keep
        // its old address.
        const QDBusConnection bus = address.isEmpty() ? QDBusConnection::connectToBus(QDBusConnection::SessionBus, name)
                                                      : QDBusConnection::connectToBus(address, name);
        if (bus.isConnected() && bus.interface()) {
            const QDBusReply<uint> pid = bus.interface()->servicePid(QString::fromLatin1(kServiceName));
            // The reply is an error when nobody owns the name, which leaves found empty, just as
            // an unreachable bus does.
            if (pid.isValid())
                found = pid.value();
        }
    }
    QDBusConnection::disconnectFromBus(name);
    return found;
}

bool PcmanfmClient::DesktopManagerEnabled()
{
    // Qt keeps connections by name for the whole process, so this one has a name different from
    // the one instance() uses.
    const QString name = QStringLiteral("morvent-pcmanfm-qt-desktop");
    const QString address = qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS");
    bool enabled = false;
    {
        const QDBusConnection bus = address.isEmpty() ? QDBusConnection::connectToBus(QDBusConnection::SessionBus, name)
                                                      : QDBusConnection::connectToBus(address, name);
        QDBusMessage get = QDBusMessage::createMethodCall(
            QString::fromLatin1(kServiceName), QStringLiteral("/Application"),
            QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
        get << QStringLiteral("org.pcmanfm.Application") << QStringLiteral("desktopManagerEnabled");
        // Blocks for at most 5 seconds. A missing connection, an absent service and a timeout all
        // come back as an error message rather than a reply, and so leave enabled false.
        const QDBusMessage reply = bus.call(get, QDBus::Block, 5000);
        if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty())
            enabled = qvariant_cast<QDBusVariant>(reply.arguments().front()).variant().toBool();
    }
    QDBusConnection::disconnectFromBus(name);
    return enabled;
}

// Without a process, or with one whose arguments cannot be read, commandLine stays nullopt and the
// session's profile is taken.
std::string PcmanfmClient::profile(std::optional<unsigned> pid) const
{
    std::optional<std::vector<std::string>> commandLine;
    if (pid)
        commandLine = ProcessCommandLine(*pid);
    return PcmanfmProfile(commandLine, std::getenv("XDG_CURRENT_DESKTOP"));
}

std::optional<std::filesystem::path> PcmanfmClient::settingsFile() const
{
    return PcmanfmSettingsFile(profile(instance()));
}

PcmanfmWallpaper PcmanfmClient::read() const
{
    const auto file = settingsFile();
    return file ? ReadPcmanfmWallpaper(*file) : PcmanfmWallpaper{};
}

void PcmanfmClient::requireDesktop(std::optional<unsigned> pid) const
{
    // The order matters: without an owner of the name there is nothing to ask for the property,
    // and on Wayland the function returns before the X checks, where m_display may well be empty.
    if (!pid)
        throw DesktopError(QT_TRANSLATE_NOOP("Messages", "pcmanfm-qt's desktop is not running (no program owns %1 "
                                                         "on the session bus), so the wallpaper cannot be shown"),
                           {kServiceName});
    if (onWayland()) {
        // A layer-shell surface is no window anybody else can see; the program
        // says itself whether it manages the desktop.
        if (!DesktopManagerEnabled())
            throw DesktopError(QT_TRANSLATE_NOOP("Messages", "pcmanfm-qt runs without its desktop on the Wayland "
                                                             "display '%1', so the wallpaper cannot be shown (start "
                                                             "it with \"pcmanfm-qt --desktop\")"),
                               {m_wayland});
        return;
    }
    if (m_display.empty())
        throw DesktopError(QT_TRANSLATE_NOOP(
            "Messages", "pcmanfm-qt's desktop cannot be found: no X display is set (DISPLAY is empty)"));
    if (!HasDesktopWindow(m_display, kProgram))
        throw DesktopError(QT_TRANSLATE_NOOP("Messages", "pcmanfm-qt runs without its desktop on the X display '%1', "
                                                         "so the wallpaper cannot be shown (start it with "
                                                         "\"pcmanfm-qt --desktop\")"),
                           {m_display});
}

// Success takes two steps: the command must exit with 0, and the desktop must then save the
// picture's name. The checks before the start keep a request that cannot succeed from reaching
// pcmanfm-qt.
void PcmanfmClient::show(const std::string& picture, const std::string& mode)
{
    if (picture.empty() && mode.empty())
        return;
    if (!picture.empty() && !std::filesystem::path(picture).is_absolute())
        throw DesktopError(QT_TRANSLATE_NOOP("Messages", "pcmanfm-qt is given pictures by their full path, not %1"),
                           {picture});
    std::error_code ec;
    // pcmanfm-qt passes over a missing file without a word.
    if (!picture.empty() && !std::filesystem::is_regular_file(picture, ec))
        throw DesktopError(QT_TRANSLATE_NOOP("Messages", "Cannot show %1: the file does not exist"), {picture});
    // Looked up once, so that the desktop check and the profile below are about the same process.
    const std::optional<unsigned> pid = instance();
    requireDesktop(pid);
    // The user's own file, even where read() falls back to one of the system's, because this is
    // where pcmanfm-qt saves. It may not exist yet; until then it reads as an empty picture name
    // and the wait goes on.
    const std::filesystem::path file = PcmanfmUserSettingsFile(profile(pid));
    auto shown = [&] { return ReadPcmanfmWallpaper(file).picture == picture; };

    // An argument list, never a shell; the path is joined to its option so that
    // it is never read as an option of its own.
    QProcess process;
    // Its error messages go to our own standard error, its normal output nowhere.
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.setStandardOutputFile(QProcess::nullDevice());
    QStringList arguments;
    if (!picture.empty())
        arguments << QStringLiteral("--set-wallpaper=") + ToQString(picture);
    if (!mode.empty())
        arguments << QStringLiteral("--wallpaper-mode=") + ToQString(mode);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (onWayland()) {
        // It only hands the picture over the bus and shows nothing itself.
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    } else {
        // It is a program of the X display the desktop is on, whatever platform ours uses.
        environment.insert(QStringLiteral("DISPLAY"), ToQString(m_display));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    }
    process.setProcessEnvironment(environment);
    process.start(QString::fromLatin1(kProgram), arguments);
    // m_wait (10 seconds) applies separately to the start, to the end of the command and to the
    // desktop's saving, so a call can block for about three times as long.
    if (!process.waitForStarted(static_cast<int>(m_wait.count())))
        throw DesktopError(QT_TRANSLATE_NOOP("Messages", "pcmanfm-qt cannot be started: %1"),
                           {ToStdString(process.errorString())});
    if (!process.waitForFinished(static_cast<int>(m_wait.count()))) {
        process.kill();
        // Gives the killed process a moment to be reaped before QProcess is destroyed.
        process.waitForFinished(1000);
        throw DesktopError(QT_TRANSLATE_NOOP("Messages", "pcmanfm-qt did not answer within %1 seconds"),
                           {std::to_string(m_wait.count() / 1000)});
    }
    // A crash counts as a failure whatever the exit code says, hence both tests.
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        throw DesktopError(QT_TRANSLATE_NOOP("Messages", "pcmanfm-qt %1 failed (exit status %2)"),
                           {ToStdString(arguments.join(QLatin1Char(' '))), std::to_string(process.exitCode())});
    // The desktop saves the picture's name once it shows it: the only answer it
    // gives. It keeps no mode given here, so a mode alone has nothing to wait for.
    if (picture.empty())
        return;
    // A steady clock, so that a change of the system time neither shortens nor prolongs the wait.
    const auto end = std::chrono::steady_clock::now() + m_wait;
    while (!shown()) {
        if (std::chrono::steady_clock::now() > end)
            throw DesktopError(QT_TRANSLATE_NOOP("Messages", "pcmanfm-qt's desktop did not take the wallpaper %1"),
                               {picture});
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

// The answer is cached in a mutable member, so the program is normally started only once for each
// client. An answer that holds no version number is cached as false.
bool PcmanfmClient::keepsGivenMode() const
{
    if (m_keepsGivenMode)
        return *m_keepsGivenMode;
    // It answers without a display or the running desktop.
    QProcess process;
    process.setProcessChannelMode(QProcess::SeparateChannels);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(environment);
    process.start(QString::fromLatin1(kProgram), {QStringLiteral("--version")});
    if (!process.waitForFinished(static_cast<int>(m_wait.count()))) {
        process.kill();
        process.waitForFinished(1000);
        // Not cached, so the next call asks again; until then it is treated like 1.x. A program
        // that cannot be started ends here too.
        return false;
    }
    // "pcmanfm-qt 2.1.0"
    const QString answer = QString::fromUtf8(process.readAllStandardOutput()).trimmed();
    // The last word is "2.1.0" and its first part "2", so major is 2 and the answer true; "1.4.0"
    // gives 1 and false.
    const QString version = answer.section(QLatin1Char(' '), -1);
    bool number = false;
    const int major = version.section(QLatin1Char('.'), 0, 0).toInt(&number);
    m_keepsGivenMode = number && major >= 2;
    return *m_keepsGivenMode;
}

} // namespace morvent
