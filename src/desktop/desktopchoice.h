#pragma once

#include <functional>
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

enum class DesktopKind { Emulated, X11, GSettings, Kde, Xfce, Lxqt, Sway };

struct DesktopChoice {
    DesktopKind kind = DesktopKind::Emulated;
    const GSettingsKeys* keys = nullptr; // set for GSettings only
    bool operator==(const DesktopChoice&) const = default;
};

// What the session tells its programs (nullptr for an unset variable), and a
// question to its session bus: does a program own this name?
struct SessionFacts {
    const char* morventDesktop = nullptr; // MORVENT_DESKTOP
    const char* currentDesktop = nullptr; // XDG_CURRENT_DESKTOP
    const char* display = nullptr;        // DISPLAY
    const char* waylandDisplay = nullptr; // WAYLAND_DISPLAY
    const char* sessionType = nullptr;    // XDG_SESSION_TYPE
    const char* swaySocket = nullptr;     // SWAYSOCK
    std::function<bool(const char* busName)> busNameOwned;
};

// The session bus names of the desktop programs that draw their own desktop.
inline constexpr char kPlasmaShellBusName[] = "org.kde.plasmashell";
inline constexpr char kXfdesktopBusName[] = "org.xfce.xfdesktop";
inline constexpr char kPcmanfmQtBusName[] = "org.pcmanfm.PCManFM";

// Picks the backend: MORVENT_DESKTOP when set; else the first entry of
// XDG_CURRENT_DESKTOP that names a known desktop; else a desktop program running
// on the session bus, or sway's socket; else x11 for an X display outside a
// Wayland session; else, with no session at all, the emulated desktop.
// DesktopError for an unknown MORVENT_DESKTOP and for a Wayland session of a
// compositor no backend knows: drawing there would reach nothing anybody sees.
DesktopChoice ChooseDesktop(const SessionFacts& session);

// The GSettings keys of the desktop named in an XDG_CURRENT_DESKTOP list; nullptr
// when none of its entries is a desktop with GSettings wallpaper keys.
const GSettingsKeys* GSettingsKeysOfSession(const char* currentDesktop);

} // namespace morvent
