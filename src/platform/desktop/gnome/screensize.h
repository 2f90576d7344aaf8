#pragma once

#include "platform/desktop/desktop.h"

namespace morvent {

// The primary monitor in device pixels, so that a scaled high-resolution screen
// gets a full-resolution picture, learnt from the desktop itself and never from
// a display connection of Qt's own: GNOME's compositor (Mutter's DisplayConfig)
// when it runs, else the X root window when a display is reachable, else 1920
// by 1080.
Rect DeviceScreenRect();

} // namespace morvent
