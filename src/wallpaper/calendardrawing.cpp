// SPDX-License-Identifier: GPL-3.0-or-later
#include "wallpaper/calendardrawing.h"

#include "base/prompts.h"
#include "base/translatable.h"
#include "calendar/styles.h"
#include "desktop/desktop.h"
#include "platform/atomicfile.h"
#include "platform/clock.h"
#include "platform/faultpoint.h"
#include "render/blocklayout.h"
#include "render/monthblock.h"
#include "render/qtcanvas.h"
#include "settings/settingstable.h"
#include "settings/store.h"
#include "settings/windowsettings.h"
#include "wallpaper/baseimage.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>

namespace morvent {
namespace {

// The settings a drawing stores on its way (the fonts, what the blocks settle
// on). A store that cannot take them (read-only, full) costs the next start
// those values, not this drawing: the failure is said once and the drawing
// goes on.
class StoreSink : public BlockSettingsSink {
public:
    StoreSink(SettingsStore& store, Prompts& prompts) : m_store(store), m_prompts(prompts) {}
    void writeSetting(std::string_view key, std::string_view text) override
    {
        tolerate([&] { WriteSetting(m_store, key, text); });
    }
    void writeFont(SettingKey prefix, const TFontSetting& font)
    {
        tolerate([&] { WriteFontSetting(m_store, prefix, font); });
    }

private:
    // Only SettingsError is caught here; any other exception still ends the drawing. A failure
    // does not stop later writes from being tried, it only silences their messages.
    template <typename Write>
    void tolerate(Write&& write)
    {
        try {
            write();
        } catch (const SettingsError& error) {
            if (m_reported)
                return;
            m_reported = true;
            ShowError(m_prompts, error.withNote(QT_TRANSLATE_NOOP("Messages", "月曆照樣繪製，但這些設定沒有被儲存。")));
        }
    }

