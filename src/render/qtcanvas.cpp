// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/qtcanvas.h"

#include "platform/qtconvert.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <utility>

namespace morvent {
namespace {

// 96 dots per inch in the unit QImage keeps.
constexpr int DesktopDotsPerMeter = 3780;

} // namespace

QtCanvas::QtCanvas(QImage& image)
{
    if (image.isNull())
        throw std::runtime_error(QT_TRANSLATE_NOOP("Messages", "There is no picture to draw the calendar on."));
    image.setDotsPerMeterX(DesktopDotsPerMeter);
    image.setDotsPerMeterY(DesktopDotsPerMeter);
    m_width = image.width();
    m_height = image.height();
    if (!m_painter.begin(&image))
        throw std::runtime_error(
            QT_TRANSLATE_NOOP("Messages", "The calendar cannot be drawn on a picture of this kind."));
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

void QtCanvas::fill(std::int64_t left, std::int64_t top, std::int64_t width, std::int64_t height, const QBrush& brush)
{
    // Clipped here, so that Qt only ever sees rectangles of the picture's size.
    const std::int64_t right = std::min(left + width, m_width);
    const std::int64_t bottom = std::min(top + height, m_height);
    left = std::max<std::int64_t>(left, 0);
    top = std::max<std::int64_t>(top, 0);
    if (left >= right || top >= bottom)
        return;
    m_painter.fillRect(int(left), int(top), int(right - left), int(bottom - top), brush);
}

void QtCanvas::rectangle(int left, int top, int right, int bottom)
{
    if (left > right)
        std::swap(left, right);
    if (top > bottom)
        std::swap(top, bottom);
    const std::int64_t width = std::int64_t(right) - left;
    const std::int64_t height = std::int64_t(bottom) - top;
    if (width <= 0 || height <= 0)
        return;
    // Filled by hand rather than stroked: the edges then fall exactly on the
    // pixels left..right-1 and top..bottom-1. A wider pen grows inwards.
    const std::int64_t pen = std::min({std::int64_t(m_pen.width()), (width + 1) / 2, (height + 1) / 2});
    if (m_brush.style() != Qt::NoBrush && width > 2 * pen && height > 2 * pen)
        fill(left + pen, top + pen, width - 2 * pen, height - 2 * pen, m_brush);
    const QBrush ink(m_pen.color());
    fill(left, top, width, pen, ink);
    fill(left, bottom - pen, width, pen, ink);
    fill(left, top + pen, pen, height - 2 * pen, ink);
    fill(right - pen, top + pen, pen, height - 2 * pen, ink);
}

namespace {

// The pixels of row y inside the ellipse that fills the box: those whose centres
// lie in it. Empty when first > last.
struct Span {
    std::int64_t first = 0;
    std::int64_t last = -1;
};

Span EllipseSpan(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom, std::int64_t y)
{
    if (right <= left || bottom <= top)
        return {};
    const double cx = (double(left) + double(right)) / 2.0;
    const double cy = (double(top) + double(bottom)) / 2.0;
    const double rx = double(right - left) / 2.0;
    const double ry = double(bottom - top) / 2.0;
    const double dy = (double(y) + 0.5 - cy) / ry;
    if (dy * dy > 1.0)
        return {};
    const double half = rx * std::sqrt(1.0 - dy * dy);
    return {std::int64_t(std::ceil(cx - half - 0.5)), std::int64_t(std::floor(cx + half - 0.5))};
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
    // pen's width. Only the rows of the picture are walked.
    const std::int64_t pen = m_pen.width();
    const QBrush ink(m_pen.color());
    const bool filled = m_brush.style() != Qt::NoBrush;
    const std::int64_t firstRow = std::max<std::int64_t>(top, 0);
    const std::int64_t endRow = std::min<std::int64_t>(bottom, m_height);
    for (std::int64_t y = firstRow; y < endRow; ++y) {
        const Span outer = EllipseSpan(left, top, right, bottom, y);
        if (outer.first > outer.last)
            continue;
        Span inner = EllipseSpan(left + pen, top + pen, right - pen, bottom - pen, y);
        if (inner.first > inner.last) {
            fill(outer.first, y, outer.last - outer.first + 1, 1, ink);
            continue;
        }
        inner.first = std::max(inner.first, outer.first + 1);
        inner.last = std::min(inner.last, outer.last - 1);
        fill(outer.first, y, inner.first - outer.first, 1, ink);
        fill(inner.last + 1, y, outer.last - inner.last, 1, ink);
        if (filled && inner.first <= inner.last)
            fill(inner.first, y, inner.last - inner.first + 1, 1, m_brush);
    }
}

namespace {

// Bresenham's walk in closed form: after step k along the major axis of a line
// that moves major by minor pixels, it has moved floor((2·minor·k + major) /
// (2·major)) pixels along the other axis. Both lengths are below 2^32, so the
// product fits in 64 bits.
std::int64_t MinorAfter(std::uint64_t major, std::uint64_t minor, std::uint64_t k)
{
    const std::uint64_t product = minor * k;
    const std::uint64_t rest = product % major;
    return std::int64_t(product / major + (2 * rest >= major ? 1 : 0));
}

// The first step in [from, to) whose minor move reaches at least target, or to.
std::int64_t FirstStepReaching(std::uint64_t major, std::uint64_t minor, std::int64_t from, std::int64_t to,
                               std::int64_t target)
{
    while (from < to) {
        const std::int64_t middle = from + (to - from) / 2;
        if (MinorAfter(major, minor, std::uint64_t(middle)) >= target)
            to = middle;
        else
            from = middle + 1;
    }
    return from;
}

// The steps k at which start + sign·k lies in [low, high].
std::pair<std::int64_t, std::int64_t> StepsWithin(std::int64_t start, int sign, std::int64_t low, std::int64_t high)
{
    return sign > 0 ? std::pair{low - start, high - start} : std::pair{start - high, start - low};
}

} // namespace

void QtCanvas::line(int x1, int y1, int x2, int y2)
{
    // Bresenham's walk from the start point, stopping before the end point; each
    // pixel is stamped with the pen's width. Only the steps whose stamp touches
    // the picture are walked, so a line far beyond it costs no more than its
    // visible part.
    const std::int64_t dx = std::int64_t(x2) - x1;
    const std::int64_t dy = std::int64_t(y2) - y1;
    const bool xMajor = std::abs(dx) >= std::abs(dy);
    const auto major = std::uint64_t(std::abs(xMajor ? dx : dy));
    const auto minor = std::uint64_t(std::abs(xMajor ? dy : dx));
    if (major == 0)
        return;
    const std::int64_t majorStart = xMajor ? x1 : y1;
    const std::int64_t minorStart = xMajor ? y1 : x1;
    const int majorSign = (xMajor ? dx : dy) > 0 ? 1 : -1;
    const int minorSign = (xMajor ? dy : dx) >= 0 ? 1 : -1;
    const std::int64_t pen = m_pen.width();
    const std::int64_t offset = (pen - 1) / 2;
    // A stamp at c covers c - offset .. c - offset + pen - 1.
    const std::int64_t majorSize = xMajor ? m_width : m_height;
    const std::int64_t minorSize = xMajor ? m_height : m_width;
    const auto [majorLow, majorHigh] = StepsWithin(majorStart, majorSign, offset - pen + 1, majorSize - 1 + offset);
    const auto [minorLow, minorHigh] = StepsWithin(minorStart, minorSign, offset - pen + 1, minorSize - 1 + offset);
    // The minor move only grows with the step, so its window is a run of steps.
    std::int64_t first = std::max<std::int64_t>(majorLow, 0);
    std::int64_t end = std::min(majorHigh + 1, std::int64_t(major));
    if (first >= end)
        return;
    first = FirstStepReaching(major, minor, first, end, minorLow);
    end = FirstStepReaching(major, minor, first, end, minorHigh + 1);

    const QBrush ink(m_pen.color());
    for (std::int64_t k = first; k < end; ++k) {
        const std::int64_t along = majorStart + majorSign * k;
        const std::int64_t across = minorStart + minorSign * MinorAfter(major, minor, std::uint64_t(k));
        const std::int64_t x = xMajor ? along : across;
        const std::int64_t y = xMajor ? across : along;
        fill(x - offset, y - offset, pen, pen, ink);
    }
}

} // namespace morvent
