// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/monthblock.h"
#include "render/qtcanvas.h"
#include "support/casename.h"

#include <gtest/gtest.h>

namespace morvent {
namespace {

// Checks what QtCanvas paints by drawing on small in-memory pictures and reading the pixels back.
// The shape tests pin the rule that right and bottom edges and a line's end point stay unpainted;
// the text tests pin placement, measured size and the handling of unusable font sizes. The last
// test runs DrawMonthBlock and compares the today mark with a box worked out from LayoutMonthBlock
// and textExtent. Shape tests open the canvas in an inner block, so that it is destroyed before
// the picture is read.
constexpr Color Red = Rgb(255, 0, 0);
constexpr Color Blue = Rgb(0, 0, 255);
const QRgb White = qRgb(255, 255, 255);

// RGB32 pixels read back with full alpha, so pixel() can be compared directly with qRgb values. A
// new QImage holds uninitialised pixels, hence the fill.
QImage Blank(int width = 40, int height = 30)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// Columns of row y that are not white, as a string of '#' and '.'.
std::string Row(const QImage& image, int y, int from, int to)
{
    // Both ends count: from 0 to 10 gives 11 characters. The range must lie inside the picture,
    // because QImage::pixel gives no defined result outside it.
    std::string row;
    for (int x = from; x <= to; ++x)
        row += image.pixel(x, y) == White ? '.' : '#';
    return row;
}

std::string Column(const QImage& image, int x, int from, int to)
{
    std::string column;
    for (int y = from; y <= to; ++y)
        column += image.pixel(x, y) == White ? '.' : '#';
    return column;
}

TEST(QtCanvasEdges, RectangleLeavesRightAndBottomEdgesUnpainted)
{
    QImage image = Blank();
    {
        QtCanvas canvas(image);
        canvas.setPen(Red, 1);
        canvas.setBrush(Blue);
        // Columns 2 to 7 and rows 3 to 8 are painted: 8 and 9 are the first column and row left
        // out.
        canvas.rectangle(2, 3, 8, 9);
    }
    EXPECT_EQ(Row(image, 3, 0, 10), "..######...");
    // The string starts at row 1, so its third character is row 3, the top of the outline.
    EXPECT_EQ(Column(image, 2, 1, 11), "..######...");
    EXPECT_EQ(image.pixel(7, 8), qRgb(255, 0, 0)); // bottom-right corner of the outline
    EXPECT_EQ(image.pixel(5, 6), qRgb(0, 0, 255)); // the fill
    EXPECT_EQ(image.pixel(8, 6), White);
    EXPECT_EQ(image.pixel(5, 9), White);
}

TEST(QtCanvasEdges, ClearBrushLeavesTheInsideAlone)
{
    QImage image = Blank();
    {
        QtCanvas canvas(image);
        canvas.setPen(Red, 1);
        canvas.setBrush(std::nullopt);
        canvas.rectangle(2, 3, 8, 9);
    }
    // Row 5 lies between the top and bottom outline, so just the two sides show, at columns 2 and
    // 7.
    EXPECT_EQ(Row(image, 5, 0, 10), "..#....#...");
}

TEST(QtCanvasEdges, EllipseStaysInsideItsBox)
{
    QImage image = Blank();
    {
        QtCanvas canvas(image);
        canvas.setPen(Red, 1);
        // Pen and brush share a colour, so the checks need not tell outline from fill.
        canvas.setBrush(Red);
        canvas.ellipse(4, 2, 24, 12);
    }
    // Touches the left and top edges of its box, never the right or bottom ones.
    EXPECT_NE(Column(image, 4, 2, 11).find('#'), std::string::npos);
    // The box covers columns 4 to 23 and rows 2 to 11. A curve touches an edge somewhere along it,
    // so the whole edge is searched for a painted pixel.
    EXPECT_NE(Row(image, 2, 4, 23).find('#'), std::string::npos);
    EXPECT_NE(Column(image, 23, 2, 11).find('#'), std::string::npos);
    EXPECT_NE(Row(image, 11, 4, 23).find('#'), std::string::npos);
    // Column 24 and row 12 are the box's excluded edges, searched over the full picture.
    EXPECT_EQ(Column(image, 24, 0, 29).find('#'), std::string::npos);
    EXPECT_EQ(Row(image, 12, 0, 39).find('#'), std::string::npos);
    EXPECT_EQ(image.pixel(4, 2), White); // corners of the box stay clear
    EXPECT_EQ(image.pixel(14, 7), qRgb(255, 0, 0));
}

TEST(QtCanvasEdges, LineLeavesOutItsEndPoint)
{
    QImage image = Blank();
    {
        QtCanvas canvas(image);
        canvas.setPen(Red, 1);
        canvas.line(2, 5, 8, 5);
        // Starts at row 8 and stops short of row 2, so rows 8 to 3 are painted. The omitted pixel
        // follows the drawing direction, not the lower coordinate.
        canvas.line(20, 8, 20, 2); // upwards
        canvas.line(30, 10, 34, 14);
    }
    EXPECT_EQ(Row(image, 5, 0, 10), "..######...");
    EXPECT_EQ(Column(image, 20, 0, 10), "...######..");
    EXPECT_EQ(image.pixel(33, 13), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(34, 14), White);
}

TEST(QtCanvasText, PlacedByItsTopLeftCornerAndMeasuredByItsLine)
{
    QImage image = Blank(120, 60);
    const TFontSetting font{"Arial", 18, false, false};
    TextSize extent;
    {
        QtCanvas canvas(image);
        canvas.selectFont(font);
        extent = canvas.textExtent("28");
        // Empty text measures as a default TextSize, even with a font selected.
        EXPECT_EQ(canvas.textExtent(""), TextSize{});
        canvas.textOut(10, 20, "28", Red);
    }
    QImage reference = Blank();
    // 3780 dots per metre is about 96 per inch. QFontMetrics turns points into pixels by the
    // device's resolution, so the reference must state it.
    reference.setDotsPerMeterX(3780);
    reference.setDotsPerMeterY(3780);
    const QFontMetrics metrics(QtCanvas::FontOf(font), &reference);
    EXPECT_EQ(extent.height, metrics.height());
    EXPECT_EQ(extent.width, metrics.horizontalAdvance("28"));
    // 18 points at 96 dots per inch: a 24-pixel em, a line somewhat higher.
    EXPECT_GE(extent.height, 24);
    EXPECT_LE(extent.height, 30);

    // The bounds start inside out, so the first painted pixel sets all four. If nothing were
    // painted they would still pass the four limits below; softEdge, left false, is what would
    // fail the test.
    int top = image.height(), bottom = -1, left = image.width(), right = -1;
    bool softEdge = false;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (p == White)
                continue;
            top = std::min(top, y);
            bottom = std::max(bottom, y);
            left = std::min(left, x);
            right = std::max(right, x);
            // Pure red has no green, while a blend of red with the white ground does.
            if (qGreen(p) != 0)
                softEdge = true; // between red and white: antialiased
        }
    }
    EXPECT_GE(top, 20);
    EXPECT_LT(bottom, 20 + extent.height);
    EXPECT_GE(left, 10);
    // One column past the measured width is allowed here, whereas the bottom bound is strict.
    EXPECT_LE(right, 10 + extent.width);
    EXPECT_TRUE(softEdge);
}

