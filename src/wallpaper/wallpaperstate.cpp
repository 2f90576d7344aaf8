// SPDX-License-Identifier: GPL-3.0-or-later
#include "wallpaper/wallpaperstate.h"

#include "base/encodings.h"
#include "base/prompts.h"
#include "base/translatable.h"
#include "desktop/savedarrangement.h"

#include <algorithm>
#include <system_error>

namespace morvent {
namespace fs = std::filesystem;

namespace {

// Turns the desktop's saved wallpaper values and monitor layout into one TWallpaperState. The
// capture reads the values, has PlaceMonitors fill in the geometry, resolves the picture's path
// and then derives the arrangement, which depends on whether that picture was found. Missing
// values fall back to defaults instead of ending the capture, and Captured is set last.
bool FileExists(const fs::path& path)
{
    std::error_code ec;
    return !path.empty() && fs::is_regular_file(path, ec);
}

std::int32_t Origin(const std::optional<std::string>& text)
{
    return text ? ParseIntegerLenient(*text, 0) : 0;
}

constexpr ArrangementWord<Arrangement> kArrangements[] = {
    {Arrangement::Tiled, {true, 0}}, {Arrangement::Centered, {false, 0}}, {Arrangement::Stretched, {false, 2}},
    {Arrangement::Fit, {false, 6}},  {Arrangement::Fill, {false, 10}},    {Arrangement::Span, {false, 22}},
};

} // namespace

Arrangement ArrangementOf(bool tiled, const std::string& style)
{
    // Style "10" without tiling gives Fill; a pair that matches no row of the table gives
    // Stretched.
    return WordOfSaved(kArrangements, ParseSavedArrangement(tiled, style)).value_or(Arrangement::Stretched);
}

void PlaceMonitors(TWallpaperState& state, const Desktop& desktop, const Monitor& chosen)
{
    const Rect whole = desktop.desktopRect();
    // These values describe one monitor filling the whole picture. They are set before the early
    // returns below, each of which leaves them standing.
    state.ScreenWidth = whole.right - whole.left;
    state.ScreenHeight = whole.bottom - whole.top;
    state.calendarMonitorRect = {0, 0, state.ScreenWidth, state.ScreenHeight};
    state.monitorLeft = state.monitorTop = 0;
    state.monitorAreas.clear();
    state.spanStretches = desktop.stretchesSpannedPicture();
    if (!desktop.spansMonitors())
        return;
    const auto monitors = desktop.monitors();
    if (monitors.size() < 2)
        return;
    // Parts of a monitor outside the picture are not drawn on.
    const auto clipped = [&](const Rect& r) {
        // Moves a monitor into the picture's coordinates, which start at 0. With whole.left at
        // -1920, a monitor from 0 to 1920 lands at 1920 to 3840. One wholly outside comes out with
        // right <= left or bottom <= top, which the callers test for.
        return Rect{std::max(r.left - whole.left, 0), std::max(r.top - whole.top, 0),
                    std::min(r.right - whole.left, state.ScreenWidth),
                    std::min(r.bottom - whole.top, state.ScreenHeight)};
    };
    if (desktop.laysPicturePerMonitor()) {
        for (const Monitor& m : monitors) {
            const Rect area = clipped(m.rect);
            if (area.right > area.left && area.bottom > area.top)
                state.monitorAreas.push_back(area);
        }
    }
    const Rect area = clipped(chosen.rect);
    // A chosen monitor outside the picture leaves the calendar the whole picture; the areas
    // gathered above stay.
    if (area.right <= area.left || area.bottom <= area.top)
        return;
    state.monitorLeft = area.left;
    state.monitorTop = area.top;
    state.calendarMonitorRect = {0, 0, area.right - area.left, area.bottom - area.top};
}

TWallpaperState CaptureWallpaperState(Desktop& desktop, Prompts& prompts, const std::function<void()>& requestQuit,
                                      const fs::path& bitmapFolder, const std::string& monitor)
{
    TWallpaperState state;
    const Monitor chosen = desktop.chooseMonitor(monitor);
    state.saved = ReadSavedWallpaperValues(desktop);

    // An empty value is not an error: it means no picture, and ends in NoWallpaper without a
    // message.
    const std::string wallpaper = state.saved.Wallpaper.value_or("Error");
    if (wallpaper == "Error") {
        prompts.beep();
        prompts.showMessage({"Morvent", QT_TRANSLATE_NOOP("Messages", "原因不明のエラー。壁紙の設定が見つかりません。"),
                             MessageIcon::None, MessageButtons::Ok});
        if (requestQuit)
            requestQuit();
    }

    PlaceMonitors(state, desktop, chosen);
    state.CalendarBitmapPath = (bitmapFolder / "morvent.bmp").string();

    // A bare name is looked up in the wallpaper folder first; a full path stays as
    // it is (joining an absolute path gives that path).
    const fs::path candidate = wallpaper.empty() ? fs::path() : fs::path(desktop.wallpaperFolder()) / wallpaper;
    if (FileExists(candidate)) {
        state.UserWallpaperPath = candidate.string();
    } else {
        // The name is kept even when no file is found.
        state.UserWallpaperPath = wallpaper;
        state.NoWallpaper = !FileExists(wallpaper);
    }

    // Needs NoWallpaper settled above. Without a picture the tile flag is ignored and the style
    // alone decides, a missing one counting as "0", which is Centered.
    const bool tiled = state.saved.TileWallPaper.value_or("Error") == "1" && !state.NoWallpaper;
    state.arrangement = ArrangementOf(tiled, state.saved.WallpaperStyle.value_or("0"));
    state.OriginX = Origin(state.saved.WallpaperOriginX);
    state.OriginY = Origin(state.saved.WallpaperOriginY);
    state.Captured = true;
    return state;
}

} // namespace morvent
