// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "desktop/desktop.h"
#include "wallpaper/wallpaperrecord.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace morvent {

class Prompts;

// How the desktop lays a picture on the screen, from the saved values.
enum class Arrangement {
    Centered,  // at its own size, centred
    Tiled,     // at its own size, repeated from the top-left
    Stretched, // to the screen's size (WallpaperStyle 2, and any style not below)
    Fit,       // scaled to fit, proportions kept, background around (6)
    Fill,      // zoomed to cover, proportions kept, cut at the edges (10)
    Span,      // zoomed to cover the whole desktop, over every monitor (22)
};

// The arrangement the TileWallPaper and WallpaperStyle values name.
Arrangement ArrangementOf(bool tiled, const std::string& style);

// The user's wallpaper as the desktop had it when the program started.
struct TWallpaperState {
    std::string UserWallpaperPath;
    std::string CalendarBitmapPath;
    bool NoWallpaper = false;
    Arrangement arrangement = Arrangement::Centered;
    std::int32_t OriginX = 0;
    std::int32_t OriginY = 0;
    // The calendar's monitor, left and top 0: the positions count from its corner.
    Rect calendarMonitorRect;
    // The size of the picture the desktop is given (all monitors of a spanning
    // desktop, else the calendar's monitor).
    int ScreenWidth = 0;
    int ScreenHeight = 0;
    // Where the calendar's monitor lies in that picture.
    int monitorLeft = 0;
    int monitorTop = 0;
    // Where a spanning desktop lays the wallpaper out once per monitor; empty
    // when it is laid out once over the whole picture.
    std::vector<Rect> monitorAreas;
    // A spanned wallpaper is stretched over the whole picture rather than zoomed.
    bool spanStretches = false;
    // The values were read (a start that failed before never reads them): only
    // then is anything written back.
    bool Captured = false;
    // The saved values as read, for the record kept while the calendar is the
    // saved wallpaper.
    SavedWallpaperValues saved;
    // That record has been written in this run.
    bool Recorded = false;
    // The run draws on a picture given on the command line, which the
    // desktop names afterwards.
    bool PictureGiven = false;

    // The "Wallpaper" value written back: exactly as it was read, whatever
    // state its file is in (a disk not mounted yet has it again later), or the
    // picture given. A picture that cannot be used changes only what is drawn on.
    std::string wallpaperToWriteBack() const
    {
        return PictureGiven ? UserWallpaperPath : saved.Wallpaper.value_or(std::string());
    }
    // The picture is repeated at its own size.
    bool tiled() const { return arrangement == Arrangement::Tiled; }
    // The picture is resized to the screen rather than shown at its own size.
    bool stretched() const { return !tiled() && arrangement != Arrangement::Centered; }
};

// Reads the saved wallpaper values once, for the monitor named (the desktop
// chooses it; "" or a monitor that is gone means the primary). A missing
// "Wallpaper" value is reported (beep and message) and requestQuit is called;
// the capture still completes. The calendar bitmap goes to
// bitmapFolder/"morvent.bmp".
TWallpaperState CaptureWallpaperState(Desktop& desktop, Prompts& prompts, const std::function<void()>& requestQuit,
                                      const std::filesystem::path& bitmapFolder, const std::string& monitor = {});

// Lays out the picture of a desktop over its monitors: the calendar's monitor
// (chosen, as the desktop's chooseMonitor gave it) and, on a spanning desktop
// with several, each monitor's area.
void PlaceMonitors(TWallpaperState& state, const Desktop& desktop, const Monitor& chosen);

} // namespace morvent
