// SPDX-License-Identifier: GPL-3.0-or-later
#include <gio/gio.h>

#include "gnomeshell.h"
#include "support/command.h"
#include "support/launcher.h"
#include "support/pictures.h"

#include <QImage>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <stdexcept>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace morvent::test {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

// Marks every process of one test's session, also those that leave its group.
constexpr char kMarker[] = "MORVENT_TEST_GNOME_SESSION";
// Used twice: as the socket name the shell is told to open and as WAYLAND_DISPLAY in the session's
// environment. Both must agree, or programs run in the session would not find this shell.
constexpr char kWaylandName[] = "wayland-morvent";

// An empty variable counts as unset. HOME and XDG_RUNTIME_DIR become the places for sockets, logs
// and the cache, so starting without them has to fail at once.
std::string Env(const char* name)
{
    const char* value = std::getenv(name);
    if (!value || !*value)
        throw std::runtime_error(std::string(name) + " is not set: the shell needs a private home");
    return value;
}

} // namespace

// Polls about every 50 ms. The condition is tested before the clock, so it runs at least once, and
// a slow condition can overrun the limit. An exception from the condition passes through to the
// caller, which the constructor uses to give up early.
bool WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit)
{
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(50ms);
    }
    return true;
}

// All three programs are needed: the shell itself, dbus-daemon for the two private buses, and
// gsettings for set(), get() and the start-up settings.
bool GnomeShell::Installed()
{
    return HaveProgram("gnome-shell") && HaveProgram("dbus-daemon") && HaveProgram("gsettings");
}

GnomeShell::GnomeShell(int width, int height, const std::vector<std::string>& settings)
    : GnomeShell(std::vector<QSize>{QSize(width, height)}, settings)
{
}

