// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/layershell/backgroundprocess.h"

#include "desktop/desktop.h"
#include "desktop/desktopwrite.h"
#include "desktop/recordfile.h"
#include "desktop/sway/swaybackground.h"

#include <fcntl.h>
#include <linux/close_range.h>
#include <poll.h>
#include <signal.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <thread>

namespace morvent {

namespace fs = std::filesystem;

namespace {

// Finds, starts, watches and stops background programs through /proc, pipes and pidfds, and keeps
// a file telling which process serves which output. StartDetached returns a ProcessStamp, which
// WaitUntilIdle, StopStamped and OwnProcesses then take in place of a bare id. StampOf is the base
// of it all: StillRuns reads a fresh stamp and compares it with the old one, so a reused id does
// not match. OwnProcesses holds no list in memory; record and forget load the whole file, change
// one entry and write it back.
constexpr char kGroupPrefix[] = "Process ";

// A file that cannot be read gives an empty line; the stat parsers below reject it because it
// holds no ')'.
std::string FirstLine(const fs::path& file)
{
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);
    return line;
}

// On failure this is -1 with errno set, and StopStamped reads errno next, so no other call may
// come between.
int OpenPidfd(pid_t pid)
{
    return static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
}

// write may take only part of the data or be interrupted by a signal, hence the loop. It needs no
// memory or locks, so the forked children may call it.
bool WriteAll(int fd, const void* data, std::size_t size)
{
    const char* bytes = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t written = write(fd, bytes, size);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        bytes += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

// Reads exactly size bytes; false at an earlier end.
bool ReadAll(int fd, void* data, std::size_t size)
{
    char* bytes = static_cast<char*>(data);
    while (size > 0) {
        const ssize_t got = read(fd, bytes, size);
        if (got < 0 && errno == EINTR)
            continue;
        // A read of 0 is the end of the pipe. StartDetached relies on false here to recognise a
        // successful exec.
        if (got <= 0)
            return false;
        bytes += got;
        size -= static_cast<std::size_t>(got);
    }
    return true;
}

// In the forked children: only calls that are safe after fork in a program
// with threads.
[[noreturn]] void ExecDetached(const char* path, char* const* argv, int report)
{
    // dup2 makes copies without close-on-exec, so the three standard streams stay open in the new
    // program.
    const int null = open("/dev/null", O_RDWR);
    if (null >= 0) {
        dup2(null, STDIN_FILENO);
        dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
    }
    // Everything else of ours (the instance lock, sockets) stays behind.
    syscall(SYS_close_range, 3U, ~0U, CLOSE_RANGE_CLOEXEC);
    // Blocked and ignored signals survive an exec. Without this reset the program could start with
    // SIGTERM blocked or ignored, and StopStamped would have to wait for its SIGKILL.
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    for (const int signal : {SIGPIPE, SIGTERM, SIGHUP, SIGINT, SIGCHLD})
        ::signal(signal, SIG_DFL);
    execv(path, argv);
    // execv returns only on failure. The pipe can still be written because close_range only marked
    // the descriptors to be closed at an exec that succeeds.
    const int error = errno;
    WriteAll(report, &error, sizeof(error));
    // _exit skips the exit handlers and the unflushed stdio buffers that fork copied from the
    // parent.
    _exit(127);
}

} // namespace

std::optional<ProcessStamp> StampOf(pid_t pid, const fs::path& proc)
{
    if (pid <= 0)
        return std::nullopt;
    const std::string text = FirstLine(proc / std::to_string(pid) / "stat");
    // The program name in parentheses may itself hold spaces or ')', so the last ')' ends it. In
    // "42 (a b) S 1" that is position 7, and the remaining fields start at 9 with the state.
    const auto close = text.rfind(')');
    if (close == std::string::npos || close + 2 >= text.size())
        return std::nullopt;
    std::istringstream fields(text.substr(close + 2));
    std::string state;
    fields >> state;
    // A zombie keeps its stat entry until its parent reaps it, so the entry alone does not prove a
    // live process.
    if (state == "Z" || state == "X" || state == "x")
        return std::nullopt;
    std::string field;
    // The state was field 3. This skips the 18 fields from 4 to 21, so the next one read is field
    // 22, the start time.
    for (int i = 4; i < 22 && fields >> field; ++i) {
    }
    unsigned long long start = 0;
    if (!(fields >> start))
        return std::nullopt;
    // Start times count from boot, so an id and start time could both recur after a restart; the
    // boot id tells the two apart.
    return ProcessStamp{pid, start, FirstLine(proc / "sys/kernel/random/boot_id")};
}

bool StillRuns(const ProcessStamp& stamp, const fs::path& proc)
{
    const auto now = StampOf(stamp.pid, proc);
    return now && *now == stamp;
}

std::vector<std::string> CommandLineOf(pid_t pid, const fs::path& proc)
{
    return NulSeparated(proc / std::to_string(pid) / "cmdline");
}

void StopStamped(const ProcessStamp& stamp)
{
    const int pidfd = OpenPidfd(stamp.pid);
    // With any other error, such as ESRCH for a process already gone, nothing is signalled.
    if (pidfd < 0) {
        // A kernel without pidfds (before 5.3): compared, then signalled.
        if (errno == ENOSYS && StillRuns(stamp))
            kill(stamp.pid, SIGTERM);
        return;
    }
    // From here the id cannot pass to another process: the comparison below
    // and the signal are about the same one.
    if (StillRuns(stamp)) {
        syscall(SYS_pidfd_send_signal, pidfd, SIGTERM, nullptr, 0);
        pollfd ended{pidfd, POLLIN, 0};
        // A pidfd becomes readable when its process ends, and poll returns 0 only after two
        // seconds without that. SIGKILL then ends a program that did not act on SIGTERM.
        if (poll(&ended, 1, 2000) == 0)
            syscall(SYS_pidfd_send_signal, pidfd, SIGKILL, nullptr, 0);
        // A child of ours (a test's subreaper) is reaped; any other's parent does it.
        waitpid(stamp.pid, nullptr, WNOHANG);
    }
    close(pidfd);
}

namespace {

// One look at a process. The initial '?' is not 'S', so it can never count as asleep; ticks is the
// processor time used so far.
struct Activity {
    char state = '?';
    unsigned long long ticks = 0;
};

std::optional<Activity> ActivityOf(pid_t pid)
{
    const std::string text = FirstLine(fs::path("/proc") / std::to_string(pid) / "stat");
    const auto close = text.rfind(')');
    if (close == std::string::npos || close + 2 >= text.size())
        return std::nullopt;
    std::istringstream fields(text.substr(close + 2));
    Activity activity;
    std::string field;
    fields >> activity.state;
    // Skips fields 4 to 13, so the next two are 14 and 15, the user and system time.
    for (int i = 4; i < 14 && fields >> field; ++i) {
    }
    unsigned long long user = 0;
    unsigned long long system = 0;
    if (!(fields >> user >> system))
        return std::nullopt;
    activity.ticks = user + system;
    return activity;
}

// Each entry in the fd folder is a link, and a socket's target reads "socket:[number]". A folder
// that cannot be read counts as no socket.
bool HasSocket(pid_t pid)
{
    std::error_code ec;
    for (auto it = fs::directory_iterator(fs::path("/proc") / std::to_string(pid) / "fd", ec);
         !ec && it != fs::directory_iterator(); it.increment(ec)) {
        std::error_code ignored;
        if (fs::read_symlink(it->path(), ignored).string().starts_with("socket:"))
            return true;
    }
    return false;
}

} // namespace

bool WaitUntilIdle(const ProcessStamp& stamp, std::chrono::milliseconds limit)
{
    using namespace std::chrono_literals;
    const auto end = std::chrono::steady_clock::now() + limit;
    std::optional<Activity> before;
    int quiet = 0;
    while (std::chrono::steady_clock::now() < end) {
        if (!StillRuns(stamp))
            return false;
        const auto now = ActivityOf(stamp.pid);
        // Without the socket test, a program that sleeps before it has connected would pass for
        // one that has drawn.
        const bool asleep = now && now->state == 'S' && HasSocket(stamp.pid);
        // Looks at 7, 7 and 7 ticks, all asleep, count 0, 1 and 2; a look at 8 ticks starts again
        // from 0. The first look has nothing to compare with, so ten quiet ones take at least
        // eleven looks.
        quiet = asleep && before && before->state == 'S' && before->ticks == now->ticks ? quiet + 1 : 0;
        // Ten quiet looks in a row: a tenth of a second without work.
        if (quiet >= 10)
            return true;
        before = now;
        std::this_thread::sleep_for(10ms);
    }
    return StillRuns(stamp);
}

std::string FindProgram(const std::string& program)
{
    // A name with a slash is a path already and is not searched for on PATH.
    if (program.find('/') != std::string::npos)
        return access(program.c_str(), X_OK) == 0 ? program : std::string();
    const char* path = std::getenv("PATH");
    std::string_view rest = path && *path ? path : "/usr/local/bin:/usr/bin:/bin";
    while (true) {
        const auto colon = rest.find(':');
        // An empty entry means the current folder: "/a::/b" tries /a, then ".", then /b. At the
        // last entry colon is npos, and substr takes all that is left.
        const std::string folder(rest.substr(0, colon));
        const fs::path candidate = fs::path(folder.empty() ? "." : folder) / program;
        std::error_code ec;
        // Folders carry the execute bit too, so access alone would accept one.
        if (fs::is_regular_file(candidate, ec) && access(candidate.c_str(), X_OK) == 0)
            return candidate.string();
        if (colon == std::string_view::npos)
            return {};
        rest.remove_prefix(colon + 1);
    }
}

ProcessStamp StartDetached(const std::vector<std::string>& command)
{
    if (command.empty())
        throw DesktopError(QT_TRANSLATE_NOOP("Messages", "There is no program to start"));
    // execv wants writable strings and a closing null pointer. The pointers lead into words, which
    // must not change from here on. All of it is built before fork, because allocating in the
    // child of a program with threads can deadlock.
    std::vector<std::string> words = command;
    std::vector<char*> argv;
    argv.reserve(words.size() + 1);
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);

