// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures as cameras and editors make them, and as damaged or hostile files
// come: each is drawn as a desktop shows it, or refused with the reason.
#include "wallpaper/baseimage.h"

#include "support/casename.h"
#include "support/pictures.h"
#include "support/temphome.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>

namespace morvent {
namespace {

namespace fs = std::filesystem;
using test::WriteFileText;

// None of the colours probed in this suite lies near this one. The closest, pure blue and pure
// green, differ from it by 255 summed over the channels, far beyond the 40 that ExpectNear allows,
// so bare background cannot pass for picture.
constexpr Color kTeal = Rgb(0, 128, 128);

// Builds by hand the state that ComposeBaseImage reads, without asking a desktop. Tiled wins when
// both flags are set, and with neither the picture is centred.
TWallpaperState Arrangement(const fs::path& picture, QSize screen, bool stretched, bool tiled = false)
{
    TWallpaperState s;
    s.UserWallpaperPath = picture.string();
    s.ScreenWidth = screen.width();
    s.ScreenHeight = screen.height();
    s.arrangement = tiled       ? morvent::Arrangement::Tiled
                    : stretched ? morvent::Arrangement::Stretched
                                : morvent::Arrangement::Centered;
    return s;
}

// Colours that stay themselves through JPEG's lossy coding.
void ExpectNear(const QImage& image, QPoint at, QColor want, const std::string& what)
{
    // The limit of 40 is for the three channel differences added together, not for each. A red
    // decoded as (250, 5, 3) is 5 + 5 + 3 = 13 away and passes.
    const QColor got = image.pixelColor(at);
    EXPECT_LE(std::abs(got.red() - want.red()) + std::abs(got.green() - want.green()) +
                  std::abs(got.blue() - want.blue()),
              40)
        << what << " at " << at.x() << "," << at.y() << ": " << got.name().toStdString() << " for "
        << want.name().toStdString();
}

// ---------------------------------------------------------------------------
// The camera's orientation tag, whichever part of the picture is decoded

// A 64 by 32 picture stored with red, green, blue and white quarters (top left,
// top right, bottom left, bottom right) and what each orientation shows in
// those four places.
struct Orientation {
    const char* description;
    // The EXIF value, 1 to 8. From 5 on the picture is also turned on its side, so its width and
    // height change places.
    int tag;
    std::array<Qt::GlobalColor, 4> shown;
};

class OrientationTest : public test::TempHomeTest, public ::testing::WithParamInterface<Orientation> {};

// Stores one JPEG with the row's tag and composes it for four screens, chosen so that whole,
// partial and scaled drawing must agree on where the colours go. A part picked in stored
// coordinates instead of shown ones would give wrong colours here.
TEST_P(OrientationTest, AppliedAsViewersDoWhetherWholePartOrScaled)
{
    const auto& row = GetParam();
    QImage stored(64, 32, QImage::Format_RGB32);
    const std::array<Qt::GlobalColor, 4> quarters{Qt::red, Qt::green, Qt::blue, Qt::white};
    // The remainder gives the column and the quotient the row, so q = 2 fills the rectangle at (0,
    // 16). The quarters meet on multiples of 16, which keeps two colours out of one JPEG block.
    for (int q = 0; q < 4; ++q) {
        // The painter is a temporary that ends with this statement, so painting is finished before
        // the next quarter starts and before the image is encoded.
        QPainter(&stored).fillRect(QRect((q % 2) * 32, (q / 2) * 16, 32, 16), quarters[q]);
    }
    const fs::path path = home.root() / "camera.jpg";
    WriteFileText(path, test::WithOrientation(test::JpegBytes(stored), row.tag));
    // The size after turning: the stored 64 by 32 becomes 32 by 64 for tags 5 to 8. The screens
    // below derive from it, so they keep the proportions of the picture as shown.
    const QSize shown = row.tag >= 5 ? QSize(32, 64) : QSize(64, 32);

    struct Case {
        const char* what;
        TWallpaperState state;
    };
    // For an upright picture the screens are 64 by 32, 32 by 16 twice, and 16 by 8. The centred
    // one shows columns 16 to 47 and rows 8 to 23, where the four colours still meet in the
    // middle, so the same four probes serve it.
    const Case cases[] = {
        {"whole", Arrangement(path, shown, false)},
        // Centred on a screen of half its size: only the middle is decoded.
        {"middle part", Arrangement(path, shown / 2, false)},
        // Tiled on a screen of half its size: only the top left quarter shows.
        {"tiled part", Arrangement(path, shown / 2, false, true)},
        {"scaled", Arrangement(path, shown / 4, true)},
    };
    for (const auto& c : cases) {
        const QImage image = ComposeBaseImage(c.state, 0, kTeal);
        // Stops the test on a wrong size, since the probes below are worked out from the image's
        // own width and height.
        ASSERT_EQ(image.size(), QSize(c.state.ScreenWidth, c.state.ScreenHeight));
        const int w = image.width();
        const int h = image.height();
        const std::string what = std::string(row.description) + ", " + c.what;
        // Here the screen is exactly one quarter of the picture and holds a single colour, so one
        // probe in its centre is enough.
        if (std::string(c.what) == "tiled part") {
            ExpectNear(image, {w / 2, h / 2}, row.shown[0], what);
            continue;
        }
        // The probes sit in the centre of each quarter, away from the edges that scaling and JPEG
        // coding blur. On the 16 by 8 screen they are (4, 2), (12, 2), (4, 6) and (12, 6).
        ExpectNear(image, {w / 4, h / 4}, row.shown[0], what);
        ExpectNear(image, {3 * w / 4, h / 4}, row.shown[1], what);
        ExpectNear(image, {w / 4, 3 * h / 4}, row.shown[2], what);
        ExpectNear(image, {3 * w / 4, 3 * h / 4}, row.shown[3], what);
    }
}

// The colours are listed as seen after turning. For tag 6, a clockwise quarter turn, the stored
// bottom left (blue) comes to the top left and the stored top left (red) to the top right.
INSTANTIATE_TEST_SUITE_P(Table, OrientationTest,
                         ::testing::Values(Orientation{"upright", 1, {Qt::red, Qt::green, Qt::blue, Qt::white}},
                                           Orientation{"mirrored", 2, {Qt::green, Qt::red, Qt::white, Qt::blue}},
                                           Orientation{"upside_down", 3, {Qt::white, Qt::blue, Qt::green, Qt::red}},
                                           Orientation{"flipped", 4, {Qt::blue, Qt::white, Qt::red, Qt::green}},
                                           Orientation{"transposed", 5, {Qt::red, Qt::blue, Qt::green, Qt::white}},
                                           Orientation{"turned_right", 6, {Qt::blue, Qt::red, Qt::white, Qt::green}},
                                           Orientation{"transversed", 7, {Qt::white, Qt::green, Qt::blue, Qt::red}},
                                           Orientation{"turned_left", 8, {Qt::green, Qt::white, Qt::red, Qt::blue}}),
                         test::CaseName{});

// ---------------------------------------------------------------------------
// Files as editors, cameras and damage leave them

QImage Halves(int w, int h, QImage::Format format = QImage::Format_RGB32)
{
    QImage image(w, h, format);
    image.fill(Qt::red);
    // Blue takes the rows left over after the halving, so an odd height is filled too: of 5 rows,
    // 2 stay red and 3 turn blue.
    QPainter(&image).fillRect(QRect(0, h / 2, w, h - h / 2), Qt::blue);
    return image;
}

// A point in the composed screen image, not in the picture file, and the colour expected there.
struct Probe {
    QPoint at;
    QColor colour;
};

// One file and what must come of it. The maker is a plain function pointer, so the lambdas in the
// table can capture nothing and get the folder as an argument.
struct BadInput {
    const char* description;
    // Writes the file into folder and gives its path.
    fs::path (*make)(const fs::path& folder);
    QSize screen;
    bool stretched;
    const char* error; // a part of the refusal's message; null when drawn
    std::vector<Probe> probes;
};

class BadInputTest : public test::TempHomeTest, public ::testing::WithParamInterface<BadInput> {};

TEST_P(BadInputTest, DrawnAsADesktopShowsItOrRefusedWithTheReason)
{
    const auto& row = GetParam();
    const auto state = Arrangement(row.make(home.root()), row.screen, row.stretched);
    if (row.error) {
        // Only the loader's own error type counts as a refusal. Another exception leaves the test
        // body, and GoogleTest reports it as a failure.
        try {
            ComposeBaseImage(state, 0, kTeal);
            ADD_FAILURE() << "drawn";
        } catch (const WallpaperLoadError& e) {
            EXPECT_NE(std::string(e.what()).find(row.error), std::string::npos) << e.what();
        }
        // A refused row has no image, so the drawing checks below must not run for it.
        return;
    }
    const QImage image = ComposeBaseImage(state, 0, kTeal);
    ASSERT_EQ(image.size(), row.screen);
    for (const auto& probe : row.probes)
        ExpectNear(image, probe.at, probe.colour, row.description);
}

// Hands the path back so that a table row can make its file in a single expression.
fs::path Write(const fs::path& path, const std::string& bytes)
{
    WriteFileText(path, bytes);
    return path;
}

fs::path Sixteen(const fs::path& folder)
{
    QImage image(40, 20, QImage::Format_RGBA64);
    // Orange at 16 bits a channel: 0xFFFF comes down to 255 and 0x8000 to about 128, which is the
    // (255, 128, 0) its rows probe for.
    image.fill(QColor::fromRgba64(0xFFFF, 0x8000, 0x0000));
    const fs::path path = folder / "deep.png";
    // An EXPECT and not an ASSERT, because GoogleTest's ASSERT macros cannot be used in a function
    // that returns a value.
    EXPECT_TRUE(image.save(QString::fromStdString(path.string()), "PNG"));
    return path;
}

// Rows with a null error must be drawn and match their probes; the others must be refused with the
// given text in the message. Probes keep clear of the colour edge: 200 rows scaled to 50 put it at
// row 25, and rows 10 and 40 are read.
INSTANTIATE_TEST_SUITE_P(
    Table, BadInputTest,
    ::testing::Values(
        BadInput{
            "progressive_jpeg_scaled",
            [](const fs::path& f) { return Write(f / "progressive.jpg", test::JpegBytes(Halves(400, 200), 90, true)); },
            {100, 50},
            true,
            nullptr,
            {{{50, 10}, Qt::red}, {{50, 40}, Qt::blue}}},
        BadInput{
            "progressive_jpeg_centred",
            [](const fs::path& f) { return Write(f / "progressive.jpg", test::JpegBytes(Halves(64, 64), 90, true)); },
            {64, 64},
            false,
            nullptr,
            {{{32, 10}, Qt::red}, {{32, 54}, Qt::blue}}},
        BadInput{"png_of_16_bits_a_channel", Sixteen, {40, 20}, false, nullptr, {{{20, 10}, QColor(255, 128, 0)}}},
        BadInput{"png_of_16_bits_a_channel_scaled", Sixteen, {20, 10}, true, nullptr, {{{10, 5}, QColor(255, 128, 0)}}},
        BadInput{"cmyk_jpeg_from_an_editor",
                 [](const fs::path&) { return fs::path(MORVENT_TEST_DATA) / "cmyk.jpg"; },
                 {16, 16},
                 false,
                 nullptr,
                 {{{3, 8}, Qt::red}, {{12, 8}, Qt::blue}}},
        // The part that arrived is shown, the rest in the decoder's grey, as
        // image viewers and desktops show a picture cut short.
        BadInput{"jpeg_cut_off_in_its_pixels",
                 [](const fs::path& f) {
                     const std::string whole = test::JpegBytes(Halves(256, 256), 50);
                     // Keeps the first two thirds of the bytes, so the headers and the upper rows
                     // survive. The row probes only y = 8 of 256, which makes no demand on where
                     // the decoded part ends.
                     return Write(f / "cut.jpg", whole.substr(0, whole.size() * 2 / 3));
                 },
                 {256, 256},
                 false,
                 nullptr,
                 {{{128, 8}, Qt::red}}},
        BadInput{"jpeg_cut_off_in_its_header",
                 [](const fs::path& f) { return Write(f / "cut.jpg", test::JpegBytes(Halves(64, 64)).substr(0, 100)); },
                 {64, 64},
                 false,
                 "Cannot load the wallpaper",
                 {}},
        BadInput{"jpeg_claiming_20000_by_20000",
                 [](const fs::path& f) {
                     // The pixel data is still that of a 64 by 64 picture; the header alone makes
                     // the claim. The expected message repeats the claimed size, so the refusal
                     // must rest on it.
                     return Write(f / "liar.jpg", test::WithClaimedSize(test::JpegBytes(Halves(64, 64)), 20000, 20000));
                 },
                 {64, 64},
                 true,
                 "claims 20000 by 20000 pixels",
                 {}},
        BadInput{"jpeg_one_pixel_wider_than_shown",
                 [](const fs::path& f) {
                     // One more than 16384, the width that the next row expects to be drawn. The
                     // two rows together pin the width limit from both sides, so a change to the
                     // limit must change both.
                     return Write(f / "wide.jpg", test::WithClaimedSize(test::JpegBytes(Halves(64, 64)), 16385, 64));
                 },
                 {64, 64},
                 true,
                 "claims 16385 by 64 pixels",
                 {}},
        BadInput{"jpeg_as_wide_as_shown",
                 [](const fs::path& f) { return Write(f / "wide.jpg", test::JpegBytes(Halves(16384, 16), 50)); },
                 {64, 16},
                 true,
                 nullptr,
                 {{{32, 2}, Qt::red}, {{32, 13}, Qt::blue}}}),
    test::CaseName{});

// ---------------------------------------------------------------------------
// Photos beyond Qt's usual 128 MB for one picture

class BigPhotoTest : public test::TempHomeTest {
protected:
    // A 45-megapixel camera's JPEG, 182 MB once decoded at full size.
    static void SetUpTestSuite()
    {
        // 8256 times 5504 is 45,441,024 pixels, or about 182 million bytes at 4 bytes each. The
        // 3-byte format keeps the source image here to about 136 million.
        s_jpeg = new std::string(test::JpegBytes(Halves(8256, 5504, QImage::Format_RGB888), 50));
    }
    static void TearDownTestSuite()
    {
        delete s_jpeg;
        s_jpeg = nullptr;
    }
    // Made once for the suite because encoding so large a picture is slow. It is valid from
    // SetUpTestSuite to TearDownTestSuite, and tests only read it.
    static std::string* s_jpeg;
};

std::string* BigPhotoTest::s_jpeg = nullptr;

TEST_F(BigPhotoTest, CameraJpegIsDrawnStretchedCentredAndTiled)
{
    const fs::path path = Write(home.root() / "camera.jpg", *s_jpeg);
    // Stretching brings the colour edge from row 2752 of 5504 to row 540 of 1080, between the two
    // probes.
    const QImage stretched = ComposeBaseImage(Arrangement(path, {1920, 1080}, true), 0, kTeal);
    ExpectNear(stretched, {960, 100}, Qt::red, "stretched");
    ExpectNear(stretched, {960, 1000}, Qt::blue, "stretched");
    // The screen shows rows 2212 to 3291 of the photo, so the edge at 2752 again falls on screen
    // row 540. The closer probes, 500 and 600, would catch a part cut from the wrong height.
    const QImage centred = ComposeBaseImage(Arrangement(path, {1920, 1080}, false), 0, kTeal);
    ExpectNear(centred, {960, 500}, Qt::red, "centred");
    ExpectNear(centred, {960, 600}, Qt::blue, "centred");
    // A tile starts at the top left, and the photo's first 1080 rows all lie above its edge at
    // 2752. Even row 1000 is therefore red, where the other two arrangements show blue.
    const QImage tiled = ComposeBaseImage(Arrangement(path, {1920, 1080}, false, true), 0, kTeal);
    ExpectNear(tiled, {960, 1000}, Qt::red, "tiled");
}

// PNG has no scaled decoding: it is decoded whole, 140 MB here, and then scaled.
TEST_F(BigPhotoTest, PngOf35MegapixelsIsDrawn)
{
    const fs::path path = home.root() / "big.png";
    // Qt takes quality 0 for PNG as the smallest file; the pixels are the same at any setting.
    // Decoded at 4 bytes a pixel, 35 million pixels need 140,000,000 bytes, above the 134,217,728
    // of the usual limit.
    ASSERT_TRUE(Halves(7000, 5000).save(QString::fromStdString(path.string()), "PNG", 0));
    const QImage image = ComposeBaseImage(Arrangement(path, {1920, 1080}, true), 0, kTeal);
    ExpectNear(image, {960, 100}, Qt::red, "stretched");
    ExpectNear(image, {960, 1000}, Qt::blue, "stretched");
}

} // namespace
} // namespace morvent
