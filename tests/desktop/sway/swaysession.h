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

// A headless wlroots compositor (no X server, software rendering) in a
// private home whose folders belong to the session's user. What differs
// between compositors is how each starts and what its session tells its
// programs; the rest is here.
class HeadlessCompositor {
public:
    virtual ~HeadlessCompositor();
    HeadlessCompositor(const HeadlessCompositor&) = delete;
    HeadlessCompositor& operator=(const HeadlessCompositor&) = delete;

    // The compositor's program name, as its processes show it.
    const std::string& program() const { return m_program; }
    // The compositor's Wayland socket, as a full path.
    std::string waylandSocket() const { return (m_home / "runtime" / m_wayland).string(); }
    SessionUser user() const { return m_user; }
    // What the compositor's session gives its programs.
    virtual Environment clientEnvironment() const = 0;

    // Runs a program of the session to its end; its exit code (-1 when it did not end).
    int run(const std::vector<std::string>& command, const Environment& more = {}, std::string* err = nullptr) const;
    // The outputs as grim sees them, or only the output named, in its own
    // pixels (a null image when grim fails).
    QImage screenshot(const std::string& output = {}) const;
    // Hands every file of the home (files the test wrote too) to the session's user.
    void giveHome() const;
    // Waits until condition holds; false after the time.
    static bool WaitFor(const std::function<bool()>& condition,
                        std::chrono::milliseconds limit = std::chrono::seconds(20));

    void stop();

protected:
    HeadlessCompositor(const std::filesystem::path& home, std::string program);
    // Starts the compositor with outputs headless outputs (HEADLESS-1 ...) and
    // waits until its Wayland socket is there and ready() holds.
    void start(const std::vector<std::string>& arguments, const Environment& environment, int outputs,
               const std::function<bool()>& ready);

    // WAYLAND_DISPLAY of the session's programs.
    const std::string& waylandDisplay() const { return m_wayland; }

    std::filesystem::path m_home;
    SessionUser m_user;

private:
    std::string m_program;
    std::string m_wayland;
    std::optional<SessionProcess> m_process;
};

// A headless sway with a configuration the test writes.
class SwaySession : public HeadlessCompositor {
public:
    // sway, swaybg and grim are on the PATH.
    static bool Installed();

    // home: the test's private home (HOME, XDG_* already point into it); the
    // outputs (HEADLESS-1, HEADLESS-2 ...) are size large until the test
    // changes them; config lines are added to the session's own.
    SwaySession(const std::filesystem::path& home, QSize size, const std::string& config = {}, int outputs = 1);

    const std::string& socket() const { return m_socket; }
    SwayIpc ipc() const { return SwayIpc(m_socket); }
    // What sway's session gives its programs: no X display, its Wayland display
    // and socket, XDG_CURRENT_DESKTOP=sway, the private home.
    Environment clientEnvironment() const override;
    // From now on the session's programs see a plain Wayland compositor: no
    // sway socket and no desktop name.
    void hideSway() { m_hidden = true; }
    // The swaybg this sway runs now, as its command line names it.
    std::vector<std::string> swaybgArguments() const;

private:
    std::string m_socket;
    bool m_hidden = false;
};

// A headless labwc, a stacking compositor with no background of its own and
// no configuration: its outputs are arranged through wlr-output-management.
class LabwcSession : public HeadlessCompositor {
public:
    // labwc, wlr-randr, swaybg and grim are on the PATH.
    static bool Installed();

    // config: labwc's configuration folder (its autostart ...); empty for
    // none of the user's.
    LabwcSession(const std::filesystem::path& home, QSize size, int outputs = 1,
                 const std::filesystem::path& config = {});

    // What labwc's session gives its programs: its Wayland display and
    // XDG_CURRENT_DESKTOP=labwc:wlroots.
    Environment clientEnvironment() const override;
    // Changes an output as wlr-randr's arguments after --output name say.
    void arrange(const std::string& output, const std::vector<std::string>& arguments) const;
};

} // namespace morvent::test
