// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "settings/calendarsettings.h"

#include <functional>

namespace morvent {

class SettingsStore;

// The range of a position scroll bar.
struct ScrollRange {
    int min = 0;
    int max = 0;
};
// The desktop's extent: left to right and top to bottom.
struct DesktopSpan {
    ScrollRange horizontal;
    ScrollRange vertical;
};
// The ranges of the two position bars for a layout on the desktop: a row layout
// counts its first position along the height.
ScrollRange PosXRange(int layout, const DesktopSpan& desktop);
ScrollRange PosYRange(int layout, const DesktopSpan& desktop);

// The calendar style as the combo box shows it: -1 when no item is selected.
int CalendarStyleItem(const TCalendarSettings& settings);

// Reads the stored settings into `settings` as the window's controls take them,
// row by row in the table's order. A value that cannot be converted ends the
// loading there (ConversionError propagates), the rows before it kept.
// spacingsLoaded runs as soon as both spacings are read.
void LoadWindowSettings(const SettingsStore& store, const DesktopSpan& desktop, TCalendarSettings& settings,
                        const std::function<void()>& spacingsLoaded = {});

} // namespace morvent
