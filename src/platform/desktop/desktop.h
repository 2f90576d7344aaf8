#pragma once

#include "base/encodings.h"
#include "base/rect.h"

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace morvent {

// A failure of the desktop itself (a file that cannot be written, a lost connection).
class DesktopError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What the program reads and writes of the user's desktop: the saved wallpaper
// values ("Wallpaper", "TileWallPaper", "WallpaperStyle", "WallpaperOriginX",
// "WallpaperOriginY"), the "Wallpaper" entry of the legacy profile (absent on most
// desktops), showing a picture, the background colour, the desktop's size and the
// folder a bare wallpaper name is looked up in.
class Desktop {
public:
    virtual ~Desktop() = default;

    // Names are matched without regard to case; nullopt when the value is absent.
    virtual std::optional<std::string> savedValue(std::string_view name) const = 0;
    virtual void writeSavedValue(std::string_view name, std::string_view text) = 0;

    virtual std::optional<std::string> profileWallpaper() const = 0;
    virtual void writeProfileWallpaper(std::string_view path) = 0;

    // Shows the picture at path (an empty path shows no wallpaper); with persist
    // the picture also becomes the saved wallpaper.
    virtual void apply(const std::string& path, bool persist) = 0;

    virtual Color backgroundColor() const = 0;
    // The desktop window's rectangle; left and top are 0.
    virtual Rect desktopRect() const = 0;
    virtual std::string wallpaperFolder() const = 0;

    // A short name, safe in a file name, for where this desktop keeps its saved
    // values; files the program keeps about them carry it.
    virtual std::string storageKey() const { return "desktop"; }
};

// A short, stable name for a folder: the FNV-1a hash of its bytes in hex.
std::string FolderKey(const std::string& folder);

// The backend named by MORVENT_DESKTOP, else the one the session runs, else (no
// session at all) the emulated desktop. DesktopError for an unknown name, for a
// Wayland session no backend knows, and for a desktop that cannot be reached.
std::unique_ptr<Desktop> CreateDesktop();

// The names MORVENT_DESKTOP accepts, for the usage text.
inline constexpr const char* kDesktopNames[] = {"emulated", "x11", "gnome", "kde", "xfce", "lxqt", "sway"};

} // namespace morvent
