// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/encodings.h"
#include "base/fontsetting.h"
#include "base/rect.h"

#include <optional>
#include <string_view>

namespace morvent {

struct TextSize {
    int width = 0;
    int height = 0;
    bool operator==(const TextSize&) const = default;
};

// The drawing surface of a month block, with the edge conventions of the classic
// Windows GDI: rectangles and ellipses leave their right and bottom edges unpainted,
// a line leaves out its end point, text is placed by its top-left corner and
// measured as its width by the height of the font's line.
class Canvas {
public:
    virtual ~Canvas() = default;

    virtual void selectFont(const TFontSetting& font) = 0;
    // Width by the height of the font's line; an empty text measures 0 by 0.
    virtual TextSize textExtent(std::string_view text) = 0;
    // Text in the selected font, without background.
    virtual void textOut(int x, int y, std::string_view text, Color color) = 0;
    virtual void setPen(Color color, int width) = 0;
    // nullopt is the clear brush: shapes are not filled.
    virtual void setBrush(std::optional<Color> color) = 0;
    virtual void rectangle(int left, int top, int right, int bottom) = 0;
    virtual void ellipse(int left, int top, int right, int bottom) = 0;
    virtual void line(int x1, int y1, int x2, int y2) = 0;
};

} // namespace morvent
