// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace morvent {

// A process known by its id and its start time (clock ticks after boot, field
// 22 of /proc/<pid>/stat) in one boot of the system, so that an id handed to
// another process since is never taken for it.
struct ProcessStamp {
    pid_t pid = 0;
    unsigned long long start = 0;
    std::string boot;
    bool operator==(const ProcessStamp&) const = default;
};

// The stamp of a live process (not a zombie); nullopt when there is none.
std::optional<ProcessStamp> StampOf(pid_t pid, const std::filesystem::path& proc = "/proc");
// The stamped process still runs: the same id, start time and boot.
bool StillRuns(const ProcessStamp& stamp, const std::filesystem::path& proc = "/proc");
// A process's command line; empty when it cannot be read.
std::vector<std::string> CommandLineOf(pid_t pid, const std::filesystem::path& proc = "/proc");

// Stops the stamped process when it still runs, and waits a little for it to
// end. The process is held by a pidfd before its stamp is compared, so that an
// id reused meanwhile is never signalled.
void StopStamped(const ProcessStamp& stamp);

// Waits until the stamped process, a Wayland client, has connected and gone
// idle (asleep, using no processor time for a while): for a background client
// that is once it has drawn. false when it ended meanwhile; true, too, when
// it is still busy at the limit.
bool WaitUntilIdle(const ProcessStamp& stamp, std::chrono::milliseconds limit);

// The full path of program on PATH; empty when it is not there.
std::string FindProgram(const std::string& program);

// Starts command (a full path, then its arguments, no shell) detached: in a
// session of its own, not a child of this process, with the standard streams
// on /dev/null and none of this process's other descriptors. DesktopError when
// it cannot be started.
ProcessStamp StartDetached(const std::vector<std::string>& command);

// The program's own background processes, one per output, recorded in a file
// of the runtime folder by stamp: a record that no longer matches a running
// process (it ended, or the system was restarted) names nothing.
class OwnProcesses {
public:
    explicit OwnProcesses(std::filesystem::path file, std::filesystem::path proc = "/proc");

    // The process recorded for output, when it still runs.
    std::optional<ProcessStamp> running(const std::string& output) const;
    // Every recorded output with its process, running or not.
    std::map<std::string, ProcessStamp> recorded() const;
    void record(const std::string& output, const ProcessStamp& stamp);
    void forget(const std::string& output);

    const std::filesystem::path& file() const { return m_file; }

private:
    void save(const std::map<std::string, ProcessStamp>& processes) const;

    std::filesystem::path m_file;
    std::filesystem::path m_proc;
};

// The Wayland display a process talks to, as its environment names it
// (libwayland's default where it names none).
std::string WaylandDisplayOf(const std::filesystem::path& process);

} // namespace morvent
