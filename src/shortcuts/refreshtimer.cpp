// SPDX-License-Identifier: GPL-3.0-or-later
#include "shortcuts/refreshtimer.h"

#include "platform/atomicfile.h"
#include "platform/xdghome.h"
#include "shortcuts/refreshunits.h"

#include <QProcess>
#include <QStringList>

#include <cstdlib>
#include <system_error>

namespace morvent {
namespace fs = std::filesystem;

namespace {

// Turns a systemd user timer on and off, files first and the running manager second. Enable links
// a timer into timers.target.wants, either the installed one or a copy it writes itself, and then
// has the manager reload and start it. Disable removes that link before it stops the timer.
// Without a running manager both end after the file work. Commands go through runCommand, which is
// RunProgram unless replaced, and systemctl ignores their result.
constexpr int kCommandTimeoutMs = 10000;
constexpr char kExecPlaceholder[] = "@MORVENT_EXEC@";

// What the desktop detection and the display connection read.
constexpr const char* kSessionVariables[] = {"DISPLAY",          "WAYLAND_DISPLAY",    "XDG_CURRENT_DESKTOP",
                                             "XDG_SESSION_TYPE", "XAUTHORITY",         "DBUS_SESSION_BUS_ADDRESS",
                                             "MORVENT_DESKTOP",  "MORVENT_DESKTOP_DIR"};

bool IsSet(const char* name)
{
    // A variable set to empty text counts as unset.
    const char* value = std::getenv(name);
    return value && *value;
}

void WriteUnit(const fs::path& path, const std::string& text)
{
    AtomicFileWriter writer(path);
    writer.write(text);
    writer.commit();
}

fs::path Canonical(const fs::path& path)
{
    // weakly_canonical resolves links and ".." but accepts a path whose last parts do not exist;
    // on an error the path is only tidied as text.
    std::error_code ec;
    const fs::path canonical = fs::weakly_canonical(path, ec);
    return ec ? path.lexically_normal() : canonical;
}

} // namespace

CommandResult RunProgram(const std::string& program, const std::vector<std::string>& arguments)
{
    QStringList list;
    for (const auto& argument : arguments)
        list << QString::fromStdString(argument);
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start(QString::fromStdString(program), list);
    if (!process.waitForStarted(kCommandTimeoutMs))
        return {};
    // Starting and finishing each have their own limit, so a slow program can take nearly 20
    // seconds before it is killed.
    if (!process.waitForFinished(kCommandTimeoutMs)) {
        process.kill();
        // Waits for the killed process to end before the QProcess is destroyed.
        process.waitForFinished();
        return {};
    }
    // After a crash the exit code means nothing, so it is not passed on.
    if (process.exitStatus() != QProcess::NormalExit)
        return {};
    return {true, process.exitCode()};
}

std::string SystemdQuoted(const std::string& path)
{
    std::string quoted = "\"";
    for (const char c : path) {
        // The branches add only the extra character; the character itself follows below. So a"b%c
        // becomes "a\"b%%c" with its outer quotes.
        if (c == '\\' || c == '"')
            quoted += '\\';
        else if (c == '%' || c == '$')
            quoted += c; // %% and $$ stand for the character itself
        else if (c == '\n')
            throw FileError(QT_TRANSLATE_NOOP("Messages", "The program's path holds a line break: %1"), {path});
        quoted += c;
    }
    return quoted + "\"";
}

std::string RefreshServiceText(const std::string& program)
{
    std::string text = kRefreshServiceTemplate;
    const auto at = text.find(kExecPlaceholder);
    // sizeof counts the closing null character, hence the minus one: 14 characters are replaced,
    // not 15.
    if (at != std::string::npos)
        text.replace(at, sizeof kExecPlaceholder - 1, SystemdQuoted(program));
    return text;
}

RefreshTimer::RefreshTimer()
    : managerFolders{"/usr/lib/systemd/user", "/usr/local/lib/systemd/user", "/lib/systemd/user"},
      runCommand(RunProgram)
{
}

fs::path RefreshTimer::UserUnitFolder()
{
    // The temporary folder XdgHome falls back on is no place for the user's units.
    if (!IsSet("XDG_CONFIG_HOME") && !IsSet("HOME"))
        throw FileError(
            QT_TRANSLATE_NOOP("Messages", "Neither XDG_CONFIG_HOME nor HOME is set; the refresh timer has no folder."),
            {});
    return XdgHome("XDG_CONFIG_HOME", ".config") / "systemd" / "user";
}

fs::path RefreshTimer::WantsLink() const
{
    return UserUnitFolder() / "timers.target.wants" / kRefreshTimerName;
}

fs::path RefreshTimer::InstalledTimer() const
{
    if (executablePath.empty())
        return {};
    // For /usr/bin/morvent this gives /usr/lib/systemd/user, the first of the manager's folders.
    // Both sides are made canonical, so a /lib that links to /usr/lib matches too.
    const fs::path beside = Canonical(executablePath.parent_path() / ".." / "lib" / "systemd" / "user");
    for (const auto& folder : managerFolders) {
        std::error_code ec;
        if (Canonical(folder) == beside && fs::is_regular_file(beside / kRefreshTimerName, ec))
            return beside / kRefreshTimerName;
    }
    return {};
}

bool RefreshTimer::ManagerRunning()
{
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (!runtime || !*runtime)
        return false;
    std::error_code ec;
    // The manager's private socket tells whether it runs, without starting a command.
    return fs::is_socket(fs::path(runtime) / "systemd" / "private", ec);
}

void RefreshTimer::systemctl(const std::vector<std::string>& arguments)
{
    std::vector<std::string> all{"--user", "--quiet"};
    all.insert(all.end(), arguments.begin(), arguments.end());
    // A manager that refuses changes nothing the user sees: the link is in place
    // and its next start reads it.
    runCommand("systemctl", all);
}

void RefreshTimer::Enable()
{
    const fs::path folder = UserUnitFolder();
    std::error_code ec;
    fs::create_directories(folder / "timers.target.wants", ec);
    if (ec)
        throw FileError(QT_TRANSLATE_NOOP("Messages", "Cannot create %1: %2"),
                        {(folder / "timers.target.wants").string(), ec.message()});

    fs::path timer = InstalledTimer();
    if (timer.empty()) {
        // Not where the manager looks (the build folder, /opt, a home prefix):
        // our own copies, naming this program.
        timer = folder / kRefreshTimerName;
        WriteUnit(folder / kRefreshServiceName, RefreshServiceText(executablePath.string()));
        WriteUnit(timer, kRefreshTimerText);
    }
    const fs::path link = WantsLink();
    // create_symlink fails on an existing name, so an older link goes first. The error code left
    // here is overwritten by the next call.
    fs::remove(link, ec);
    fs::create_symlink(timer, link, ec);
    if (ec)
        throw FileError(QT_TRANSLATE_NOOP("Messages", "Cannot link %1: %2"), {link.string(), ec.message()});

    if (!ManagerRunning())
        return;
    // The order counts: the manager needs the session's variables before the timer can start the
    // service, and must reload to know units just written before it is asked to start one.
    ImportSession();
    systemctl({"daemon-reload"});
    systemctl({"start", kRefreshTimerName});
}

void RefreshTimer::Disable()
{
    std::error_code ec;
    // Removing a missing link is no error, so disabling twice works. Unit copies written by Enable
    // stay in the folder.
    fs::remove(WantsLink(), ec);
    if (ec)
        throw FileError(QT_TRANSLATE_NOOP("Messages", "Cannot remove %1: %2"), {WantsLink().string(), ec.message()});
    if (!ManagerRunning())
        return;
    systemctl({"stop", kRefreshTimerName});
    systemctl({"daemon-reload"});
}

void RefreshTimer::ImportSession()
{
    // Enable has checked this already; the test is for calls that come from elsewhere.
    if (!ManagerRunning())
        return;
    std::vector<std::string> arguments{"import-environment"};
    for (const char* name : kSessionVariables) {
        if (IsSet(name))
            arguments.push_back(name);
    }
    // With no variable set only the verb is left, and import-environment without names would
    // import the whole environment.
    if (arguments.size() > 1)
        systemctl(arguments);
}

} // namespace morvent
