#include "render/qtcanvas.h"

#include "platform/qtconvert.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

namespace morvent {
namespace {

// 96 dots per inch in the unit QImage keeps.
constexpr int DesktopDotsPerMeter = 3780;

} // namespace

QtCanvas::QtCanvas(QImage& image)
{
    if (image.isNull())
        throw std::runtime_error("There is no picture to draw the calendar on.");
    image.setDotsPerMeterX(DesktopDotsPerMeter);
    image.setDotsPerMeterY(DesktopDotsPerMeter);
    if (!m_painter.begin(&image))
        throw std::runtime_error("The calendar cannot be drawn on a picture of this kind.");
    m_painter.setRenderHint(QPainter::Antialiasing, false);
    m_painter.setRenderHint(QPainter::TextAntialiasing, true);
    m_pen = QPen(Qt::black, 1);
    m_brush = Qt::NoBrush;
    selectFont(TFontSetting{});
}

QtCanvas::~QtCanvas()
{
    m_painter.end();
}

QFont QtCanvas::FontOf(const TFontSetting& font)
{
    QFont result = ToQFont(font);
    // A size below 1 would draw invisible 1-point text: it is taken as unset.
    result.setPointSize(font.Size < 1 ? kFirstRunFontSize : std::min(font.Size, kLargestFontSize));
    result.setStyleStrategy(QFont::PreferAntialias);
    return result;
}

void QtCanvas::selectFont(const TFontSetting& font)
{
    if (m_fontSetting == font)
        return;
    m_fontSetting = font;
    m_font = FontOf(font);
    m_painter.setFont(m_font);
    // Measured on this painter's device, so the measure is what gets drawn.
    m_metrics.emplace(m_painter.fontMetrics());
}

TextSize QtCanvas::textExtent(std::string_view text)
{
    if (text.empty())
        return {};
    return {m_metrics->horizontalAdvance(ToQString(text)), m_metrics->height()};
}

void QtCanvas::textOut(int x, int y, std::string_view text, Color color)
{
    if (text.empty())
        return;
    m_painter.setPen(ToQColor(color));
    m_painter.drawText(QPoint(x, y + m_metrics->ascent()), ToQString(text));
}

void QtCanvas::setPen(Color color, int width)
{
    m_pen = QPen(ToQColor(color), std::max(width, 1));
}

void QtCanvas::setBrush(std::optional<Color> color)
{
    m_brush = color ? QBrush(ToQColor(*color)) : QBrush(Qt::NoBrush);
}

void QtCanvas::rectangle(int left, int top, int right, int bottom)
{
    if (left > right)
        std::swap(left, right);
    if (top > bottom)
        std::swap(top, bottom);
    const int width = right - left;
    const int height = bottom - top;
    if (width <= 0 || height <= 0)
        return;
    // Filled by hand rather than stroked: the edges then fall exactly on the
    // pixels left..right-1 and top..bottom-1. A wider pen grows inwards.
    const int pen = std::min({int(m_pen.width()), (width + 1) / 2, (height + 1) / 2});
    if (m_brush.style() != Qt::NoBrush && width > 2 * pen && height > 2 * pen)
        m_painter.fillRect(left + pen, top + pen, width - 2 * pen, height - 2 * pen, m_brush);
    const QColor ink = m_pen.color();
    m_painter.fillRect(left, top, width, pen, ink);
    m_painter.fillRect(left, bottom - pen, width, pen, ink);
    m_painter.fillRect(left, top + pen, pen, height - 2 * pen, ink);
    m_painter.fillRect(right - pen, top + pen, pen, height - 2 * pen, ink);
}

namespace {

// The pixels of row y inside the ellipse that fills the box: those whose centres
// lie in it. Empty when first > last.
struct Span {
    int first = 0;
    int last = -1;
};

Span EllipseSpan(int left, int top, int right, int bottom, int y)
{
    if (right <= left || bottom <= top)
        return {};
    const double cx = (left + right) / 2.0;
    const double cy = (top + bottom) / 2.0;
    const double rx = (right - left) / 2.0;
    const double ry = (bottom - top) / 2.0;
    const double dy = (y + 0.5 - cy) / ry;
    if (dy * dy > 1.0)
        return {};
    const double half = rx * std::sqrt(1.0 - dy * dy);
    return {int(std::ceil(cx - half - 0.5)), int(std::floor(cx + half - 0.5))};
}

} // namespace

void QtCanvas::ellipse(int left, int top, int right, int bottom)
{
    if (left > right)
        std::swap(left, right);
    if (top > bottom)
        std::swap(top, bottom);
    // Rasterised here, span by span: QPainter's aliased ellipse spills a pixel
    // past its box. The outline is what lies outside the ellipse shrunk by the
    // pen's width.
    const int pen = m_pen.width();
    const QColor ink = m_pen.color();
    const bool filled = m_brush.style() != Qt::NoBrush;
    for (int y = top; y < bottom; ++y) {
        const Span outer = EllipseSpan(left, top, right, bottom, y);
        if (outer.first > outer.last)
            continue;
        Span inner = EllipseSpan(left + pen, top + pen, right - pen, bottom - pen, y);
        if (inner.first > inner.last) {
            m_painter.fillRect(outer.first, y, outer.last - outer.first + 1, 1, ink);
            continue;
        }
        inner.first = std::max(inner.first, outer.first + 1);
        inner.last = std::min(inner.last, outer.last - 1);
        m_painter.fillRect(outer.first, y, inner.first - outer.first, 1, ink);
        m_painter.fillRect(inner.last + 1, y, outer.last - inner.last, 1, ink);
        if (filled && inner.first <= inner.last)
            m_painter.fillRect(inner.first, y, inner.last - inner.first + 1, 1, m_brush);
    }
}

void QtCanvas::line(int x1, int y1, int x2, int y2)
{
    // Bresenham's walk from the start point, stopping before the end point; each
    // pixel is stamped with the pen's width.
    const int dx = std::abs(x2 - x1);
    const int dy = -std::abs(y2 - y1);
    const int sx = x1 < x2 ? 1 : -1;
    const int sy = y1 < y2 ? 1 : -1;
    const int pen = m_pen.width();
    const int offset = (pen - 1) / 2;
    const QColor ink = m_pen.color();
    int error = dx + dy;
    int x = x1;
    int y = y1;
    while (x != x2 || y != y2) {
        m_painter.fillRect(x - offset, y - offset, pen, pen, ink);
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x += sx;
        }
        if (twice <= dx) {
            error += dx;
            y += sy;
        }
    }
}

} // namespace morvent
