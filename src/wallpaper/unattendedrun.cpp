// SPDX-License-Identifier: GPL-3.0-or-later
#include "wallpaper/unattendedrun.h"

#include "platform/erroredge.h"
#include "platform/faultpoint.h"
#include "platform/waitcursor.h"

#include <QFontDatabase>
#include <QGuiApplication>

#include <future>

namespace morvent {
namespace {

// The font database reads the system's font configuration on its first use,
// which the drawing would wait for once the wallpaper is decoded: it starts at
// once, beside the decoding. The database serves every thread.
std::future<void> StartFontDatabase()
{
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return {};
    return std::async(std::launch::async, [] { QFontDatabase::families(); });
}

} // namespace

bool RunUnattended(const DrawingServices& services, TCalendarState& state, const std::string& fileArgument,
                   const std::function<void()>& showReminders)
{
    const auto quit = [&services] {
        if (services.requestQuit)
            services.requestQuit();
    };
    const std::future<void> fonts = StartFontDatabase();
    const auto guarded = [&services](auto&& work) { return RunGuarded(services.prompts, work); };
    const auto stopping = [&services] { return services.stopRequested && services.stopRequested(); };
    FaultPoint("after-capture");
    // A picture given on the command line is drawn on instead of the user's
    // wallpaper, arranged as the user's is, and is the wallpaper the desktop
    // names afterwards; the base image is composed once, on the picture used.
    state.RememberedWallpaper = state.wallpaper.UserWallpaperPath;
    if (!fileArgument.empty()) {
        state.wallpaper.UserWallpaperPath = fileArgument;
        state.wallpaper.NoWallpaper = false;
        state.wallpaper.PictureGiven = true;
    }
    // The drawing below writes the finished calendar; the bare base image on its
    // way there needs no file of its own.
    if (!guarded([&] { ComposeWorkingBitmap(services, state, state.settings.TilePattern, false); })) {
        quit();
        return false;
    }

    FaultPoint("after-compose");
    if (stopping()) {
        // Nothing of the user's has changed yet.
        quit();
        return false;
    }

    bool drawn = false;
    {
        WaitCursor wait;
        // The drawing goes on the base image composed above. The saved
        // wallpaper stays the user's: the write-back below would only put it
        // back again.
        drawn = guarded([&] { DrawCalendar(services, state, false, false); });
    }
    DeleteCalendarBitmap(state.wallpaper);
    // A failed apply may have left the calendar saved all the same.
    const bool restored = (drawn || state.wallpaper.Recorded) &&
                          guarded([&] { RestoreWallpaperSetting(services, state, RestoreForm::Unattended); });
    FaultPoint("after-write-back");
    if (drawn && restored && showReminders && !stopping())
        guarded(showReminders);
    quit();
    return drawn;
}

} // namespace morvent
