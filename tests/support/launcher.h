// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

namespace morvent::test {

// Environment changes for a child: a value to set, or nullopt to unset.
using Environment = std::map<std::string, std::optional<std::string>>;

// Where a child's standard output or standard error goes.
struct Sink {
    enum class Kind { Discard, Keep, File };
    Kind kind = Kind::Discard;
    std::filesystem::path file; // made if missing
    bool emptied = false;       // or appended to

    static Sink Discarded() { return {}; }
    // Where this process's own stream goes.
    static Sink Kept() { return {Kind::Keep, {}}; }
    static Sink To(const std::filesystem::path& file) { return {Kind::File, file}; }
    static Sink Fresh(const std::filesystem::path& file) { return {Kind::File, file, true}; }
};

// How to start a program. Its standard input is /dev/null.
struct Launch {
    std::vector<std::string> command; // the program is looked up on the child's PATH
    Environment environment;          // changes to this process's environment
    Sink output;
    Sink errors;
    // -1: this process's group; 0: a group of its own; otherwise the group to join.
    pid_t group = -1;
    bool newSession = false;
    // Sent to the child when this process dies (0: nothing), so that a test
    // killed from outside leaves nothing behind.
    int parentDeathSignal = 0;
    // A descriptor of this process that the child gets as descriptor 3.
    int passed = -1;
    std::filesystem::path workingDirectory; // empty: this process's
    // The user and group the child runs as; this process's when unset.
    std::optional<std::pair<uid_t, gid_t>> user;
};

// Starts the program; its process id. std::runtime_error when it cannot fork.
// Everything the child needs is made before the fork: a test process may have
// threads, and only async-signal-safe calls are allowed after it.
pid_t Start(const Launch& launch);

// The exit status of a child of this process (128 + the signal when a signal
// ended it) once it has ended; nullopt when it still runs after limit.
std::optional<int> WaitForExit(pid_t pid, std::chrono::milliseconds limit);

// Ends a child: SIGTERM (to its group when group is set), up to grace to
// leave, then SIGKILL; reaped on return.
void EndChild(pid_t pid, std::chrono::milliseconds grace, bool group = false);

// Starts a program that tells in one line on its descriptor 3 that it is
// ready (Xvfb its display, dbus-daemon its address); that line, empty when
// none came within limit. launch.passed is set here.
std::string StartAndReadLine(Launch launch, pid_t& pid, std::chrono::milliseconds limit);

// A started program, killed when it goes away unless it has ended.
class Child {
public:
    explicit Child(const Launch& launch) : m_pid(Start(launch)) {}
    ~Child();
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    pid_t pid() const { return m_pid; }
    // The exit status (128 + the signal when a signal ended it), or nullopt
    // when it has not ended within limit.
    std::optional<int> wait(std::chrono::milliseconds limit);

private:
    pid_t m_pid;
    std::optional<int> m_status;
};

// Whether a process has ended; one that is only waiting to be reaped counts.
bool Ended(pid_t pid);

// The running processes other than this one with an environment entry
// (NAME=value) that matches: those a test started, and what they started in
// turn, also where they left the test's process group.
std::vector<pid_t> ProcessesCarrying(const std::function<bool(std::string_view entry)>& matches);

} // namespace morvent::test