TEST(QtCanvasText, ResolutionOfTheImageDoesNotChangeTheSize)
{
    QImage ordinary = Blank();
    QImage fine = Blank();
    // If this resolution were used, 18 points would become 75 pixels instead of the 24 they take
    // at 96 dots per inch.
    fine.setDotsPerMeterX(11811); // 300 dots per inch, as a scanned picture may say
    fine.setDotsPerMeterY(11811);
    const TFontSetting font{"Arial", 18, true, true};
    QtCanvas a(ordinary);
    QtCanvas b(fine);
    a.selectFont(font);
    b.selectFont(font);
    EXPECT_EQ(a.textExtent("1997年"), b.textExtent("1997年"));
}

// Stored sizes out of reason draw at a size that can be seen on a screen.
struct SizeCase {
    const char* description;
    int stored;
    int drawnAs;
};

class FontSizeTest : public ::testing::TestWithParam<SizeCase> {};

TEST_P(FontSizeTest, DrawsAtASizeThatCanBeSeen)
{
    const auto& c = GetParam();
    // Both pictures need the same size, since QImage equality compares dimensions as well as
    // pixels.
    QImage a = Blank(4000, 2000);
    QImage b = Blank(4000, 2000);
    QtCanvas stored(a);
    QtCanvas expected(b);
    stored.selectFont(TFontSetting{"Arial", c.stored, false, false});
    expected.selectFont(TFontSetting{"Arial", c.drawnAs, false, false});
    EXPECT_EQ(stored.textExtent("28"), expected.textExtent("28"));
    stored.textOut(0, 0, "28", Red);
    expected.textOut(0, 0, "28", Red);
    // Equal extents could still hide different glyphs, so the pictures themselves are compared.
    EXPECT_EQ(a, b);
}

