// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace morvent {

// The wallpaper keys of one GSettings desktop.
struct GSettingsKeys {
    const char* name; // short name used in file names: "gnome", "cinnamon", "mate"
    const char* schema;
    const char* pictureKey;
    const char* darkPictureKey; // nullptr where the desktop has no dark variant
    bool pictureIsUri;          // false: the key holds a plain path
    bool hasNoneOption;         // picture-options knows "none"
    const char* optionsKey;
    const char* colorKey;
};

extern const GSettingsKeys kGnomeKeys;
extern const GSettingsKeys kCinnamonKeys;
extern const GSettingsKeys kMateKeys;

} // namespace morvent
