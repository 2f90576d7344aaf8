// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/emulated/emulateddesktop.h"
#include "support/casename.h"
#include "support/temphome.h"

#include <QBuffer>
#include <QImage>
#include <QSettings>

#include <gtest/gtest.h>

#include <cstdlib>
#include <unistd.h>

namespace morvent {
namespace {

using test::ReadFileText;
using test::WriteFileText;
namespace fs = std::filesystem;

// Runs the emulated desktop on real files under the fixture's home and checks the settings it
// keeps, the picture it shows and how apply ties the two together. What the folder holds when
// EmulatedDesktop is constructed decides the outcome: an absent or empty folder gets the defaults
// of a new system, while one with files in it is taken as it is. So a test that needs its own
// configuration writes it before constructing the desktop. Results are read back through
// savedValue and shownPicture, and as raw bytes where the exact file matters.
class EmulatedDesktopTest : public test::TempHomeTest {
protected:
    // Only names the path and creates nothing, so the constructor under test meets a folder that
    // does not exist unless a test makes it first.
    fs::path folder() const { return home.root() / "desk"; }
};

// A folder made in advance and left empty starts as a missing one does.
struct NewFolder {
    const char* description;
    bool madeInAdvance;
};

// WithParamInterface is used instead of TestWithParam because the latter brings its own
// ::testing::Test base, and the fixture already has one.
class EmulatedDesktopNewFolder : public EmulatedDesktopTest, public ::testing::WithParamInterface<NewFolder> {};

TEST_P(EmulatedDesktopNewFolder, StartsAsANewSystem)
{
    if (GetParam().madeInAdvance)
        fs::create_directories(folder());
    EmulatedDesktop desktop(folder());
    const auto wallpaper = desktop.savedValue("Wallpaper");
    // An assertion that stops the test, because the next lines dereference the optional.
    ASSERT_TRUE(wallpaper);
    // A saved path is not enough: it has to lead to a file that exists and that Qt can decode.
    EXPECT_TRUE(fs::is_regular_file(*wallpaper)) << *wallpaper;
    EXPECT_FALSE(QImage(QString::fromStdString(*wallpaper)).isNull());
    EXPECT_EQ(desktop.savedValue("WallpaperStyle"), "2");
    EXPECT_EQ(desktop.savedValue("TileWallPaper"), "0");
    EXPECT_EQ(desktop.savedValue("WallpaperOriginX"), "0");
    EXPECT_EQ(desktop.savedValue("WallpaperOriginY"), "0");
    EXPECT_EQ(desktop.backgroundColor(), Rgb(0, 128, 128));
    EXPECT_EQ(desktop.desktopRect(), (Rect{0, 0, 1920, 1080}));
    // Before anything has been applied, the profile's wallpaper and the saved value name the same
    // picture.
    EXPECT_EQ(desktop.profileWallpaper(), wallpaper);
}

INSTANTIATE_TEST_SUITE_P(Folders, EmulatedDesktopNewFolder,
                         ::testing::Values(NewFolder{"Missing", false}, NewFolder{"Empty", true}), test::CaseName{});

TEST_F(EmulatedDesktopTest, FolderWithFilesIsLeftAsItIs)
{
    // One unrelated file makes the folder non-empty, which is enough to hold back the defaults.
    // The values are then absent (nullopt), not empty strings, and reading them creates no
    // configuration file.
    WriteFileText(folder() / "notes.txt", "mine");
    EmulatedDesktop desktop(folder());
    EXPECT_EQ(desktop.savedValue("Wallpaper"), std::nullopt);
    EXPECT_EQ(desktop.profileWallpaper(), std::nullopt);
    EXPECT_FALSE(fs::exists(desktop.configFile()));
}

TEST_F(EmulatedDesktopTest, SavedValuesIgnoreCase)
{
    EmulatedDesktop desktop(folder());
    // The new folder already holds this setting with the value 0 from the defaults, so the write
    // has to find the existing entry under another spelling.
    desktop.writeSavedValue("wallpaperoriginx", "30");
    EXPECT_EQ(desktop.savedValue("WallpaperOriginX"), "30");
    desktop.writeSavedValue("WallpaperOriginX", "0");
    EXPECT_EQ(desktop.savedValue("WALLPAPERORIGINX"), "0");
    // This search is case-sensitive. A leftover line in the lower-case spelling would mean that
    // one setting has two entries in the file.
    EXPECT_EQ(ReadFileText(desktop.configFile()).find("wallpaperoriginx"), std::string::npos);
}

// desktop.conf as a user or an earlier version left it: a path keeps every
// character, and a write changes only the line of its value.
TEST_F(EmulatedDesktopTest, HandWrittenPathsKeepEveryCharacter)
{
    // The comment and the section after the desktop values are reused in the expected text below,
    // which proves that a write leaves them byte for byte as they were.
    const std::string tail = "; the screen\n[Screen]\nWidth=800\nHeight=600\n";
    WriteFileText(folder() / "desktop.conf", "[desktop]\nWallpaper=/pics/a;b, c.jpg\nTileWallPaper=0\n" + tail);
    EmulatedDesktop desktop(folder());
    EXPECT_EQ(desktop.savedValue("Wallpaper"), "/pics/a;b, c.jpg");
    EXPECT_EQ(desktop.desktopRect(), (Rect{0, 0, 800, 600}));

    // The leading space and the quotation marks cannot survive as bare text in an INI value. The
    // write therefore has to quote the whole path and escape the inner quotes, while the non-ASCII
    // character stays as plain UTF-8.
    const std::string path = " /pics/\"x\" = #1;2,3 新.jpg";
    desktop.writeSavedValue("Wallpaper", path);
    EXPECT_EQ(desktop.savedValue("Wallpaper"), path);
    EXPECT_EQ(ReadFileText(desktop.configFile()),
              "[desktop]\nWallpaper=\" /pics/\\\"x\\\" = #1;2,3 新.jpg\"\nTileWallPaper=0\n" + tail);
    // Qt's own INI reader must get the same path from the quoted line, so the escaping has to
    // follow its rules and not just be readable by EmulatedDesktop.
    QSettings qt(QString::fromStdString(desktop.configFile().string()), QSettings::IniFormat);
    EXPECT_EQ(qt.value("desktop/Wallpaper").toString().toStdString(), path);
}

// A picture whose name is no UTF-8 is shown all the same.
TEST_F(EmulatedDesktopTest, ApplyTakesAPictureNamedInAnyBytes)
{
    EmulatedDesktop desktop(folder());
    QImage image(20, 10, QImage::Format_RGB888);
    image.fill(Qt::green);
    // The byte E4 followed by a dot is not valid UTF-8, so a QString cannot carry this path
    // unchanged. The PNG is therefore encoded in memory and written through the std::filesystem
    // path.
    const auto png = home.root() / "Bild\xe4.png";
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(image.save(&buffer, "PNG"));
    WriteFileText(png, bytes.toStdString());
    desktop.apply(png.string(), true);
    const QImage shown(QString::fromStdString(desktop.shownPicture().string()), "BMP");
    EXPECT_EQ(shown.size(), QSize(20, 10));
    // The saved value has to keep the raw byte too, or the path would no longer lead to the file.
    EXPECT_EQ(desktop.savedValue("Wallpaper"), png.string());
}

// The sides are kept as text because some rows hold what no integer field could, such as letters
// or nothing at all.
struct BadScreen {
    const char* description;
    const char* width;
    const char* height;
};

class EmulatedDesktopBadScreen : public EmulatedDesktopTest, public ::testing::WithParamInterface<BadScreen> {};

TEST_P(EmulatedDesktopBadScreen, FallsBackToFullHd)
{
    fs::create_directories(folder());
    // The background gets two numbers where a colour needs three, so each row also checks the
    // fallback to the default colour.
    WriteFileText(folder() / "desktop.conf", std::string("[Screen]\nWidth=") + GetParam().width +
                                                 "\nHeight=" + GetParam().height + "\n[Colors]\nBackground=1 2\n");
    EmulatedDesktop desktop(folder());
    // One bad side discards both: with width 1024 and height -5 the result is 1920 by 1080, not
    // 1024 by 1080.
    EXPECT_EQ(desktop.desktopRect(), (Rect{0, 0, 1920, 1080}));
    EXPECT_EQ(desktop.backgroundColor(), Rgb(0, 128, 128));
}

INSTANTIATE_TEST_SUITE_P(Table, EmulatedDesktopBadScreen,
                         ::testing::Values(BadScreen{"width no number", "abc", "768"},
                                           BadScreen{"negative height", "1024", "-5"}, BadScreen{"zero", "0", "0"},
                                           BadScreen{"beyond the largest side", "100000", "100000"},
                                           BadScreen{"empty", "", ""}),
                         test::CaseName{});

TEST_F(EmulatedDesktopTest, ApplyShowsThePictureAndPersistsOnlyWhenAsked)
{
    EmulatedDesktop desktop(folder());
    const auto before = desktop.savedValue("Wallpaper");

    QImage image(40, 30, QImage::Format_RGB888);
    image.fill(Qt::red);
    const auto bmp = (home.root() / "calendar.bmp").string();
    ASSERT_TRUE(image.save(QString::fromStdString(bmp), "BMP"));
    desktop.apply(bmp, false);
    // A picture that is already a BMP is shown with its bytes unchanged; the PNG further down has
    // to be converted first.
    EXPECT_EQ(ReadFileText(desktop.shownPicture()), ReadFileText(bmp));
    // With false as the second argument the picture is shown but the saved wallpaper stays, which
    // lets a drawing appear without replacing the user's choice.
    EXPECT_EQ(desktop.savedValue("Wallpaper"), before);

    const auto png = (home.root() / "own.png").string();
    image.fill(Qt::blue);
    ASSERT_TRUE(image.save(QString::fromStdString(png), "PNG"));
    desktop.apply(png, true);
    // Naming the format makes Qt decode the file as BMP, so this fails if the PNG was merely
    // copied under the shown name.
    const QImage shown(QString::fromStdString(desktop.shownPicture().string()), "BMP");
    ASSERT_EQ(shown.size(), QSize(40, 30));
    EXPECT_EQ(shown.pixelColor(5, 5), QColor(Qt::blue));
    EXPECT_EQ(desktop.savedValue("Wallpaper"), png);
}

// A drawing handed to the desktop through showingFile is shown as that file,
// not a copy; replacing or deleting the drawing afterwards leaves what the
// desktop shows alone, and a picture of the user's own is still copied.
TEST_F(EmulatedDesktopTest, DrawnBitmapIsShownWithoutACopyAndStaysShown)
{
    EmulatedDesktop desktop(folder());
    const auto before = desktop.savedValue("Wallpaper");
    const auto drawn = home.root() / "morvent.bmp";
    const std::string file = desktop.showingFile(drawn.string());
    ASSERT_EQ(file, drawn.string());
    QImage image(40, 30, QImage::Format_RGB888);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(QString::fromStdString(file), "BMP"));
    // The bytes are kept in memory because the file itself is replaced and then deleted below.
    const std::string red = ReadFileText(drawn);

