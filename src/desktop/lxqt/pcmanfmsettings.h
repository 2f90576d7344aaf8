// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/encodings.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace morvent {

// pcmanfm-qt's desktop as its settings file keeps it: [Desktop] Wallpaper,
// WallpaperMode, BgColor and PerScreenWallpaper.
struct PcmanfmWallpaper {
    std::string picture;
    std::string mode;                // pcmanfm-qt's own word: "color", "stretch", "fit", "center", "tile", "zoom"
    Color background = Rgb(0, 0, 0); // pcmanfm-qt's default
    // With several monitors: the picture laid out on each one rather than once over them all.
    bool perScreen = false;
    bool operator==(const PcmanfmWallpaper&) const = default;
};

// The profile a running pcmanfm-qt reads, from its command line (--profile NAME,
// --profile=NAME, -p NAME); without one "default". When the command line is not
// known: "lxqt" in an LXQt session (XDG_CURRENT_DESKTOP), else "default".
std::string PcmanfmProfile(const std::optional<std::vector<std::string>>& commandLine, const char* currentDesktop);

// The user's own settings file of a profile:
// $XDG_CONFIG_HOME/pcmanfm-qt/<profile>/settings.conf, whether it exists or not.
std::filesystem::path PcmanfmUserSettingsFile(const std::string& profile);

// The file pcmanfm-qt reads the profile from: the user's own when it exists, else
// the first one of $XDG_CONFIG_DIRS (default /etc/xdg) that exists; nullopt when
// there is none at all.
std::optional<std::filesystem::path> PcmanfmSettingsFile(const std::string& profile);

// Reads the [Desktop] values; a missing file or key gives empty values.
PcmanfmWallpaper ReadPcmanfmWallpaper(const std::filesystem::path& file);

} // namespace morvent
