#include "xfceshell.h"

#include "../xclient.h"
#include "support/command.h"
#include "support/temphome.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace morvent::test {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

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

bool Carries(pid_t pid, const std::string& entry)
{
    // A process ending while it is read makes libstdc++ throw from the read,
    // whatever the stream's exception mask: it carries nothing any more.
    std::string environ;
    try {
        std::ifstream in("/proc/" + std::to_string(pid) + "/environ", std::ios::binary);
        environ.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    } catch (const std::ios_base::failure&) {
        return false;
    }
    std::size_t start = 0;
    while (start < environ.size()) {
        const std::size_t end = environ.find('\0', start);
        if (environ.compare(start, (end == std::string::npos ? environ.size() : end) - start, entry) == 0)
            return true;
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return false;
}

std::vector<pid_t> MarkedProcesses(const std::string& entry)
{
    std::vector<pid_t> found;
    std::error_code ec;
    for (auto it = fs::directory_iterator("/proc", ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.find_first_not_of("0123456789") != std::string::npos)
            continue;
        const pid_t pid = pid_t(std::stol(name));
        if (pid != getpid() && Carries(pid, entry))
            found.push_back(pid);
    }
    return found;
}

} // namespace

ScopedVariable::ScopedVariable(const char* name, const std::string& value) : m_name(name)
{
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

XfceShell::XfceShell(const fs::path& folder, int width, int height, Bus bus)
    : m_folder(folder), m_server(width, height), m_width(width), m_height(height)
{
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
    m_bus = spawn({"dbus-daemon", "--nofork", "--nopidfile", "--config-file=" + config, "--address=" + m_busAddress},
                  "dbus.log");
    const auto end = std::chrono::steady_clock::now() + 20s;
    while (RunCommand("dbus-send --bus=" + ShellQuoted(m_busAddress) +
                      " --print-reply --dest=org.freedesktop.DBus / org.freedesktop.DBus.GetId")
               .first != 0) {
        if (std::chrono::steady_clock::now() > end) {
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
    const std::string logPath = (m_folder / log).string();
    const pid_t pid = fork();
    if (pid == 0) {
        setsid();
        setenv(kMarkName, m_mark.c_str(), 1);
        setenv("DISPLAY", display().c_str(), 1);
        setenv("XDG_CURRENT_DESKTOP", "XFCE", 1);
        // No accessibility bus: one more program nobody here needs.
        setenv("NO_AT_BRIDGE", "1", 1);
        if (!m_busAddress.empty())
            setenv("DBUS_SESSION_BUS_ADDRESS", m_busAddress.c_str(), 1);
        const int out = open(logPath.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
        const int in = open("/dev/null", O_RDONLY);
        dup2(in, 0);
        dup2(out, 1);
        dup2(out, 2);
        std::vector<char*> args;
        for (const auto& a : argv)
            args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        execvp(args[0], args.data());
        _exit(127);
    }
    if (pid < 0)
        throw std::runtime_error("cannot start " + argv.front());
    return pid;
}

void XfceShell::startXfdesktop()
{
    m_xfdesktop = spawn({"xfdesktop", "--disable-wm-check"}, "xfdesktop.log");
    const auto [found,
                output] = RunCommand("DISPLAY=" + display() + " timeout 30 xdotool search --sync --name '^Desktop$'");
    if (found != 0)
        throw std::runtime_error("xfdesktop showed no desktop window: " + output +
                                 ReadFileText(m_folder / "xfdesktop.log"));
    // Its window may come before its name on the bus, which the program asks for.
    const std::string owned = "DBUS_SESSION_BUS_ADDRESS=" + ShellQuoted(m_busAddress) +
                              " dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus "
                              "org.freedesktop.DBus.NameHasOwner string:org.xfce.xfdesktop";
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
    if (m_xfdesktop <= 0)
        return;
    kill(m_xfdesktop, SIGTERM);
    waitpid(m_xfdesktop, nullptr, 0);
    m_xfdesktop = -1;
}

std::pair<int, std::string> XfceShell::xfconfQuery(const std::vector<std::string>& arguments) const
{
    std::string command = "DBUS_SESSION_BUS_ADDRESS=" + ShellQuoted(m_busAddress) + " " + kMarkName + "=" +
                          ShellQuoted(m_mark) + " xfconf-query -c xfce4-desktop";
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
    if (status != 0)
        return {};
    // Lines such as "X=0", "WIDTH=800".
    const auto value = [&](const std::string& name) {
        const auto at = output.find("\n" + name + "=");
        return at == std::string::npos ? 0 : std::atoi(output.c_str() + at + name.size() + 2);
    };
    return QRect(value("X"), value("Y"), value("WIDTH"), value("HEIGHT"));
}

void XfceShell::endMarkedProcesses()
{
    const std::string entry = std::string(kMarkName) + "=" + m_mark;
    for (int round = 0; round < 100; ++round) {
        const auto marked = MarkedProcesses(entry);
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
