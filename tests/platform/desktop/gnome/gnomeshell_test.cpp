// The GNOME backend against a real GNOME Shell, started headless on a Wayland
// virtual monitor by the test itself.
#include <gio/gio.h>

#include "gnomeshell.h"
#include "platform/desktop/desktop.h"
#include "platform/desktop/gnome/displayconfig.h"
#include "platform/desktop/gnome/screensize.h"
#include "settings/inisettingsstore.h"
#include "settings/store.h"
#include "support/casename.h"
#include "support/program.h"
#include "support/scriptedprompts.h"
#include "support/temphome.h"
#include "wallpaper/baseimage.h"
#include "wallpaper/wallpaperstate.h"

#include <QColor>
#include <QImage>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <functional>
#include <memory>
#include <ostream>
#include <thread>

namespace morvent {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using test::GnomeShell;

// The screen has 1280 * 720 = 921600 pixels; the limits below that are written as a share of
// kWidth * kHeight are shares of this number.
constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr char kBackground[] = "org.gnome.desktop.background";

// A picture with a smooth pattern and no strong red, so that a wrong scale or
// offset shows everywhere, and the calendar's red Sundays stand out.
QImage Pattern(int width, int height, int blue)
{
    // Across the picture red climbs from 40 to 119 and green from 30 to 229 down it, while blue
    // stays as given. Red thus stays well under the 180 that RedPixels asks for.
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(40 + 80 * x / width, 30 + 200 * y / height, blue));
    return image;
}

// The path goes in as it is, without percent-escapes, so picture names have to be plain ones.
std::string Uri(const fs::path& path)
{
    return "file://" + path.string();
}

// Pixels below the top bar whose colour differs by more than a little (the
// shell's filtering) between two pictures of the screen's size.
long Differing(const QImage& a, const QImage& b, int tolerance = 12)
{
    // Pictures of different sizes have no matching pixels to compare; -1 keeps that apart from 0,
    // which means alike.
    if (a.size() != b.size())
        return -1;
    long count = 0;
    for (int y = GnomeShell::kTopBar; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            // A pixel counts once however many of its channels are off. With the default tolerance
            // a difference of 12 still passes and 13 counts.
            count += std::abs(qRed(p) - qRed(q)) > tolerance || std::abs(qGreen(p) - qGreen(q)) > tolerance ||
                     std::abs(qBlue(p) - qBlue(q)) > tolerance;
        }
    }
    return count;
}

// The calendar's Sunday numbers: red as no test picture has it.
long RedPixels(const QImage& image)
{
    long count = 0;
    for (int y = GnomeShell::kTopBar; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            count += qRed(p) > 180 && qGreen(p) < 80 && qBlue(p) < 80;
        }
    return count;
}

// Goes into the same list as plain letters in pressKeys: the X keysym of a Latin letter equals its
// character code.
constexpr unsigned kAltL = 0xffe9;

// The condition is tried before the clock is looked at, so it runs at least once, even with a
// limit of zero, and once more after the last sleep.
bool WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit = 30s)
{
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(100ms);
    }
    return true;
}