    SettingsStore& m_store;
    Prompts& m_prompts;
    // DrawCalendar makes a new sink for each drawing, so a store that keeps failing is reported
    // once per drawing, not once per run.
    bool m_reported = false;
};

// The calendar's monitor within the picture, sharing its pixels, so that the
// blocks are placed from that monitor's corner and end at its edges.
// None when that is the whole picture.
std::optional<QImage> MonitorArea(QImage& bitmap, const TWallpaperState& wallpaper)
{
    const Rect& r = wallpaper.calendarMonitorRect;
    // The rectangle gives the monitor's size and monitorLeft and monitorTop its place in the
    // picture, cut off at the picture's edge: a 1920 wide monitor at 1000 in a 2560 wide picture
    // gets min(1920, 1560) = 1560.
    const int width = std::min(r.width(), bitmap.width() - wallpaper.monitorLeft);
    const int height = std::min(r.height(), bitmap.height() - wallpaper.monitorTop);
    if (wallpaper.monitorLeft == 0 && wallpaper.monitorTop == 0 && width == bitmap.width() && height == bitmap.height())
        return std::nullopt;
    // The offset below counts four bytes per pixel. Converting replaces the caller's own image, so
    // what is drawn through the view still ends up in the picture that is written out.
    if (bitmap.depth() != 32)
        bitmap = bitmap.convertToFormat(QImage::Format_RGB32);
    uchar* corner = bitmap.bits() + qsizetype(wallpaper.monitorTop) * bitmap.bytesPerLine() +
                    qsizetype(wallpaper.monitorLeft) * 4;
    // This QImage neither copies nor owns the pixels, so bitmap must outlive it and must not be
    // reassigned meanwhile. Passing the full picture's bytesPerLine makes each row of the view
    // start one whole picture row further on. A monitor outside the picture gives size 0, not a
    // negative one.
    return QImage(corner, std::max(width, 0), std::max(height, 0), bitmap.bytesPerLine(), bitmap.format());
}

// The events of the user's own calendars over the months of the blocks and
// the months beside them, which a block may show days of.
std::vector<TSourceEvents> ReadEventsOfBlocks(const DrawingServices& services, TCalendarState& state,
                                              const std::vector<TMonthBlockRequest>& blocks)
{
    if (state.eventSources.empty() || blocks.empty())
        return {};
    // The range starts inside out, so that the first block sets both ends; the early return above
    // ensures there is at least one block.
    Date first = LastDate;
    Date last = FirstDate;
    for (const TMonthBlockRequest& block : blocks) {
        const Date& d = block.BlockDate;
        // A block for January 2024 asks for 1 December 2023 up to 29 February 2024; the year
        // changes are handled apart because month 0 and month 13 do not exist.
        const Date before = d.month == 1 ? Date{d.year - 1, 12, 1} : Date{d.year, d.month - 1, 1};
        const Date after = d.month == 12 ? Date{d.year + 1, 1, 31}
                                         : Date{d.year, d.month + 1, DaysInMonth(d.year, d.month + 1)};
        // Months beside the first or last supported one are cut back to FirstDate and LastDate.
        first = std::min(first, std::max(before, FirstDate));
        last = std::max(last, std::min(after, LastDate));
    }
    return ReadEventSourcesShowingProblems(state.eventSources, first, last, services.toLocal, services.prompts,
                                           state.eventProblemsShown);
}

void DrawBlocks(const DrawingServices& services, TCalendarState& state, StoreSink& sink)
{
    // The time is read once, so the light and the dark picture show the same months even when
    // midnight passes during the drawing.
    const DateTime now = services.clock.now();
    const std::vector<TMonthBlockRequest> blocks = MonthBlocksForStyle(CalendarStyleItem(state.settings), now.date);
    state.events = ReadEventsOfBlocks(services, state, blocks);
    const TBlockContext context{state.settings, state.holidays, state.specialDays, state.wallpaper.calendarMonitorRect,
                                &state.events};
    for (QImage* bitmap : {&state.workingBitmap, &state.darkBitmap}) {
        if (bitmap->isNull())
            continue;
        std::optional<QImage> area = MonitorArea(*bitmap, state.wallpaper);
        // All blocks of one picture share a placement, and each picture starts with a new one, so
        // that the dark picture's layout does not continue from where the light one's ended.
        TBlockPlacement placement;
        QtCanvas canvas(area ? *area : *bitmap);
        canvas.setBrush(std::nullopt);
        for (const auto& block : blocks)
            DrawMonthBlock(canvas, context, placement, sink, block);
    }
}

// The dark style's own picture gets the calendar too, so that it is not
// replaced by the light one; one that cannot be loaded shows the light calendar.
QImage ComposeDarkBitmap(const DrawingServices& services, const TWallpaperState& wallpaper, int tilePattern)
{
    const std::string dark = services.desktop.darkWallpaper();
    // The null image returned here makes DrawBlocks skip the dark picture and DrawCalendar apply
    // the light one alone.
    if (dark.empty() || wallpaper.NoWallpaper || dark == wallpaper.UserWallpaperPath)
        return {};
    TWallpaperState darkState = wallpaper;
    darkState.UserWallpaperPath = dark;
    try {
        return ComposeBaseImage(darkState, tilePattern, services.desktop.backgroundColor());
    } catch (const WallpaperLoadError&) {
        return {};
    }
}

// The bitmap is screen-sized, so it is applied with origins of 0 and the user's values are put
// back afterwards: an OriginX of 40 is written as "0" before the apply and as "40" after it. An
// origin that is already 0 is left untouched.
void WriteOrigins(Desktop& desktop, const TWallpaperState& wallpaper, bool zeroed)
{
    if (wallpaper.OriginX != 0)
        desktop.writeSavedValue("WallpaperOriginX", zeroed ? "0" : std::to_string(wallpaper.OriginX));
    if (wallpaper.OriginY != 0)
        desktop.writeSavedValue("WallpaperOriginY", zeroed ? "0" : std::to_string(wallpaper.OriginY));
}

// The record is written before anything of the user's is changed, once per
// run: later drawings of the same run find the calendar already saved. A
// desktop with a record of its own needs no second one.
void RecordUserWallpaper(const DrawingServices& services, TWallpaperState& wallpaper)
{
    if (wallpaper.Recorded)
        return;
    if (!services.desktop.recordsUsersWallpaper()) {
        try {
            services.record.save({wallpaper.saved, wallpaper.CalendarBitmapPath});
        } catch (const FileError& error) {
            throw error.withNote(QT_TRANSLATE_NOOP("Messages", "桌布的原設定無法保存，所以月曆沒有設定為桌布。"));
        }
    }
    // Reached only when the save succeeded or was not needed; after a failed save the next drawing
    // tries again. RestoreWallpaperSetting clears the flag.
    wallpaper.Recorded = true;
}

} // namespace

void ComposeWorkingBitmap(const DrawingServices& services, TCalendarState& state, int tilePattern, bool writeFile)
{
    state.BaseComposed = true;
    state.workingBitmap = ComposeBaseImage(state.wallpaper, tilePattern, services.desktop.backgroundColor());
    state.darkBitmap = ComposeDarkBitmap(services, state.wallpaper, tilePattern);
    if (!writeFile)
        return;
    // A failed write ends in a message and a request to quit, not in an exception, so the caller
    // carries on with the bitmaps held in state.
    try {
        WriteBitmapFile(state.workingBitmap, state.wallpaper.CalendarBitmapPath);
    } catch (const FileError&) {
        services.prompts.showMessage(
            {QT_TRANSLATE_NOOP("Messages", "エラー"),
             QT_TRANSLATE_NOOP("Messages", "ビットマップファイルを作成できませんでした。\n"
                                           "ハードディスクの空き容量を増やしてから、再度実行させてください。"),
             MessageIcon::Error, MessageButtons::Ok});
        if (services.requestQuit)
            services.requestQuit();
    }
}

// A window as sender never composes first. Otherwise it is done whenever prompts are allowed, and
// with prompts suppressed only if the calendar bitmap is missing.
bool ComposesFirst(const TWallpaperState& wallpaper, bool senderIsWindow, bool suppressPrompts)
{
    if (senderIsWindow)
        return false;
    // With an error code, a path that cannot be examined counts as missing instead of throwing.
    std::error_code ec;
    return !suppressPrompts || !std::filesystem::is_regular_file(wallpaper.CalendarBitmapPath, ec);
}

// Without composeFirst the caller must have composed the bitmaps already. The blocks are drawn
// into them in place, so drawing twice on the same bitmaps puts one calendar over the other.
void DrawCalendar(const DrawingServices& services, TCalendarState& state, bool composeFirst, bool persist)
{
    if (composeFirst)
        ComposeWorkingBitmap(services, state, state.settings.TilePattern);
    if (state.workingBitmap.isNull())
        throw std::runtime_error(QT_TRANSLATE_NOOP("Messages", "There is no picture to draw the calendar on"));

    if (!state.wallpaper.Captured)
        throw std::runtime_error(
            QT_TRANSLATE_NOOP("Messages", "桌布的設定沒有被讀取，所以月曆不能設定為桌布。請重新啟動Morvent。"));

    StoreSink sink(services.store, services.prompts);
    const auto& s = state.settings;
    sink.writeFont(SettingKey::Font, s.Font);
    sink.writeFont(SettingKey::Font0, s.Font0);
    sink.writeFont(SettingKey::Font1, s.Font1);
    sink.writeFont(SettingKey::Font2, s.Font2);

    DrawBlocks(services, state, sink);

    auto& wallpaper = state.wallpaper;
    auto& desktop = services.desktop;
    // The bitmaps are written before the record and the apply, so a failed write leaves this
    // function before the desktop is pointed at them.
    const std::string shown = desktop.showingFile(wallpaper.CalendarBitmapPath);
    WriteBitmapFile(state.workingBitmap, shown);
    const std::string dark = state.darkBitmap.isNull() ? std::string()
                                                       : desktop.showingFile(DarkBitmapPath(wallpaper).string());
    if (!dark.empty())
        WriteBitmapFile(state.darkBitmap, dark);

    RecordUserWallpaper(services, wallpaper);
    // Covers the zeroing too, so the user's origins are put back even if only one of them had been
    // changed.
    try {
        WriteOrigins(desktop, wallpaper, true);
        if (dark.empty())
            desktop.apply(shown, persist);
        else
            desktop.applyWithDark(shown, dark, persist);
        FaultPoint("after-apply");
    } catch (...) {
        // The apply's own error is the one to report.
        try {
            WriteOrigins(desktop, wallpaper, false);
        } catch (...) {
        }
        throw;
    }
    WriteOrigins(desktop, wallpaper, false);
}

void RestoreWallpaperSetting(const DrawingServices& services, TCalendarState& state, RestoreForm form)
{
    const auto& wallpaper = state.wallpaper;
    // Values never read would write an empty wallpaper over the user's own.
    if (!wallpaper.Captured)
        return;
    auto& desktop = services.desktop;
    const std::string user = wallpaper.wallpaperToWriteBack();
    // Only an unattended restore puts the remembered wallpaper into the profile; the saved value
    // below gets the user's own in every form.
    if (desktop.profileWallpaper())
        desktop.writeProfileWallpaper(form == RestoreForm::Unattended ? state.RememberedWallpaper : user);
    desktop.writeSavedValue("Wallpaper", user);
    FaultPoint("during-restore");
    if (form == RestoreForm::Closing) {
        if (wallpaper.OriginX > 0)
            desktop.writeSavedValue("WallpaperOriginX", std::to_string(wallpaper.OriginX));
        if (wallpaper.OriginY > 0)
            desktop.writeSavedValue("WallpaperOriginY", std::to_string(wallpaper.OriginY));
    }
    // The record goes last: if a write above throws, it is still there for another restore.
    services.record.remove();
    state.wallpaper.Recorded = false;
}

// Puts the dark picture beside the light one, as calendar-dark.bmp for calendar.bmp. Drawing and
// deleting both derive the name here, so they agree on it.
std::filesystem::path DarkBitmapPath(const TWallpaperState& wallpaper)
{
    std::filesystem::path path = wallpaper.CalendarBitmapPath;
    return path.replace_filename(path.stem().string() + "-dark" + path.extension().string());
}

void DeleteCalendarBitmap(const TWallpaperState& wallpaper)
{
    // Errors are dropped so that failing to delete one file does not keep the other from being
    // tried.
    std::error_code ignored;
    std::filesystem::remove(wallpaper.CalendarBitmapPath, ignored);
    std::filesystem::remove(DarkBitmapPath(wallpaper), ignored);
}

} // namespace morvent
