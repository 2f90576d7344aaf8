// SPDX-License-Identifier: GPL-3.0-or-later
#include "xfceshell.h"

#include "support/command.h"
#include "support/launcher.h"
#include "support/temphome.h"
#include "xclient.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <stdexcept>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace morvent::test {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

// The variable that carries m_mark. spawn and xfconfQuery set it and endMarkedProcesses looks for
// it, so all three must use the same name.
constexpr char kMarkName[] = "MORVENT_XFCE_SHELL";

// A session bus that starts nothing by itself: xfconfd is not there to be found.
constexpr char kBareBusConfig[] = R"(<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:tmpdir=/tmp</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
)";

} // namespace

// Keeps the name's pointer, not a copy of the text, so the name must outlive the object; a string
// literal does.
ScopedVariable::ScopedVariable(const char* name, const std::string& value) : m_name(name)
{
    // The old value is copied before setenv replaces it. An empty m_old means the variable was not
    // set at all, which differs from being set to an empty text, and the destructor then removes
    // it.
    if (const char* old = std::getenv(name))
        m_old = old;
    setenv(name, value.c_str(), 1);
}

ScopedVariable::~ScopedVariable()
{
    if (m_old)
        setenv(m_name, m_old->c_str(), 1);
    else
        unsetenv(m_name);
}

bool XfceShell::Installed()
{
    return Xvfb::Installed() && HaveProgram("xfdesktop") && HaveProgram("xfconf-query") && HaveProgram("dbus-daemon") &&
           HaveProgram("dbus-send") && HaveProgram("xdotool");
}

// The X server is started in the initializer list because startBus spawns the daemon with
// display(), which reads m_server.
XfceShell::XfceShell(const fs::path& folder, int width, int height, Bus bus)
    : m_folder(folder), m_server(std::make_unique<Xvfb>(width, height)), m_width(width), m_height(height)
{
    startBus(bus);
}

XfceShell::XfceShell(const fs::path& folder, const std::vector<XorgDummy::Output>& outputs) : m_folder(folder)
{
    auto server = std::make_unique<XorgDummy>(folder / "xorg", outputs);
    // The size is read while the pointer still has the XorgDummy type; m_server holds it as a
    // TestXServer. Both must be known before screenshot, which captures exactly this area.
    m_width = server->size().width();
    m_height = server->size().height();
    m_server = std::move(server);
    startBus(Bus::WithXfconf);
}

void XfceShell::startBus(Bus bus)
{
    // Counts the shells of this process, so with the pid each gets its own mark: the second shell
    // in process 4711 is "morvent-4711-2". The socket's name uses the count too, which keeps two
    // shells in one folder apart.
    static int count = 0;
    m_mark = "morvent-" + std::to_string(getpid()) + "-" + std::to_string(++count);
    fs::create_directories(m_folder);
    const fs::path socket = m_folder / ("bus-" + std::to_string(count));
    m_busAddress = "unix:path=" + socket.string();
    std::string config = "/usr/share/dbus-1/session.conf";
    if (bus == Bus::WithoutXfconf) {
        config = (m_folder / "bare-bus.conf").string();
        WriteFileText(config, kBareBusConfig);
    }
    // With --nofork the pid returned here stays the daemon's own, so it can be signalled and
    // waited for later. The --address option takes the place of the listen address in the
    // configuration.
    m_bus = spawn({"dbus-daemon", "--nofork", "--nopidfile", "--config-file=" + config, "--address=" + m_busAddress},
                  "dbus.log");
    // The daemon needs a moment before it answers, so it is asked for its id every 20 ms until it
    // replies or 20 seconds are over.
    const auto end = std::chrono::steady_clock::now() + 20s;
    while (RunCommand("dbus-send --bus=" + ShellQuoted(m_busAddress) +
                      " --print-reply --dest=org.freedesktop.DBus / org.freedesktop.DBus.GetId")
               .first != 0) {
        if (std::chrono::steady_clock::now() > end) {
            // A constructor that throws gets no destructor call, so the daemon has to be ended
            // here.
            endMarkedProcesses();
            throw std::runtime_error("the session bus did not come up: " + ReadFileText(m_folder / "dbus.log"));
        }
        std::this_thread::sleep_for(20ms);
    }
}

XfceShell::~XfceShell()
{
    endMarkedProcesses();
}

pid_t XfceShell::spawn(const std::vector<std::string>& argv, const std::string& log)
{
    Launch launch;
    launch.command = argv;
    // Children inherit the environment, and so does what the bus starts: this is how the mark
    // reaches programs that were not spawned here.
    launch.environment = {{kMarkName, m_mark},
                          {"DISPLAY", display()},
                          {"XDG_CURRENT_DESKTOP", "XFCE"},
                          // No accessibility bus: one more program nobody here needs.
                          {"NO_AT_BRIDGE", "1"}};
    if (!m_busAddress.empty())
        launch.environment["DBUS_SESSION_BUS_ADDRESS"] = m_busAddress;
    launch.output = Sink::To(m_folder / log);
    launch.errors = launch.output;
    launch.newSession = true;
    return Start(launch);
}

