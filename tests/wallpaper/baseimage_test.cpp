// SPDX-License-Identifier: GPL-3.0-or-later
#include "wallpaper/baseimage.h"

#include "platform/atomicfile.h"
#include "support/casename.h"
#include "support/temphome.h"

#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <unistd.h>

namespace morvent {
namespace {

using test::ReadFileText;
using test::WriteFileText;

// Tile positions of a 100 by 60 tile on a 1024 by 768 screen.
TEST(TilePositions, ColumnsAlternating)
{
    const auto positions = TilePositions(1, 100, 60, 1024, 768);
    // Eleven columns of 100 start at 0 to 1000 and cover 1024. Odd columns hold 13 tiles, from 0
    // to 720. Even ones start half a tile higher, at -30, so they need a fourteenth at 750 to
    // reach the bottom.
    for (int column = 1; column <= 11; ++column) {
        const int x = (column - 1) * 100;
        std::vector<int> ys;
        for (const auto& p : positions) {
            if (p.x == x)
                ys.push_back(p.y);
        }
        const bool even = column % 2 == 0;
        // Fatal on a wrong count, because front() and back() below are undefined on an empty
        // vector.
        ASSERT_EQ(ys.size(), even ? 14u : 13u) << "column " << column;
        EXPECT_EQ(ys.front(), even ? -30 : 0);
        EXPECT_EQ(ys.back(), even ? 750 : 720);
    }
    // The loop looks only at the eleven expected columns; the total, 78 + 70 = 148, shows that no
    // tile lies at any other x.
    EXPECT_EQ(positions.size(), 6u * 13 + 5u * 14);
}

// Pattern 2 shifts every second row left by half a tile. Such a row runs from -50 to 950 and its
// last tile ends at 1050, past the 1024 edge, so it needs 11 tiles just as an unshifted row does.
TEST(TilePositions, RowsAlternating)
{
    const auto positions = TilePositions(2, 100, 60, 1024, 768);
    for (int row = 1; row <= 13; ++row) {
        const int y = (row - 1) * 60;
        std::vector<int> xs;
        for (const auto& p : positions) {
            if (p.y == y)
                xs.push_back(p.x);
        }
        const bool even = row % 2 == 0;
        ASSERT_EQ(xs.size(), 11u) << "row " << row;
        EXPECT_EQ(xs.front(), even ? -50 : 0);
        EXPECT_EQ(xs.back(), even ? 950 : 1000);
    }
}

TEST(TilePositions, PlainGridAndDegenerateTiles)
{
    // Values other than 1 and 2, negative ones included, give the unshifted grid: 1024 / 100
    // rounds up to 11 columns and 768 / 60 to 13 rows, none starting off screen.
    for (int pattern : {0, -1, 7}) {
        const auto positions = TilePositions(pattern, 100, 60, 1024, 768);
        EXPECT_EQ(positions.size(), 11u * 13u);
        EXPECT_TRUE(std::all_of(positions.begin(), positions.end(), [](auto p) { return p.x >= 0 && p.y >= 0; }));
    }
    // A tile without width or height can't cover anything, so the answer is an empty list and not
    // an error.
    EXPECT_TRUE(TilePositions(0, 0, 60, 1024, 768).empty());
    EXPECT_TRUE(TilePositions(1, 100, 0, 1024, 768).empty());
}

class BaseImageTest : public test::TempHomeTest {
protected:
    // A wallpaper w by h, red with a blue top-left pixel.
    std::string wallpaper(int w, int h, const char* format = "PNG")
    {
        // The single blue pixel marks where the picture's top-left corner lands, which lets a test
        // pin a position to the pixel.
        QImage image(w, h, QImage::Format_RGB32);
        image.fill(Qt::red);
        image.setPixelColor(0, 0, Qt::blue);
        const auto path = (home.root() / ("wall." + std::string(format))).string();
        // EXPECT and not ASSERT, since a fatal assertion can't be used in a function that returns
        // a value.
        EXPECT_TRUE(image.save(QString::fromStdString(path), format));
        return path;
    }
    // Arrangement and origins keep their defaults. The centred tests rely on that, so a changed
    // default in TWallpaperState shows up there.
    TWallpaperState state(int screenWidth, int screenHeight, const std::string& path)
    {
        TWallpaperState s;
        s.UserWallpaperPath = path;
        s.NoWallpaper = path.empty();
        s.ScreenWidth = screenWidth;
        s.ScreenHeight = screenHeight;
        return s;
    }
    // None of the test pictures contains this colour, so a pixel that has it must be background.
    static constexpr Color kTeal = Rgb(0, 128, 128);
};

TEST_F(BaseImageTest, CentredPictureLargerThanTheScreenIsCutOnBothSides)
{
    const auto image = ComposeBaseImage(state(640, 480, wallpaper(800, 600)), 0, kTeal);
    ASSERT_EQ(image.size(), QSize(640, 480));
    // The blue corner at (-80, -60) is off screen; everything is red.
    EXPECT_EQ(image.pixelColor(0, 0), QColor(Qt::red));
    // With the picture at (-80, -60), this is its pixel (719, 539): the far sides are cut by as
    // much as the near ones.
    EXPECT_EQ(image.pixelColor(639, 479), QColor(Qt::red));
}

TEST_F(BaseImageTest, CentredWithOneOriginKeepsTheOtherAxisCentred)
{
    auto s = state(200, 100, wallpaper(50, 40));
    // OriginY stays unset, so y is still centred: (100 - 40) / 2 = 30. The blue corner belongs at
    // (10, 30), and the pixels left of it and above it must be background.
    s.OriginX = 10;
    const auto image = ComposeBaseImage(s, 0, kTeal);
    EXPECT_EQ(image.pixelColor(10, 30), QColor(Qt::blue));
    EXPECT_EQ(image.pixelColor(9, 30), QColor(0, 128, 128));
    EXPECT_EQ(image.pixelColor(10, 29), QColor(0, 128, 128));
}

TEST_F(BaseImageTest, StretchedFillsTheScreenOrTheRectangleFromTheOrigin)
{
    auto s = state(200, 100, wallpaper(20, 10));
    s.arrangement = Arrangement::Stretched;
    auto image = ComposeBaseImage(s, 0, kTeal);
    EXPECT_EQ(image.pixelColor(199, 99), QColor(Qt::red));
    // The picture is scaled ten times. Only the blue channel is compared here, so some red mixed
    // into the corner by scaling does not matter.
    EXPECT_EQ(image.pixelColor(0, 0).blue(), 255);

    // The picture now fills the 190 by 80 rectangle from (10, 20) to the bottom-right corner. The
    // first two points checked lie one pixel left of it and one above it.
    s.OriginX = 10;
    s.OriginY = 20;
    image = ComposeBaseImage(s, 0, kTeal);
    EXPECT_EQ(image.pixelColor(9, 50), QColor(0, 128, 128));
    EXPECT_EQ(image.pixelColor(100, 19), QColor(0, 128, 128));
    EXPECT_EQ(image.pixelColor(199, 99), QColor(Qt::red));
}

// A 5:4 picture, 40 by 32 with a blue band over its top quarter, on a 16:9
// screen of 160 by 90, arranged by the WallpaperStyle a desktop reports.
struct ProportionCase {
    const char* description;
    const char* style;
    // A default QPoint is (0, 0) and counts as null, which skips the check. A case therefore can't
    // ask for background at the top-left pixel itself.
    QPoint teal; // shows the background colour
    QPoint blue;
    QPoint red;
};

class ProportionTest : public BaseImageTest, public ::testing::WithParamInterface<ProportionCase> {};

TEST_P(ProportionTest, KeepsOrIgnoresTheProportionsAsTheDesktopDoes)
{
    const auto& c = GetParam();
    QImage picture(40, 32, QImage::Format_RGB32);
    picture.fill(Qt::red);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 40; ++x)
            picture.setPixelColor(x, y, Qt::blue);
    }
    const auto path = (home.root() / "photo.png").string();
    ASSERT_TRUE(picture.save(QString::fromStdString(path), "PNG"));
    auto s = state(160, 90, path);
    // The style string goes through ArrangementOf, so each case covers the mapping from style to
    // arrangement as well as the drawing.
    s.arrangement = ArrangementOf(false, c.style);

