#pragma once

#include <string>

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

enum class DesktopKind { Emulated, X11, GSettings };

struct DesktopChoice {
    DesktopKind kind = DesktopKind::Emulated;
    const GSettingsKeys* keys = nullptr; // set for GSettings only
    bool operator==(const DesktopChoice&) const = default;
};

// Picks the backend from the environment's values (nullptr for an unset variable):
// MORVENT_DESKTOP when set, else the session's XDG_CURRENT_DESKTOP, else an X
// display, else the emulated desktop. DesktopError for an unknown MORVENT_DESKTOP.
DesktopChoice ChooseDesktop(const char* morventDesktop, const char* currentDesktop, const char* display);

// The GSettings keys of the desktop named in an XDG_CURRENT_DESKTOP list; nullptr
// when none of its entries is a desktop with GSettings wallpaper keys.
const GSettingsKeys* GSettingsKeysOfSession(const char* currentDesktop);

} // namespace morvent
