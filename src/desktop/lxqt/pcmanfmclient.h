// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "desktop/lxqt/pcmanfmsettings.h"

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace morvent {

// The running pcmanfm-qt that draws the desktop, reached the way its own
// command line reaches it: the first instance owns org.pcmanfm.PCManFM on the
// session bus and takes "pcmanfm-qt --set-wallpaper" from later ones.
class PcmanfmClient {
public:
    // display: the X display the desktop is drawn on, empty for $DISPLAY;
    // wayland: the Wayland display where it is a layer-shell surface there
    // (LXQt's Wayland session), else empty.
    explicit PcmanfmClient(std::string display, std::string wayland = {});

    // The desktop is a layer-shell surface of a Wayland compositor.
    bool onWayland() const { return !m_wayland.empty(); }
    const std::string& waylandDisplay() const { return m_wayland; }

    // The process that owns pcmanfm-qt's bus name; nullopt when none does.
    std::optional<unsigned> instance() const;
    // The settings file the running desktop reads (its profile), or the one of
    // the session's profile when none runs; nullopt when no such file exists.
    std::optional<std::filesystem::path> settingsFile() const;
    PcmanfmWallpaper read() const;

    // Shows picture (an absolute path; empty: the one it has) in mode (the command
    // line's word; empty: the one it has) and waits until the desktop has saved
    // the picture's name (it keeps no mode given this way). DesktopError when no pcmanfm-qt desktop runs (a running
    // file manager without its desktop is not asked: it would keep the picture for later), when the command fails or
    // the desktop does not take the picture.
    void show(const std::string& picture, const std::string& mode);
    // Whether it keeps a mode given on its command line (from 2.0 on): up to
    // 1.x the window shows such a mode until it ends, and the kept mode cannot be
    // given back. From "pcmanfm-qt --version", asked once.
    bool keepsGivenMode() const;
    // Whether the pcmanfm-qt on the session bus manages the desktop: its own
    // answer (the desktopManagerEnabled property), false when none answers.
    static bool DesktopManagerEnabled();

private:
    std::string profile(std::optional<unsigned> pid) const;
    void requireDesktop(std::optional<unsigned> pid) const;

    std::string m_display;
    std::string m_wayland;
    std::chrono::milliseconds m_wait{10000};
    mutable std::optional<bool> m_keepsGivenMode;
};

// The arguments a process was started with (/proc/<pid>/cmdline); nullopt when
// they cannot be read.
std::optional<std::vector<std::string>> ProcessCommandLine(unsigned pid);

// Whether a window of the X display is a desktop window (_NET_WM_WINDOW_TYPE_DESKTOP)
// of the program whose WM_CLASS names wmClass: top-level windows and, for window
// managers that put frames around them, their children. DesktopError when the
// display cannot be reached.
bool HasDesktopWindow(const std::string& display, const std::string& wmClass);

} // namespace morvent
