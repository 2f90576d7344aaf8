// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/encodings.h"
#include "wallpaper/wallpaperreader.h"
#include "wallpaper/wallpaperstate.h"

#include <QImage>

#include <filesystem>
#include <vector>

namespace morvent {

struct TilePosition {
    int x = 0;
    int y = 0;
    bool operator==(const TilePosition&) const = default;
};

// Where the copies of a w by h tile go on the screen for a tile pattern: 1 shifts
// every second column up by half a tile, 2 every second row left by half a tile,
// anything else is the plain grid.
std::vector<TilePosition> TilePositions(int tilePattern, int w, int h, int screenWidth, int screenHeight);

// The screen-sized base image: the wallpaper tiled, centred or stretched as the
// desktop arranges it, or the background colour. Only what the screen shows is
// decoded: a shrunk picture at the screen's size, of a larger one the part on
// screen. WallpaperLoadError when the wallpaper cannot be loaded.
QImage ComposeBaseImage(const TWallpaperState& state, int tilePattern, Color background);

// Writes a 24-bit Windows bitmap by atomic replace (not flushed to disk: the
// calendar bitmap lives no longer than the session); FileError on failure.
void WriteBitmapFile(const QImage& image, const std::filesystem::path& path);

} // namespace morvent
