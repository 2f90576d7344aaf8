// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "desktop/desktop.h"

#include <vector>

namespace morvent {

// The monitors as GNOME's compositor (Mutter's DisplayConfig) lays them out, in
// device pixels with their bounding rectangle at 0,0; empty when no Mutter runs.
std::vector<Monitor> DeviceMonitors();

// The whole desktop in device pixels, so that a scaled high-resolution screen
// gets a full-resolution picture, learnt from the desktop itself and never from
// a display connection of Qt's own: the bounding rectangle of Mutter's monitors
// when it runs, else the X root window when a display is reachable, else 1920
// by 1080.
Rect DeviceScreenRect();

} // namespace morvent
