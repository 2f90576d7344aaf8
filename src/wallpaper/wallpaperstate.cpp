#include "wallpaper/wallpaperstate.h"

#include "base/encodings.h"
#include "platform/prompts.h"

#include <system_error>

namespace morvent {
namespace fs = std::filesystem;

namespace {

bool FileExists(const fs::path& path)
{
    std::error_code ec;
    return !path.empty() && fs::is_regular_file(path, ec);
}

std::int32_t Origin(const std::optional<std::string>& text)
{
    return text ? ParseIntegerLenient(*text, 0) : 0;
}

} // namespace

Arrangement ArrangementOf(bool tiled, const std::string& style)
{
    if (tiled)
        return Arrangement::Tiled;
    if (style == "0")
        return Arrangement::Centered;
    if (style == "6")
        return Arrangement::Fit;
    if (style == "10")
        return Arrangement::Fill;
    if (style == "22")
        return Arrangement::Span;
    return Arrangement::Stretched;
}

TWallpaperState CaptureWallpaperState(const Desktop& desktop, Prompts& prompts,
                                      const std::function<void()>& requestQuit, const fs::path& bitmapFolder)
{
    TWallpaperState state;
    state.saved = ReadSavedWallpaperValues(desktop);

    const std::string wallpaper = state.saved.Wallpaper.value_or("Error");
    if (wallpaper == "Error") {
        prompts.beep();
        prompts.showMessage(
            {"Morvent", "原因不明のエラー。壁紙の設定が見つかりません。", MessageIcon::None, MessageButtons::Ok});
        if (requestQuit)
            requestQuit();
    }

    state.desktopRect = desktop.desktopRect();
    state.ScreenWidth = state.desktopRect.right;
    state.ScreenHeight = state.desktopRect.bottom;
    state.CalendarBitmapPath = (bitmapFolder / "morvent.bmp").string();

    // A bare name is looked up in the wallpaper folder first; a full path stays as
    // it is (joining an absolute path gives that path).
    const fs::path candidate = wallpaper.empty() ? fs::path() : fs::path(desktop.wallpaperFolder()) / wallpaper;
    if (FileExists(candidate)) {
        state.UserWallpaperPath = candidate.string();
    } else {
        state.UserWallpaperPath = wallpaper;
        state.NoWallpaper = !FileExists(wallpaper);
    }

    state.Tiled = state.saved.TileWallPaper.value_or("Error") == "1" && !state.NoWallpaper;
    state.Stretched = state.saved.WallpaperStyle.value_or("0") != "0";
    state.arrangement = ArrangementOf(state.Tiled, state.saved.WallpaperStyle.value_or("0"));
    state.OriginX = Origin(state.saved.WallpaperOriginX);
    state.OriginY = Origin(state.saved.WallpaperOriginY);
    state.Captured = true;
    return state;
}

} // namespace morvent
