// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/rect.h"
#include "desktop/desktop.h"

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace morvent {

inline constexpr const char* kPlasmaImagePlugin = "org.kde.image";
inline constexpr const char* kPlasmaSlideshowPlugin = "org.kde.slideshow";

// The wallpaper settings of one Plasma desktop as Plasma stores them: the plugin
// in use, and the image plugin's entries as text ("" when never set). The image
// plugin's entries are kept even while another plugin is in use.
struct PlasmaWallpaper {
    std::string plugin;
    std::string image;
    std::string fillMode;
    std::string color;

    bool operator==(const PlasmaWallpaper&) const = default;
};

// One of plasmashell's desktops (a containment per screen and activity).
struct PlasmaDesktop {
    int id = 0;
    // -1 for a desktop not on a screen (another activity's).
    int screen = -1;
    // The screen's rectangle as Plasma gives it (Qt's scaled pixels); nullopt
    // when not on a screen.
    std::optional<Rect> geometry;
    // The screen's output name, of those the read script was given; "" when
    // Plasma knows none of them for it.
    std::string screenName;
    // Whether the desktop is the current activity's, whose wallpaper runs.
    bool current = false;
    PlasmaWallpaper wallpaper;
    // The solid colour plugin's colour, as stored ("" when never set).
    std::string solidColor;
    // The slideshow plugin's entries as stored: its Image, fill mode and
    // colour. Plasma 5's running slideshow stores each new picture as its
    // Image; Plasma 6's only when it stops.
    PlasmaWallpaper slideshow;
    // The picture the running slideshow shows now, as Plasma 6 tells it; ""
    // where Plasma does not say (its stored Image is the one shown then).
    std::string currentSlide;
};

// text as a JavaScript string literal that evaluates to exactly text: every
// character that could end or change the literal is escaped. DesktopError when
// text is not UTF-8, which Plasma could not hold.
std::string JsString(std::string_view text);

// A stored colour as the image plugin takes it while running: "#rrggbb" for
// KConfig's "r,g,b", which the running wallpaper would show as black.
std::string ColorEntry(std::string_view stored);

// A script printing every desktop as JSON, read by ParseDesktops. Each
// desktop's screen is named after the first of outputs Plasma puts on it.
std::string ReadDesktopsScript(const std::vector<std::string>& outputs = {});
// DesktopError when the printed text is not what ReadDesktopsScript prints.
std::vector<PlasmaDesktop> ParseDesktops(std::string_view printed);

// A script giving each desktop named in byId its own settings and every other
// desktop fallback; with only, the desktops whose id is not in it are left
// alone. It prints how many desktops it set. An entry given as "" is taken out
// of Plasma's configuration, as never set, once the running wallpaper shows the
// plugin's default for it (defaults' entry; "" where it is not known).
std::string WriteDesktopsScript(const PlasmaWallpaper& fallback, const std::map<int, PlasmaWallpaper>& byId,
                                const std::optional<std::set<int>>& only = std::nullopt,
                                const PlasmaWallpaper& defaults = {"", "", "2", ""});

// A script putting back the slideshow Image Plasma stored for each desktop
// named in byId ("" for none) that runs a slideshow, without the running one
// seeing it: Plasma 6 stores a slideshow's picture when the slideshow stops,
// which showing another picture makes it do. It prints how many it set.
std::string StoredSlidesScript(const std::map<int, std::string>& byId);

// A script giving the running slideshow of each desktop (those in only, when
// given) the fill mode fillMode (Plasma's number); it prints how many it set.
std::string SlideshowFillModeScript(const std::string& fillMode, const std::optional<std::set<int>>& only);

// Each desktop's wallpaper by id as JSON text, and back; DesktopError for text
// that is not such a list.
std::string WallpapersToJson(const std::map<int, PlasmaWallpaper>& wallpapers);
std::map<int, PlasmaWallpaper> WallpapersFromJson(std::string_view json);

// The desktop whose picture stands for the user's: the first on screen 0, else
// the first on any screen, else the first; nullptr when there is none.
const PlasmaDesktop* MainDesktop(const std::vector<PlasmaDesktop>& desktops);

// The name of a desktop's screen as a monitor: its output's, else one made of
// Plasma's screen number.
std::string ScreenName(const PlasmaDesktop& desktop);

// Plasma's screens as monitors, by screen number: each screen a desktop is on,
// its rectangle times factor (Plasma's pixels to device pixels). Screen 0 is
// the primary one.
std::vector<Monitor> PlasmaMonitors(const std::vector<PlasmaDesktop>& desktops, double factor);

// A rectangle in Plasma's pixels in device pixels: corner and size each
// scaled, as Qt scales a screen's geometry.
Rect ToDevicePixels(const Rect& rect, double factor);

// The desktops on the screen of the monitor named (one per activity that has
// one there), main first; those on the main desktop's screen when no screen
// has that name. Empty when there is no desktop.
std::vector<const PlasmaDesktop*> DesktopsOnMonitor(const std::vector<PlasmaDesktop>& desktops, std::string_view name);

// The image plugin's "Image" entry (a path or a file: URL) as a local path;
// "" when it names nothing local.
std::string ImageEntryPath(std::string_view entry);
// A local path as an "Image" entry: a file: URL with every special character
// percent-encoded, as Plasma writes it.
std::string ImageEntryFor(std::string_view path);

} // namespace morvent