// Zero and negative sizes are expected to fall back to the first-run size, while an oversized one
// is capped at the largest.
INSTANTIATE_TEST_SUITE_P(Sizes, FontSizeTest,
                         ::testing::Values(SizeCase{"zero", 0, kFirstRunFontSize},
                                           SizeCase{"negative", -12, kFirstRunFontSize},
                                           SizeCase{"far too large", 5000, kLargestFontSize}),
                         test::CaseName{});

TEST(QtCanvasText, NoPictureIsAnError)
{
    // A default-constructed QImage is null and has no pixels to paint on.
    QImage empty;
    EXPECT_THROW(QtCanvas canvas(empty), std::runtime_error);
}

// A block drawn for real: the today mark covers the box the layout gives today's
// number, in the today colour, and leaves its right and bottom edges alone.
TEST(QtCanvasBlock, TodayMarkPlaceAndColour)
{
    TCalendarSettings s;
    s.CalendarType = 1; // left column: " 7" with its leading blank
    s.PositionX = 20;
    s.PositionY = 10;
    s.CharStep = 40;
    s.CharStep2 = 30;
    s.SameFont = true;
    s.Font = {"Arial", 18, true, true};
    s.TodayDrawMethod = 4;
    // Differs from the other colours set here, so a pixel of the mark can be recognised by its
    // exact value.
    s.TodayColor = Rgb(0, 255, 0);
    s.WeekdayColor = Rgb(128, 128, 128);
    s.SundayColor = Red;
    s.SaturdayColor = Blue;
    const THolidayTable holidays;
    const TSpecialDayTable specialDays;
    const Rect desktop{0, 0, 200, 400};
    const TMonthBlockRequest block{0, {2026, 1, 7}, true};

    QImage image = Blank(200, 400);
    Rect box;
    {
        QtCanvas canvas(image);
        const BlockLayout layout = LayoutMonthBlock(canvas, s, block, {}, desktop);
        const DayPlace* today = layout.find(block.BlockDate);
        // ASSERT rather than EXPECT: the test must stop here on null, because the next lines read
        // through the pointer.
        ASSERT_NE(today, nullptr);
        ASSERT_EQ(today->Text, " 7");
        // textExtent measures in the selected font, so the selection has to come before both
        // measurements.
        canvas.selectFont(s.Font);
        const TextSize size = canvas.textExtent(" 7");
        // The mark skips the leading blank. With X at 100, a blank 8 wide and a text 30 wide, it
        // runs from column 107 up to, but not including, 134.
        const int blank = canvas.textExtent(" ").width;
        // Italic and bold: the mark widens by 3 and starts 1 to the left.
        box = {today->X + blank - 1, today->Y + 1, today->X + size.width + 3 + 1, today->Y + size.height};

        TBlockPlacement placement;
        // The block drawing needs somewhere to write settings; this sink discards them, as the
        // test looks at pixels alone.
        struct : BlockSettingsSink {
            void writeSetting(std::string_view, std::string_view) override {}
        } sink;
        DrawMonthBlock(canvas, TBlockContext{s, holidays, specialDays, desktop}, placement, sink, block);
    }
    const QRgb lime = qRgb(0, 255, 0);
    // The four corner pixels just inside the box must carry the mark, and the four checks after
    // them look one pixel beyond each side.
    EXPECT_EQ(image.pixel(box.left, box.top), lime);
    EXPECT_EQ(image.pixel(box.right - 1, box.top), lime);
    EXPECT_EQ(image.pixel(box.left, box.bottom - 1), lime);
    EXPECT_EQ(image.pixel(box.right - 1, box.bottom - 1), lime);
    EXPECT_EQ(image.pixel(box.right, box.top + 2), White);
    EXPECT_EQ(image.pixel(box.left + 2, box.bottom), White);
    EXPECT_EQ(image.pixel(box.left - 1, box.top + 2), White);
    EXPECT_EQ(image.pixel(box.left + 2, box.top - 1), White);
    // The number lies on top of the mark.
    bool numberOnMark = false;
    // Any pixel in the box that is not lime must come from something drawn after the mark, or from
    // a gap in it; the corner checks alone would not show the number.
    for (int y = box.top; y < box.bottom; ++y) {
        for (int x = box.left; x < box.right; ++x)
            numberOnMark = numberOnMark || image.pixel(x, y) != lime;
    }
    EXPECT_TRUE(numberOnMark);
}

} // namespace
} // namespace morvent
