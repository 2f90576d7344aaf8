// SPDX-License-Identifier: GPL-3.0-or-later
#include "plasmasession.h"

#include "desktop/desktop.h"
#include "desktop/kde/plasmascript.h"
#include "desktop/kde/plasmashell.h"
#include "support/command.h"
#include "support/launcher.h"

#include <cstdlib>
#include <stdexcept>
#include <thread>

namespace morvent::test {

// Runs a real plasmashell for a test on a display and session bus of its own, and puts the process
// environment back afterwards. Both ways of starting, X and Wayland, save the display variables,
// export their own, start the bus and then the programs, in that order, because the bus passes on
// the environment it was started with. Construction finishes only once waitForDesktops gets enough
// desktops from a script run through evaluate. The destructor and the failed starts handled here
// share end for taking everything down.
bool PlasmaSession::Installed()
{
    return Xvfb::Installed() && SessionBus::Installed() && HaveProgram("plasmashell");
}

std::string PlasmaSession::Version()
{
    // Each Plasma comes with its own generation of KDE's daemon; asking
    // plasmashell itself may start a session of its own.
    return HaveProgram("kded6") ? "6" : "5";
}

// The server is made in the initializer because start exports its display name straight away.
PlasmaSession::PlasmaSession(int width, int height, double scale) : m_server(std::make_unique<Xvfb>(width, height))
{
    start(scale);
}

PlasmaSession::PlasmaSession(const std::filesystem::path& folder, const std::vector<XorgDummy::Output>& outputs)
    : m_server(std::make_unique<XorgDummy>(folder, outputs))
{
    start(1);
}

void PlasmaSession::start(double scale)
{
    // The value is copied before setenv, which may invalidate the pointer getenv returned.
    if (const char* old = std::getenv("DISPLAY"))
        m_savedDisplay = old;
    // The bus hands DISPLAY on to the services it activates.
    setenv("DISPLAY", display().c_str(), 1);
    m_bus.emplace();
    const std::string scaleFactor = std::to_string(scale);
    // Taken before the launch, so startTime includes plasmashell's own start.
    const auto started = std::chrono::steady_clock::now();
    Launch launch;
    launch.command = {"plasmashell"};
    launch.environment = {{"QT_QPA_PLATFORM", "xcb"},        {"QT_SCALE_FACTOR", scaleFactor},
                          {"XDG_CURRENT_DESKTOP", "KDE"},    {"XDG_SESSION_TYPE", "x11"},
                          {"KDE_FULL_SESSION", "true"},      {"KDE_SESSION_VERSION", Version()},
                          {"MORVENT_DESKTOP", std::nullopt}, {"WAYLAND_DISPLAY", std::nullopt}};
    m_shell = Start(launch);
    waitForDesktops(started, 1);
}

bool PlasmaSession::WaylandInstalled()
{
    return SessionBus::Installed() && HaveProgram("plasmashell") && HaveProgram("kwin_wayland");
}

PlasmaSession::PlasmaSession(const OnWayland& wayland) : m_wayland("wayland-morvent")
{
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    // Checked before the environment is touched, so this throw leaves nothing to restore.
    if (!runtime || !*runtime)
        throw std::runtime_error("XDG_RUNTIME_DIR is not set: kwin_wayland needs a private runtime folder");
    if (const char* old = std::getenv("DISPLAY"))
        m_savedDisplay = old;
    if (const char* old = std::getenv("WAYLAND_DISPLAY"))
        m_savedWayland = old;
    // The bus hands these on to the services it activates.
    unsetenv("DISPLAY");
    setenv("WAYLAND_DISPLAY", m_wayland.c_str(), 1);
    m_bus.emplace();
    // One clock covers both programs: if KWin needs 40 seconds, plasmashell has 110 of the 150 in
    // waitForDesktops left.
    const auto started = std::chrono::steady_clock::now();
    const Environment session{{"XDG_CURRENT_DESKTOP", "KDE"},    {"XDG_SESSION_TYPE", "wayland"},
                              {"KDE_FULL_SESSION", "true"},      {"KDE_SESSION_VERSION", Version()},
                              {"MORVENT_DESKTOP", std::nullopt}, {"DISPLAY", std::nullopt}};
    Launch kwin;
    kwin.command = {"kwin_wayland",
                    wayland.host.empty() ? "--virtual" : "--wayland-display=" + wayland.host,
                    "--no-lockscreen",
                    "--width",
                    std::to_string(wayland.size.width()),
                    "--height",
                    std::to_string(wayland.size.height()),
                    "--output-count",
                    std::to_string(wayland.outputs),
                    "--socket",
                    m_wayland};
    kwin.environment = session;
    // The process already exports the name of the socket KWin is about to create, and KWin must
    // not take that for a compositor to run in.
    kwin.environment["WAYLAND_DISPLAY"] = std::nullopt;
    kwin.environment["QT_QPA_PLATFORM"] = std::nullopt;
    m_kwin = Start(kwin);
    const std::filesystem::path socket = std::filesystem::path(runtime) / m_wayland;
    // plasmashell can connect only once this socket exists, so it is started after the wait.
    while (!std::filesystem::exists(socket)) {
        if (std::chrono::steady_clock::now() > started + std::chrono::seconds(60) ||
            WaitForExit(m_kwin, std::chrono::milliseconds(0))) {
            // A constructor that throws does not get its destructor run, so the clean-up has to be
            // called here.
            end();
            throw std::runtime_error("kwin_wayland did not start");
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    Launch shell;
    shell.command = {"plasmashell"};
    shell.environment = session;
    shell.environment["WAYLAND_DISPLAY"] = m_wayland;
    shell.environment["QT_QPA_PLATFORM"] = "wayland";
    m_shell = Start(shell);
    // Waiting for one desktop per output keeps a test from starting while some screens still have
    // none.
    waitForDesktops(started, wayland.outputs);
}

void PlasmaSession::waitForDesktops(std::chrono::steady_clock::time_point started, int desktops)
{
    // Ready once its scripting answers with its desktops; slow on a busy machine.
    const auto deadline = started + std::chrono::seconds(150);
    while (std::chrono::steady_clock::now() < deadline) {
        try {
            // Text that is not a number becomes 0 and counts as not ready, since callers ask for
            // at least one desktop. With three outputs an answer of "2" also means another round.
            if (std::atoi(evaluate("print(desktops().length)").c_str()) >= desktops) {
                m_startTime = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                                                    started);
                return;
            }
        } catch (const DesktopError&) {
        }
        // A timeout of zero only asks whether it has exited, so a crash ends the wait at once
        // instead of using up the deadline.
        if (WaitForExit(m_shell, std::chrono::milliseconds(0))) {
            // Keeps end from acting on the id of a process that is already gone.
            m_shell = -1;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(250));
    }
    end();
    throw std::runtime_error("plasmashell did not answer");
}

PlasmaSession::~PlasmaSession()
{
    end();
}

void PlasmaSession::end()
{
    // Clients go before what they depend on: plasmashell before the compositor it draws on, both
    // before the bus, and the X server last.
    EndChild(m_shell, std::chrono::seconds(3));
    m_shell = -1;
    EndChild(m_kwin, std::chrono::seconds(3));
    m_kwin = -1;
    m_bus.reset();
    // The name is set only for a Wayland session; an X session never changed this variable in the
    // process and leaves it alone.
    if (!m_wayland.empty()) {
        if (m_savedWayland)
            setenv("WAYLAND_DISPLAY", m_savedWayland->c_str(), 1);
        else
            unsetenv("WAYLAND_DISPLAY");
    }
    // Both kinds of session changed DISPLAY. One that was not set before is removed again, not
    // left empty.
    if (m_savedDisplay)
        setenv("DISPLAY", m_savedDisplay->c_str(), 1);
    else
        unsetenv("DISPLAY");
    if (m_server)
        m_server->stop();
}

std::string PlasmaSession::evaluate(const std::string& script) const
{
    return PlasmaShell().evaluate(script);
}

std::string PlasmaSession::shownSlide() const
{
    const auto desktops = ParseDesktops(evaluate(ReadDesktopsScript()));
    // Looks at the first desktop in Plasma's list, which need not be the one MainDesktop would
    // choose.
    if (desktops.empty() || desktops[0].wallpaper.plugin != kPlasmaSlideshowPlugin)
        return {};
    if (Version() == "5")
        return desktops[0].slideshow.image;
    // The stored configuration is not enough here, so the wallpaper running on that desktop's
    // screen is asked.
    const auto running = PlasmaShell().runningWallpaper(desktops[0].screen);
    // The key is looked for first because at throws when it is missing. The plugin is compared
    // again because this answer comes from a separate query, and another wallpaper's Image is not
    // a slide.
    if (!running || !running->count("Image") || running->at("wallpaperPlugin") != kPlasmaSlideshowPlugin)
        return {};
    return running->at("Image");
}

} // namespace morvent::test
