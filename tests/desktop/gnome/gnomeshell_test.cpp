// SPDX-License-Identifier: GPL-3.0-or-later
// The GNOME backend against a real GNOME Shell, started headless on a Wayland
// virtual monitor by the test itself.
#include <gio/gio.h>

#include "desktop/desktop.h"
#include "desktop/gnome/displayconfig.h"
#include "desktop/gnome/screensize.h"
#include "gnomeshell.h"
#include "shellsuite.h"
#include "support/casename.h"
#include "support/pictures.h"
#include "support/scriptedprompts.h"
#include "wallpaper/baseimage.h"
#include "wallpaper/wallpaperstate.h"

#include <QColor>
#include <QImage>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

namespace morvent {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using test::GnomeShell;
using test::Pattern;
using test::WaitUntil;

// Checks the program's GNOME code by what a running shell draws and by what its settings hold
// afterwards. The shell and its private home sit in static members shared by the tests of a suite,
// so a test that looks at the wallpaper sets it first instead of relying on what an earlier test
// left. Such a test waits for a settled screenshot, runs the program or composes a base image, and
// then compares pixels below the top bar. Red pixels stand for the calendar, so the test pictures
// are expected to have none.
constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr char kBackground[] = "org.gnome.desktop.background";

// Below the top bar, which covers the wallpaper.
QRect BelowTopBar(const QImage& image)
{
    // For a 1280 by 720 shot this is the 1280 by 680 area starting at row 40.
    return QRect(0, GnomeShell::kTopBar, image.width(), image.height() - GnomeShell::kTopBar);
}

// The area is measured on the first image, so both images need the same size; the tests that
// compare with another source check that first or use kWidth and kHeight throughout.
long Differing(const QImage& a, const QImage& b, int tolerance = test::kShotTolerance)
{
    return test::DifferingIn(a, b, BelowTopBar(a), tolerance);
}

long RedPixels(const QImage& image)
{
    return test::RedPixelsIn(image, BelowTopBar(image));
}

class GnomeShellTest : public ::testing::Test {
protected:
    // Runs once per suite, not per test, because starting a shell is slow. GnomeArrangementTest
    // inherits both suite hooks, so it gets a shell start and stop of its own through the same
    // static object.
    static void SetUpTestSuite()
    {
        if (GnomeShell::Installed())
            s_error = s_shared.start({QSize(kWidth, kHeight)});
    }

    static void TearDownTestSuite() { s_shared.stop(); }

    void SetUp() override
    {
        if (!GnomeShell::Installed())
            GTEST_SKIP() << "gnome-shell is not installed; scripts/setup-desktops.sh installs it";
        // start ran in the suite hook, where a failed start belongs to no single test; its message
        // is kept in s_error and reported here by each test that needs the shell.
        ASSERT_TRUE(s_shared.running()) << s_error;
    }

    GnomeShell& shell() { return s_shared.shell(); }
    const fs::path& root() { return s_shared.root(); }

    fs::path savePicture(const QImage& image, const std::string& name) { return s_shared.savePicture(image, name); }

    void chooseWallpaper(const fs::path& picture, const std::string& options, const fs::path& dark = {})
    {
        s_shared.chooseWallpaper(picture, options, dark);
    }

    int morvent(const std::vector<std::string>& arguments, std::string* err = nullptr)
    {
        return s_shared.morvent(arguments, err);
    }

