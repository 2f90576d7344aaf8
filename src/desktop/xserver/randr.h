// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/rect.h"

#include <string>
#include <vector>

namespace morvent {

class RootWindow;

// A monitor as the X server's RandR extension reports it.
struct RandrMonitor {
    std::string name; // its first output's name ("HDMI-1"; "screen" on Xvfb)
    Rect rect;        // in device pixels, within the screen
    bool primary = false;
    // It shows an output; monitors made up with "xrandr --setmonitor ... none"
    // do not, and GTK programs leave them out.
    bool hasOutput = false;
    bool operator==(const RandrMonitor&) const = default;
};

// The X screen in device pixels and its monitors in the server's order.
struct RandrScreen {
    int width = 0;
    int height = 0;
    std::vector<RandrMonitor> monitors;

    // The primary monitor, else the first; nullptr when there is none.
    const RandrMonitor* primary() const;
};

// Read on the root window's connection. A server without RandR 1.5 gets one
// monitor, unnamed, covering the screen. DesktopError when the connection is lost.
RandrScreen ReadRandrScreen(const RootWindow& root);

} // namespace morvent