    // The scales are 160 / 40 = 4 and 90 / 32 = 2.8125. Fit takes the smaller, leaving background
    // at the sides; fill takes the larger, making 128 rows of which 19 are cut at the top.
    const auto image = ComposeBaseImage(s, 0, kTeal);
    ASSERT_EQ(image.size(), QSize(160, 90));
    if (!c.teal.isNull()) {
        EXPECT_EQ(image.pixelColor(c.teal), QColor(0, 128, 128));
    }
    EXPECT_EQ(image.pixelColor(c.blue), QColor(Qt::blue));
    EXPECT_EQ(image.pixelColor(c.red), QColor(Qt::red));
}

// Fit: 112 by 90 at x 24, blue rows 0 to 22. Fill and span: 160 by 128 at
// y -19, blue rows to 12. Stretched: 160 by 90, blue rows 0 to 22.
INSTANTIATE_TEST_SUITE_P(Styles, ProportionTest,
                         ::testing::Values(ProportionCase{"fit", "6", {10, 45}, {80, 10}, {80, 60}},
                                           ProportionCase{"fit_right_edge", "6", {150, 5}, {130, 5}, {130, 80}},
                                           ProportionCase{"fill", "10", {}, {0, 5}, {80, 20}},
                                           ProportionCase{"fill_cuts_the_bottom", "10", {}, {159, 10}, {159, 89}},
                                           ProportionCase{"span_on_one_monitor", "22", {}, {5, 5}, {5, 20}},
                                           ProportionCase{"stretched", "2", {}, {0, 18}, {0, 26}}),
                         test::CaseName{});

