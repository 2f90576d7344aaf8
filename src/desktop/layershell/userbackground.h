#pragma once

#include "desktop/sway/swaybackground.h"

#include <sys/types.h>

#include <filesystem>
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

// What the user's own background program shows on output, for the Wayland
// display named display (as WAYLAND_DISPLAY gives it): the newest swaybg of
// that display that is not one of ours, read from its command line. A
// solid_color with no colour when nothing can be read.
UserBackground FindUserBackground(const std::string& output, const std::string& display, const std::set<pid_t>& ours,
                                  const std::filesystem::path& proc = "/proc");

} // namespace morvent
