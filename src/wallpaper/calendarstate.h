// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calendar/eventsources.h"
#include "calendar/holidays.h"
#include "calendar/specialdays.h"
#include "settings/calendarsettings.h"
#include "wallpaper/wallpaperstate.h"

#include <QImage>

#include <set>
#include <string>
#include <vector>

namespace morvent {

// What a drawing reads and changes: the settings as the window holds them, the
// holidays and special days, the wallpaper state and the working bitmap.
struct TCalendarState {
    // Settings as the controls show them (ranges applied where a control clamps);
    // TilePattern is the radio group's item, -1 for none. CalendarStyle is the
    // style as read or last chosen, also when the list shows no item for it.
    TCalendarSettings settings;
    THolidayTable holidays;
    TSpecialDayTable specialDays{};
    // The user's own calendars, in the order their colours are tried.
    std::vector<TEventSource> eventSources;
    // Their events over the months of the last drawing.
    std::vector<TSourceEvents> events;
    // The problems with them already shown in this run.
    std::set<std::string> eventProblemsShown;
    TWallpaperState wallpaper;
    QImage workingBitmap;
    // The same drawing on the desktop's dark wallpaper; null when it has none.
    QImage darkBitmap;
    // The working bitmap holds a base image.
    bool BaseComposed = false;
    // The wallpaper path remembered by the unattended run before it changes it.
    std::string RememberedWallpaper;
};

} // namespace morvent
