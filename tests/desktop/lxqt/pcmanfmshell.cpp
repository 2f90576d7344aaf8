// SPDX-License-Identifier: GPL-3.0-or-later
#include "pcmanfmshell.h"

#include "desktop/lxqt/pcmanfmclient.h"
#include "support/command.h"
#include "support/launcher.h"

#include <algorithm>
#include <cstdlib>
#include <thread>

namespace morvent::test {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Runs pcmanfm-qt on an X server and session bus of its own and lets tests start it, look at its
// screen and count its processes. Either constructor makes the server and then calls start(),
// which needs it for DISPLAY, the bus and the X client. startDesktop() keeps the process id in
// m_desktop, and stopDesktop() ends that process and clears the id. The destructor takes
// everything down in the opposite order.
bool PcmanfmShell::Installed()
{
    return HaveProgram("pcmanfm-qt") && Xvfb::Installed() && SessionBus::Installed();
}

PcmanfmShell::PcmanfmShell(const TempHome& home, int width, int height)
    : m_home(home), m_server(std::make_unique<Xvfb>(width, height)), m_size(width, height)
{
    start();
}

PcmanfmShell::PcmanfmShell(const TempHome& home, const std::vector<XorgDummy::Output>& outputs) : m_home(home)
{
    auto server = std::make_unique<XorgDummy>(home.root() / "xorg", outputs);
    // The size is read while this pointer still owns the server as an XorgDummy; after the move
    // below it is null.
    m_size = server->size();
    m_server = std::move(server);
    start();
}

void PcmanfmShell::start()
{
    if (const char* saved = std::getenv("DISPLAY"))
        m_savedDisplay = saved;
    // The bus daemon hands its environment to what it activates: the display first.
    setenv("DISPLAY", display().c_str(), 1);
    m_bus.emplace();
    m_client.emplace(display());
    // An empty desktop folder: no icons over the wallpaper.
    fs::create_directories(m_home.root() / "Desktop");
}

PcmanfmShell::~PcmanfmShell()
{
    // The desktop ends first, while its bus and display are still there to let it finish normally.
    // The X client closes its connection before the server stops.
    stopDesktop();
    m_client.reset();
    m_bus.reset();
    m_server->stop();
    if (m_savedDisplay)
        setenv("DISPLAY", m_savedDisplay->c_str(), 1);
    else
        unsetenv("DISPLAY");
}

void PcmanfmShell::stopDesktop()
{
    // The id is -1 before a start and after a stop, so a test may stop the desktop itself and the
    // destructor can call this again.
    if (m_desktop <= 0)
        return;
    EndChild(m_desktop, 5s);
    m_desktop = -1;
}

fs::path PcmanfmShell::settingsFile() const
{
    return m_home.configHome() / "pcmanfm-qt" / "lxqt" / "settings.conf";
}

QImage PcmanfmShell::screenshot() const
{
    return m_client->image(m_client->root(), QRect(QPoint(), m_size)).convertToFormat(QImage::Format_RGB32);
}

bool PcmanfmShell::waitForScreen(const std::function<bool(const QImage&)>& check, std::chrono::milliseconds limit) const
{
    const auto end = std::chrono::steady_clock::now() + limit;
    for (;;) {
        // The check comes before the time limit is looked at, so it runs at least once even with a
        // limit of zero.
        if (check(screenshot()))
            return true;
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(50ms);
    }
}

bool PcmanfmShell::startDesktop(const std::vector<std::string>& extra)
{
    std::vector<std::string> args{"pcmanfm-qt", "--profile=lxqt"};
    args.insert(args.end(), extra.begin(), extra.end());
    Launch launch;
    launch.command = args;
    launch.environment = {{"QT_QPA_PLATFORM", "xcb"}, {"XDG_CURRENT_DESKTOP", "LXQt"}};
    launch.output = Sink::To(m_home.root() / "pcmanfm-qt.log");
    launch.errors = launch.output;
    m_desktop = Start(launch);
    // Without --desktop no desktop window is to be expected, so owning the bus name counts as
    // ready instead; dbus-send fails as long as the name has no owner.
    const bool wantDesktop = std::find(extra.begin(), extra.end(), "--desktop") != extra.end();
    const auto end = std::chrono::steady_clock::now() + 20s;
    while (std::chrono::steady_clock::now() < end) {
        if (WaitForExit(m_desktop, 0ms)) {
            // The child is already reaped, so its id must not be kept for stopDesktop() to signal.
            m_desktop = -1;
            return false;
        }
        if (wantDesktop ? HasDesktopWindow(display(), "pcmanfm-qt")
                        : RunCommand("dbus-send --session --print-reply --dest=org.freedesktop.DBus "
                                     "/org/freedesktop/DBus org.freedesktop.DBus.GetNameOwner "
                                     "string:org.pcmanfm.PCManFM")
                                  .first == 0)
            return true;
        std::this_thread::sleep_for(50ms);
    }
    // The process still runs after the time is up, and m_desktop keeps its id so that
    // stopDesktop() can end it.
    return false;
}

int PcmanfmShell::setWallpaper(const std::string& picture, const std::string& mode) const
{
    // Each option is quoted as a whole, so a picture named "own picture.png" stays within one
    // argument.
    return RunCommand("QT_QPA_PLATFORM=xcb XDG_CURRENT_DESKTOP=LXQt pcmanfm-qt " +
                      ShellQuoted("--set-wallpaper=" + picture) + " " + ShellQuoted("--wallpaper-mode=" + mode))
        .first;
}

int PcmanfmShell::runningInstances() const
{
    int count = 0;
    for (const pid_t pid : m_bus->clients()) {
        const auto args = ProcessCommandLine(static_cast<unsigned>(pid));
        // A process can be gone before its command line is read, so a missing or empty one is
        // passed over. Comparing the file name alone also counts a program started by its full
        // path.
        if (args && !args->empty() && fs::path(args->front()).filename() == "pcmanfm-qt")
            ++count;
    }
    return count;
}

} // namespace morvent::test
