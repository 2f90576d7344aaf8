#pragma once

#include "platform/desktop/desktop.h"

namespace morvent {

// The primary screen in device pixels, so that a scaled high-resolution screen
// gets a full-resolution picture: Qt's primary screen when a QGuiApplication
// exists, else the X root window when a display is reachable, else 1920 by 1080.
Rect DeviceScreenRect();

} // namespace morvent
