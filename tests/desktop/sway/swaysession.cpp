// SPDX-License-Identifier: GPL-3.0-or-later
#include "swaysession.h"

#include "desktop/sway/swaybackground.h"
#include "support/command.h"
#include "support/launcher.h"
#include "support/temphome.h"

#include <QJsonArray>

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <pwd.h>
#include <stdexcept>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <utility>

namespace morvent::test {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Starts a compositor with no real screen as a child process, waits until clients can connect,
// then runs programs and takes screenshots in it. The SwaySession and LabwcSession constructors
// prepare a configuration and call start(), which keeps the compositor in a SessionProcess; run()
// later starts clients with what clientEnvironment() returns. Logs, sockets and pictures share one
// home, which giveHome() passes to the session's user, so files the test writes afterwards need
// another call. stop() ends the compositor's process group before it reaps what is left.
SessionUser SessionUser::ForSway()
{
    if (geteuid() != 0)
        return {geteuid(), getegid()};
    const passwd* nobody = getpwnam("nobody");
    if (!nobody)
        throw std::runtime_error("there is no user nobody to run sway as");
    // getpwnam() returns storage that later calls may overwrite, so the ids are copied out at
    // once.
    return {nobody->pw_uid, nobody->pw_gid};
}

SessionProcess::SessionProcess(const std::vector<std::string>& command, const Environment& environment,
                               SessionUser user, const fs::path& logs)
{
    // Counted across all sessions of the test program, so processes sharing a folder keep separate
    // logs: the first writes session-out-1 and session-err-1.
    static int count = 0;
    ++count;
    m_out = logs / ("session-out-" + std::to_string(count));
    m_err = logs / ("session-err-" + std::to_string(count));
    Launch launch;
    launch.command = command;
    launch.environment = environment;
    launch.output = Sink::Fresh(m_out);
    launch.errors = Sink::Fresh(m_err);
    // Zero asks for a new group led by the child, so its pid is also the group's id; stop()
    // depends on that.
    launch.group = 0;
    // Commands sway runs for it (exec, file name expansion) run in the private home.
    launch.workingDirectory = logs;
    launch.user = {user.uid, user.gid};
    m_child.emplace(launch);
}

SessionProcess::~SessionProcess()
{
    stop();
}

std::optional<int> SessionProcess::wait(std::chrono::milliseconds limit)
{
    return m_child->wait(limit);
}

void SessionProcess::stop()
{
    // The whole group: sway's swaybg outlives sway otherwise.
    const pid_t group = m_child->pid();
    // A negative pid signals the whole group. The wait that follows sees only the leader, which
    // gets three seconds to end by itself.
    kill(-group, SIGTERM);
    if (!wait(3s)) {
        kill(-group, SIGKILL);
        wait(10s);
    }
    // The leader may have ended while others of its group ignored SIGTERM. With nobody left the
    // call merely fails, and that is ignored.
    kill(-group, SIGKILL);
}

std::string SessionProcess::out() const
{
    return ReadFileText(m_out);
}

std::string SessionProcess::err() const
{
    return ReadFileText(m_err);
}

HeadlessCompositor::HeadlessCompositor(const fs::path& home, std::string program)
    : m_home(home), m_user(SessionUser::ForSway()), m_program(std::move(program))
{
}

HeadlessCompositor::~HeadlessCompositor()
{
    stop();
}

bool HeadlessCompositor::WaitFor(const std::function<bool()>& condition, std::chrono::milliseconds limit)
{
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        // The condition is tried once more after the time is up, as it may have come true during
        // the last sleep. It is therefore tested even with a limit of zero.
        if (std::chrono::steady_clock::now() >= end)
            return condition();
        std::this_thread::sleep_for(50ms);
    }
    return true;
}

