// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "support/sessionbus.h"
#include "support/temphome.h"
#include "xclient.h"
#include "xorgdummy.h"
#include "xvfb.h"

#include <QImage>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace morvent::test {

// pcmanfm-qt's desktop as an LXQt session runs it: "pcmanfm-qt --desktop
// --profile=lxqt" on a private Xvfb (or X.Org with several monitors) and session bus, in the test's private home.
// DISPLAY and DBUS_SESSION_BUS_ADDRESS point at them while it lives; going away
// it ends every process on its bus (pcmanfm-qt and what it started) and the server.
class PcmanfmShell {
public:
    static bool Installed();

    PcmanfmShell(const TempHome& home, int width, int height);
    // On X.Org's dummy driver with these outputs: monitors Qt sees as screens.
    PcmanfmShell(const TempHome& home, const std::vector<XorgDummy::Output>& outputs);
    ~PcmanfmShell();
    PcmanfmShell(const PcmanfmShell&) = delete;
    PcmanfmShell& operator=(const PcmanfmShell&) = delete;

    const std::string& display() const { return m_server->display(); }
    std::filesystem::path settingsFile() const;
    XClient& client() { return *m_client; }
    QImage screenshot() const;
    // Polls the screen until check holds (true) or the time is up (false).
    bool waitForScreen(const std::function<bool(const QImage&)>& check,
                       std::chrono::milliseconds limit = std::chrono::seconds(20)) const;

    // Starts the desktop (the first instance, owner of the bus name) and waits
    // for its window; false when it did not come up.
    bool startDesktop(const std::vector<std::string>& extra = {"--desktop"});
    // Ends it as the session's end does (SIGTERM), so that it saves what it holds.
    void stopDesktop();
    // The desktop's own way of setting a wallpaper: a second pcmanfm-qt that hands
    // it to the first; gives back its exit status.
    int setWallpaper(const std::string& picture, const std::string& mode) const;
    // Processes on the private bus whose command is pcmanfm-qt.
    int runningInstances() const;

private:
    void start();

    const TempHome& m_home;
    std::unique_ptr<TestXServer> m_server;
    QSize m_size;
    std::optional<std::string> m_savedDisplay;
    std::optional<SessionBus> m_bus;
    std::optional<XClient> m_client;
    pid_t m_desktop = -1;
};

} // namespace morvent::test