    static inline test::SharedShell s_shared;
    static inline std::string s_error;
};

TEST_F(GnomeShellTest, MutterReportsTheVirtualMonitorInDevicePixels)
{
    // Both readers find the session bus through the environment, so it points at the shell's
    // private bus just while they run. The old value is copied because setenv may invalidate the
    // pointer getenv returned.
    const char* old = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    const std::string saved = old ? old : "";
    setenv("DBUS_SESSION_BUS_ADDRESS", shell().busAddress().c_str(), 1);
    const auto layout = ReadMutterLayout();
    const Rect screen = DeviceScreenRect();
    // Put back before the first assertion: a failing ASSERT returns at once and would leave the
    // later tests on the wrong bus. An unset variable is unset again, not set to an empty string.
    if (old)
        setenv("DBUS_SESSION_BUS_ADDRESS", saved.c_str(), 1);
    else
        unsetenv("DBUS_SESSION_BUS_ADDRESS");
    ASSERT_TRUE(layout.has_value());
    ASSERT_EQ(layout->monitors.size(), 1u);
    EXPECT_TRUE(layout->monitors[0].primary);
    EXPECT_EQ(layout->monitors[0].width, kWidth);
    EXPECT_EQ(layout->monitors[0].height, kHeight);
    EXPECT_EQ(screen, (Rect{0, 0, kWidth, kHeight}));
}

TEST_F(GnomeShellTest, ShowsTheUsersWallpaperAsSet)
{
    const QImage picture = Pattern(kWidth, kHeight, 90);
    chooseWallpaper(savePicture(picture, "screen-sized.png"), "zoom");
    const QImage shown = shell().settledScreenshot();
    shown.save(QString::fromStdString((root() / "shot-user.png").string()));
    ASSERT_EQ(shown.size(), QSize(kWidth, kHeight));
    // The picture has the monitor's size, so zoom needs no scaling; 100 of the 870400 compared
    // pixels may still differ.
    EXPECT_LT(Differing(shown, picture), 100);
}

// The unattended run of a Wayland session without X, then the settings window's
// Restore button pressed from the keyboard (Alt+R, its mnemonic).
TEST_F(GnomeShellTest, UnattendedRunShowsTheCalendarAndRestoreBringsTheUsersPictureBack)
{
    const fs::path own = savePicture(Pattern(800, 600, 150), "photo.png");
    chooseWallpaper(own, "zoom");
    const QImage before = shell().settledScreenshot();
    // The baseline for the check after the run: had the user's picture red pixels of its own,
    // finding red later would prove nothing.
    ASSERT_EQ(RedPixels(before), 0);

    std::string err;
    ASSERT_EQ(morvent({"-OnlyDraw"}, &err), 0) << err;
    const QImage after = shell().settledScreenshot();
    after.save(QString::fromStdString((root() / "shot-calendar.png").string()));
    EXPECT_GT(RedPixels(after), 50) << "no calendar shown";
    // Around the calendar the user's picture is shown as before.
    const long changed = Differing(after, before);
    EXPECT_GT(changed, 500);
    // The lower bound shows that something was drawn, the upper one, 307200 pixels, that the
    // picture was not replaced as a whole.
    EXPECT_LT(changed, kWidth * kHeight / 3);

    // GNOME shows the calendar's copy.
    const std::string shown = shell().get(kBackground, "picture-uri");
    ASSERT_NE(shown, test::FileUri(own));
    EXPECT_EQ(fs::path(shown.substr(7)).parent_path(), s_shared.home().dataHome() / "morvent" / "wallpapers");

    s_shared.restoreInSettingsWindow(after, own);
    EXPECT_EQ(shell().get(kBackground, "picture-options"), "zoom");
    const QImage restored = shell().settledScreenshot();
    restored.save(QString::fromStdString((root() / "shot-restored.png").string()));
    EXPECT_LT(Differing(restored, before), 100);
    EXPECT_EQ(shell().get(kBackground, "picture-uri"), test::FileUri(own));
}

// One row of the table: the case's name, the picture-options value and the size of the user's
// picture.
struct Arrangement {
    const char* name;
    const char* options;
    QSize picture;
};

void PrintTo(const Arrangement& row, std::ostream* out)
{
    *out << row.name;
}

class GnomeArrangementTest : public GnomeShellTest, public ::testing::WithParamInterface<Arrangement> {};

// The program's own base image for the user's wallpaper is what GNOME shows.
TEST_P(GnomeArrangementTest, ComposedBaseImageIsWhatTheShellShows)
{
    const Arrangement& row = GetParam();
    const fs::path picture = savePicture(Pattern(row.picture.width(), row.picture.height(), 150), "user.png");
    // Set before the shot because it may be visible beside the picture: 800 by 600 scaled to a
    // height of 720 is 960 wide, which leaves 160 columns free on each side.
    shell().set(kBackground, "primary-color", "#406080");
    chooseWallpaper(picture, row.options);
    const QImage shown = shell().settledScreenshot();

    const std::unique_ptr<Desktop> desktop = s_shared.desktop();
    test::ScriptedPrompts prompts;
    const TWallpaperState state = CaptureWallpaperState(
        *desktop, prompts, [] {}, root());
    const QImage composed =
        ComposeBaseImage(state, 0, desktop->backgroundColor()).convertToFormat(QImage::Format_RGB32);
    composed.save(QString::fromStdString((root() / "composed.png").string()));
    ASSERT_EQ(composed.size(), shown.size());
    // One percent of the screen, 9216 pixels, may differ, because the shell and the program scale
    // the picture with different code.
    EXPECT_LT(Differing(composed, shown), kWidth * kHeight / 100)
        << "saved values " << state.saved.TileWallPaper.value_or("?") << "/"
        << state.saved.WallpaperStyle.value_or("?");
}

// No picture has the screen's 16 by 9 shape, so a wrong arrangement shows: zooming 800 by 600
// gives 1280 by 960 and cuts 240 rows, while 1600 by 1000 centred loses 320 columns and 280 rows.
INSTANTIATE_TEST_SUITE_P(Table, GnomeArrangementTest,
                         ::testing::Values(Arrangement{"a 4 by 3 photo zoomed", "zoom", {800, 600}},
                                           Arrangement{"spanned on one monitor", "spanned", {800, 600}},
                                           Arrangement{"stretched", "stretched", {800, 600}},
                                           Arrangement{"scaled", "scaled", {800, 600}},
                                           Arrangement{"centred and cut", "centered", {1600, 1000}}),
                         test::CaseName{});

// With the dark style on, GNOME shows picture-uri-dark: it gets the calendar too.
TEST_F(GnomeShellTest, DarkStyleShowsTheDarkPictureWithTheCalendar)
{
    const fs::path light = savePicture(Pattern(kWidth, kHeight, 200), "light.png");
    const fs::path dark = savePicture(Pattern(kWidth, kHeight, 20), "dark.png");
    chooseWallpaper(light, "zoom", dark);
    shell().set("org.gnome.desktop.interface", "color-scheme", "prefer-dark");
    const QImage darkBefore = shell().settledScreenshot();
    // Guards the rest of the test: if the dark style had not taken effect, the checks below would
    // be looking at the light picture.
    ASSERT_GT(Differing(darkBefore, Pattern(kWidth, kHeight, 200)), kWidth * kHeight / 2)
        << "the shell does not show the dark picture";

    std::string err;
    ASSERT_EQ(morvent({"-OnlyDraw"}, &err), 0) << err;
    const QImage darkAfter = shell().settledScreenshot();
    darkAfter.save(QString::fromStdString((root() / "shot-dark.png").string()));
    EXPECT_GT(RedPixels(darkAfter), 50) << "no calendar on the dark picture";
    const long darkChanged = Differing(darkAfter, darkBefore);
    EXPECT_GT(darkChanged, 500);
    EXPECT_LT(darkChanged, kWidth * kHeight / 3);

    // One run has to serve both styles, so the program is not run again here. This also gives the
    // shared shell its default style back.
    shell().set("org.gnome.desktop.interface", "color-scheme", "default");
    const QImage lightAfter = shell().settledScreenshot();
    EXPECT_GT(RedPixels(lightAfter), 50) << "no calendar on the light picture";
    EXPECT_LT(Differing(lightAfter, Pattern(kWidth, kHeight, 200)), kWidth * kHeight / 3);
    // More than half of the pixels must differ, which shows that each variant was drawn on its own
    // picture and not one copy used for both.
    EXPECT_GT(Differing(lightAfter, darkAfter), kWidth * kHeight / 2);
}

} // namespace
} // namespace morvent
