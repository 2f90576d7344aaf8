// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "desktop/desktop.h"

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace morvent {

// What a Wayland compositor offers its clients, asked once over a short
// connection of its own: the names of its globals and its outputs.
struct WaylandCompositor {
    std::set<std::string> globals;
    // In the compositor's order, in device pixels: the mode's size (turned for
    // a rotated output) at the layout position times the output's scale. The
    // first counts as primary: Wayland has none, and it is where the
    // compositor starts.
    std::vector<Monitor> outputs;

    bool offers(const std::string& global) const { return globals.contains(global); }
};

// The compositor of display (a WAYLAND_DISPLAY value; nullptr for the
// session's); nullopt when none can be reached.
std::optional<WaylandCompositor> AskWaylandCompositor(const char* display = nullptr);

// The global a layer-shell background client needs.
inline constexpr char kLayerShellGlobal[] = "zwlr_layer_shell_v1";

} // namespace morvent
