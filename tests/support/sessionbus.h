// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace morvent::test {

// A private D-Bus session bus for one test: dbus-daemon on a socket in a
// temporary folder of its own, its address exported in DBUS_SESSION_BUS_ADDRESS
// for this process and every child started while it lives. The daemon takes the
// environment this process has when the bus starts (set DISPLAY first), and
// gives it to the services it activates.
//
// When it goes away it ends the daemon and every process that knows its
// address: what the test started on it, what the daemon activated, and what
// those left behind after daemonizing; nothing keeps running.
class SessionBus {
public:
    static bool Installed();

    // Starts the daemon; std::runtime_error when it does not come up.
    SessionBus();
    ~SessionBus();
    SessionBus(const SessionBus&) = delete;
    SessionBus& operator=(const SessionBus&) = delete;

    const std::string& address() const { return m_address; }
    // Processes other than this one that carry the bus's address in their
    // environment (the daemon itself is not among them).
    std::vector<pid_t> clients() const;
    // Ends them all now, daemon included; the destructor calls it.
    void stop();

private:
    void killClients(int signal) const;

    pid_t m_daemon = -1;
    std::filesystem::path m_folder;
    std::string m_address;
    std::optional<std::string> m_savedAddress;
};

} // namespace morvent::test
