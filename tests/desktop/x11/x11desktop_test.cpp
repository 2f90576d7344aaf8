// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/desktopfiles.h"
#include "desktop/emulated/emulateddesktop.h"
#include "desktop/gnome/screensize.h"
#include "desktop/x11/x11desktop.h"
#include "support/casename.h"
#include "support/command.h"
#include "support/temphome.h"
#include "xclient.h"
#include "xvfb.h"

#include <QColor>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cstdio>
#include <unistd.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>

namespace morvent {
namespace {

namespace fs = std::filesystem;

// Checks the X11 desktop against a real Xvfb server. The fixture starts the server, opens a second
// connection to it for looking at the result, and creates the desktop on a folder in the temporary
// home. The tests apply pictures or write saved values through the desktop, then read the pixmaps,
// root properties and pixels back through that other connection, or the values back from the
// folder. Other tests take the picture or the server away and expect an error that leaves the
// saved wallpaper alone.
constexpr int kWidth = 1024;
constexpr int kHeight = 768;

class X11DesktopTest : public test::TempHomeTest {
protected:
    // A skip here also keeps the test body from running, so the bodies may use the three pointers
    // without checking them.
    void SetUp() override
    {
        if (!test::Xvfb::Installed())
            GTEST_SKIP() << "Xvfb is not installed; scripts/setup.sh installs it";
        server = std::make_unique<test::Xvfb>(kWidth, kHeight);
        client = std::make_unique<test::XClient>(server->display());
        desktop = std::make_unique<X11Desktop>(server->display(), home.root() / "desk");
    }

    // The suffix of name selects the file format. A failed save is recorded, but the path is still
    // returned and the test goes on.
    std::string picture(const QImage& image, const char* name)
    {
        const auto path = (home.root() / name).string();
        EXPECT_TRUE(image.save(QString::fromStdString(path)));
        return path;
    }

    // A screen-sized picture with a different colour in each quarter.
    std::string quarters()
    {
        // The pixels start uninitialised; the four rectangles of 512 by 384 cover them all.
        QImage image(kWidth, kHeight, QImage::Format_RGB32);
        QPainter painter(&image);
        painter.fillRect(0, 0, kWidth / 2, kHeight / 2, Qt::red);
        painter.fillRect(kWidth / 2, 0, kWidth / 2, kHeight / 2, Qt::green);
        painter.fillRect(0, kHeight / 2, kWidth / 2, kHeight / 2, Qt::blue);
        painter.fillRect(kWidth / 2, kHeight / 2, kWidth / 2, kHeight / 2, QColor(10, 20, 30));
        // Painting must be finished before the image is saved.
        painter.end();
        return picture(image, "calendar.png");
    }