TEST_F(BaseImageTest, TiledCopiesThePictureUnchanged)
{
    auto s = state(100, 60, wallpaper(20, 10, "BMP"));
    s.arrangement = Arrangement::Tiled;
    const auto image = ComposeBaseImage(s, 1, kTeal);
    EXPECT_EQ(image.pixelColor(0, 0), QColor(Qt::blue));
    EXPECT_EQ(image.pixelColor(40, 10), QColor(Qt::blue));
    EXPECT_EQ(image.pixelColor(20, 5), QColor(Qt::blue)); // second column, shifted up by 5
    // The second column's first tile starts at y -5, so this is the tile's sixth row, below its
    // blue pixel.
    EXPECT_EQ(image.pixelColor(20, 0), QColor(Qt::red));
}

// A PNG whose left half is transparent and right half half-transparent red.
struct TransparentCase {
    const char* description;
    Arrangement arrangement;
};

class TransparentWallpaperTest : public BaseImageTest, public ::testing::WithParamInterface<TransparentCase> {};

TEST_P(TransparentWallpaperTest, TransparencyShowsTheBackgroundColour)
{
    const auto& c = GetParam();
    // The format needs an alpha channel; RGB32, used for the other pictures, would lose the
    // transparency.
    QImage picture(20, 10, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    for (int y = 0; y < 10; ++y) {
        for (int x = 10; x < 20; ++x)
            picture.setPixelColor(x, y, QColor(255, 0, 0, 128));
    }
    const auto path = (home.root() / "clear.png").string();
    ASSERT_TRUE(picture.save(QString::fromStdString(path), "PNG"));
    // Screen and picture have the same size, so all three arrangements put each pixel in the same
    // place and can share the checks below.
    auto s = state(20, 10, path);
    s.arrangement = c.arrangement;

    const auto image = ComposeBaseImage(s, 0, kTeal);
    EXPECT_EQ(image.pixelColor(2, 5), QColor(0, 128, 128));
    const QColor blended = image.pixelColor(17, 5);
    // Alpha 128 of 255 is about half: red 255 over 0 gives 128, and 0 over the background's 128
    // gives 64. The tolerance of 2 allows for rounding.
    EXPECT_NEAR(blended.red(), 128, 2);
    EXPECT_NEAR(blended.green(), 64, 2);
    EXPECT_NEAR(blended.blue(), 64, 2);
}

INSTANTIATE_TEST_SUITE_P(Arrangements, TransparentWallpaperTest,
                         ::testing::Values(TransparentCase{"centred", Arrangement::Centered},
                                           TransparentCase{"tiled", Arrangement::Tiled},
                                           TransparentCase{"stretched", Arrangement::Stretched}),
                         test::CaseName{});

TEST_F(BaseImageTest, NoWallpaperIsTheBackgroundColour)
{
    auto s = state(64, 32, "");
    // Three different channel values, so that swapped channels would fail.
    const auto image = ComposeBaseImage(s, 0, Rgb(1, 2, 3));
    EXPECT_EQ(image.pixelColor(63, 31), QColor(1, 2, 3));
}

TEST_F(BaseImageTest, UnloadableWallpapersFailWithTheirOwnMessage)
{
    const auto junk = home.root() / "junk.jpg";
    WriteFileText(junk, "this is not a picture");
    const auto empty = home.root() / "empty.png";
    WriteFileText(empty, "");
    // Half of a real PNG: it starts like a valid picture and fails only once its data runs out.
    const std::string png = ReadFileText(wallpaper(30, 30));
    const auto truncated = home.root() / "truncated.png";
    WriteFileText(truncated, png.substr(0, png.size() / 2));
    // A bitmap header claiming 100000 by 100000 pixels.
    std::string huge(54, '\0');
    huge[0] = 'B';
    huge[1] = 'M';
    huge[10] = 54;
    huge[14] = 40;
    const unsigned big = 100000;
    // Width at 18 and height at 22 are stored low byte first: 100000 is 0x186A0, so the bytes are
    // A0 86 01 00. No pixel data follows the 54 header bytes.
    for (int i = 0; i < 4; ++i) {
        huge[18 + i] = char((big >> (8 * i)) & 0xFF);
        huge[22 + i] = char((big >> (8 * i)) & 0xFF);
    }
    huge[26] = 1;
    huge[28] = 24;
    const auto liar = home.root() / "liar.bmp";
    WriteFileText(liar, huge);

    for (const auto& path : {junk, empty, truncated, liar, home.root() / "missing.png"}) {
        auto s = state(100, 100, path.string());
        // Every kind of failure must surface as the same exception type; the path in the message
        // tells which file did not.
        EXPECT_THROW(ComposeBaseImage(s, 0, kTeal), WallpaperLoadError) << path;
    }
}

TEST_F(BaseImageTest, BitmapFileIs24BitAndReadsBack)
{
    QImage image(33, 7, QImage::Format_RGB32);
    image.fill(QColor(10, 20, 30));
    // The last pixel differs from the rest and has unequal channels, so reading it back also
    // catches flipped rows or swapped red and blue.
    image.setPixelColor(32, 6, QColor(200, 100, 50));
    const auto path = home.tmpDir() / "morvent.bmp";
    WriteBitmapFile(image, path);
    const std::string data = ReadFileText(path);
    // Fatal, because the header bytes are indexed below.
    ASSERT_GE(data.size(), 54u);
    EXPECT_EQ(data.substr(0, 2), "BM");
    EXPECT_EQ(static_cast<unsigned char>(data[28]), 24);
    EXPECT_EQ(data.size(), 54u + 7u * 100u); // 33 * 3 = 99 bytes, padded to 100
    const QImage back(QString::fromStdString(path.string()), "BMP");
    ASSERT_EQ(back.size(), QSize(33, 7));
    EXPECT_EQ(back.pixelColor(0, 0), QColor(10, 20, 30));
    EXPECT_EQ(back.pixelColor(32, 6), QColor(200, 100, 50));
}

TEST_F(BaseImageTest, BitmapFileReplacesAPlantedLinkInsteadOfFollowingIt)
{
    const auto victim = home.root() / "victim";
    WriteFileText(victim, "keep me");
    const auto path = home.tmpDir() / "morvent.bmp";
    ASSERT_EQ(symlink(victim.c_str(), path.c_str()), 0);
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::white);
    // The write must replace the name in the folder. Opening the path and writing to it would go
    // through the link and overwrite the victim's text.
    WriteBitmapFile(image, path);
    EXPECT_EQ(ReadFileText(victim), "keep me");
    EXPECT_FALSE(std::filesystem::is_symlink(path));
}

TEST_F(BaseImageTest, BitmapFileInAMissingFolderFails)
{
    QImage image(4, 4, QImage::Format_RGB32);
    // Missing parent folders are not created; the caller gets a FileError, not the
    // WallpaperLoadError used for pictures that can't be read.
    EXPECT_THROW(WriteBitmapFile(image, home.root() / "no" / "such" / "morvent.bmp"), FileError);
}

} // namespace
} // namespace morvent
