// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "render/canvas.h"

#include <optional>
#include <string>
#include <vector>

namespace morvent::test {

// One call made on a RecordingCanvas, with the canvas state it was made in.
struct CanvasCall {
    enum class Kind { SelectFont, TextExtent, TextOut, SetPen, SetBrush, Rectangle, Ellipse, Line };

    Kind kind = Kind::TextOut;
    // Text: x1, y1 is its place. Rectangle and ellipse: left, top, right, bottom.
    // Line: from x1, y1 to x2, y2.
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;
    std::string text;
    Color color = 0;            // text colour; the pen's colour for shapes
    int penWidth = 0;           // shapes
    std::optional<Color> brush; // shapes; nullopt is the clear brush
    TFontSetting font;          // the font selected when the call was made
};

// A canvas with simple metrics that records every call, so that tests can check
// places exactly: every character is 10 pixels wide and a line is as high as the
// font's point size; an empty text measures 0 by 0.
class RecordingCanvas : public Canvas {
public:
    static constexpr int CharWidth = 10;

    void selectFont(const TFontSetting& font) override;
    TextSize textExtent(std::string_view text) override;
    void textOut(int x, int y, std::string_view text, Color color) override;
    void setPen(Color color, int width) override;
    void setBrush(std::optional<Color> color) override;
    void rectangle(int left, int top, int right, int bottom) override;
    void ellipse(int left, int top, int right, int bottom) override;
    void line(int x1, int y1, int x2, int y2) override;

    const std::vector<CanvasCall>& calls() const { return m_calls; }
    // The calls that put something on the picture: texts and shapes, in order.
    std::vector<CanvasCall> drawn() const;
    std::vector<CanvasCall> texts() const;
    std::vector<CanvasCall> shapes() const;
    void clear() { m_calls.clear(); }

    static TextSize Measure(const TFontSetting& font, std::string_view text);

private:
    CanvasCall shapeCall(CanvasCall::Kind kind, int x1, int y1, int x2, int y2) const;

    std::vector<CanvasCall> m_calls;
    TFontSetting m_font;
    Color m_pen = 0;
    int m_penWidth = 1;
    std::optional<Color> m_brush;
};

} // namespace morvent::test
