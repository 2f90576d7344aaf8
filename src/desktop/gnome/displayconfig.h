// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/rect.h"
#include "desktop/desktop.h"

#include <optional>
#include <string>
#include <vector>

typedef struct _GVariant GVariant;

namespace morvent {

// One monitor as Mutter lays it out (org.gnome.Mutter.DisplayConfig).
struct MutterMonitor {
    std::string connector;   // "eDP-1", "Meta-0"
    std::string displayName; // what GNOME's settings call it
    // The logical monitor's top-left corner, in the layout's own units: logical
    // pixels in the logical layout mode, device pixels in the physical one.
    int x = 0;
    int y = 0;
    // The current mode in device pixels, turned as the monitor is turned: the
    // size GNOME draws the wallpaper at on this monitor.
    int width = 0;
    int height = 0;
    double scale = 1.0;
    bool primary = false;
};

struct MutterLayout {
    std::vector<MutterMonitor> monitors;
    // Mutter's layout-mode 1 (Wayland, fractional scaling possible): positions
    // are in logical pixels; 2 (X11, or integer scales only): in device pixels.
    bool logicalLayout = true;

    // The primary monitor (else the first one); nullopt without monitors.
    std::optional<MutterMonitor> primary() const;
};

// The reply of GetCurrentState, type (ua((ssss)a(siiddada{sv})a{sv})a(iiduba(ssss)a{sv})a{sv});
// nullopt when no logical monitor has a current mode.
std::optional<MutterLayout> ParseDisplayState(GVariant* state);

// The monitors as rectangles in device pixels, named by their connectors, with
// the bounding rectangle's top-left corner at 0,0. In the logical layout mode
// the layout is counted in device pixels at the largest scale: with equal
// scales each rectangle is its mode's size; a monitor of a smaller scale
// covers what it shows of a picture spanned over all of them.
std::vector<Monitor> MonitorsInDevicePixels(const MutterLayout& layout);

// The smallest rectangle holding every monitor; empty for none.
Rect BoundingRect(const std::vector<Monitor>& monitors);

// Asks GNOME's compositor on the session bus; nullopt when there is no session
// bus or no Mutter on it (another desktop, a test without a shell).
std::optional<MutterLayout> ReadMutterLayout();

// The major version of a GNOME Shell version text ("48.7", "43.beta"); nullopt
// when it starts with no number.
std::optional<int> ShellMajorVersion(const std::string& version);

// GNOME Shell's own ShellVersion property, its major version; nullopt when no
// GNOME Shell answers on the session bus.
std::optional<int> ReadShellMajorVersion();

} // namespace morvent
