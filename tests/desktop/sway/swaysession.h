// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "desktop/sway/swayipc.h"
#include "support/launcher.h"

#include <QImage>
#include <QSize>

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace morvent::test {

// Who the session's programs run as: sway refuses root, so a test run by root
// runs sway and its clients as nobody; anyone else runs them as themselves.
struct SessionUser {
    uid_t uid = 0;
    gid_t gid = 0;
    static SessionUser ForSway();
};

// A program of the session, in a process group of its own, so that stopping it
// also stops whatever it started (sway's swaybg); killed when it goes away.
class SessionProcess {
public:
    SessionProcess(const std::vector<std::string>& command, const Environment& environment, SessionUser user,
                   const std::filesystem::path& logs);
    ~SessionProcess();
    SessionProcess(const SessionProcess&) = delete;
    SessionProcess& operator=(const SessionProcess&) = delete;

    // The exit code (128 + signal), or nullopt when it has not ended in time.
    std::optional<int> wait(std::chrono::milliseconds limit);
    void stop();
    pid_t pid() const { return m_child->pid(); }
    std::string out() const;
    std::string err() const;

private:
    std::filesystem::path m_out;
    std::filesystem::path m_err;
    std::optional<Child> m_child;
};

// A headless sway (no X server, software rendering) with a configuration the
// test writes, in a private home whose folders belong to the session's user.
class SwaySession {
public:
    // sway, swaybg and grim are on the PATH.
    static bool Installed();

    // home: the test's private home (HOME, XDG_* already point into it); the
    // outputs (HEADLESS-1, HEADLESS-2 ...) are size large until the test
    // changes them; config lines are added to the session's own.
    SwaySession(const std::filesystem::path& home, QSize size, const std::string& config = {}, int outputs = 1);
    ~SwaySession();
    SwaySession(const SwaySession&) = delete;
    SwaySession& operator=(const SwaySession&) = delete;

    const std::string& socket() const { return m_socket; }
    // The compositor's Wayland socket, as a full path.
    std::string waylandSocket() const { return (m_home / "runtime" / m_wayland).string(); }
    SwayIpc ipc() const { return SwayIpc(m_socket); }
    SessionUser user() const { return m_user; }
    // What sway's session gives its programs: no X display, its Wayland display
    // and socket, XDG_CURRENT_DESKTOP=sway, the private home.
    Environment clientEnvironment() const;
    // From now on the session's programs see a plain Wayland compositor: no
    // sway socket and no desktop name.
    void hideSway() { m_hidden = true; }

    // Runs a program of the session to its end; its exit code (-1 when it did not end).
    int run(const std::vector<std::string>& command, const Environment& more = {}, std::string* err = nullptr) const;
    // The outputs as grim sees them, or only the output named, in its own
    // pixels (a null image when grim fails).
    QImage screenshot(const std::string& output = {}) const;
    // The swaybg this sway runs now, as its command line names it.
    std::vector<std::string> swaybgArguments() const;
    // Hands every file of the home (files the test wrote too) to the session's user.
    void giveHome() const;
    // Waits until condition holds; false after the time.
    static bool WaitFor(const std::function<bool()>& condition,
                        std::chrono::milliseconds limit = std::chrono::seconds(20));

    void stop();

private:
    std::filesystem::path m_home;
    SessionUser m_user;
    std::string m_socket;
    std::string m_wayland;
    std::optional<SessionProcess> m_sway;
    bool m_hidden = false;
};

} // namespace morvent::test
