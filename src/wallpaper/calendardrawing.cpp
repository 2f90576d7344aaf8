#include "wallpaper/calendardrawing.h"

#include "calendar/styles.h"
#include "platform/atomicfile.h"
#include "platform/clock.h"
#include "platform/desktop/desktop.h"
#include "platform/prompts.h"
#include "render/blocklayout.h"
#include "render/monthblock.h"
#include "render/qtcanvas.h"
#include "settings/store.h"
#include "settings/windowsettings.h"
#include "wallpaper/baseimage.h"

#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

namespace morvent {
namespace {

// The settings each block writes go straight to the store.
class StoreSink : public BlockSettingsSink {
public:
    explicit StoreSink(SettingsStore& store) : m_store(store) {}
    void writeSetting(std::string_view key, std::string_view text) override { WriteSetting(m_store, key, text); }

private:
    SettingsStore& m_store;
};

void DrawBlocks(const DrawingServices& services, TCalendarState& state)
{
    const DateTime now = services.clock.now();
    const TBlockContext context{state.settings, state.holidays, state.specialDays, state.wallpaper.desktopRect};
    TBlockPlacement placement;
    StoreSink sink(services.store);
    QtCanvas canvas(state.workingBitmap);
    canvas.setBrush(std::nullopt);
    for (const auto& block : MonthBlocksForStyle(CalendarStyleItem(state.settings), now.date))
        DrawMonthBlock(canvas, context, placement, sink, block);
}

} // namespace

void ComposeWorkingBitmap(const DrawingServices& services, TCalendarState& state, int tilePattern, bool writeFile)
{
    state.BaseComposed = true;
    state.workingBitmap = ComposeBaseImage(state.wallpaper, tilePattern, services.desktop.backgroundColor());
    if (!writeFile)
        return;
    try {
        WriteBitmapFile(state.workingBitmap, state.wallpaper.CalendarBitmapPath);
    } catch (const FileError&) {
        services.prompts.showMessage({"エラー",
                                      "ビットマップファイルを作成できませんでした。\n"
                                      "ハードディスクの空き容量を増やしてから、再度実行させてください。",
                                      MessageIcon::Error, MessageButtons::Ok});
        if (services.requestQuit)
            services.requestQuit();
    }
}

bool ComposesFirst(const TWallpaperState& wallpaper, bool senderIsWindow, bool suppressPrompts)
{
    if (senderIsWindow)
        return false;
    std::error_code ec;
    return !suppressPrompts || !std::filesystem::is_regular_file(wallpaper.CalendarBitmapPath, ec);
}

void DrawCalendar(const DrawingServices& services, TCalendarState& state, bool composeFirst)
{
    if (composeFirst)
        ComposeWorkingBitmap(services, state, state.settings.TilePattern);
    if (state.workingBitmap.isNull())
        throw std::runtime_error("There is no picture to draw the calendar on");

    auto& store = services.store;
    const auto& s = state.settings;
    WriteFontSetting(store, "Font", s.Font);
    WriteFontSetting(store, "Font0", s.Font0);
    WriteFontSetting(store, "Font1", s.Font1);
    WriteFontSetting(store, "Font2", s.Font2);

    DrawBlocks(services, state);

    const auto& wallpaper = state.wallpaper;
    WriteBitmapFile(state.workingBitmap, wallpaper.CalendarBitmapPath);

    auto& desktop = services.desktop;
    if (wallpaper.OriginX != 0)
        desktop.writeSavedValue("WallpaperOriginX", "0");
    if (wallpaper.OriginY != 0)
        desktop.writeSavedValue("WallpaperOriginY", "0");
    desktop.apply(wallpaper.CalendarBitmapPath, true);
    if (wallpaper.OriginX != 0)
        desktop.writeSavedValue("WallpaperOriginX", std::to_string(wallpaper.OriginX));
    if (wallpaper.OriginY != 0)
        desktop.writeSavedValue("WallpaperOriginY", std::to_string(wallpaper.OriginY));
}

void RestoreWallpaperSetting(Desktop& desktop, const TCalendarState& state, RestoreForm form)
{
    const auto& wallpaper = state.wallpaper;
    const std::string user = wallpaper.NoWallpaper ? std::string() : wallpaper.UserWallpaperPath;
    if (desktop.profileWallpaper())
        desktop.writeProfileWallpaper(form == RestoreForm::Unattended ? state.RememberedWallpaper : user);
    desktop.writeSavedValue("Wallpaper", user);
    if (form == RestoreForm::Closing) {
        if (wallpaper.OriginX > 0)
            desktop.writeSavedValue("WallpaperOriginX", std::to_string(wallpaper.OriginX));
        if (wallpaper.OriginY > 0)
            desktop.writeSavedValue("WallpaperOriginY", std::to_string(wallpaper.OriginY));
    }
}

void DeleteCalendarBitmap(const TWallpaperState& wallpaper)
{
    std::error_code ignored;
    std::filesystem::remove(wallpaper.CalendarBitmapPath, ignored);
}

} // namespace morvent