void XfceShell::startXfdesktop()
{
    m_xfdesktop = spawn({"xfdesktop", "--disable-wm-check"}, "xfdesktop.log");
    // With --sync xdotool waits until a window of that name exists, and timeout turns 30 seconds
    // without one into a failing status.
    const auto [found,
                output] = RunCommand("DISPLAY=" + display() + " timeout 30 xdotool search --sync --name '^Desktop$'");
    if (found != 0)
        throw std::runtime_error("xfdesktop showed no desktop window: " + output +
                                 ReadFileText(m_folder / "xfdesktop.log"));
    // Its window may come before its name on the bus, which the program asks for.
    const std::string owned = "DBUS_SESSION_BUS_ADDRESS=" + ShellQuoted(m_busAddress) +
                              " dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus "
                              "org.freedesktop.DBus.NameHasOwner string:org.xfce.xfdesktop";
    // At most 100 tries, 100 ms apart: about ten seconds, plus the time the queries take.
    for (int attempt = 0; attempt < 100; ++attempt) {
        if (RunCommand(owned).second.find("boolean true") != std::string::npos)
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    throw std::runtime_error("xfdesktop did not take its name on the bus: " + ReadFileText(m_folder / "xfdesktop.log"));
}

std::string XfceShell::xfdesktopLog() const
{
    return ReadFileText(m_folder / "xfdesktop.log");
}

void XfceShell::stopXfdesktop()
{
    // Nothing to do when xfdesktop was not started or has already been stopped.
    if (m_xfdesktop <= 0)
        return;
    EndChild(m_xfdesktop, 10s);
    // Forgets the pid, so that endMarkedProcesses does not signal a number the system may have
    // given to another process.
    m_xfdesktop = -1;
}

std::pair<int, std::string> XfceShell::xfconfQuery(const std::vector<std::string>& arguments) const
{
    std::string command = "DBUS_SESSION_BUS_ADDRESS=" + ShellQuoted(m_busAddress) + " " + kMarkName + "=" +
                          ShellQuoted(m_mark) + " xfconf-query -c xfce4-desktop";
    // Each argument is quoted on its own because the command goes through a shell; "/pictures/a
    // b.png" must arrive as one argument.
    for (const auto& argument : arguments)
        command += " " + ShellQuoted(argument);
    return RunCommand(command);
}

QImage XfceShell::screenshot() const
{
    const XClient client(display());
    return client.image(client.root(), QRect(0, 0, m_width, m_height)).convertToFormat(QImage::Format_RGB32);
}

QRect XfceShell::desktopWindow() const
{
    const auto [status, output] = RunCommand("DISPLAY=" + display() +
                                             " xdotool search --name '^Desktop$' getwindowgeometry --shell");
    // No matching window gives an empty rectangle rather than an exception.
    if (status != 0)
        return {};
    // Lines such as "X=0", "WIDTH=800".
    const auto value = [&](const std::string& name) {
        // The newline in front ties the name to the start of a line. The number begins after that
        // newline, the name and the "=", hence size() + 2: for "WIDTH" that is 7 characters on. A
        // missing line counts as 0.
        const auto at = output.find("\n" + name + "=");
        return at == std::string::npos ? 0 : std::atoi(output.c_str() + at + name.size() + 2);
    };
    return QRect(value("X"), value("Y"), value("WIDTH"), value("HEIGHT"));
}

void XfceShell::endMarkedProcesses()
{
    // The whole entry is compared, mark included, so programs of another shell running at the same
    // time are left alone.
    const std::string entry = std::string(kMarkName) + "=" + m_mark;
    // Looks for the marked processes afresh in each round, since new ones may have appeared. For
    // the first 50 rounds, about a second, they are asked to end with SIGTERM; after that SIGKILL
    // forces them.
    for (int round = 0; round < 100; ++round) {
        const auto marked = ProcessesCarrying([&](std::string_view carried) { return carried == entry; });
        if (marked.empty())
            break;
        for (const pid_t pid : marked)
            kill(pid, round < 50 ? SIGTERM : SIGKILL);
        // Our own children are reaped here; the bus's are reaped by init.
        for (const pid_t pid : {m_bus, m_xfdesktop})
            if (pid > 0)
                waitpid(pid, nullptr, WNOHANG);
        std::this_thread::sleep_for(20ms);
    }
    for (pid_t* pid : {&m_bus, &m_xfdesktop}) {
        if (*pid > 0) {
            kill(*pid, SIGKILL);
            waitpid(*pid, nullptr, 0);
            *pid = -1;
        }
    }
}

} // namespace morvent::test
