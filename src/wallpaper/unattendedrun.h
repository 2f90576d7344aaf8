// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "wallpaper/calendardrawing.h"

#include <functional>
#include <string>

namespace morvent {

// The run started with -OnlyDraw: composes the base image (on fileArgument's
// picture when one is given), draws and applies the calendar, deletes the
// calendar bitmap, writes the user's wallpaper back and runs showReminders
// (today's reminders), then asks to quit. True when the calendar was drawn and
// applied.
bool RunUnattended(const DrawingServices& services, TCalendarState& state, const std::string& fileArgument,
                   const std::function<void()>& showReminders);

} // namespace morvent