void HeadlessCompositor::start(const std::vector<std::string>& arguments, const Environment& environment, int outputs,
                               const std::function<bool()>& ready)
{
    const fs::path runtime = m_home / "runtime";
    fs::create_directories(runtime);
    // The XDG specification wants the runtime folder open to its owner alone; replace drops the
    // bits the umask let through.
    fs::permissions(runtime, fs::perms::owner_all, fs::perm_options::replace);
    // The compositor creates its sockets in the runtime folder as the session's user, so the
    // folder must be handed over before it starts.
    giveHome();

    // swaybg is started by a child of sway that leaves at once: it comes to the
    // test to be reaped, rather than lingering as a zombie of init.
    prctl(PR_SET_CHILD_SUBREAPER, 1);
    Environment all{{"WLR_BACKENDS", "headless"},
                    {"WLR_HEADLESS_OUTPUTS", std::to_string(outputs)},
                    {"WLR_LIBINPUT_NO_DEVICES", "1"},
                    {"WLR_RENDERER", "pixman"},
                    {"XDG_RUNTIME_DIR", runtime.string()},
                    {"DISPLAY", std::nullopt},
                    {"WAYLAND_DISPLAY", std::nullopt},
                    {"WAYLAND_SOCKET", std::nullopt},
                    // What the compositor starts by itself runs as in a session.
                    {"MORVENT_DESKTOP", std::nullopt},
                    {"QT_QPA_PLATFORM", std::nullopt}};
    // The caller's entries come second and win over the defaults above.
    for (const auto& [name, value] : environment)
        all[name] = value;
    std::vector<std::string> command{m_program};
    command.insert(command.end(), arguments.begin(), arguments.end());
    m_process.emplace(command, all, m_user, m_home);
    const bool started = WaitFor([&] {
        // An early exit ends the wait at once instead of using up the whole limit; the check after
        // the wait turns it into an error.
        if (m_process->wait(0ms))
            return true;
        for (const auto& entry : fs::directory_iterator(runtime)) {
            const std::string name = entry.path().filename().string();
            // The socket has a lock file beside it: wayland-1 is taken, wayland-1.lock is passed
            // over because of its dot.
            if (name.rfind("wayland-", 0) == 0 && name.find('.') == std::string::npos)
                m_wayland = name;
        }
        return !m_wayland.empty() && ready();
    });
    // Also catches a compositor that ended just after it became ready. The base class is complete
    // by now, so a throw out of a derived constructor still runs its destructor, which stops the
    // process.
    if (!started || m_process->wait(0ms))
        throw std::runtime_error(m_program + " did not start: " + m_process->err());
}

void HeadlessCompositor::giveHome() const
{
    // Without root the session runs as the test's own user, so there is nothing to hand over.
    if (m_user.uid == geteuid())
        return;
    const auto give = [this](const fs::path& path) {
        // lchown() changes a symbolic link itself, never its target, which could lie outside the
        // home.
        if (lchown(path.c_str(), m_user.uid, m_user.gid) != 0)
            throw std::runtime_error("cannot give " + path.string() +
                                     " to the session's user: " + std::strerror(errno));
    };
    for (const auto& entry : fs::recursive_directory_iterator(m_home))
        give(entry.path());
    // The recursive iterator lists what is inside the folder but not the folder itself.
    give(m_home);
}

void HeadlessCompositor::stop()
{
    // Destroying the process stops its group and waits for the leader, so this comes before the
    // loop that reaps any ended child. On a second call, as from the destructor after an explicit
    // stop(), the optional is already empty.
    m_process.reset();
    // The group is gone; reap the swaybg processes handed to the test.
    while (waitpid(-1, nullptr, WNOHANG) > 0) {
    }
}

int HeadlessCompositor::run(const std::vector<std::string>& command, const Environment& more, std::string* err) const
{
    Environment environment = clientEnvironment();
    for (const auto& [name, value] : more)
        environment[name] = value;
    SessionProcess process(command, environment, m_user, m_home);
    const std::optional<int> status = process.wait(60s);
    // Filled after a timeout too, with what was written so far. The program itself is then stopped
    // when process goes out of scope.
    if (err)
        *err = process.err();
    return status.value_or(-1);
}

QImage HeadlessCompositor::screenshot(const std::string& output) const
{
    static int count = 0;
    // Each picture gets its own number, so earlier ones stay in the home to look at: screen-1.png,
    // screen-2.png.
    const fs::path file = m_home / ("screen-" + std::to_string(++count) + ".png");
    std::vector<std::string> command{"grim"};
    if (!output.empty())
        command.insert(command.end(), {"-o", output});
    command.push_back(file.string());
    if (run(command) != 0)
        return {};
    return QImage(QString::fromStdString(file.string())).convertToFormat(QImage::Format_RGB32);
}

bool SwaySession::Installed()
{
    return HaveProgram("sway") && HaveProgram("swaybg") && HaveProgram("grim");
}

SwaySession::SwaySession(const fs::path& home, QSize size, const std::string& config, int outputs)
    : HeadlessCompositor(home, "sway")
{
    const fs::path configFile = home / "sway-config";
    // The caller's lines come last and can override these. A size of 640 by 400 gives "output *
    // mode --custom 640x400".
    WriteFileText(configFile, "output * mode --custom " + std::to_string(size.width()) + "x" +
                                  std::to_string(size.height()) + "\ndefault_border none\n" + config + "\n");
    // Set before start(), because sway creates its IPC socket at the path in SWAYSOCK and the
    // readiness check connects to the same path.
    m_socket = (home / "runtime" / "sway-ipc.sock").string();
    start({"--config", configFile.string()}, {{"SWAYSOCK", m_socket}}, outputs, [&] {
        try {
            // The Wayland socket can exist before sway answers here, so an exception or an empty
            // list of outputs means "not yet" and is tried again.
            return !ipc().request(SwayIpc::Message::GetOutputs).array().isEmpty();
        } catch (const std::exception&) {
            return false;
        }
    });
}