    // Members are destroyed in reverse order, so the desktop and the client go before the server
    // they are connected to.
    std::unique_ptr<test::Xvfb> server;
    std::unique_ptr<test::XClient> client;
    std::unique_ptr<X11Desktop> desktop;
};

TEST_F(X11DesktopTest, ApplyPutsThePictureOnTheRootAndNamesItInBothAtoms)
{
    EXPECT_EQ(desktop->desktopRect(), (Rect{0, 0, kWidth, kHeight}));
    desktop->apply(quarters(), false);

    const auto rootPixmap = client->pixmapIn("_XROOTPMAP_ID");
    ASSERT_TRUE(rootPixmap);
    EXPECT_EQ(client->pixmapIn("ESETROOT_PMAP_ID"), rootPixmap);
    EXPECT_EQ(client->pixmapSize(*rootPixmap), QSize(kWidth, kHeight));

    // The corners and the two pixels that meet at the centre, (511, 383) and (512, 384): a picture
    // shifted or scaled by even one pixel would put another colour at one of them.
    const struct {
        int x, y;
        QColor colour;
    } probes[] = {{10, 10, Qt::red},
                  {kWidth - 1, 0, Qt::green},
                  {0, kHeight - 1, Qt::blue},
                  {kWidth - 1, kHeight - 1, QColor(10, 20, 30)},
                  {kWidth / 2 - 1, kHeight / 2 - 1, Qt::red},
                  {kWidth / 2, kHeight / 2, QColor(10, 20, 30)}};
    for (const auto& p : probes) {
        EXPECT_EQ(client->pixel(*rootPixmap, p.x, p.y), p.colour) << "pixmap at " << p.x << "," << p.y;
        // The pixmap and the window are read separately, since a right pixmap could be published
        // without being shown.
        EXPECT_EQ(client->pixel(client->root(), p.x, p.y), p.colour) << "root window at " << p.x << "," << p.y;
    }
    // Shown only: the saved wallpaper is untouched.
    EXPECT_NE(desktop->savedValue("Wallpaper"), (home.root() / "calendar.png").string());
}

// The first apply saves its path and the second does not; both must replace what is shown. A
// pixmap that has no size any more has been freed on the server.
TEST_F(X11DesktopTest, SecondApplyFreesTheFirstPixmap)
{
    const auto path = quarters();
    desktop->apply(path, true);
    const auto first = client->pixmapIn("_XROOTPMAP_ID");
    ASSERT_TRUE(first);
    EXPECT_EQ(desktop->savedValue("Wallpaper"), path);

    desktop->apply(path, false);
    const auto second = client->pixmapIn("_XROOTPMAP_ID");
    ASSERT_TRUE(second);
    EXPECT_NE(*second, *first);
    EXPECT_EQ(client->pixmapIn("ESETROOT_PMAP_ID"), second);
    EXPECT_FALSE(client->pixmapSize(*first)) << "the first picture's pixmap was left behind";
    EXPECT_TRUE(client->pixmapSize(*second));
    EXPECT_EQ(client->pixel(client->root(), 0, kHeight - 1), QColor(Qt::blue));
}

struct EarlierSetter {
    const char* description;
    // Whether the other setter leaves its pixmap in both root properties or in _XROOTPMAP_ID
    // alone.
    bool namedInBoth;
    // Whether apply is expected to free that pixmap.
    bool freed;
};

// gtest finds this by argument-dependent lookup, so it has to stay in the namespace of its type;
// failures then show the description instead of raw bytes.
void PrintTo(const EarlierSetter& row, std::ostream* out)
{
    *out << row.description;
}

class X11DesktopEarlierSetter : public X11DesktopTest, public ::testing::WithParamInterface<EarlierSetter> {};

// By convention, a pixmap named in both properties was left behind by a setter that has ended, so
// the next one may free it. Named in one only, it may belong to a program that still uses it and
// must survive.
TEST_P(X11DesktopEarlierSetter, FreesItsPixmapOnlyWhenBothAtomsNameIt)
{
    const xcb_pixmap_t earlier = client->leaveBackgroundOfAnotherSetter(GetParam().namedInBoth);
    // Without this, a pixmap that was not there from the start would pass as freed.
    ASSERT_TRUE(client->pixmapSize(earlier));
    desktop->apply(quarters(), false);
    EXPECT_EQ(client->pixmapSize(earlier).has_value(), !GetParam().freed);
    EXPECT_EQ(client->pixmapIn("_XROOTPMAP_ID"), client->pixmapIn("ESETROOT_PMAP_ID"));
}

INSTANTIATE_TEST_SUITE_P(Table, X11DesktopEarlierSetter,
                         ::testing::Values(EarlierSetter{"Esetroot-style setter", true, true},
                                           EarlierSetter{"only _XROOTPMAP_ID, maybe still running", false, false}),
                         test::CaseName{});

// The saved values say how the picture is laid over the root window.
struct Arrangement {
    const char* description;
    const char* tile;
    const char* style;
    const char* originX;
    // Empty for the row that applies no picture.
    QSize pictureSize;
    // In root window coordinates.
    QPoint probe;
    bool pictureExpected; // else the background colour
};

void PrintTo(const Arrangement& row, std::ostream* out)
{
    *out << row.description;
}

class X11DesktopArrangement : public X11DesktopTest, public ::testing::WithParamInterface<Arrangement> {};

// The picture has a single colour, so one probed pixel tells whether the picture or the background
// lies there. The values are written before apply, which has to follow them.
TEST_P(X11DesktopArrangement, FollowsTheSavedValues)
{
    const auto& row = GetParam();
    desktop->writeSavedValue("TileWallPaper", row.tile);
    desktop->writeSavedValue("WallpaperStyle", row.style);
    desktop->writeSavedValue("WallpaperOriginX", row.originX);
    std::string path;
    // A default QSize is -1 by -1 and counts as empty; apply then gets an empty path and has only
    // the background to show.
    if (!row.pictureSize.isEmpty()) {
        QImage image(row.pictureSize, QImage::Format_RGB32);
        image.fill(Qt::yellow);
        path = picture(image, "own.png");
    }
    desktop->apply(path, false);
    const QColor expected = row.pictureExpected ? QColor(Qt::yellow) : QColor(0, 128, 128);
    EXPECT_EQ(client->pixel(client->root(), row.probe.x(), row.probe.y()), expected) << row.description;
}

// The screen is 1024 by 768. Centred, a 100 by 60 picture starts at ((1024 - 100) / 2, (768 - 60)
// / 2) = (462, 354); an origin of 10 moves its left edge to x = 10, so x = 9 shows the background.
// Fitted, it grows 10.24 times to about 1024 by 614 and leaves bands of some 77 rows above and
// below. Zoomed, it grows 12.8 times to 1280 by 768 and covers the corner. "00" must not act like
// "0", which would leave the corner in the background colour.
INSTANTIATE_TEST_SUITE_P(
    Table, X11DesktopArrangement,
    ::testing::Values(
        Arrangement{"no picture: background colour", "0", "0", "0", QSize(), QPoint(500, 400), false},
        Arrangement{"centred: picture in the middle", "0", "0", "0", QSize(100, 60), QPoint(512, 384), true},
        Arrangement{"centred: colour around it", "0", "0", "0", QSize(100, 60), QPoint(5, 5), false},
        Arrangement{"centred at origin 10: left edge", "0", "0", "10", QSize(100, 60), QPoint(10, 384), true},
        Arrangement{"centred at origin 10: left of it", "0", "0", "10", QSize(100, 60), QPoint(9, 384), false},
        Arrangement{"tiled: corner", "1", "0", "0", QSize(100, 60), QPoint(1023, 767), true},
        Arrangement{"stretched: corner", "0", "2", "0", QSize(100, 60), QPoint(0, 0), true},
        Arrangement{"fitted: picture in the middle", "0", "6", "0", QSize(100, 60), QPoint(512, 384), true},
        Arrangement{"fitted: colour above it", "0", "6", "0", QSize(100, 60), QPoint(5, 5), false},
        Arrangement{"zoomed: corner", "0", "10", "0", QSize(100, 60), QPoint(0, 0), true},
        Arrangement{"a style with a leading zero: stretched", "0", "00", "0", QSize(100, 60), QPoint(0, 0), true}),
    test::CaseName{});

// Written through one object and read through another made afterwards on the same folder, so the
// values must have passed through the files.
TEST_F(X11DesktopTest, KeepsItsValuesInTheEmulatedDesktopsFiles)
{
    desktop->writeSavedValue("WallpaperStyle", "10");
    desktop->writeProfileWallpaper("/pics/mine.png");
    const EmulatedDesktop files(home.root() / "desk");
    EXPECT_EQ(files.savedValue("WallpaperStyle"), "10");
    EXPECT_EQ(files.profileWallpaper(), "/pics/mine.png");
    EXPECT_EQ(desktop->storageKey(), files.storageKey());
    EXPECT_EQ(desktop->wallpaperFolder(), files.wallpaperFolder());
    EXPECT_EQ(desktop->backgroundColor(), files.backgroundColor());
}

// A root colour set with xsetroot (nothing published) is the user's over the
// first run's sample, but never over a picture picked in this program; black,
// what a fresh server shows, tells nothing.
TEST_F(X11DesktopTest, RootColourReplacesOnlyTheSampleAndOnlyWhenSet)
{
    if (!test::HaveProgram("xsetroot"))
        GTEST_SKIP() << "xsetroot is missing; scripts/setup-desktops.sh installs it";
    const std::string mine = quarters();
    struct Row {
        const char* colour;
        std::string saved;    // the Wallpaper saved before
        std::string expected; // ... and after
        Color background;
    };
    const std::string sample = SampleWallpaperPath().string();
    // #1e6eaa is (30, 110, 170). It displaces the sample and fills in for an empty value, but with
    // a picture of the user's own both that picture and the default (0, 128, 128) stay. Black
    // changes neither value.
    for (const Row& row :
         {Row{"#1e6eaa", sample, "", Rgb(30, 110, 170)}, Row{"#1e6eaa", "", "", Rgb(30, 110, 170)},
          Row{"#1e6eaa", mine, mine, Rgb(0, 128, 128)}, Row{"black", sample, sample, Rgb(0, 128, 128)}}) {
        SCOPED_TRACE(std::string(row.colour) + " over '" + row.saved + "'");
        // A folder for each row, named by a hash of its inputs, so that what one row saved does
        // not reach the next.
        const fs::path folder = home.root() /
                                ("desk-" + std::to_string(std::hash<std::string>{}(row.colour + row.saved)));
        EmulatedDesktop(folder).writeSavedValue("Wallpaper", row.saved);
        // The quotes keep the shell from taking # as the start of a comment.
        const auto [set, output] = test::RunCommand("DISPLAY=" + server->display() + " xsetroot -solid '" + row.colour +
                                                    "' 2>&1");
        ASSERT_EQ(set, 0) << output;
        // Created after the colour is on the root and the row's wallpaper is in the folder, since
        // the desktop is to weigh the two against each other.
        const X11Desktop fresh(server->display(), folder);
        EXPECT_EQ(fresh.savedValue("Wallpaper"), row.expected);
        EXPECT_EQ(fresh.backgroundColor(), row.background);
    }
}

// The apply asks for saving as well, so the unchanged value shows that the picture is read before
// anything is stored. No picture was applied earlier, so the root property must still be missing.
TEST_F(X11DesktopTest, AnUnreadablePictureChangesNothing)
{
    const auto junk = home.root() / "junk.png";
    test::WriteFileText(junk, "not a picture");
    const auto before = desktop->savedValue("Wallpaper");
    EXPECT_THROW(desktop->apply(junk.string(), true), DesktopError);
    EXPECT_FALSE(client->pixmapIn("_XROOTPMAP_ID"));
    EXPECT_EQ(desktop->savedValue("Wallpaper"), before);
}

// The picture is written first and is readable, so the missing server is the only reason for apply
// to fail.
TEST_F(X11DesktopTest, ALostServerIsAClearErrorAndSavesNothing)
{
    const auto path = quarters();
    const auto before = desktop->savedValue("Wallpaper");
    // The client's connection must end before its server does.
    client.reset();
    const std::string display = server->display();
    server->stop();
    // Hold the display number, so that an Xvfb of a test running beside this one
    // cannot take it over before the apply below.
    const std::string lock = "/tmp/.X" + display.substr(1) + "-lock";
    {
        char pid[16];
        // An X lock file holds the process id right-aligned in ten columns and a newline. This
        // process is alive, so another server takes the number as in use.
        std::snprintf(pid, sizeof pid, "%10d\n", int(getpid()));
        // The x mode creates the file only if it does not exist, so a lock already there is not
        // overwritten.
        std::FILE* file = std::fopen(lock.c_str(), "wx");
        if (file) {
            std::fputs(pid, file);
            std::fclose(file);
        }
    }
    // Removes the lock when the test ends, also when FAIL() returns early.
    struct RemoveLock {
        std::string path;
        ~RemoveLock() { std::remove(path.c_str()); }
    } removeLock{lock};
    try {
        desktop->apply(path, true);
        FAIL() << "apply without a server succeeded";
    } catch (const DesktopError& e) {
        EXPECT_NE(std::string(e.what()).find("X display"), std::string::npos) << e.what();
    }
    EXPECT_EQ(desktop->savedValue("Wallpaper"), before);
    // The size must not come from an earlier answer of the server either.
    EXPECT_THROW(desktop->desktopRect(), DesktopError);
}

TEST_F(X11DesktopTest, WithoutQtTheScreenIsTheRootWindowElseFullHd)
{
    // Copied into a string at once, because setenv and unsetenv may invalidate the pointer; later
    // old only tells whether the variable was set.
    const char* old = std::getenv("DISPLAY");
    const std::string saved = old ? old : "";
    setenv("DISPLAY", server->display().c_str(), 1);
    EXPECT_EQ(DeviceScreenRect(), (Rect{0, 0, kWidth, kHeight}));
    unsetenv("DISPLAY");
    EXPECT_EQ(DeviceScreenRect(), (Rect{0, 0, 1920, 1080}));
    // The checks above are EXPECT, which do not return, so the variable is restored even after a
    // failure. If it was unset before, it already is again.
    if (old)
        setenv("DISPLAY", saved.c_str(), 1);
}

} // namespace
} // namespace morvent
