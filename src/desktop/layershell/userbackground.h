// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "desktop/sway/swaybackground.h"

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace morvent {

// The background a program of the user's shows on one output, as far as it
// can be read: the picture with swaybg's mode and colour words.
struct UserBackground {
    SwayBackground shown;
    pid_t pid = 0;       // the program showing it; 0 when none was found
    std::string program; // its name
};

// Asks a background program's own query; its standard output, or nullopt
// when it cannot be run or fails.
using BackgroundQuery = std::function<std::optional<std::string>(const std::vector<std::string>& command)>;
// Runs the command (no shell) for at most two seconds.
std::optional<std::string> RunBackgroundQuery(const std::vector<std::string>& command);

// What the user's own background program shows on output, for the Wayland
// display named display (as WAYLAND_DISPLAY gives it): the newest swaybg of
// that display that is not one of ours, read from its command line; else what
// a running swww or awww, wpaperd or hyprpaper daemon answers to its own
// query. A solid_color with no colour when nothing can be read.
UserBackground FindUserBackground(const std::string& output, const std::string& display, const std::set<pid_t>& ours,
                                  const std::filesystem::path& proc = "/proc",
                                  const BackgroundQuery& query = RunBackgroundQuery);

// The background of output in the answers of the daemons' queries; nullopt
// when the answer does not name it. `swww query` (and awww's): lines
// "OUTPUT: WxH, scale: S, currently displaying: image: PATH" or "... color:
// RRGGBB"; swww crops a picture to cover the output. `hyprctl hyprpaper
// listactive`: lines "OUTPUT = PATH", "contain:" before the path for a fitted
// picture. `wpaperctl get-wallpaper OUTPUT`: the path alone; wpaperd crops.
std::optional<SwayBackground> ParseSwwwQuery(const std::string& answer, const std::string& output);
std::optional<SwayBackground> ParseHyprpaperActive(const std::string& answer, const std::string& output);
std::optional<SwayBackground> ParseWpaperdWallpaper(const std::string& answer, const std::string& output);

} // namespace morvent