    int report[2];
    // Close-on-exec lets a successful exec close the child's write end, which the parent sees as
    // the end of the pipe.
    if (pipe2(report, O_CLOEXEC) != 0)
        throw DesktopError(QT_TRANSLATE_NOOP("Messages", "Cannot start %1: %2"), {command[0], std::strerror(errno)});
    const pid_t middle = fork();
    if (middle < 0) {
        const int error = errno;
        close(report[0]);
        close(report[1]);
        throw DesktopError(QT_TRANSLATE_NOOP("Messages", "Cannot start %1: %2"), {command[0], std::strerror(error)});
    }
    if (middle == 0) {
        close(report[0]);
        setsid();
        // The second fork leaves the process to the session's reaper, not to us.
        const pid_t child = fork();
        if (child == 0)
            ExecDetached(argv[0], argv.data(), report[1]);
        // One number carries both outcomes: a positive id, or a failed fork's errno negated, so
        // that error 11 travels as -11.
        const pid_t told = child > 0 ? child : -errno;
        WriteAll(report[1], &told, sizeof(told));
        _exit(0);
    }
    // While the parent held its own write end, the pipe would never end, and the second read below
    // would hang after a successful exec.
    close(report[1]);
    // The middle process exits at once; waiting for it here leaves no zombie.
    while (waitpid(middle, nullptr, 0) < 0 && errno == EINTR) {
    }
    pid_t child = 0;
    int execError = 0;
    const bool told = ReadAll(report[0], &child, sizeof(child));
    // The end of the pipe comes with a successful exec; an error number before it.
    const bool failed = told && child > 0 && ReadAll(report[0], &execError, sizeof(execError));
    close(report[0]);
    // When nothing was told there is no errno to report, so EAGAIN supplies the message.
    if (!told || child <= 0)
        throw DesktopError(QT_TRANSLATE_NOOP("Messages", "Cannot start %1: %2"),
                           {command[0], std::strerror(told ? -child : EAGAIN)});
    if (failed)
        throw DesktopError(QT_TRANSLATE_NOOP("Messages", "Cannot start %1: %2"),
                           {command[0], std::strerror(execError)});
    const auto stamp = StampOf(child);
    if (!stamp)
        throw DesktopError(QT_TRANSLATE_NOOP("Messages", "%1 ended as soon as it started"), {command[0]});
    return *stamp;
}

