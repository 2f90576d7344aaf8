// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <map>
#include <optional>
#include <string>

namespace morvent {

// plasmashell's scripting interface on the session bus.
class PlasmaShell {
public:
    // Runs script in plasmashell and gives back what it printed. DesktopError
    // when plasmashell is not on the bus, does not answer, or the script fails.
    // plasmashell is never started by the call.
    std::string evaluate(const std::string& script) const;

    // The settings the wallpaper running on Plasma's screen holds now (the
    // current activity's desktop there), those that are text, and the plugin
    // as "wallpaperPlugin". Unlike the scripting interface, which reads what is
    // stored, this sees what a running plugin changed without storing it, such
    // as a Plasma 6 slideshow's current picture. nullopt where plasmashell has
    // no such call (Plasma 5) or does not answer it.
    std::optional<std::map<std::string, std::string>> runningWallpaper(int screen) const;
};

} // namespace morvent
