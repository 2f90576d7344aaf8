// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/sessionbus.h"

#include "support/command.h"
#include "support/launcher.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <random>
#include <stdexcept>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace morvent::test {

namespace fs = std::filesystem;

namespace {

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
    const std::string listen = "unix:path=" + (m_folder / "bus").string();
    Launch daemon;
    daemon.command = {"dbus-daemon", "--session", "--nofork", "--print-address=3", "--address=" + listen};
    daemon.errors = Sink::Kept();
    // A group of its own, so that the activated services it forks can be
    // signalled together; and it goes if the test process dies.
    daemon.group = 0;
    daemon.parentDeathSignal = SIGTERM;
    m_address = StartAndReadLine(daemon, m_daemon, std::chrono::seconds(20));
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
    return ProcessesCarrying([&](std::string_view variable) {
        const size_t equals = variable.find('=');
        return equals != std::string_view::npos && variable.substr(equals + 1).substr(0, socket.size()) == socket;
    });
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