// One shell and one home serve a whole suite, because starting a shell is slow. Settings made by
// one test are still there in the next, so a test sets the wallpaper it needs before it looks at
// the screen.
class GnomeShellTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        if (!GnomeShell::Installed())
            return;
        s_home = new test::TempHome;
        // A first start without a display answers the first start's questions.
        {
            test::Environment emulated = test::kHeadless;
            emulated["MORVENT_DESKTOP"] = "emulated";
            test::Program first(s_home->root(), {"-OnlyDraw"}, emulated);
            if (first.wait(60s) != 0)
                s_error = "the first start failed: " + first.err();
        }
        // The settings window does not ask to be added to the session's start.
        IniSettingsStore store(s_home->settingsFile());
        WriteSetting(store, "StartupCheck", "1");
        // Without a good first start no shell is started; s_shell stays null and SetUp reports
        // s_error.
        if (!s_error.empty())
            return;
        // A constructor that throws leaves s_shell null, and the reason is kept for SetUp, which
        // fails the tests with it.
        try {
            s_shell = new GnomeShell(kWidth, kHeight);
            std::printf("gnome-shell answered its first screenshot after %lld ms\n",
                        static_cast<long long>(s_shell->startTime().count()));
        } catch (const std::exception& e) {
            s_error = e.what();
        }
    }

    static void TearDownTestSuite()
    {
        // A test that read GNOME's settings in this process holds the shell's
        // bus, and GLib raises SIGTERM when that bus goes away.
        std::signal(SIGTERM, SIG_IGN);
        // Deleting a null pointer does nothing, so this also serves a suite whose setup returned
        // early.
        delete s_shell;
        s_shell = nullptr;
        delete s_home;
        s_home = nullptr;
    }

    // A machine without gnome-shell skips the tests, while an installed shell that did not start
    // fails them. Either way the test body does not run, which is why shell() and root() can use
    // the pointers unchecked.
    void SetUp() override
    {
        if (!GnomeShell::Installed())
            GTEST_SKIP() << "gnome-shell is not installed; scripts/setup-desktops.sh installs it";
        ASSERT_NE(s_shell, nullptr) << s_error;
    }

    GnomeShell& shell() { return *s_shell; }
    const fs::path& root() { return s_home->root(); }

    fs::path savePicture(const QImage& image, const std::string& name)
    {
        const fs::path path = root() / name;
        EXPECT_TRUE(image.save(QString::fromStdString(path.string())));
        return path;
    }

    // The user's own wallpaper, set as GNOME's settings set it.
    void chooseWallpaper(const fs::path& picture, const std::string& options, const fs::path& dark = {})
    {
        shell().set(kBackground, "picture-options", options);
        shell().set(kBackground, "picture-uri", Uri(picture));
        // Without a dark picture both keys get the same one, so the result does not depend on the
        // colour style in force.
        shell().set(kBackground, "picture-uri-dark", Uri(dark.empty() ? picture : dark));
    }

    // Runs the program to its end in the shell's session and gives its exit status. A run still
    // going after 20 seconds is reported here and gives -1, so a caller that expects 0 stops as
    // well.
    int morvent(const std::vector<std::string>& arguments, std::string* err = nullptr)
    {
        test::Program program(root(), arguments, shell().environment());
        const auto status = program.wait(20s);
        if (err)
            *err = program.err();
        EXPECT_NE(status, std::nullopt) << program.err();
        return status.value_or(-1);
    }

    // Static because GoogleTest makes a new fixture object for every test, while the shell has to
    // outlive them.
    static inline test::TempHome* s_home = nullptr;
    static inline GnomeShell* s_shell = nullptr;
    static inline std::string s_error;
};

TEST_F(GnomeShellTest, MutterReportsTheVirtualMonitorInDevicePixels)
{
    const char* old = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    // Copied before setenv, which may invalidate the text that getenv pointed to; old itself
    // serves below just to tell set from unset.
    const std::string saved = old ? old : "";
    setenv("DBUS_SESSION_BUS_ADDRESS", shell().busAddress().c_str(), 1);
    const auto layout = ReadMutterLayout();
    const Rect screen = DeviceScreenRect();
    // Put back before the first ASSERT, since a failing one leaves the test at once and later
    // tests would inherit the shell's bus.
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
    // Exactly as large as the screen, so zoom has nothing to scale or cut and the screenshot can
    // be compared with the picture itself.
    const QImage picture = Pattern(kWidth, kHeight, 90);
    chooseWallpaper(savePicture(picture, "screen-sized.png"), "zoom");
    const QImage shown = shell().settledScreenshot();
    shown.save(QString::fromStdString((root() / "shot-user.png").string()));
    ASSERT_EQ(shown.size(), QSize(kWidth, kHeight));
    EXPECT_LT(Differing(shown, picture), 100);
}