OwnProcesses::OwnProcesses(fs::path file, fs::path proc) : m_file(std::move(file)), m_proc(std::move(proc)) {}

std::map<std::string, ProcessStamp> OwnProcesses::recorded() const
{
    std::map<std::string, ProcessStamp> processes;
    const auto groups = RecordFile(m_file).load();
    if (!groups)
        return processes;
    for (const auto& group : *groups) {
        if (!group.first.starts_with(kGroupPrefix))
            continue;
        const RecordFile::Group& values = group.second;
        // A missing key reads as empty text, which strtol turns into 0, so a group without a Pid
        // is dropped by the test below.
        const auto value = [&](const char* key) {
            const auto found = values.find(key);
            return found == values.end() ? std::string() : found->second;
        };
        ProcessStamp stamp;
        stamp.pid = static_cast<pid_t>(std::strtol(value("Pid").c_str(), nullptr, 10));
        stamp.start = std::strtoull(value("Start").c_str(), nullptr, 10);
        stamp.boot = value("Boot");
        if (stamp.pid > 0 && values.contains("Output"))
            processes[value("Output")] = stamp;
    }
    return processes;
}

std::optional<ProcessStamp> OwnProcesses::running(const std::string& output) const
{
    const auto processes = recorded();
    const auto found = processes.find(output);
    if (found == processes.end() || !StillRuns(found->second, m_proc))
        return std::nullopt;
    return found->second;
}

