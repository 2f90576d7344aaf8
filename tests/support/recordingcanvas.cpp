// SPDX-License-Identifier: GPL-3.0-or-later
#include "recordingcanvas.h"

namespace morvent::test {
namespace {

// Counts UTF-8 code points by skipping continuation bytes (10xxxxxx): "é" is two bytes, 0xC3 0xA9,
// and counts as one. A combining mark counts as a character of its own.
int CharacterCount(std::string_view text)
{
    int count = 0;
    for (char c : text) {
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++count;
    }
    return count;
}

} // namespace

// Needs no canvas state, so a test can work out the same numbers that textExtent returns: "abc" at
// size 12 is 30 by 12. A line break in the text counts as one more character and adds no height.
TextSize RecordingCanvas::Measure(const TFontSetting& font, std::string_view text)
{
    // Without this an empty text would be 0 wide but still as high as the font.
    if (text.empty())
        return {};
    return {CharWidth * CharacterCount(text), font.Size};
}

void RecordingCanvas::selectFont(const TFontSetting& font)
{
    // Kept apart from the recorded calls, since later calls copy it; clear() drops the records but
    // leaves the selected font, pen and brush in force.
    m_font = font;
    CanvasCall call;
    call.kind = CanvasCall::Kind::SelectFont;
    call.font = font;
    m_calls.push_back(call);
}

// Measuring is recorded too, with the font in force, but drawn() leaves it out because it puts
// nothing on the picture.
TextSize RecordingCanvas::textExtent(std::string_view text)
{
    CanvasCall call;
    call.kind = CanvasCall::Kind::TextExtent;
    call.text = std::string(text);
    call.font = m_font;
    m_calls.push_back(call);
    return Measure(m_font, text);
}

void RecordingCanvas::textOut(int x, int y, std::string_view text, Color color)
{
    CanvasCall call;
    call.kind = CanvasCall::Kind::TextOut;
    call.x1 = x;
    call.y1 = y;
    call.text = std::string(text);
    // Text takes its colour from the argument; the pen plays no part.
    call.color = color;
    call.font = m_font;
    m_calls.push_back(call);
}

void RecordingCanvas::setPen(Color color, int width)
{
    m_pen = color;
    m_penWidth = width;
    CanvasCall call;
    call.kind = CanvasCall::Kind::SetPen;
    call.color = color;
    call.penWidth = width;
    m_calls.push_back(call);
}

void RecordingCanvas::setBrush(std::optional<Color> color)
{
    m_brush = color;
    CanvasCall call;
    call.kind = CanvasCall::Kind::SetBrush;
    call.brush = color;
    m_calls.push_back(call);
}

// Copies the pen, brush and font into the record, so a later setPen or setBrush does not change
// what earlier shapes report.
CanvasCall RecordingCanvas::shapeCall(CanvasCall::Kind kind, int x1, int y1, int x2, int y2) const
{
    CanvasCall call;
    call.kind = kind;
    call.x1 = x1;
    call.y1 = y1;
    call.x2 = x2;
    call.y2 = y2;
    call.color = m_pen;
    call.penWidth = m_penWidth;
    call.brush = m_brush;
    call.font = m_font;
    return call;
}

void RecordingCanvas::rectangle(int left, int top, int right, int bottom)
{
    m_calls.push_back(shapeCall(CanvasCall::Kind::Rectangle, left, top, right, bottom));
}

void RecordingCanvas::ellipse(int left, int top, int right, int bottom)
{
    m_calls.push_back(shapeCall(CanvasCall::Kind::Ellipse, left, top, right, bottom));
}

void RecordingCanvas::line(int x1, int y1, int x2, int y2)
{
    m_calls.push_back(shapeCall(CanvasCall::Kind::Line, x1, y1, x2, y2));
}

// Returns copies in call order. A new Kind that draws must be added to this switch, or the default
// case drops it here and in shapes() as well.
std::vector<CanvasCall> RecordingCanvas::drawn() const
{
    std::vector<CanvasCall> result;
    for (const auto& call : m_calls) {
        switch (call.kind) {
        case CanvasCall::Kind::TextOut:
        case CanvasCall::Kind::Rectangle:
        case CanvasCall::Kind::Ellipse:
        case CanvasCall::Kind::Line:
            result.push_back(call);
            break;
        default:
            break;
        }
    }
    return result;
}

std::vector<CanvasCall> RecordingCanvas::texts() const
{
    std::vector<CanvasCall> result;
    for (const auto& call : m_calls) {
        if (call.kind == CanvasCall::Kind::TextOut)
            result.push_back(call);
    }
    return result;
}

std::vector<CanvasCall> RecordingCanvas::shapes() const
{
    std::vector<CanvasCall> result;
    // Whatever drawn() lets through that is not text counts as a shape.
    for (const auto& call : drawn()) {
        if (call.kind != CanvasCall::Kind::TextOut)
            result.push_back(call);
    }
    return result;
}

} // namespace morvent::test