// The unattended run of a Wayland session without X, then the settings window's
// Restore button pressed from the keyboard (Alt+R, its mnemonic).
TEST_F(GnomeShellTest, UnattendedRunShowsTheCalendarAndRestoreBringsTheUsersPictureBack)
{
    const fs::path own = savePicture(Pattern(800, 600, 150), "photo.png");
    chooseWallpaper(own, "zoom");
    const QImage before = shell().settledScreenshot();
    // With no red to begin with, red pixels found later come from the calendar.
    ASSERT_EQ(RedPixels(before), 0);

    std::string err;
    ASSERT_EQ(morvent({"-OnlyDraw"}, &err), 0) << err;
    const QImage after = shell().settledScreenshot();
    after.save(QString::fromStdString((root() / "shot-calendar.png").string()));
    EXPECT_GT(RedPixels(after), 50) << "no calendar shown";
    // Around the calendar the user's picture is shown as before.
    const long changed = Differing(after, before);
    EXPECT_GT(changed, 500);
    // At most a third of the screen, 307200 pixels, may change: a calendar fits in that, a
    // wallpaper lost or scaled differently does not.
    EXPECT_LT(changed, kWidth * kHeight / 3);

    // GNOME shows the calendar's copy.
    const std::string shown = shell().get(kBackground, "picture-uri");
    ASSERT_NE(shown, Uri(own));
    EXPECT_EQ(fs::path(shown.substr(7)).parent_path(), s_home->dataHome() / "morvent" / "wallpapers");

    test::Program window(root(), {}, shell().environment());
    // Ends when the window covers enough pixels or when the program exits. An exit status of 0
    // counts too, as the test is whether the optional holds a value; the next line tells the two
    // apart.
    ASSERT_TRUE(WaitUntil([&] { return Differing(shell().screenshot(), after) > 20000 || window.wait(0ms); }))
        << "the settings window did not show: " << window.err();
    ASSERT_EQ(window.wait(0ms), std::nullopt) << window.err();
    // A window already drawn may not be taking keys yet.
    std::this_thread::sleep_for(1s);
    shell().pressKeys({kAltL, 'r'});
    EXPECT_TRUE(WaitUntil([&] { return shell().get(kBackground, "picture-uri") == Uri(own); }))
        << "Restore did not bring the user's picture back";
    EXPECT_EQ(shell().get(kBackground, "picture-options"), "zoom");

    shell().pressKeys({kAltL, 'q'});
    EXPECT_EQ(window.wait(20s), 0) << window.err();
    // Taken after the window has closed, as it would otherwise cover part of the wallpaper.
    const QImage restored = shell().settledScreenshot();
    restored.save(QString::fromStdString((root() / "shot-restored.png").string()));
    EXPECT_LT(Differing(restored, before), 100);
    EXPECT_EQ(shell().get(kBackground, "picture-uri"), Uri(own));
}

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
    // Shows wherever the picture leaves the screen uncovered, as in the "scaled" row, so the
    // composed image must use the same colour.
    shell().set(kBackground, "primary-color", "#406080");
    chooseWallpaper(picture, row.options);
    const QImage shown = shell().settledScreenshot();

    // This process reads GNOME's settings as the program does.
    for (const auto& [name, value] : shell().environment()) {
        // An entry without a value means that the variable has to be absent, so one inherited from
        // the caller is removed.
        if (value)
            setenv(name.c_str(), value->c_str(), 1);
        else
            unsetenv(name.c_str());
    }
    // Has to come after the loop, as the choice of backend depends on the environment set there.
    const std::unique_ptr<Desktop> desktop = CreateDesktop();
    // GLib ends a process whose session bus goes away: the shell's bus does when
    // the suite ends.
    if (GDBusConnection* bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr)) {
        // GLib hands out one shared session connection, so the flag set here holds for its other
        // users in this process too; the unref gives back just this reference.
        g_dbus_connection_set_exit_on_close(bus, FALSE);
        g_object_unref(bus);
    }
    test::ScriptedPrompts prompts;
    const TWallpaperState state = CaptureWallpaperState(
        *desktop, prompts, [] {}, root());
    const QImage composed =
        ComposeBaseImage(state, 0, desktop->backgroundColor()).convertToFormat(QImage::Format_RGB32);
    composed.save(QString::fromStdString((root() / "composed.png").string()));
    ASSERT_EQ(composed.size(), shown.size());
    // One pixel in a hundred, 9216 here, may differ, since the program and the shell each scale
    // the picture with their own code.
    EXPECT_LT(Differing(composed, shown), kWidth * kHeight / 100)
        << "saved values " << state.saved.TileWallPaper.value_or("?") << "/"
        << state.saved.WallpaperStyle.value_or("?");
}

// On the 1280 by 720 screen an 800 by 600 photo zooms to 1280 by 960 and loses 120 rows at top and
// bottom; scaled, it becomes 960 by 720 with a band of 160 at either side. The 1600 by 1000
// picture, centred, loses 160 columns at either side and 140 rows above and below.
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
    // The two pictures differ in blue alone, 200 against 20, which is far over the tolerance, so
    // every pixel tells which one is shown.
    const fs::path light = savePicture(Pattern(kWidth, kHeight, 200), "light.png");
    const fs::path dark = savePicture(Pattern(kWidth, kHeight, 20), "dark.png");
    chooseWallpaper(light, "zoom", dark);
    shell().set("org.gnome.desktop.interface", "color-scheme", "prefer-dark");
    const QImage darkBefore = shell().settledScreenshot();
    // Makes sure the style switch took effect; otherwise the checks below would be looking at the
    // light picture.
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

    // The program is not run again after this switch, so the calendar on the light picture must
    // come from the same single run.
    shell().set("org.gnome.desktop.interface", "color-scheme", "default");
    const QImage lightAfter = shell().settledScreenshot();
    EXPECT_GT(RedPixels(lightAfter), 50) << "no calendar on the light picture";
    EXPECT_LT(Differing(lightAfter, Pattern(kWidth, kHeight, 200)), kWidth * kHeight / 3);
    EXPECT_GT(Differing(lightAfter, darkAfter), kWidth * kHeight / 2);
}

} // namespace
} // namespace morvent
