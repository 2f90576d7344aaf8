// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/encodings.h"

#include <optional>
#include <string>
#include <string_view>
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

// How an xfdesktop fills the screen around a picture that does not cover it.
enum class XfceFill {
    // Up to 4.18: "rgba1", else the older "color1", else #152233.
    Classic,
    // From 4.19 on, as "color-style" says: unset or transparent shows black,
    // the others "rgba1" (where a gradient starts), white without one.
    ColorStyle,
};

// The fill of the xfdesktop whose "xfdesktop --version" printed this; the
// newer one when no version can be read from it.
XfceFill FillOfVersion(std::string_view versionOutput);

// The colours stored for one backdrop.
struct XfceBackdropColors {
    std::optional<int> colorStyle;
    // Four numbers from 0 to 1.
    std::optional<std::vector<double>> rgba1;
    // Four numbers from 0 to 65535.
    std::optional<std::vector<double>> color1;
};

// The colour that xfdesktop shows around the picture.
Color BackdropColor(XfceFill fill, const XfceBackdropColors& stored);

} // namespace morvent