Environment SwaySession::clientEnvironment() const
{
    // Hiding sway changes only what programs started later are told; m_socket stays, so the test
    // can still use ipc().
    return {{"DISPLAY", std::nullopt},
            {"WAYLAND_DISPLAY", waylandDisplay()},
            {"SWAYSOCK", m_hidden ? std::nullopt : std::optional<std::string>(m_socket)},
            {"XDG_RUNTIME_DIR", (m_home / "runtime").string()},
            {"XDG_CURRENT_DESKTOP", m_hidden ? std::nullopt : std::optional<std::string>("sway")},
            {"XDG_SESSION_TYPE", "wayland"},
            {"QT_QPA_PLATFORM", std::nullopt},
            {"MORVENT_DESKTOP", std::nullopt}};
}

bool LabwcSession::Installed()
{
    return HaveProgram("labwc") && HaveProgram("wlr-randr") && HaveProgram("swaybg") && HaveProgram("grim");
}

namespace {

// A cursor theme whose every pointer is one clear pixel. labwc draws its
// pointer into the picture even with no pointer device, where screenshots
// would show it over the background.
fs::path ClearCursorThemes(const fs::path& folder)
{
    // An Xcursor file: the header, one table entry, one image of 1x1.
    const std::uint32_t words[] = {
        0x72756358, 16,         0x10000, 1,                    // "Xcur", header, version, entries
        0xfffd0002, 24,         28,                            // an image of nominal size 24, at 28
        36,         0xfffd0002, 24,      1, 1, 1, 0, 0, 0, 0}; // header ... width, height, hot spot, delay, ARGB
    const fs::path cursors = folder / "clear" / "cursors";
    fs::create_directories(cursors);
    // The 17 words make 68 bytes: 16 of header and 12 of table put the image at 28, and its 36
    // bytes of header leave 4 for the pixel.
    WriteFileText(cursors / "default", std::string(reinterpret_cast<const char*>(words), sizeof words));
    // A second session in the same home finds them made.
    for (const char* name : {"left_ptr", "arrow", "text", "xterm", "pointer", "hand2", "grabbing", "move"})
        if (!fs::is_symlink(cursors / name))
            fs::create_symlink("default", cursors / name);
    // The search path names the folder that holds themes, and XCURSOR_THEME picks "clear" inside
    // it.
    return folder;
}

} // namespace

LabwcSession::LabwcSession(const fs::path& home, QSize size, int outputs, const fs::path& config)
    : HeadlessCompositor(home, "labwc")
{
    // Else an empty configuration folder: labwc's own defaults, no user's autostart.
    const fs::path folder = config.empty() ? home / "labwc-config" : config;
    fs::create_directories(folder);
    // The cursor files are made while these arguments are evaluated, so they exist before start()
    // hands over the home. Readiness adds no test of its own: the Wayland socket is enough.
    start({"--config-dir", folder.string()},
          {{"XCURSOR_PATH", ClearCursorThemes(home / "cursor-themes").string()}, {"XCURSOR_THEME", "clear"}}, outputs,
          [] { return true; });
    const std::string mode = std::to_string(size.width()) + "x" + std::to_string(size.height());
    // wlr-randr is a client, so this has to follow start(). The outputs stand side by side: at a
    // width of 640, HEADLESS-2 is placed at "640,0".
    for (int i = 1; i <= outputs; ++i)
        arrange("HEADLESS-" + std::to_string(i),
                {"--custom-mode", mode, "--pos", std::to_string((i - 1) * size.width()) + ",0"});
}

Environment LabwcSession::clientEnvironment() const
{
    return {{"DISPLAY", std::nullopt},
            {"WAYLAND_DISPLAY", waylandDisplay()},
            {"SWAYSOCK", std::nullopt},
            {"XDG_RUNTIME_DIR", (m_home / "runtime").string()},
            {"XDG_CURRENT_DESKTOP", "labwc:wlroots"},
            {"XDG_SESSION_TYPE", "wayland"},
            {"QT_QPA_PLATFORM", std::nullopt},
            {"MORVENT_DESKTOP", std::nullopt}};
}

void LabwcSession::arrange(const std::string& output, const std::vector<std::string>& arguments) const
{
    std::vector<std::string> command{"wlr-randr", "--output", output};
    command.insert(command.end(), arguments.begin(), arguments.end());
    std::string err;
    // A wlr-randr that does not end in time gives -1 and throws as well.
    if (run(command, {}, &err) != 0)
        throw std::runtime_error("wlr-randr could not arrange " + output + ": " + err);
}

std::vector<std::string> SwaySession::swaybgArguments() const
{
    return RunningSwaybgArguments(m_socket);
}

} // namespace morvent::test
