#include "desktop/xfce/xfcebackdrop.h"

#include <algorithm>
#include <cmath>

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

// xfdesktop's colour when none is set: #152233.
constexpr Color kDefaultColor = Rgb(0x15, 0x22, 0x33);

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

Color BackdropColor(const std::optional<std::vector<double>>& rgba1, const std::optional<std::vector<double>>& color1)
{
    if (rgba1 && rgba1->size() >= 3)
        return Rgb(Channel((*rgba1)[0], 1.0), Channel((*rgba1)[1], 1.0), Channel((*rgba1)[2], 1.0));
    if (color1 && color1->size() >= 3)
        return Rgb(Channel((*color1)[0], 65535.0), Channel((*color1)[1], 65535.0), Channel((*color1)[2], 65535.0));
    return kDefaultColor;
}

} // namespace morvent