// Brings the session up in a fixed order: both buses, the connection, the settings, the shell,
// then out of the overview. Each step needs the one before it, and a failure after the bus
// configuration is written ends in stop() and a rethrow.
GnomeShell::GnomeShell(const std::vector<QSize>& monitors, const std::vector<std::string>& settings)
    : m_root(Env("HOME")), m_log(m_root / "gnome-shell.log")
{
    const fs::path runtime = Env("XDG_RUNTIME_DIR");
    const fs::path systemSocket = m_root / "system_bus_socket";
    m_sessionAddress = "unix:path=" + (runtime / "bus").string();
    m_systemAddress = "unix:path=" + systemSocket.string();
    fs::create_directories(m_root / "cache");
    // An entry without a value removes the variable instead of setting it; run() turns such
    // entries into env's -u options. Thus DISPLAY from the developer's own desktop does not reach
    // the programs of the session.
    m_environment = {
        {kMarker, m_root.string()},
        {"DBUS_SESSION_BUS_ADDRESS", m_sessionAddress},
        {"DBUS_SYSTEM_BUS_ADDRESS", m_systemAddress},
        {"XDG_CACHE_HOME", (m_root / "cache").string()},
        {"XDG_CURRENT_DESKTOP", "GNOME"},
        {"XDG_SESSION_DESKTOP", "gnome"},
        {"XDG_SESSION_TYPE", "wayland"},
        {"WAYLAND_DISPLAY", kWaylandName},
        {"DISPLAY", std::nullopt},
        {"GSETTINGS_BACKEND", "dconf"},
        {"GSETTINGS_SCHEMA_DIR", std::nullopt},
        {"MORVENT_DESKTOP", std::nullopt},
        {"QT_QPA_PLATFORM", std::nullopt},
        {"NO_AT_BRIDGE", "1"},
        {"GTK_A11Y", "none"},
    };

    const fs::path systemConfig = m_root / "system-bus.conf";
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the daemon started below reads it.
    std::ofstream(systemConfig)
        << "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
           " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
           "<busconfig>\n  <listen>"
        << m_systemAddress
        << "</listen>\n  <auth>EXTERNAL</auth>\n"
           "  <policy context=\"default\">\n"
           "    <allow send_destination=\"*\" eavesdrop=\"true\"/>\n"
           "    <allow eavesdrop=\"true\"/>\n    <allow own=\"*\"/>\n"
           "  </policy>\n</busconfig>\n";
    try {
        // The first child started: its pid becomes the process group that the session bus and the
        // shell then join.
        spawn({"dbus-daemon", "--nofork", "--config-file=" + systemConfig.string()}, m_environment,
              m_root / "system-bus.log");
        spawn({"dbus-daemon", "--session", "--nofork", "--address=" + m_sessionAddress}, m_environment,
              m_root / "session-bus.log");
        // The daemons run in the background, so the socket files are the sign that they listen.
        // Connecting earlier could fail.
        if (!WaitUntil([&] { return fs::exists(runtime / "bus") && fs::exists(systemSocket); }, 10s))
            throw std::runtime_error("the private D-Bus daemons did not start");
        m_bus = g_dbus_connection_new_for_address_sync(
            m_sessionAddress.c_str(),
            GDBusConnectionFlags(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                 G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
            nullptr, nullptr, nullptr);
        if (!m_bus)
            throw std::runtime_error("cannot connect to the private session bus");
        // The shell takes screenshots only for the screenshot tool.
        GVariant* owned = call("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "RequestName",
                               g_variant_new("(su)", "org.gnome.Screenshot", 4u), "(u)");
        if (!owned)
            throw std::runtime_error("cannot own org.gnome.Screenshot");
        g_variant_unref(owned);

        // No animations: a screenshot shows the end state at once; no banners
        // (a session without GDM announces that the screen cannot be locked).
        set("org.gnome.desktop.interface", "enable-animations", "false");
        set("org.gnome.desktop.notifications", "show-banners", "false");
        // Each entry goes to the shell as it stands, in the form "schema key value", so a value
        // with spaces or quotes must arrive already quoted.
        for (const auto& line : settings) {
            const auto [status, output] = run("gsettings set " + line);
            if (status != 0)
                throw std::runtime_error("gsettings set " + line + ": " + output);
        }

        const auto start = std::chrono::steady_clock::now();
        std::vector<std::string> command{"gnome-shell", "--headless", "--no-x11", "--wayland-display", kWaylandName};
        // One option pair per monitor, in the order of the list: sizes 1024x576 and 640x480 give
        // "--virtual-monitor 1024x576 --virtual-monitor 640x480".
        for (const QSize& size : monitors) {
            command.push_back("--virtual-monitor");
            command.push_back(std::to_string(size.width()) + "x" + std::to_string(size.height()));
        }
        const pid_t shell = spawn(command, m_environment, m_log);
        const bool ready = WaitUntil(
            [&] {
                // WNOHANG makes this a mere look: it returns the pid only once the shell has
                // ended. Throwing here reports a crash with its log at once instead of after the
                // full 90 seconds.
                if (waitpid(shell, nullptr, WNOHANG) == shell)
                    throw std::runtime_error("gnome-shell ended while starting:\n" + ReadFileText(m_log));
                // The first picture that can be loaded counts as ready; until the shell answers on
                // the bus, the call fails and the picture is null.
                return !screenshot().isNull();
            },
            90s);
        if (!ready)
            throw std::runtime_error("gnome-shell did not answer a screenshot (" + m_lastError + "):\n" +
                                     ReadFileText(m_log));
        // Measures from just before the shell's launch to its first screenshot; starting the buses
        // and leaving the overview are not included.
        m_startTime = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
        leaveOverview();
    } catch (...) {
        // The destructor does not run for an object whose constructor throws, so the processes
        // started so far have to be ended here.
        stop();
        throw;
    }
}

GnomeShell::~GnomeShell()
{
    stop();
}

pid_t GnomeShell::spawn(const std::vector<std::string>& argv, const Environment& environment, const fs::path& log)
{
    Launch launch;
    launch.command = argv;
    launch.environment = environment;
    launch.output = Sink::To(log);
    launch.errors = Sink::To(log);
    launch.group = m_group;
    // A test killed from outside takes its shell and buses with it.
    launch.parentDeathSignal = SIGKILL;
    const pid_t pid = Start(launch);
    // Only the first child sets the group. Later ones are started with it, so that stop() can
    // signal them together through the negative group id.
    if (m_group == 0)
        m_group = pid;
    m_children.push_back(pid);
    return pid;
}

std::pair<int, std::string> GnomeShell::run(const std::string& command) const
{
    // env takes its removals before its assignments.
    std::string line = "env";
    for (const auto& [name, value] : m_environment)
        line += value ? "" : " -u " + name;
    // The whole command is quoted as one argument of sh, so pipes or several commands in it all
    // run inside the session's environment.
    for (const auto& [name, value] : m_environment)
        line += value ? " " + name + "=" + ShellQuoted(*value) : "";
    return RunCommand(line + " sh -c " + ShellQuoted(command));
}

void GnomeShell::set(const std::string& schema, const std::string& key, const std::string& value) const
{
    const std::string command = "gsettings set " + schema + " " + key + " " + ShellQuoted(value);
    const auto [status, output] = run(command);
    if (status != 0)
        throw std::runtime_error(command + ": " + output);
}

// gsettings prints a string in single quotes with a line break after it: 'zoom' comes back as
// zoom. Values printed without quotes, such as true, stay as they are.
std::string GnomeShell::get(const std::string& schema, const std::string& key) const
{
    std::string text = run("gsettings get " + schema + " " + key).second;
    while (!text.empty() && text.back() == '\n')
        text.pop_back();
    // The size test keeps a lone quote character from being taken for both the opening and the
    // closing one.
    if (text.size() >= 2 && text.front() == '\'' && text.back() == '\'')
        text = text.substr(1, text.size() - 2);
    return text;
}

// Waits up to 10 seconds for the answer. The caller owns the reply and must unref it; null means
// failure, and only then is the error text written, if asked for. Floating parameters are consumed
// by the call. Without a reply type, any type is accepted.
GVariant* GnomeShell::call(const char* destination, const char* path, const char* interface, const char* method,
                           GVariant* parameters, const char* replyType, std::string* error)
{
    GError* failure = nullptr;
    GVariant* reply = g_dbus_connection_call_sync(m_bus, destination, path, interface, method, parameters,
                                                  replyType ? G_VARIANT_TYPE(replyType) : nullptr,
                                                  G_DBUS_CALL_FLAGS_NO_AUTO_START, 10000, nullptr, &failure);
    if (failure) {
        if (error)
            *error = failure->message;
        g_error_free(failure);
    }
    return reply;
}

QImage GnomeShell::screenshot()
{
    // The counter gives every shot a new file name, so a picture from an earlier call cannot be
    // read by mistake.
    const fs::path file = m_root / ("screenshot-" + std::to_string(++m_shots) + ".png");
    GVariant* reply = call("org.gnome.Shell.Screenshot", "/org/gnome/Shell/Screenshot", "org.gnome.Shell.Screenshot",
                           "Screenshot", g_variant_new("(bbs)", FALSE, FALSE, file.c_str()), "(bs)", &m_lastError);
    if (!reply)
        return {};
    gboolean success = FALSE;
    g_variant_get(reply, "(b&s)", &success, nullptr);
    g_variant_unref(reply);
    QImage image;
    // If the shell reports no success, the image stays null, and the conversion below keeps it
    // null. Callers therefore test isNull() for both kinds of failure.
    if (success && !image.load(QString::fromStdString(file.string())))
        m_lastError = "cannot read " + file.string();
    std::error_code ignored;
    fs::remove(file, ignored);
    return image.convertToFormat(QImage::Format_RGB32);
}

// Returns once two shots in a row, 150 ms apart, are identical. After 40 attempts, at least 6
// seconds, it returns the latest shot even if the screen still changes, and that one may be null.
QImage GnomeShell::settledScreenshot()
{
    QImage last = screenshot();
    for (int attempt = 0; attempt < 40; ++attempt) {
        std::this_thread::sleep_for(150ms);
        QImage next = screenshot();
        if (!next.isNull() && DifferingPixels(next, last) == 0)
            return next;
        last = next;
    }
    return last;
}

// Created on first use and kept: the object path in m_remoteSession marks that a session exists,
// so further calls return at once.
void GnomeShell::startRemoteSession()
{
    if (!m_remoteSession.empty())
        return;
    std::string error;
    GVariant* created = call(kRemoteService, "/org/gnome/Mutter/RemoteDesktop", kRemoteService, "CreateSession",
                             nullptr, "(o)", &error);
    if (!created)
        throw std::runtime_error("no remote desktop session: " + error);
    const char* path = nullptr;
    g_variant_get(created, "(&o)", &path);
    // The path points into the reply, so it has to be copied before the reply is released.
    m_remoteSession = path;
    g_variant_unref(created);
    GVariant* started = call(kRemoteService, m_remoteSession.c_str(), kRemoteSession, "Start", nullptr, nullptr,
                             &error);
    if (!started)
        throw std::runtime_error("the remote desktop session does not start: " + error);
    g_variant_unref(started);
}

// Presses the keys in the given order and releases them in reverse, as a hand does with a
// shortcut: for Ctrl and A, Ctrl down, A down, A up, Ctrl up.
void GnomeShell::pressKeys(const std::vector<unsigned>& keysyms)
{
    startRemoteSession();
    std::string error;
    auto key = [&](unsigned keysym, bool down) {
        GVariant* reply = call(kRemoteService, m_remoteSession.c_str(), kRemoteSession, "NotifyKeyboardKeysym",
                               g_variant_new("(ub)", keysym, down), nullptr, &error);
        if (!reply)
            throw std::runtime_error("a key cannot be pressed: " + error);
        g_variant_unref(reply);
        std::this_thread::sleep_for(30ms);
    };
    for (const unsigned keysym : keysyms)
        key(keysym, true);
    for (auto it = keysyms.rbegin(); it != keysyms.rend(); ++it)
        key(*it, false);
}

void GnomeShell::leaveOverview()
{
    // The shell starts in the overview, which hides the wallpaper.
    auto active = [&] {
        GVariant* reply = call("org.gnome.Shell", "/org/gnome/Shell", "org.freedesktop.DBus.Properties", "Get",
                               g_variant_new("(ss)", "org.gnome.Shell", "OverviewActive"), "(v)");
        // No answer counts as still active, so the wait below goes on instead of ending on a
        // failed call.
        if (!reply)
            return true;
        GVariant* value = nullptr;
        g_variant_get(reply, "(v)", &value);
        const bool result = g_variant_get_boolean(value);
        g_variant_unref(value);
        g_variant_unref(reply);
        return result;
    };
    // Until its start-up animation ends, the shell clips every window and
    // background to the first primary monitor's area. Closing the overview
    // during that animation (GNOME 48 runs it after answering screenshots)
    // leaves the clip in place for good, so wait for the end it logs.
    if (!WaitUntil([&] { return ReadFileText(m_log).find("GNOME Shell started at") != std::string::npos; }, 60s))
        throw std::runtime_error("gnome-shell did not finish starting:\n" + ReadFileText(m_log));
    std::string error;
    const bool left = WaitUntil(
        [&] {
            // The request is repeated on every poll until the property reads false; a single one
            // might come before the shell can act on it.
            GVariant* reply = call(
                "org.gnome.Shell", "/org/gnome/Shell", "org.freedesktop.DBus.Properties", "Set",
                g_variant_new("(ssv)", "org.gnome.Shell", "OverviewActive", g_variant_new_boolean(FALSE)), nullptr,
                &error);
            if (reply)
                g_variant_unref(reply);
            return !active();
        },
        20s);
    if (!left)
        throw std::runtime_error("the shell stays in its overview: " + error);
    // The picture is dropped; the call only waits until the screen has stopped changing, so the
    // caller starts from a still desktop.
    settledScreenshot();
}

// Asks the group to end, waits up to 5 seconds, then kills what is left. Connection and group are
// reset, so a second call skips both parts and only looks for leftovers.
void GnomeShell::stop()
{
    if (m_bus) {
        g_dbus_connection_close_sync(m_bus, nullptr, nullptr);
        g_object_unref(m_bus);
        m_bus = nullptr;
    }
    if (m_group > 0) {
        kill(-m_group, SIGTERM);
        WaitUntil(
            [&] {
                for (const pid_t child : m_children) {
                    // Signal 0 only tests that the pid exists, which is also true of an ended
                    // child not yet reaped. waitpid tells them apart: 0 means still running, while
                    // the pid means it has ended and is now reaped.
                    if (kill(child, 0) == 0 && waitpid(child, nullptr, WNOHANG) == 0)
                        return false;
                }
                return true;
            },
            5s);
        // Sent even when every direct child has ended, since processes they started may still be
        // in the group.
        kill(-m_group, SIGKILL);
        for (const pid_t child : m_children)
            waitpid(child, nullptr, WNOHANG);
        m_children.clear();
        m_group = 0;
    }
    killLeftovers();
}

// Finds processes that left the group by the marker they inherited. Its value holds this session's
// home directory, so sessions with another home are not touched.
void GnomeShell::killLeftovers()
{
    const std::string marker = std::string(kMarker) + "=" + m_root.string();
    // Several rounds are needed because a process may start another between the listing and the
    // kill, and killed ones take a moment to vanish. It gives up after 20 rounds, about 2 seconds
    // of pauses.
    for (int round = 0; round < 20; ++round) {
        const auto left = ProcessesCarrying([&](std::string_view entry) { return entry == marker; });
        if (left.empty())
            return;
        for (const pid_t pid : left) {
            kill(pid, SIGKILL);
            // Reaps the process if it is a direct child; for others the call just fails, and their
            // own parent or init collects them.
            waitpid(pid, nullptr, WNOHANG);
        }
        std::this_thread::sleep_for(100ms);
    }
}

} // namespace morvent::test