    desktop.apply(file, false);
    EXPECT_EQ(ReadFileText(desktop.shownPicture()), red);
    // Equivalent means that both paths reach the same file on disk, not merely files with equal
    // content.
    EXPECT_TRUE(fs::equivalent(desktop.shownPicture(), drawn));
    EXPECT_EQ(desktop.savedValue("Wallpaper"), before);

    // The next drawing replaces the file; the desktop shows the old one until applied.
    image.fill(Qt::blue);
    // The new drawing is written beside the old one and renamed over it. Saving straight into the
    // old file would change the very file the desktop is showing.
    const auto next = home.root() / ".morvent.bmp.new";
    ASSERT_TRUE(image.save(QString::fromStdString(next.string()), "BMP"));
    fs::rename(next, drawn);
    EXPECT_EQ(ReadFileText(desktop.shownPicture()), red);
    fs::remove(drawn);
    EXPECT_EQ(ReadFileText(desktop.shownPicture()), red);

    // A file not drawn through showingFile (the user's own bitmap) is copied.
    const auto own = home.root() / "own.bmp";
    ASSERT_TRUE(image.save(QString::fromStdString(own.string()), "BMP"));
    desktop.apply(own.string(), true);
    EXPECT_EQ(ReadFileText(desktop.shownPicture()), ReadFileText(own));
    // The user may edit this bitmap at any time, and a separate copy keeps such edits from
    // changing what is shown.
    EXPECT_FALSE(fs::equivalent(desktop.shownPicture(), own));
    EXPECT_EQ(desktop.savedValue("Wallpaper"), own.string());
}

TEST_F(EmulatedDesktopTest, ApplyWithoutPictureShowsTheBackground)
{
    EmulatedDesktop desktop(folder());
    desktop.apply("", true);
    const QImage shown(QString::fromStdString(desktop.shownPicture().string()), "BMP");
    // With no picture to take a size from, the shown bitmap has the size of the default screen.
    EXPECT_EQ(shown.size(), QSize(1920, 1080));
    EXPECT_EQ(shown.pixelColor(100, 100), QColor(0, 128, 128));
    // An empty string is a stored choice of no wallpaper, unlike nullopt, which means that nothing
    // is stored.
    EXPECT_EQ(desktop.savedValue("Wallpaper"), "");
}

TEST_F(EmulatedDesktopTest, ApplyOfAnUnreadablePictureFailsAndShowsNothingNew)
{
    EmulatedDesktop desktop(folder());
    const auto junk = home.root() / "junk.png";
    WriteFileText(junk, "not a picture");
    // Saving is asked for here, yet the failed apply must leave the saved wallpaper alone as well
    // as the shown picture.
    EXPECT_THROW(desktop.apply(junk.string(), true), DesktopError);
    EXPECT_FALSE(fs::exists(desktop.shownPicture()));
    EXPECT_NE(desktop.savedValue("Wallpaper"), junk.string());
}

TEST_F(EmulatedDesktopTest, UnknownBackendNameIsAnError)
{
    setenv("MORVENT_DESKTOP", "kde-plasma-9", 1);
    EXPECT_THROW(CreateDesktop(), DesktopError);
    // The second call succeeds in the same process, so the variable has to be read at each call
    // and not remembered from the first.
    setenv("MORVENT_DESKTOP", "emulated", 1);
    EXPECT_NO_THROW(CreateDesktop());
}

} // namespace
} // namespace morvent
