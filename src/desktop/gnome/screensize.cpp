// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/gnome/screensize.h"
#include "desktop/gnome/displayconfig.h"
#include "desktop/xserver/rootwindow.h"

#include <cstdlib>

namespace morvent {

// Sizes the desktop by trying one source after another: Mutter's layout turned into device pixels,
// then the X root window, then a fixed rectangle, so a failed X connection is swallowed and not
// passed on.
std::vector<Monitor> DeviceMonitors()
{
    if (const auto layout = ReadMutterLayout())
        return MonitorsInDevicePixels(*layout);
    return {};
}

Rect DeviceScreenRect()
{
    if (const auto monitors = DeviceMonitors(); !monitors.empty())
        return BoundingRect(monitors);
    // An empty DISPLAY counts as unset.
    if (const char* display = std::getenv("DISPLAY"); display && *display) {
        try {
            const QSize size = RootWindow(display).size();
            return {0, 0, size.width(), size.height()};
        } catch (const DesktopError&) {
            // No usable display: the usual size below.
        }
    }
    return {0, 0, 1920, 1080};
}

} // namespace morvent
