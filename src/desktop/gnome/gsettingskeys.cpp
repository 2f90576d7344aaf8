// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/gnome/gsettingskeys.h"

namespace morvent {

// Holds, as constant data, where each desktop keeps its wallpaper settings; GSettingsDesktop takes
// one such set, and a null dark key means one picture serves both styles.
const GSettingsKeys kGnomeKeys{
    "gnome",        "org.gnome.desktop.background", "picture-uri", "picture-uri-dark", true, true, "picture-options",
    "primary-color"};
const GSettingsKeys kCinnamonKeys{
    "cinnamon",     "org.cinnamon.desktop.background", "picture-uri", nullptr, true, true, "picture-options",
    "primary-color"};
// With both flags false, the picture is stored as a plain path and removed by emptying it.
const GSettingsKeys kMateKeys{"mate", "org.mate.background", "picture-filename", nullptr, false,
                              false,  "picture-options",     "primary-color"};

} // namespace morvent
