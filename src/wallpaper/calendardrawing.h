// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "wallpaper/calendarstate.h"
#include "wallpaper/eventsourcereader.h"
#include "wallpaper/wallpaperrecord.h"

#include <filesystem>
#include <functional>
#include <string>

namespace morvent {

class Clock;
class Desktop;
class Prompts;
class SettingsStore;

// What drawing and applying the calendar use from outside.
struct DrawingServices {
    SettingsStore& store;
    Prompts& prompts;
    Desktop& desktop;
    const Clock& clock;
    // Ends the program once control is back in the event loop.
    std::function<void()> requestQuit;
    // Keeps the user's values while the calendar is the saved wallpaper.
    WallpaperRecordFile record{};
    // The program has been asked to end (a logout): work not begun is skipped,
    // and what was changed is put back.
    std::function<bool()> stopRequested{};
    // The local clock's zone for the times of the user's own calendars.
    ToLocalTime toLocal = SystemLocalTime;
};

// How the user's wallpaper is written back: after an unattended run, or when the
// settings window closes (which also restores positive origins).
enum class RestoreForm { Unattended, Closing };

// Rebuilds the working bitmap from the wallpaper and, with writeFile, writes it
// to the calendar bitmap. A wallpaper that cannot be loaded raises
// WallpaperLoadError; a file that cannot be written is reported and the
// program asked to end.
void ComposeWorkingBitmap(const DrawingServices& services, TCalendarState& state, int tilePattern,
                          bool writeFile = true);

// Whether a drawing rebuilds the base image first. A drawing the program asks
// for (senderIsWindow: the unattended run, the right button, Enter) draws on
// the working bitmap as it is; a click on Draw starts from a fresh base image,
// unless prompts are suppressed and the calendar bitmap file is there.
bool ComposesFirst(const TWallpaperState& wallpaper, bool senderIsWindow, bool suppressPrompts);

// Draws the month blocks on the working bitmap, writes the calendar bitmap and
// makes it the desktop's wallpaper, the origins zeroed around the apply and
// written back however it ends. Before the calendar first becomes the saved
// wallpaper the user's values are recorded. composeFirst rebuilds the base image
// before drawing. Settings the drawing stores on the way that the store cannot
// take are reported once and do not stop it; other errors propagate.
// persist: whether the desktop's saved wallpaper names the calendar afterwards;
// an unattended run, which puts the user's back at once, leaves it as it is.
void DrawCalendar(const DrawingServices& services, TCalendarState& state, bool composeFirst, bool persist = true);

// Writes the user's wallpaper back into the saved values and drops the record;
// nothing when the values were never captured.
void RestoreWallpaperSetting(const DrawingServices& services, TCalendarState& state, RestoreForm form);

// Where the calendar drawn on the dark wallpaper is written, beside the calendar bitmap.
std::filesystem::path DarkBitmapPath(const TWallpaperState& wallpaper);

// Deletes the calendar bitmap; a missing file is no error.
void DeleteCalendarBitmap(const TWallpaperState& wallpaper);

} // namespace morvent
