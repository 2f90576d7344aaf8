#pragma once

#include "base/encodings.h"

#include <optional>
#include <string>
#include <vector>

namespace morvent {

// xfdesktop's "image-style" numbers.
enum class XfceImageStyle { None = 0, Centered = 1, Tiled = 2, Stretched = 3, Scaled = 4, Zoomed = 5, Spanning = 6 };

// The saved arrangement values "TileWallPaper" and "WallpaperStyle" (Windows'
// numbers: 0 centred or tiled, 2 stretched, 6 scaled, 10 zoomed, 22 spanned).
struct XfceArrangement {
    bool tiled = false;
    int style = 0;
    bool operator==(const XfceArrangement&) const = default;
};

// How xfdesktop shows each style, in the saved values' numbers: a style it does
// not know (a later version's) is read as zoomed, its default. None has no
// arrangement of its own and reads as centred.
XfceArrangement ArrangementOfStyle(int style);
// The style that shows the saved values' arrangement; an unknown WallpaperStyle
// stretches, as other desktops do.
XfceImageStyle StyleOfArrangement(const XfceArrangement& saved);

// xfdesktop's default style for a picture that has none set.
inline constexpr XfceImageStyle kXfceDefaultStyle = XfceImageStyle::Zoomed;

// The property of one monitor's backdrop on one workspace, e.g.
// /backdrop/screen0/monitorHDMI-1/workspace0/last-image.
std::string BackdropProperty(const std::string& monitor, int workspace, const std::string& leaf);

// The colour of "rgba1" (four numbers from 0 to 1) or of the older "color1"
// (four numbers from 0 to 65535); xfdesktop's own default when neither holds one.
Color BackdropColor(const std::optional<std::vector<double>>& rgba1, const std::optional<std::vector<double>>& color1);

} // namespace morvent