void OwnProcesses::save(const std::map<std::string, ProcessStamp>& processes) const
{
    // Forgetting the last output removes the file instead of leaving an empty one.
    if (processes.empty()) {
        RecordFile(m_file).remove();
        return;
    }
    RecordFile::Groups groups;
    int index = 0;
    for (const auto& [output, stamp] : processes) {
        // Groups are numbered afresh at each save, "Process 1", "Process 2" and so on in the order
        // of the output names. The number identifies nothing; the Output value does.
        auto& group = groups[kGroupPrefix + std::to_string(++index)];
        group["Output"] = output;
        group["Pid"] = std::to_string(stamp.pid);
        group["Start"] = std::to_string(stamp.start);
        group["Boot"] = stamp.boot;
    }
    WriteDesktopFile([&] { RecordFile(m_file).save(groups); });
}

// Replaces the output's earlier stamp without stopping that process, so a caller that wants to
// stop it must fetch it with running() first.
void OwnProcesses::record(const std::string& output, const ProcessStamp& stamp)
{
    auto processes = recorded();
    processes[output] = stamp;
    save(processes);
}

void OwnProcesses::forget(const std::string& output)
{
    auto processes = recorded();
    if (processes.erase(output) != 0)
        save(processes);
}

std::string WaylandDisplayOf(const std::filesystem::path& process)
{
    std::ifstream in(process / "environ", std::ios::binary);
    std::string entry;
    constexpr std::string_view kKey = "WAYLAND_DISPLAY=";
    // Entries are separated by NUL bytes: "WAYLAND_DISPLAY=wayland-1" gives "wayland-1". An
    // environ that cannot be read has no entries and ends at the default.
    while (std::getline(in, entry, '\0')) {
        if (entry.starts_with(kKey))
            return entry.substr(kKey.size());
    }
    return "wayland-0";
}

} // namespace morvent
