// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/xfce/xfcebackdrop.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

namespace morvent {

namespace {

struct StyleRow {
    XfceImageStyle style;
    XfceArrangement values;
};

// Checked against xfdesktop 4.18 by screenshot: scaled keeps the proportions
// with the background colour around, zoomed covers the screen and cuts the
// edges evenly, tiled starts at the top-left corner, spanning on one monitor
// looks as zoomed.
constexpr StyleRow kStyles[] = {
    {XfceImageStyle::Centered, {false, 0}},  {XfceImageStyle::Tiled, {true, 0}},
    {XfceImageStyle::Stretched, {false, 2}}, {XfceImageStyle::Scaled, {false, 6}},
    {XfceImageStyle::Zoomed, {false, 10}},   {XfceImageStyle::Spanning, {false, 22}},
};

// xfdesktop 4.18's colour when none is set: #152233.
constexpr Color kDefaultColor = Rgb(0x15, 0x22, 0x33);

// "color-style" from 4.19 on: 0 solid, 1 and 2 gradients, 3 transparent (its default).
constexpr int kTransparentStyle = 3;

int Channel(double value, double full)
{
    if (!std::isfinite(value))
        return 0;
    return int(std::lround(std::clamp(value / full, 0.0, 1.0) * 255.0));
}

} // namespace

XfceArrangement ArrangementOfStyle(int style)
{
    if (style == int(XfceImageStyle::None))
        return {false, 0};
    for (const auto& row : kStyles)
        if (int(row.style) == style)
            return row.values;
    return ArrangementOfStyle(int(kXfceDefaultStyle));
}

XfceImageStyle StyleOfArrangement(const XfceArrangement& saved)
{
    if (saved.tiled)
        return XfceImageStyle::Tiled;
    for (const auto& row : kStyles)
        if (!row.values.tiled && row.values.style == saved.style)
            return row.style;
    return XfceImageStyle::Stretched;
}

std::string BackdropProperty(const std::string& monitor, int workspace, const std::string& leaf)
{
    return "/backdrop/screen0/monitor" + monitor + "/workspace" + std::to_string(workspace) + "/" + leaf;
}

XfceFill FillOfVersion(std::string_view versionOutput)
{
    // "This is xfdesktop version 4.20.1, running on Xfce 4.20."
    constexpr std::string_view kWord = "version ";
    const auto at = versionOutput.find(kWord);
    if (at == std::string_view::npos)
        return XfceFill::ColorStyle;
    int major = 0;
    int minor = 0;
    const char* const end = versionOutput.data() + versionOutput.size();
    const auto [afterMajor, majorError] = std::from_chars(versionOutput.data() + at + kWord.size(), end, major);
    if (majorError != std::errc() || afterMajor == end || *afterMajor != '.')
        return XfceFill::ColorStyle;
    if (std::from_chars(afterMajor + 1, end, minor).ec != std::errc())
        return XfceFill::ColorStyle;
    return std::pair(major, minor) < std::pair(4, 19) ? XfceFill::Classic : XfceFill::ColorStyle;
}

Color BackdropColor(XfceFill fill, const XfceBackdropColors& stored)
{
    const auto& rgba1 = stored.rgba1;
    if (fill == XfceFill::ColorStyle) {
        // The desktop window under a transparent backdrop is black.
        if (stored.colorStyle.value_or(kTransparentStyle) == kTransparentStyle)
            return Rgb(0, 0, 0);
        // Solid, a gradient (starting from it) or a style it does not know
        // (drawn solid): it reads the four numbers or none.
        if (rgba1 && rgba1->size() == 4)
            return Rgb(Channel((*rgba1)[0], 1.0), Channel((*rgba1)[1], 1.0), Channel((*rgba1)[2], 1.0));
        return Rgb(0xFF, 0xFF, 0xFF);
    }
    const auto& color1 = stored.color1;
    if (rgba1 && rgba1->size() >= 3)
        return Rgb(Channel((*rgba1)[0], 1.0), Channel((*rgba1)[1], 1.0), Channel((*rgba1)[2], 1.0));
    if (color1 && color1->size() >= 3)
        return Rgb(Channel((*color1)[0], 65535.0), Channel((*color1)[1], 65535.0), Channel((*color1)[2], 65535.0));
    return kDefaultColor;
}

} // namespace morvent
