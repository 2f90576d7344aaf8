// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/monthblock.h"
#include "render/qtcanvas.h"
#include "support/casename.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <cstdlib>

namespace morvent {
namespace {

// Checks that QtCanvas clips shapes to the picture without changing the pixels inside it, even for
// coordinates at the ends of the int range. Ordinary lines are compared with WalkedLine, a slow
// reference that goes one step at a time; huge lines, which would take it thousands of millions of
// steps, are compared with a short run of pixels given in the case table. The last tests draw an
// oversized rectangle and ellipse, then a month block with an extreme SlashLean. The canvas is
// destroyed before the picture is examined.
constexpr Color Red = Rgb(255, 0, 0);
const QRgb Ink = qRgb(255, 0, 0);

QImage Blank(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// The pixel by pixel walk the canvas must reproduce: every step from the start
// point, the end point left out, each pixel stamped with the pen's width and
// kept when it falls on the picture.
QImage WalkedLine(int width, int height, int pen, std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2)
{
    QImage image = Blank(width, height);
    // The 64-bit parameters keep these differences from overflowing. dy is held negative, so one
    // error term can serve both axes.
    const std::int64_t dx = std::abs(x2 - x1);
    const std::int64_t dy = -std::abs(y2 - y1);
    const int sx = x1 < x2 ? 1 : -1;
    const int sy = y1 < y2 ? 1 : -1;
    // A pen of 1 or 2 gives offset 0 and a pen of 3 gives 1. An even pen therefore reaches one
    // pixel further right and down than left and up.
    const int offset = (pen - 1) / 2;
    std::int64_t error = dx + dy;
    std::int64_t x = x1;
    std::int64_t y = y1;
    // Testing before stamping leaves out the end point, and a line whose ends coincide paints
    // nothing.
    while (x != x2 || y != y2) {
        for (std::int64_t py = y - offset; py < y - offset + pen; ++py) {
            for (std::int64_t px = x - offset; px < x - offset + pen; ++px) {
                // Clipping is done for each stamped pixel, so a wide pen can mark the picture
                // while the line itself runs just outside it.
                if (px >= 0 && py >= 0 && px < width && py < height)
                    image.setPixel(int(px), int(py), Ink);
            }
        }
        // Taken once, so both tests see the same error and a step may move on both axes. From
        // (0,0) to (4,2) the error starts at 2, and the walk stamps (0,0), (1,1), (2,1) and (3,2).
        const std::int64_t twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x += sx;
        }
        if (twice <= dx) {
            error += dx;
            y += sy;
        }
    }
    return image;
}

// Lines that leave the picture on one side or more, in every direction.
struct LineCase {
    const char* description;
    int pen;
    int x1, y1, x2, y2;
};

class ClippedLineTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(ClippedLineTest, SamePixelsAsTheWholeWalk)
{
    const auto& c = GetParam();
    QImage image = Blank(40, 30);
    {
        QtCanvas canvas(image);
        canvas.setPen(Red, c.pen);
        canvas.line(c.x1, c.y1, c.x2, c.y2);
    }
    // Comparing whole pictures catches extra pixels as well as missing ones.
    EXPECT_EQ(image, WalkedLine(40, 30, c.pen, c.x1, c.y1, c.x2, c.y2));
}

// "passes by" and "grazes a corner" must leave the picture blank: the first reaches row -1 at
// most, even with its pen of 2, and the second keeps x + y at -5.
INSTANTIATE_TEST_SUITE_P(
    Lines, ClippedLineTest,
    ::testing::Values(LineCase{"inside", 1, 3, 4, 31, 17}, LineCase{"shallow across", 1, -70, 3, 110, 26},
                      LineCase{"shallow backwards", 1, 110, 2, -70, 25}, LineCase{"steep across", 1, 5, -60, 33, 95},
                      LineCase{"steep upwards", 1, 36, 95, 4, -60}, LineCase{"corner to corner", 1, -20, -15, 60, 45},
                      LineCase{"anti diagonal", 1, 60, -15, -20, 45},
                      LineCase{"wide pen at the edge", 2, -9, 0, 50, 29},
                      LineCase{"wider pen past the edge", 3, -5, -1, 45, 30},
                      LineCase{"ends on the edge", 1, 0, 29, 39, 0}, LineCase{"passes by", 2, -30, -5, 80, -2},
                      LineCase{"grazes a corner", 1, -10, 5, 5, -10}),
    test::CaseName{});

// Coordinates at the ends of the int range: drawn at once, the picture's pixels
// and no others.
struct HugeCase {
    const char* description;
    // These lines must be horizontal, vertical or at exactly 45 degrees, because the expected
    // pixels are built with one fixed step.
    int x1, y1, x2, y2;
    // Where the line crosses the 40 by 30 picture.
    QPoint firstInside, lastInside;
};

class HugeLineTest : public ::testing::TestWithParam<HugeCase> {};

TEST_P(HugeLineTest, DrawsOnlyWhatCrossesThePicture)
{
    const auto& c = GetParam();
    QImage image = Blank(40, 30);
    {
        QtCanvas canvas(image);
        canvas.setPen(Red, 1);
        canvas.line(c.x1, c.y1, c.x2, c.y2);
    }
    // Each difference of comparisons gives -1, 0 or 1. For "back down", from (39,6) to (16,29),
    // the step is (-1,1).
    const QPoint step((c.lastInside.x() > c.firstInside.x()) - (c.lastInside.x() < c.firstInside.x()),
                      (c.lastInside.y() > c.firstInside.y()) - (c.lastInside.y() < c.firstInside.y()));
    QImage expected = Blank(40, 30);
    // The last pixel is set before the loop ends. The valid() test stops the walk at the picture's
    // edge should a case's two points not line up.
    for (QPoint p = c.firstInside; expected.valid(p); p += step) {
        expected.setPixel(p, Ink);
        if (p == c.lastInside)
            break;
    }
    EXPECT_EQ(image, expected);
}

// From INT_MIN to INT_MAX the distance itself does not fit in an int. "back down" keeps x + y at
// 45, which is why it enters at (39,6) and leaves at (16,29).
INSTANTIATE_TEST_SUITE_P(
    Lines, HugeLineTest,
    ::testing::Values(HugeCase{"across", INT_MIN, 12, INT_MAX, 12, {0, 12}, {39, 12}},
                      HugeCase{"down", 7, INT_MAX, 7, INT_MIN, {7, 29}, {7, 0}},
                      HugeCase{"diagonal", -2000000000, -2000000000, 2000000000, 2000000000, {0, 0}, {29, 29}},
                      HugeCase{"back down", 2000000045, -2000000000, -2000000000, 2000000045, {39, 6}, {16, 29}}),
    test::CaseName{});

TEST(QtCanvasClip, ShapesFarBeyondThePictureFillOnlyIt)
{
    QImage image = Blank(40, 30);
    {
        QtCanvas canvas(image);
        canvas.setPen(Red, 2);
        canvas.setBrush(Rgb(0, 0, 255));
        // The outline lies far outside the picture, so the fill is all that shows of the
        // rectangle.
        canvas.rectangle(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
        // So wide that its curve is flat across these 40 columns. Row 20 is excluded, which puts
        // the lower outline at row 19.
        canvas.ellipse(-2000000000, 10, 2000000000, 20);
    }
    // The rectangle's fill covers the picture, the ellipse's outline a band of it.
    EXPECT_EQ(image.pixel(0, 0), qRgb(0, 0, 255));
    EXPECT_EQ(image.pixel(39, 29), qRgb(0, 0, 255));
    // Rows 10 and 19 are the ellipse's first and last, and row 15 between them shows its fill.
    EXPECT_EQ(image.pixel(20, 10), Ink);
    EXPECT_EQ(image.pixel(20, 19), Ink);
    EXPECT_EQ(image.pixel(20, 15), qRgb(0, 0, 255));
}

// A slash leaning two thousand million pixels is a flat line across the block.
TEST(QtCanvasClip, BlockWithAHugeSlashLean)
{
    TCalendarSettings s;
    s.PositionX = 20;
    s.PositionY = 10;
    s.CharStep = 40;
    s.CharStep2 = 30;
    s.SameFont = true;
    s.CalendarStyle = 1; // from a week before today: crosses into March
    s.YearMonthColor = Red;
    // Both signs are tried, and INT_MIN has no positive counterpart in an int, so negating it
    // would overflow.
    for (const int lean : {2000000000, -2000000000, INT_MAX, INT_MIN}) {
        s.SlashLean = lean;
        QImage image = Blank(400, 400);
        {
            QtCanvas canvas(image);
            // Seven days before this date is 24 February, so the month changes within the days
            // drawn.
            const TMonthBlockRequest block{0, {2026, 3, 3}, true};
            TBlockPlacement placement;
            struct : BlockSettingsSink {
                void writeSetting(std::string_view, std::string_view) override {}
            } sink;
            const THolidayTable holidays;
            const TSpecialDayTable specialDays;
            DrawMonthBlock(canvas, TBlockContext{s, holidays, specialDays, Rect{0, 0, 400, 400}}, placement, sink,
                           block);
        }
        // Counts exact red in a single column halfway across; a slash lying flat over the block
        // has to cross it.
        int inked = 0;
        for (int y = 0; y < image.height(); ++y)
            inked += image.pixel(200, y) == Ink;
        // The loop goes on after a failure, so the lean is printed to tell which value failed.
        EXPECT_GT(inked, 0) << lean;
    }
}

} // namespace
} // namespace morvent
