#include "support/sessionbus.h"

#include "support/command.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <poll.h>
#include <random>
#include <stdexcept>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace morvent::test {

namespace fs = std::filesystem;

namespace {

std::string FileText(const fs::path& path)
{
    // A process may end while its /proc files are read: libstdc++ then throws
    // from the read whatever the stream's exception mask, and a bus stopped in
    // a destructor would end the test process.
    try {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    } catch (const std::ios_base::failure&) {
        return {};
    }
}

// Whether a process has ended; one that is only waiting to be reaped counts.
bool Ended(pid_t pid)
{
    const std::string stat = FileText("/proc/" + std::to_string(pid) + "/stat");
    if (stat.empty())
        return true;
    const size_t close = stat.rfind(')');
    return close == std::string::npos || close + 2 >= stat.size() || stat[close + 2] == 'Z';
}

fs::path MakeFolder()
{
    std::random_device random;
    const fs::path base = fs::temp_directory_path();
    for (int attempt = 0; attempt < 100; ++attempt) {
        fs::path candidate = base / ("morvent-bus-" + std::to_string(random()));
        std::error_code error;
        if (fs::create_directory(candidate, error)) {
            fs::permissions(candidate, fs::perms::owner_all, fs::perm_options::replace, error);
            return candidate;
        }
    }
    throw std::runtime_error("cannot make a folder for the session bus");
}

} // namespace

bool SessionBus::Installed()
{
    return HaveProgram("dbus-daemon");
}

SessionBus::SessionBus() : m_folder(MakeFolder())
{
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0)
        throw std::runtime_error("pipe failed");
    // Everything the child needs is made before fork: a test process may have
    // threads, and only async-signal-safe calls are allowed after it.
    const std::string listen = "unix:path=" + (m_folder / "bus").string();
    const std::string printTo = "--print-address=3";
    const std::string addressArgument = "--address=" + listen;
    std::vector<char*> argv{const_cast<char*>("dbus-daemon"),
                            const_cast<char*>("--session"),
                            const_cast<char*>("--nofork"),
                            const_cast<char*>(printTo.c_str()),
                            const_cast<char*>(addressArgument.c_str()),
                            nullptr};
    const pid_t parent = getpid();
    m_daemon = fork();
    if (m_daemon == 0) {
        // A group of its own, so that the activated services it forks can be
        // signalled together; and it goes if the test process dies.
        setpgid(0, 0);
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (getppid() != parent)
            _exit(1);
        if (fds[1] == 3)
            fcntl(3, F_SETFD, 0);
        else
            dup2(fds[1], 3);
        const int null = open("/dev/null", O_RDWR);
        dup2(null, 0);
        dup2(null, 1);
        execvp("dbus-daemon", argv.data());
        _exit(127);
    }
    close(fds[1]);
    if (m_daemon < 0) {
        close(fds[0]);
        throw std::runtime_error("cannot start dbus-daemon");
    }
    setpgid(m_daemon, m_daemon);
    pollfd wait{fds[0], POLLIN, 0};
    while (poll(&wait, 1, 20000) > 0) {
        char c;
        if (read(fds[0], &c, 1) != 1 || c == '\n')
            break;
        m_address += c;
    }
    close(fds[0]);
    if (m_address.rfind(listen, 0) != 0) {
        stop();
        throw std::runtime_error("dbus-daemon did not start");
    }
    if (const char* old = std::getenv("DBUS_SESSION_BUS_ADDRESS"))
        m_savedAddress = old;
    setenv("DBUS_SESSION_BUS_ADDRESS", m_address.c_str(), 1);
}

SessionBus::~SessionBus()
{
    stop();
    std::error_code ignored;
    fs::remove_all(m_folder, ignored);
}

std::vector<pid_t> SessionBus::clients() const
{
    // The socket's path is unique to this bus; it appears in the address given
    // to every client, whichever variable carries it.
    const std::string socket = "unix:path=" + (m_folder / "bus").string();
    std::vector<pid_t> found;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator("/proc", error)) {
        const std::string name = entry.path().filename().string();
        if (name.empty() || name.find_first_not_of("0123456789") != std::string::npos)
            continue;
        const pid_t pid = std::stoi(name);
        if (pid == getpid() || Ended(pid))
            continue;
        const std::string environment = FileText(entry.path() / "environ");
        for (size_t start = 0; start < environment.size();) {
            const size_t end = environment.find('\0', start);
            const std::string_view variable(environment.data() + start,
                                            (end == std::string::npos ? environment.size() : end) - start);
            const size_t equals = variable.find('=');
            if (equals != std::string_view::npos && variable.substr(equals + 1).substr(0, socket.size()) == socket) {
                found.push_back(pid);
                break;
            }
            if (end == std::string::npos)
                break;
            start = end + 1;
        }
    }
    return found;
}

void SessionBus::killClients(int signal) const
{
    for (const pid_t pid : clients())
        kill(pid, signal);
}

void SessionBus::stop()
{
    if (m_daemon > 0) {
        // The clients first, while the daemon still answers them, so that they
        // can leave in order; then the daemon's group and whatever is left.
        killClients(SIGTERM);
        kill(-m_daemon, SIGTERM);
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(3);
        while (std::chrono::steady_clock::now() < end) {
            if (clients().empty() && Ended(m_daemon))
                break;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        // A service may fork again while being ended: repeat until none is left.
        for (int round = 0; round < 20; ++round) {
            kill(-m_daemon, SIGKILL);
            const auto left = clients();
            if (left.empty())
                break;
            for (const pid_t pid : left)
                kill(pid, SIGKILL);
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        while (waitpid(m_daemon, nullptr, 0) < 0 && errno == EINTR) {
        }
        m_daemon = -1;
    }
    if (!m_address.empty()) {
        if (m_savedAddress)
            setenv("DBUS_SESSION_BUS_ADDRESS", m_savedAddress->c_str(), 1);
        else
            unsetenv("DBUS_SESSION_BUS_ADDRESS");
        m_address.clear();
    }
}

} // namespace morvent::test
