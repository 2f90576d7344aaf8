// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/encodings.h"
#include "base/rect.h"
#include "base/translatable.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace morvent {

// A failure of the desktop itself (a file that cannot be written, a lost connection).
class DesktopError : public TranslatableError {
public:
    using TranslatableError::TranslatableError;
};

// A monitor as the desktop knows it: its output name ("HDMI-1"), its rectangle
// in device pixels and whether it is the primary one.
struct Monitor {
    std::string name;
    Rect rect;
    bool primary = false;
    bool operator==(const Monitor&) const = default;
};

// The desktop's saved wallpaper values as the user had them; a value the desktop
// does not hold is absent.
struct SavedWallpaperValues {
    std::optional<std::string> Wallpaper;
    std::optional<std::string> TileWallPaper;
    std::optional<std::string> WallpaperStyle;
    std::optional<std::string> WallpaperOriginX;
    std::optional<std::string> WallpaperOriginY;
    bool operator==(const SavedWallpaperValues&) const = default;
};

// The name of each saved value with its field, in the order above.
struct SavedValueField {
    const char* name;
    std::optional<std::string> SavedWallpaperValues::*field;
};
std::span<const SavedValueField> SavedValueFields();

// The monitor named, else the primary, else the first; nullptr when there is none.
const Monitor* ChosenMonitor(const std::vector<Monitor>& monitors, std::string_view name);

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
    // All five at once, from one reading of the desktop: a desktop asked over a
    // bus is asked once.
    virtual SavedWallpaperValues savedValues() const;

    virtual std::optional<std::string> profileWallpaper() const = 0;
    virtual void writeProfileWallpaper(std::string_view path) = 0;

    // Shows the picture at path (an empty path shows no wallpaper); with persist
    // the picture also becomes the saved wallpaper.
    virtual void apply(const std::string& path, bool persist) = 0;

    // The picture the desktop shows in its dark style when that is another than
    // the saved wallpaper (GNOME's picture-uri-dark); empty when there is none.
    virtual std::string darkWallpaper() const { return {}; }
    // Shows path in the light style and darkPath (the calendar drawn on the dark
    // wallpaper) in the dark one; a desktop with one picture shows path.
    virtual void applyWithDark(const std::string& path, const std::string& /*darkPath*/, bool persist)
    {
        apply(path, persist);
    }

    // The file a picture the program draws for file is best written to, for
    // apply to show: file itself by default; a desktop that shows pictures
    // through copies of its own names a fresh copy, shown as it is, so that
    // the picture is written once.
    virtual std::string showingFile(const std::string& file) { return file; }

    virtual Color backgroundColor() const = 0;
    // The rectangle a picture given to apply covers; left and top are 0. On a
    // desktop that spans one picture over its monitors, their bounding
    // rectangle; on one with a picture per monitor, the chosen monitor's size.
    virtual Rect desktopRect() const = 0;

    // The monitors in the desktop's order. A spanning desktop gives them in
    // desktopRect's coordinates; by default there is one, unnamed, covering it.
    virtual std::vector<Monitor> monitors() const { return {{"", desktopRect(), true}}; }
    // One picture is shown over every monitor (an X root window, GNOME) rather
    // than one picture per monitor.
    virtual bool spansMonitors() const { return false; }
    // Chooses the monitor the calendar is drawn on, by output name; "" or a name
    // no monitor has chooses the primary. The monitor chosen, as monitors()
    // gives it, is the one the program goes by from then on (an empty one when
    // there is none): a spanning desktop has the calendar drawn on its area; a
    // desktop with a picture per monitor reads, shows and puts back that
    // monitor's picture; the other monitors keep theirs.
    Monitor chooseMonitor(const std::string& name)
    {
        const std::vector<Monitor> all = monitors();
        const Monitor* chosen = ChosenMonitor(all, name);
        const Monitor monitor = chosen ? *chosen : Monitor{};
        monitorChosen(monitor, all.size());
        return monitor;
    }
    // A spanning desktop lays the user's picture out on each monitor by itself,
    // rather than once over the bounding rectangle of them all.
    virtual bool laysPicturePerMonitor() const { return true; }
    // A spanned picture (WallpaperStyle 22) is stretched over the desktop, as
    // GNOME does, rather than zoomed to cover it.
    virtual bool stretchesSpannedPicture() const { return false; }
    virtual std::string wallpaperFolder() const = 0;

    // The desktop keeps a record of the user's wallpaper of its own while it
    // shows the program's pictures, so that the saved values read are the
    // user's throughout: the program keeps no other record for it.
    virtual bool recordsUsersWallpaper() const { return false; }

    // A short name, safe in a file name, for where this desktop keeps its saved
    // values; files the program keeps about them carry it.
    virtual std::string storageKey() const { return "desktop"; }

protected:
    // A desktop with a picture per monitor keeps the monitor chosen, pinned by
    // its name, out of count monitors there are now.
    virtual void monitorChosen(const Monitor& /*chosen*/, std::size_t /*count*/) {}
};

// A short, stable name for a folder: the FNV-1a hash of its bytes in hex.
std::string FolderKey(const std::string& folder);

// The backend named by MORVENT_DESKTOP, else the one the session runs, else (no
// session at all) the emulated desktop, as ChooseDesktop (desktopchoice.h) picks
// it. DesktopError for an unknown name, for a Wayland session no backend knows,
// and for a desktop that cannot be reached.
std::unique_ptr<Desktop> CreateDesktop();

} // namespace morvent
