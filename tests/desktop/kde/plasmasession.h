// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "support/sessionbus.h"
#include "xorgdummy.h"
#include "xvfb.h"

#include <QSize>

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace morvent::test {

// A real plasmashell for one test: a private Xvfb, exported as DISPLAY before
// a private session bus starts, and plasmashell on both with the environment a
// Plasma session gives its programs. The caller's TempHome gives it a private
// home and XDG folders. Everything it started, and everything the bus started
// for it (kactivitymanagerd, kded5, kglobalaccel ...), ends with it.
class PlasmaSession {
public:
    static bool Installed();
    // The major version of the installed Plasma ("5", "6"), which a session
    // names in KDE_SESSION_VERSION.
    static std::string Version();

    // std::runtime_error when plasmashell does not answer in time.
    // scale: Qt's scale factor for plasmashell (QT_SCALE_FACTOR).
    PlasmaSession(int width, int height, double scale = 1);
    // The same on an X.Org server whose outputs are real screens; its log and
    // configuration go into folder.
    PlasmaSession(const std::filesystem::path& folder, const std::vector<XorgDummy::Output>& outputs);
    // Plasma on Wayland: kwin_wayland with outputs virtual outputs of size
    // side by side, in the private runtime folder, plasmashell on it.
    struct OnWayland {
        QSize size;
        int outputs = 1;
        // The socket of a Wayland compositor KWin then runs in instead, each of
        // its outputs a window there: what KWin composes can be seen in that
        // compositor's screenshots. (Its virtual outputs offer none when KWin
        // draws in software.)
        std::string host;
    };
    explicit PlasmaSession(const OnWayland& wayland);
    // kwin_wayland is there to start.
    static bool WaylandInstalled();
    // WAYLAND_DISPLAY of the session on Wayland; empty on X.
    const std::string& waylandDisplay() const { return m_wayland; }
    ~PlasmaSession();
    PlasmaSession(const PlasmaSession&) = delete;
    PlasmaSession& operator=(const PlasmaSession&) = delete;

    // DISPLAY of the session on X; empty on Wayland.
    const std::string& display() const
    {
        static const std::string none;
        return m_server ? m_server->display() : none;
    }
    // How long plasmashell took to answer its first script.
    std::chrono::milliseconds startTime() const { return m_startTime; }
    // Runs a script in plasmashell; what it printed.
    std::string evaluate(const std::string& script) const;
    // The picture the first desktop's running slideshow shows now, as its
    // Image entry; "" when none. Plasma 5 stores each as it comes, Plasma 6
    // tells it through its running wallpaper only.
    std::string shownSlide() const;

private:
    void start(double scale);
    // Waits until plasmashell answers with at least desktops desktops.
    void waitForDesktops(std::chrono::steady_clock::time_point started, int desktops);
    void end();

    std::unique_ptr<TestXServer> m_server;
    std::optional<std::string> m_savedDisplay;
    std::optional<SessionBus> m_bus;
    pid_t m_shell = -1;
    pid_t m_kwin = -1;
    std::string m_wayland;
    std::optional<std::string> m_savedWayland;
    std::chrono::milliseconds m_startTime{0};
};

} // namespace morvent::test
