// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/launcher.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <grp.h>
#include <iterator>
#include <poll.h>
#include <stdexcept>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace morvent::test {

namespace {

namespace fs = std::filesystem;

std::string FileText(const fs::path& path)
{
    // A process may end while its /proc files are read: libstdc++ then throws
    // from the read whatever the stream's exception mask, and a harness
    // stopped in a destructor would end the test process.
    try {
        // A file that cannot be opened reads as empty too. Reading runs to the end of the stream,
        // as files in /proc report a size of 0.
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    } catch (const std::ios_base::failure&) {
        return {};
    }
}

// This process's environment with the changes made, as NAME=value entries.
std::vector<std::string> ChildEnvironment(const Environment& changes)
{
    std::vector<std::string> entries;
    for (char** entry = environ; *entry; ++entry) {
        const std::string text = *entry;
        // An inherited entry is dropped whenever its name is in changes, even if only to be unset,
        // so no changed name appears twice.
        if (changes.count(text.substr(0, text.find('='))) == 0)
            entries.push_back(text);
    }
    for (const auto& [name, value] : changes) {
        // A change without a value adds nothing, which leaves the variable unset in the child.
        if (value)
            entries.push_back(name + "=" + *value);
    }
    return entries;
}

// Where execvp would find the program, looked up on the child's PATH.
std::string ProgramPath(const std::string& name, const std::vector<std::string>& environment)
{
    if (name.find('/') != std::string::npos)
        return name;
    // Used when the child's environment has no PATH.
    std::string path = "/usr/local/bin:/usr/bin:/bin";
    for (const auto& entry : environment) {
        if (entry.rfind("PATH=", 0) == 0)
            path = entry.substr(5);
    }
    // An empty folder means the current one, also at the end, hence <=: "/bin:" has size 5, gives
    // "/bin", then start 5 gives ".", and start 6 ends the loop.
    for (std::size_t start = 0; start <= path.size();) {
        std::size_t end = path.find(':', start);
        if (end == std::string::npos)
            end = path.size();
        const std::string folder = end == start ? "." : path.substr(start, end - start);
        const std::string candidate = folder + "/" + name;
        if (access(candidate.c_str(), X_OK) == 0)
            return candidate;
        start = end + 1;
    }
    // Not found: execve does not search the PATH, so it takes this name relative to the child's
    // working directory.
    return name;
}

// Called in the child: async-signal-safe.
void Redirect(const Sink& sink, int target)
{
    if (sink.kind == Sink::Kind::Keep)
        return;
    const int fd = sink.kind == Sink::Kind::File
                       ? open(sink.file.c_str(), O_WRONLY | O_CREAT | (sink.emptied ? O_TRUNC : O_APPEND), 0600)
                       : open("/dev/null", O_WRONLY);
    // open may return target itself when that was closed; closing it then would undo the
    // redirection. If open fails, the inherited descriptor stays.
    if (fd >= 0 && fd != target) {
        dup2(fd, target);
        close(fd);
    }
}

} // namespace

// Returns as soon as the fork is made. A program that cannot be run shows only later, as exit
// status 126 or 127; an exception means that no child exists.
pid_t Start(const Launch& launch)
{
    if (launch.command.empty())
        throw std::runtime_error("no program to start");
    // Everything that allocates is done before the fork: another thread may hold the allocator's
    // lock at that moment, and the child would wait for it for ever. The pointers in envp and argv
    // lead into these strings, which must outlive them.
    const std::vector<std::string> environment = ChildEnvironment(launch.environment);
    std::vector<char*> envp;
    for (const auto& entry : environment)
        envp.push_back(const_cast<char*>(entry.c_str()));
    envp.push_back(nullptr);
    std::vector<char*> argv;
    for (const auto& argument : launch.command)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    const std::string program = ProgramPath(launch.command.front(), environment);
    // Opened twice, one file would have two write positions or be emptied twice; the child
    // therefore copies descriptor 1 to 2.
    const bool errorsWithOutput = launch.output.kind == Sink::Kind::File && launch.errors.kind == Sink::Kind::File &&
                                  launch.output.file == launch.errors.file;
    const pid_t parent = getpid();

    const pid_t pid = fork();
    if (pid < 0)
        throw std::runtime_error("cannot start " + launch.command.front() + ": " + std::strerror(errno));
    if (pid == 0) {
        if (launch.newSession)
            setsid();
        else if (launch.group >= 0)
            setpgid(0, launch.group);
        if (launch.parentDeathSignal != 0) {
            prctl(PR_SET_PDEATHSIG, launch.parentDeathSignal);
            // The death signal covers only a parent that ends after prctl. If it ended before, the
            // child already has another parent and must leave by itself.
            if (getppid() != parent)
                _exit(1);
        }
        if (!launch.workingDirectory.empty() && chdir(launch.workingDirectory.c_str()) != 0)
            _exit(126);
        if (launch.passed >= 0) {
            // dup2 clears close-on-exec on the copy, but does nothing when both numbers are equal,
            // so the flag is then cleared by hand. This precedes the redirections, which would
            // replace a passed descriptor from 0 to 2.
            if (launch.passed == 3)
                fcntl(3, F_SETFD, 0);
            else
                dup2(launch.passed, 3);
        }
        const int in = open("/dev/null", O_RDONLY);
        // A result of 0 means standard input was closed and /dev/null already took its place.
        if (in > 0) {
            dup2(in, 0);
            close(in);
        }
        Redirect(launch.output, 1);
        if (errorsWithOutput)
            dup2(1, 2);
        else
            Redirect(launch.errors, 2);
        if (launch.user && launch.user->first != geteuid()) {
            // The user goes last: once root is given up, groups can no longer be changed. The
            // output files were opened before, with the starting user's rights.
            if (setgroups(0, nullptr) != 0 || setgid(launch.user->second) != 0 || setuid(launch.user->first) != 0)
                _exit(126);
        }
        execve(program.c_str(), argv.data(), envp.data());
        // _exit skips the exit handlers and buffered output copied from the parent, which would
        // otherwise run or be written twice.
        _exit(127);
    }
    // Also here: a signal to the group may come before the child has joined it.
    if (!launch.newSession && launch.group >= 0)
        setpgid(pid, launch.group == 0 ? pid : launch.group);
    return pid;
}

