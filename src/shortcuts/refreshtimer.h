// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace morvent {

// What a program run gave back; ran is false when it could not be started or
// did not end in time.
struct CommandResult {
    bool ran = false;
    int exitCode = -1;
};
// Runs a program with its arguments, without a shell.
using CommandRunner =
    std::function<CommandResult(const std::string& program, const std::vector<std::string>& arguments)>;
// The runner used unless a test gives another: QProcess, a few seconds at most.
CommandResult RunProgram(const std::string& program, const std::vector<std::string>& arguments);

inline constexpr char kRefreshTimerName[] = "morvent-refresh.timer";
inline constexpr char kRefreshServiceName[] = "morvent-refresh.service";
// Set by the refresh service: the run was started by the timer, not by anyone.
inline constexpr char kRefreshVariable[] = "MORVENT_REFRESH";

// The systemd user timer that redraws the calendar after midnight and after a
// resume. Without a running user manager only files are written, which the
// manager picks up at its next start.
class RefreshTimer {
public:
    RefreshTimer();

    // The program the service runs when the units are written by us.
    std::filesystem::path executablePath;
    // Folders the user's manager reads units from that packages install into.
    std::vector<std::filesystem::path> managerFolders;
    CommandRunner runCommand;

    // Links the timer into timers.target (with copies of the units in the user's
    // unit folder when they are not installed where the manager looks), then,
    // with a running manager, passes it the session's desktop, reloads it and
    // starts the timer. FileError when a file cannot be written; a manager that
    // refuses is no error, the links still take effect at its next start.
    void Enable();
    // Removes the link and stops the timer.
    void Disable();
    // Passes the session's desktop variables to the running manager, so that the
    // service draws where the session shows.
    void ImportSession();

    // $XDG_CONFIG_HOME/systemd/user
    static std::filesystem::path UserUnitFolder();
    std::filesystem::path WantsLink() const;
    // The timer file in one of managerFolders beside the program, or empty.
    std::filesystem::path InstalledTimer() const;
    // A user manager answers on $XDG_RUNTIME_DIR/systemd/private.
    static bool ManagerRunning();

private:
    void systemctl(const std::vector<std::string>& arguments);
};

// path as one word of a systemd command line (ExecStart=).
std::string SystemdQuoted(const std::string& path);
// The refresh service's text, running program.
std::string RefreshServiceText(const std::string& program);

} // namespace morvent
