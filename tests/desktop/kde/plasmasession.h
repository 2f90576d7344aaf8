// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "support/sessionbus.h"
#include "xorgdummy.h"
#include "xvfb.h"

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
    ~PlasmaSession();
    PlasmaSession(const PlasmaSession&) = delete;
    PlasmaSession& operator=(const PlasmaSession&) = delete;

    const std::string& display() const { return m_xorg ? m_xorg->display() : m_xvfb->display(); }
    // How long plasmashell took to answer its first script.
    std::chrono::milliseconds startTime() const { return m_startTime; }
    // Runs a script in plasmashell; what it printed.
    std::string evaluate(const std::string& script) const;

private:
    void start(double scale);
    void end();

    std::unique_ptr<Xvfb> m_xvfb;
    std::unique_ptr<XorgDummy> m_xorg;
    std::optional<std::string> m_savedDisplay;
    std::optional<SessionBus> m_bus;
    pid_t m_shell = -1;
    std::chrono::milliseconds m_startTime{0};
};

} // namespace morvent::test