// A status can be collected once; after that the pid may belong to another process. A limit of
// zero looks once, and nullopt means still running.
std::optional<int> WaitForExit(pid_t pid, std::chrono::milliseconds limit)
{
    const auto end = std::chrono::steady_clock::now() + limit;
    for (;;) {
        int status = 0;
        const pid_t ended = waitpid(pid, &status, WNOHANG);
        // Exit status 3 gives 3; an end by SIGKILL, signal 9, gives 137.
        if (ended == pid)
            return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        // No such child, or one already collected.
        if (ended < 0 && errno != EINTR)
            return -1;
        if (std::chrono::steady_clock::now() >= end)
            return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

void EndChild(pid_t pid, std::chrono::milliseconds grace, bool group)
{
    // kill takes 0 as the caller's own group and -1 as every process it may signal.
    if (pid <= 0)
        return;
    kill(group ? -pid : pid, SIGTERM);
    const bool ended = WaitForExit(pid, grace).has_value();
    // Members of the group may outlive its leader, so they are killed even when pid ended in time.
    if (group)
        kill(-pid, SIGKILL);
    // If it ended, WaitForExit has collected it and the pid may be in use again, so it gets no
    // second signal.
    if (!ended) {
        kill(pid, SIGKILL);
        while (waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
        }
    }
}

std::string StartAndReadLine(Launch launch, pid_t& pid, std::chrono::milliseconds limit)
{
    int fds[2];
    // Close-on-exec keeps both ends out of the program; only the copy that Start makes as
    // descriptor 3 gets through.
    if (pipe2(fds, O_CLOEXEC) != 0)
        throw std::runtime_error("pipe failed");
    launch.passed = fds[1];
    try {
        pid = Start(launch);
    } catch (const std::runtime_error&) {
        close(fds[0]);
        close(fds[1]);
        throw;
    }
    // While the parent held a writing end, the child's exit would not end the reading.
    close(fds[1]);
    std::string line;
    pollfd wait{fds[0], POLLIN, 0};
    // The limit holds for each byte, not for the whole line. A timeout or the end of the pipe
    // returns what has come so far.
    while (poll(&wait, 1, int(limit.count())) > 0) {
        char c;
        if (read(fds[0], &c, 1) != 1 || c == '\n')
            break;
        line += c;
    }
    close(fds[0]);
    return line;
}

Child::~Child()
{
    // With a status the child has been collected and its pid may be another's; without one it is
    // killed and waited for, so no zombie stays.
    if (!m_status) {
        kill(m_pid, SIGKILL);
        while (waitpid(m_pid, nullptr, 0) < 0 && errno == EINTR) {
        }
    }
}

std::optional<int> Child::wait(std::chrono::milliseconds limit)
{
    // The status is kept, because a second waitpid would fail and give -1.
    if (!m_status)
        m_status = WaitForExit(m_pid, limit);
    return m_status;
}

bool Ended(pid_t pid)
{
    const std::string stat = FileText("/proc/" + std::to_string(pid) + "/stat");
    if (stat.empty())
        return true;
    // The program's name stands in parentheses and may itself hold spaces or ')', so the last one
    // counts: in "42 (a) b) Z 1" the state two places on is Z, a zombie, which counts as ended.
    const size_t close = stat.rfind(')');
    return close == std::string::npos || close + 2 >= stat.size() || stat[close + 2] == 'Z';
}

std::vector<pid_t> ProcessesCarrying(const std::function<bool(std::string_view entry)>& matches)
{
    std::vector<pid_t> found;
    std::error_code error;
    // The error code keeps the walk from throwing; a failed step ends it with what was found.
    for (auto it = fs::directory_iterator("/proc", error); !error && it != fs::directory_iterator();
         it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (name.empty() || name.find_first_not_of("0123456789") != std::string::npos)
            continue;
        const pid_t pid = pid_t(std::stol(name));
        if (pid == getpid() || Ended(pid))
            continue;
        // An environment that may not be read comes back empty, so that process is not listed.
        const std::string environment = FileText(it->path() / "environ");
        // Entries end with a null byte, which the last may lack: in "A=1", null, "B=2" they start
        // at 0 and 4. The first match ends the search, so a pid is listed once.
        for (size_t start = 0; start < environment.size();) {
            size_t end = environment.find('\0', start);
            if (end == std::string::npos)
                end = environment.size();
            if (matches(std::string_view(environment).substr(start, end - start))) {
                found.push_back(pid);
                break;
            }
            start = end + 1;
        }
    }
    return found;
}

} // namespace morvent::test
