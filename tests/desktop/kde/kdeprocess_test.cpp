// SPDX-License-Identifier: GPL-3.0-or-later
// The built program on a real Plasma desktop: the unattended run shows the
// calendar on the user's picture, Restore in the settings window brings the
// picture back, and without plasmashell the run fails and changes nothing.
#include "desktop/emulated/emulateddesktop.h"
#include "desktop/kde/plasmascript.h"
#include "plasmasession.h"
#include "settings/inisettingsstore.h"
#include "settings/store.h"
#include "support/atspi.h"
#include "support/casename.h"
#include "support/command.h"
#include "support/pictures.h"
#include "support/program.h"
#include "support/temphome.h"
#include "swaysession.h"
#include "xclient.h"

#include <QColor>
#include <QImage>
#include <QSettings>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <ostream>
#include <thread>
#include <utility>
#include <vector>

namespace morvent {

void PrintTo(const PlasmaWallpaper& w, std::ostream* out)
{
    *out << "{" << w.plugin << ", " << w.image << ", FillMode \"" << w.fillMode << "\", Color \"" << w.color << "\"}";
}

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using test::Environment;
using test::Program;

constexpr int kWidth = 800;
constexpr int kHeight = 600;
// Plasma's panel covers the bottom of the screen; only the rows above it show
// the wallpaper.
constexpr int kAbovePanel = 520;

// Pixels above the panel that differ; -1 when a picture does not reach it.
long DifferingAbovePanel(const QImage& a, const QImage& b)
{
    const int rows = kAbovePanel;
    if (a.width() != b.width() || a.height() < rows || b.height() < rows)
        return -1;
    return test::CountPixels(a, QRect(0, 0, a.width(), rows),
                             [&](int x, int y) { return test::ColoursDiffer(a.pixel(x, y), b.pixel(x, y)); });
}

const QColor kBands[] = {QColor(0, 150, 0), QColor(0, 0, 200), QColor(200, 200, 0), QColor(120, 0, 120)};

// The user's picture: the four bands side by side.
QImage Bands()
{
    QImage bands(400, 300, QImage::Format_RGB32);
    for (int x = 0; x < bands.width(); ++x)
        for (int y = 0; y < bands.height(); ++y)
            bands.setPixel(x, y, kBands[x * 4 / bands.width()].rgb());
    return bands;
}

// The four bands stretched over the screen, looked at away from their edges,
// where smoothing may blend them.
bool ShowsBands(const QImage& shot)
{
    for (int band = 0; band < 4; ++band)
        for (const int y : {20, 250, 500}) {
            const int x = kWidth * band / 4 + kWidth / 8;
            if ((shot.pixel(x, y) & 0xFFFFFF) != (kBands[band].rgb() & 0xFFFFFF))
                return false;
        }
    return true;
}

// The same on a screen at screen in shot, looked at above any panel.
bool ShowsBandsIn(const QImage& shot, const QRect& screen)
{
    if (!shot.rect().contains(screen))
        return false;
    for (int band = 0; band < 4; ++band)
        for (const int y : {20, screen.height() / 2}) {
            const QPoint at = screen.topLeft() + QPoint(screen.width() * band / 4 + screen.width() / 8, y);
            if ((shot.pixel(at) & 0xFFFFFF) != (kBands[band].rgb() & 0xFFFFFF))
                return false;
        }
    return true;
}

// Plasma on Wayland: the size of each screen, the names KWin gives its
// outputs when it runs in another compositor, and sway's rules that put each
// of its windows alone on an output of sway's (the first screen is sway's
// first output), whole and unscaled.
const QSize kWaylandScreen(640, 480);
const std::vector<std::string> kWaylandOutputNames{"WL-0", "WL-1"};
const char* const kOneKWinScreenPerOutput =
    "output HEADLESS-1 pos 0 0\n"
    "output HEADLESS-2 pos 640 0\n"
    "workspace 1 output HEADLESS-1\n"
    "workspace 2 output HEADLESS-2\n"
    "for_window [title=\"^KDE Wayland Compositor WL-0 \"] move container to workspace 1\n"
    "for_window [title=\"^KDE Wayland Compositor WL-1 \"] move container to workspace 2\n";
// The rows at the bottom of a screen that Plasma's panel may take.
constexpr int kPanelRoom = 80;

// Everything Plasma keeps of each desktop's wallpaper: the plugin, and each
// wallpaper plugin's entries as stored.
std::string WallpaperEntries(const test::PlasmaSession& plasma)
{
    return plasma.evaluate("var all = desktops();\n"
                           "var out = [];\n"
                           "var plugins = [\"org.kde.image\", \"org.kde.slideshow\", \"org.kde.color\"];\n"
                           "for (var i = 0; i < all.length; ++i) {\n"
                           "    var d = all[i];\n"
                           "    var desktop = {screen: d.screen, plugin: String(d.wallpaperPlugin)};\n"
                           "    for (var p = 0; p < plugins.length; ++p) {\n"
                           "        d.currentConfigGroup = [\"Wallpaper\", plugins[p], \"General\"];\n"
                           "        var keys = d.configKeys;\n"
                           "        var entries = {};\n"
                           "        for (var k = 0; k < keys.length; ++k)\n"
                           "            entries[keys[k]] = String(d.readConfig(keys[k], \"\"));\n"
                           "        desktop[plugins[p]] = entries;\n"
                           "    }\n"
                           "    out.push(desktop);\n"
                           "}\n"
                           "print(JSON.stringify(out));\n");
}

class KdeProcessTest : public test::ProgramTest {
protected:
    void SetUp() override
    {
        if (!test::PlasmaSession::Installed() || !test::HaveProgram("xdotool"))
            GTEST_SKIP()
                << "plasmashell, Xvfb, dbus-daemon or xdotool is missing; scripts/setup-desktops.sh installs them";
    }

    // What a program of a Plasma session on display sees.
    Environment plasmaSession(const std::string& display) const
    {
        return {{"DISPLAY", display},
                {"XDG_CURRENT_DESKTOP", "KDE"},
                {"KDE_FULL_SESSION", "true"},
                {"KDE_SESSION_VERSION", test::PlasmaSession::Version()},
                {"XDG_SESSION_TYPE", "x11"},
                {"MORVENT_DESKTOP", std::nullopt},
                {"WAYLAND_DISPLAY", std::nullopt},
                {"QT_QPA_PLATFORM", std::nullopt}};
    }

    // What a program of Plasma's Wayland session sees.
    static Environment waylandSession(const test::PlasmaSession& plasma)
    {
        return {{"WAYLAND_DISPLAY", plasma.waylandDisplay()},
                {"DISPLAY", std::nullopt},
                {"XDG_CURRENT_DESKTOP", "KDE"},
                {"KDE_FULL_SESSION", "true"},
                {"KDE_SESSION_VERSION", test::PlasmaSession::Version()},
                {"XDG_SESSION_TYPE", "wayland"},
                {"MORVENT_DESKTOP", std::nullopt},
                {"QT_QPA_PLATFORM", std::nullopt}};
    }

    // The same with the window on the accessibility bus, in English, where the
    // test finds its buttons by name.
    static Environment accessible(Environment environment)
    {
        environment["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1";
        environment["LANG"] = "C.UTF-8";
        environment["LC_ALL"] = "C.UTF-8";
        environment["LANGUAGE"] = std::nullopt;
        return environment;
    }

    int runToEnd(const std::vector<std::string>& arguments, const Environment& environment, std::string* err = nullptr)
    {
        Program program(logs(), arguments, environment);
        const auto status = program.wait(90s);
        EXPECT_NE(status, std::nullopt) << program.err();
        if (err)
            *err = program.err();
        return status.value_or(-1);
    }

    // The user's picture, stretched over the screen (Plasma's FillMode 0), as
    // the emulated desktop shows the same unattended run: the calendar the
    // Plasma desktop must show. The run also answers the first-start questions.
    QImage expectedCalendar(const std::string& picture, QSize screen = QSize(kWidth, kHeight))
    {
        EmulatedDesktop desktop(EmulatedDesktop::DefaultFolder());
        desktop.writeSavedValue("Wallpaper", picture);
        desktop.writeSavedValue("TileWallPaper", "0");
        desktop.writeSavedValue("WallpaperStyle", "2");
        QSettings config(QString::fromStdString(desktop.configFile().string()), QSettings::IniFormat);
        config.setValue(QStringLiteral("Screen/Width"), screen.width());
        config.setValue(QStringLiteral("Screen/Height"), screen.height());
        config.sync();
        answerFirstStart();
        return QImage(QString::fromStdString(desktop.shownPicture().string())).convertToFormat(QImage::Format_RGB32);
    }

    // The first start's questions answered; nor does the settings window ask
    // to be started with the session.
    void answerFirstStart()
    {
        ProgramTest::answerFirstStart();
        IniSettingsStore store(home.settingsFile());
        WriteSetting(store, "StartupCheck", "1");
    }

    // Presses key in the first window xdotool finds by which, once it shows.
    static bool press(const std::string& display, const std::string& which, const std::string& key)
    {
        const auto [found, id] = test::RunCommand("DISPLAY=" + display +
                                                  " timeout 60 xdotool search --sync --onlyvisible " + which);
        return found == 0 && test::RunCommand("DISPLAY=" + display + " xdotool windowfocus --sync " +
                                              id.substr(0, id.find('\n')) + " key " + key)
                                     .first == 0;
    }

    // Plasma's desktops once the main one holds the user's wallpaper again
    // (after 30 s, as they are).
    static std::vector<PlasmaDesktop> desktopsOnceRestored(const test::PlasmaSession& plasma,
                                                           const PlasmaWallpaper& user)
    {
        std::vector<PlasmaDesktop> desktops;
        for (int tries = 0; tries < 120; ++tries) {
            desktops = ParseDesktops(plasma.evaluate(ReadDesktopsScript()));
            if (!desktops.empty() && desktops[0].wallpaper == user)
                break;
            std::this_thread::sleep_for(250ms);
        }
        return desktops;
    }

    // Waits until what the screen shows is right.
    bool screenShows(const test::XClient& client, const std::function<bool(const QImage&)>& right, QImage* shot,
                     QSize size = QSize(kWidth, kHeight))
    {
        const auto end = std::chrono::steady_clock::now() + 60s;
        do {
            *shot = client.image(client.root(), QRect(QPoint(0, 0), size));
            if (right(*shot))
                return true;
            std::this_thread::sleep_for(250ms);
        } while (std::chrono::steady_clock::now() < end);
        return false;
    }

    void keep(const QImage& shot, const char* name) const
    {
        if (const char* folder = std::getenv("MORVENT_SCREENSHOTS"))
            shot.save(QString::fromStdString((fs::path(folder) / name).string()));
    }
};

TEST_F(KdeProcessTest, CalendarOnTheUsersPictureAndRestoreBringsItBack)
{
    const auto started = std::chrono::steady_clock::now();
    // The user's picture: four coloured bands, stretched by Plasma.
    const QImage bands = Bands();
    const std::string picture = (home.root() / "my bands.png").string();
    ASSERT_TRUE(bands.save(QString::fromStdString(picture)));
    const QImage expected = expectedCalendar(picture);
    ASSERT_EQ(expected.size(), QSize(kWidth, kHeight));

    test::PlasmaSession plasma(kWidth, kHeight);
    test::XClient client(plasma.display());
    const PlasmaWallpaper user{kPlasmaImagePlugin, ImageEntryFor(picture), "0", "#204060"};
    plasma.evaluate(WriteDesktopsScript(user, {}));
    QImage shot;
    ASSERT_TRUE(screenShows(client, ShowsBands, &shot)) << "Plasma never showed the user's picture";
    keep(shot, "kde-user.png");
    auto isCalendar = [&](const QImage& s) { return DifferingAbovePanel(s, expected) == 0; };

    std::string err;
    ASSERT_EQ(runToEnd({"-OnlyDraw"}, plasmaSession(plasma.display()), &err), 0) << err;
    const bool calendarShown = screenShows(client, isCalendar, &shot);
    keep(shot, "kde-calendar.png");
    EXPECT_TRUE(calendarShown) << DifferingAbovePanel(shot, expected)
                               << " pixels differ from the calendar the program drew";
    const auto shown = ParseDesktops(plasma.evaluate(ReadDesktopsScript()));
    ASSERT_FALSE(shown.empty());
    EXPECT_NE(shown[0].wallpaper.image, user.image);
    // Plasma never reloads a name it shows: the next run's calendar comes under
    // a new name, and the earlier copy goes. That run asks for a monitor Plasma
    // does not have: the only screen, without a word.
    {
        IniSettingsStore store(home.settingsFile());
        WriteSetting(store, "CalendarMonitor", "HDMI-9");
    }
    ASSERT_EQ(runToEnd({"-OnlyDraw"}, plasmaSession(plasma.display()), &err), 0) << err;
    EXPECT_TRUE(fs::exists(home.stateHome() / "morvent" / "kde-wallpaper.ini"));
    const auto again = ParseDesktops(plasma.evaluate(ReadDesktopsScript()));
    ASSERT_FALSE(again.empty());
    EXPECT_NE(again[0].wallpaper.image, shown[0].wallpaper.image);
    EXPECT_FALSE(fs::exists(ImageEntryPath(shown[0].wallpaper.image)));
    EXPECT_TRUE(screenShows(client, isCalendar, &shot));

    // Restore in the settings window: the user's own picture and settings.
    Program window(logs(), {}, plasmaSession(plasma.display()));
    ASSERT_TRUE(press(plasma.display(), "--name '^Morvent$'", "alt+r")) << window.err();
    // Plasma holds the user's own settings again, then the window goes so
    // that the whole screen can be seen.
    const std::vector<PlasmaDesktop> after = desktopsOnceRestored(plasma, user);
    ASSERT_FALSE(after.empty());
    EXPECT_EQ(after[0].wallpaper, user);
    window.terminate();
    EXPECT_TRUE(window.wait(30s));
    const bool restored = screenShows(client, ShowsBands, &shot);
    keep(shot, "kde-restored.png");
    EXPECT_TRUE(restored) << "the user's picture is not back";
    std::printf(
        "real-shell test took %lld s (plasmashell answered after %lld ms)\n",
        static_cast<long long>(
            std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - started).count()),
        static_cast<long long>(plasma.startTime().count()));
}

// Two real screens on X.Org's dummy driver, each with a desktop of its own
// showing the user's picture: the calendar goes on the chosen screen only,
// drawn for its size, the other keeps the picture, and Restore brings the
// picture back on both.
TEST_F(KdeProcessTest, OnTwoRealScreensTheCalendarGoesOnTheChosenOneOnly)
{
    if (!test::XorgDummy::Installed())
        GTEST_SKIP() << "Xorg, xrandr and xserver-xorg-video-dummy are missing (scripts/setup-desktops.sh "
                        "installs them), or this is not root";
    const QRect left(0, 0, kWidth, kHeight);
    const QRect right(kWidth, 60, 640, 480);
    const QSize all(right.right() + 1, kHeight);
    const QImage bands = Bands();
    const std::string picture = (home.root() / "my bands.png").string();
    ASSERT_TRUE(bands.save(QString::fromStdString(picture)));
    const QImage expected = expectedCalendar(picture, right.size());
    ASSERT_EQ(expected.size(), right.size());

    test::PlasmaSession plasma(home.root() / "xorg", {{left, true}, {right, false}});
    test::XClient client(plasma.display());
    const PlasmaWallpaper user{kPlasmaImagePlugin, ImageEntryFor(picture), "0", "#204060"};
    plasma.evaluate(WriteDesktopsScript(user, {}));
    QImage before;
    ASSERT_TRUE(screenShows(
        client, [&](const QImage& shot) { return ShowsBandsIn(shot, left) && ShowsBandsIn(shot, right); }, &before,
        all))
        << "Plasma never showed the user's picture on both screens";
    keep(before, "kde-two-screens-user.png");

    {
        IniSettingsStore store(home.settingsFile());
        WriteSetting(store, "CalendarMonitor", "DUMMY1");
    }
    std::string err;
    ASSERT_EQ(runToEnd({"-OnlyDraw"}, plasmaSession(plasma.display()), &err), 0) << err;
    QImage shot;
    const bool calendarShown = screenShows(
        client,
        [&](const QImage& s) {
            return test::DifferingPixels(s.copy(right).convertToFormat(QImage::Format_RGB32), expected) == 0;
        },
        &shot, all);
    keep(shot, "kde-two-screens-calendar.png");
    EXPECT_TRUE(calendarShown) << test::DifferingPixels(shot.copy(right), expected)
                               << " pixels of the chosen screen differ from the calendar drawn for it";
    // The panel's clock may turn a minute meanwhile: the first screen above it.
    const QRect aboveThePanel(0, 0, kWidth, kAbovePanel);
    EXPECT_EQ(test::DifferingIn(before, shot, aboveThePanel, 0), 0) << "the other screen changed";

    Program window(logs(), {}, plasmaSession(plasma.display()));
    ASSERT_TRUE(press(plasma.display(), "--name '^Morvent$'", "alt+r")) << window.err();
    std::vector<PlasmaDesktop> after;
    const auto allRestored = [&] {
        after = ParseDesktops(plasma.evaluate(ReadDesktopsScript()));
        return after.size() >= 2 &&
               std::all_of(after.begin(), after.end(), [&](const PlasmaDesktop& d) { return d.wallpaper == user; });
    };
    for (int tries = 0; tries < 120 && !allRestored(); ++tries)
        std::this_thread::sleep_for(250ms);
    ASSERT_GE(after.size(), 2u);
    for (const PlasmaDesktop& desktop : after)
        EXPECT_EQ(desktop.wallpaper, user) << window.err();
    window.terminate();
    EXPECT_TRUE(window.wait(30s));
    const bool restored = screenShows(
        client,
        [&](const QImage& s) {
            return test::DifferingIn(s, before, aboveThePanel, 0) == 0 && test::DifferingIn(s, before, right, 0) == 0;
        },
        &shot, all);
    keep(shot, "kde-two-screens-restored.png");
    EXPECT_TRUE(restored) << "the user's picture is not back on both screens";
}

// Plasma on Wayland, kwin_wayland with two virtual outputs: the screens are
// named as KWin names its outputs, and the calendar goes on the chosen
// screen's desktop only, as a picture of that screen's size; the other keeps
// the user's picture. (KWin draws these outputs in software, where its
// screenshot interface is not offered: Plasma's own settings are checked.)
TEST_F(KdeProcessTest, OnWaylandTheChosenScreenOfTwoGetsTheCalendar)
{
    if (!test::PlasmaSession::WaylandInstalled())
        GTEST_SKIP() << "kwin_wayland is missing (Debian 13 has it)";
    const std::string picture = (home.root() / "my picture.png").string();
    QImage mine(400, 300, QImage::Format_RGB32);
    mine.fill(QColor(0, 150, 0));
    ASSERT_TRUE(mine.save(QString::fromStdString(picture)));
    answerFirstStart();

    test::PlasmaSession plasma(test::PlasmaSession::OnWayland{QSize(640, 480), 2, {}});
    const PlasmaWallpaper user{kPlasmaImagePlugin, ImageEntryFor(picture), "0", "#204060"};
    plasma.evaluate(WriteDesktopsScript(user, {}));
    // The second screen, by the name KWin gives its output.
    const auto before = ParseDesktops(plasma.evaluate(ReadDesktopsScript({"Virtual-0", "Virtual-1"})));
    ASSERT_EQ(before.size(), 2u);
    const auto second = std::find_if(before.begin(), before.end(),
                                     [](const PlasmaDesktop& d) { return d.screen == 1; });
    ASSERT_NE(second, before.end());
    ASSERT_FALSE(second->screenName.empty());
    {
        IniSettingsStore store(home.settingsFile());
        WriteSetting(store, "CalendarMonitor", second->screenName);
    }
    std::string err;
    ASSERT_EQ(runToEnd({"-OnlyDraw"}, waylandSession(plasma), &err), 0) << err;

    const auto after = ParseDesktops(plasma.evaluate(ReadDesktopsScript()));
    ASSERT_EQ(after.size(), 2u);
    for (const PlasmaDesktop& desktop : after) {
        if (desktop.screen != 1) {
            EXPECT_EQ(desktop.wallpaper, user) << "another screen was touched";
            continue;
        }
        EXPECT_NE(desktop.wallpaper.image, user.image);
        const QImage calendar(QString::fromStdString(ImageEntryPath(desktop.wallpaper.image)));
        EXPECT_EQ(calendar.size(), QSize(640, 480));
        EXPECT_GT(test::PixelsNotOf(calendar, QColor(0, 150, 0)), 500) << "no calendar on the user's picture";
    }
    EXPECT_TRUE(fs::exists(home.stateHome() / "morvent" / ("kde-wallpaper@" + second->screenName + ".ini")));
}

// Plasma on Wayland as a user sees it: KWin with two screens runs in a
// headless sway, each of its screens a window alone on one of sway's outputs,
// so that a screenshot of that output is what KWin composed for the screen.
// The calendar shows on the chosen screen, pixel for pixel as drawn for its
// size, and the other screen is unchanged. Restore is pressed in the real
// window through the accessibility bus (KWin takes no key from a virtual
// keyboard here), and gives back both screens and every wallpaper entry
// Plasma had.
TEST_F(KdeProcessTest, OnWaylandTheChosenScreenShowsTheCalendarAndRestoreGivesAllBack)
{
    if (!test::PlasmaSession::WaylandInstalled())
        GTEST_SKIP() << "kwin_wayland is missing: Plasma on Wayland is tested in the Debian 13 system "
                        "(scripts/test-debian13.sh)";
    if (!test::SwaySession::Installed())
        GTEST_SKIP() << "sway or grim is missing: KWin's screens are seen in a headless sway";
    if (!fs::exists("/usr/libexec/at-spi-bus-launcher"))
        GTEST_SKIP() << "at-spi2-core is missing: Restore is pressed through the accessibility bus";
    const QSize size(kWaylandScreen);
    const QImage bands = Bands();
    const std::string picture = (home.root() / "my bands.png").string();
    ASSERT_TRUE(bands.save(QString::fromStdString(picture)));
    const QImage expected = expectedCalendar(picture, size);
    ASSERT_EQ(expected.size(), size);

    fs::create_directories(home.root() / "host");
    test::SwaySession host(home.root() / "host", size, kOneKWinScreenPerOutput, 2);
    test::PlasmaSession plasma(test::PlasmaSession::OnWayland{size, 2, host.waylandSocket()});
    const PlasmaWallpaper user{kPlasmaImagePlugin, ImageEntryFor(picture), "0", "#204060"};
    plasma.evaluate(WriteDesktopsScript(user, {}));
    const std::vector<std::string> outputs{"HEADLESS-1", "HEADLESS-2"};
    const auto shots = [&] {
        std::vector<QImage> all;
        all.reserve(outputs.size());
        for (const std::string& output : outputs)
            all.push_back(host.screenshot(output));
        return all;
    };
    const auto screensShow = [&](const std::function<bool(const std::vector<QImage>&)>& right,
                                 std::vector<QImage>* seen) {
        return test::HeadlessCompositor::WaitFor(
            [&] {
                *seen = shots();
                return right(*seen);
            },
            60s);
    };
    std::vector<QImage> before;
    ASSERT_TRUE(screensShow(
        [](const std::vector<QImage>& s) {
            return std::all_of(s.begin(), s.end(), [](const QImage& shot) { return ShowsBandsIn(shot, shot.rect()); });
        },
        &before))
        << "Plasma never showed the user's picture on both screens";
    keep(before[0], "kde-wayland-user-0.png");
    keep(before[1], "kde-wayland-user-1.png");
    const std::string entries = WallpaperEntries(plasma);

    const auto desktops = ParseDesktops(plasma.evaluate(ReadDesktopsScript(kWaylandOutputNames)));
    ASSERT_EQ(desktops.size(), 2u);
    const auto second = std::find_if(desktops.begin(), desktops.end(),
                                     [](const PlasmaDesktop& d) { return d.screen == 1; });
    ASSERT_NE(second, desktops.end());
    ASSERT_EQ(second->screenName, kWaylandOutputNames[1]);
    {
        IniSettingsStore store(home.settingsFile());
        WriteSetting(store, "CalendarMonitor", second->screenName);
    }
    std::string err;
    ASSERT_EQ(runToEnd({"-OnlyDraw"}, waylandSession(plasma), &err), 0) << err;
    // The first screen's panel clock may turn a minute meanwhile: that screen
    // above it.
    const QRect aboveThePanel(0, 0, size.width(), size.height() - kPanelRoom);
    std::vector<QImage> shown;
    const bool calendarShown = screensShow(
        [&](const std::vector<QImage>& s) { return test::DifferingPixels(s[1], expected) == 0; }, &shown);
    keep(shown[0], "kde-wayland-calendar-0.png");
    keep(shown[1], "kde-wayland-calendar-1.png");
    EXPECT_TRUE(calendarShown) << test::DifferingPixels(shown[1], expected)
                               << " pixels of the chosen screen differ from the calendar drawn for it";
    EXPECT_EQ(test::DifferingIn(before[0], shown[0], aboveThePanel, 0), 0) << "the other screen changed";
    const auto drawn = ParseDesktops(plasma.evaluate(ReadDesktopsScript()));
    ASSERT_EQ(drawn.size(), 2u);
    for (const PlasmaDesktop& desktop : drawn) {
        if (desktop.screen != 1) {
            EXPECT_EQ(desktop.wallpaper, user) << "another screen's desktop was touched";
        }
    }
    EXPECT_TRUE(fs::exists(home.stateHome() / "morvent" / ("kde-wallpaper@" + second->screenName + ".ini")));

    // Restore, pressed in the settings window as a screen reader's user does.
    Program window(logs(), {}, accessible(waylandSession(plasma)));
    const int init = atspi_init();
    ASSERT_TRUE(init == 0 || init == 1) << "libatspi did not start: " << init;
    const test::Accessible app = test::ApplicationOf(window.pid(), 60s);
    ASSERT_TRUE(app) << "the window never came on the accessibility bus: " << window.err();
    test::Accessible restore;
    ASSERT_TRUE(test::HeadlessCompositor::WaitFor(
        [&] { return bool(restore = test::FindShowing(app.get(), ATSPI_ROLE_PUSH_BUTTON, "Restore")); }, 30s))
        << "no Restore button shows";
    ASSERT_EQ(test::DoAction(restore.get(), "Press"), "");
    std::string after;
    for (int tries = 0; tries < 120 && (after = WallpaperEntries(plasma)) != entries; ++tries)
        std::this_thread::sleep_for(250ms);
    EXPECT_EQ(after, entries) << window.err();
    keep(host.screenshot(outputs[0]), "kde-wayland-window.png");
    window.terminate();
    EXPECT_TRUE(window.wait(30s));
    std::vector<QImage> restored;
    const bool bothBack = screensShow(
        [&](const std::vector<QImage>& s) {
            return test::DifferingIn(s[0], before[0], aboveThePanel, 0) == 0 &&
                   test::DifferingPixels(s[1], before[1]) == 0;
        },
        &restored);
    keep(restored[0], "kde-wayland-restored-0.png");
    keep(restored[1], "kde-wayland-restored-1.png");
    EXPECT_TRUE(bothBack) << test::DifferingIn(restored[0], before[0], aboveThePanel, 0) << " and "
                          << test::DifferingPixels(restored[1], before[1])
                          << " pixels differ from what the two screens showed before";
}

struct NeverSetCase {
    const char* description;
    // Whether the user chose a picture; else Plasma shows its default one.
    bool picture;
};

void PrintTo(const NeverSetCase& row, std::ostream* out)
{
    *out << row.description;
}

class KdeNeverSet : public KdeProcessTest, public ::testing::WithParamInterface<NeverSetCase> {};

// A user who never touched Plasma's wallpaper settings has no entries for
// them; Restore must not leave any behind, not even Plasma's own defaults or
// an empty one.
TEST_P(KdeNeverSet, RestoreLeavesNoEntryTheUserNeverHad)
{
    answerFirstStart();
    test::PlasmaSession plasma(kWidth, kHeight);
    test::XClient client(plasma.display());
    std::string image;
    if (GetParam().picture) {
        const std::string picture = (home.root() / "never set.png").string();
        QImage plain(kWidth, kHeight, QImage::Format_RGB32);
        plain.fill(kBands[1]);
        ASSERT_TRUE(plain.save(QString::fromStdString(picture)));
        image = ImageEntryFor(picture);
        plasma.evaluate(WriteDesktopsScript({kPlasmaImagePlugin, image, "", ""}, {}));
    }
    const PlasmaWallpaper user{kPlasmaImagePlugin, image, "", ""};
    ASSERT_EQ(ParseDesktops(plasma.evaluate(ReadDesktopsScript()))[0].wallpaper, user);
    const std::string entries = WallpaperEntries(plasma);

    std::string err;
    ASSERT_EQ(runToEnd({"-OnlyDraw"}, plasmaSession(plasma.display()), &err), 0) << err;
    ASSERT_NE(ParseDesktops(plasma.evaluate(ReadDesktopsScript()))[0].wallpaper.image, user.image);

    Program window(logs(), {}, plasmaSession(plasma.display()));
    ASSERT_TRUE(press(plasma.display(), "--name '^Morvent$'", "alt+r")) << window.err();
    const std::vector<PlasmaDesktop> after = desktopsOnceRestored(plasma, user);
    ASSERT_FALSE(after.empty());
    EXPECT_EQ(after[0].wallpaper, user);
    EXPECT_EQ(WallpaperEntries(plasma), entries);
    window.terminate();
    EXPECT_TRUE(window.wait(30s));
}

const NeverSetCase kNeverSetCases[] = {
    {"a picture and nothing else", true},
    {"nothing, Plasma's own picture", false},
};
INSTANTIATE_TEST_SUITE_P(Table, KdeNeverSet, ::testing::ValuesIn(kNeverSetCases), test::CaseName());

struct OtherPluginCase {
    const char* description;
    const char* plugin;
    // The plugin's own entries, as "key", "value" pairs.
    std::vector<std::pair<std::string, std::string>> entries;
    // Whether the user once had a still picture, whose entries stay beside.
    bool hadPicture;
    // The colour Plasma shows for a colour plugin.
    QColor shown;
};

void PrintTo(const OtherPluginCase& row, std::ostream* out)
{
    *out << row.description;
}

class KdeOtherPlugin : public KdeProcessTest, public ::testing::WithParamInterface<OtherPluginCase> {};

// A slideshow shows the calendar on the picture it shows now, arranged as it
// shows it; a plain colour on that colour. Restore brings back the plugin
// with every entry as it was, and the screen as it was.
TEST_P(KdeOtherPlugin, CalendarOnWhatThePluginShowsAndRestoreIsExact)
{
    const OtherPluginCase& row = GetParam();
    const bool slideshow = std::string(row.plugin) == kPlasmaSlideshowPlugin;
    // The slideshow's folder holds the bands only, so that its current picture
    // is known.
    const QImage bands = Bands();
    const fs::path slides = home.root() / "my slides";
    fs::create_directories(slides);
    const std::string picture = (slides / "bands.png").string();
    ASSERT_TRUE(bands.save(QString::fromStdString(picture)));
    const QImage expected = slideshow ? expectedCalendar(picture) : QImage();
    if (!slideshow)
        answerFirstStart();

    test::PlasmaSession plasma(kWidth, kHeight);
    test::XClient client(plasma.display());
    std::string script = "var all = desktops();\n"
                         "for (var i = 0; i < all.length; ++i) {\n"
                         "    var d = all[i];\n";
    if (row.hadPicture)
        script += "    d.currentConfigGroup = [\"Wallpaper\", \"org.kde.image\", \"General\"];\n"
                  "    d.writeConfig(\"Image\", " +
                  JsString(ImageEntryFor((home.root() / "old.png").string())) +
                  ");\n"
                  "    d.writeConfig(\"FillMode\", 1);\n";
    script += "    d.currentConfigGroup = [\"Wallpaper\", " + JsString(row.plugin) + ", \"General\"];\n";
    for (const auto& [key, value] : row.entries) {
        const std::string text = key == "SlidePaths" ? slides.string() + "/" : value;
        script += "    d.writeConfig(" + JsString(key) + ", " + JsString(text) + ");\n";
    }
    script += "    d.wallpaperPlugin = " + JsString(row.plugin) + ";\n}\n";
    plasma.evaluate(script);

    // What the user sees: the slideshow's picture once Plasma tells it, else
    // the plugin's colour over the whole screen.
    QImage before;
    const auto userShown = [&](const QImage& shot) {
        if (slideshow)
            return ShowsBands(shot) && ImageEntryPath(plasma.shownSlide()) == picture;
        return QColor(shot.pixel(5, 5)) == row.shown && QColor(shot.pixel(kWidth - 5, kAbovePanel - 5)) == row.shown &&
               QColor(shot.pixel(kWidth / 2, kAbovePanel / 2)) == row.shown;
    };
    ASSERT_TRUE(screenShows(client, userShown, &before)) << "Plasma never showed the user's wallpaper";
    keep(before, (std::string("kde-") + row.description + "-user.png").c_str());
    const std::string entries = WallpaperEntries(plasma);

    std::string err;
    ASSERT_EQ(runToEnd({"-OnlyDraw"}, plasmaSession(plasma.display()), &err), 0) << err;
    QImage shot;
    // On a colour the calendar, at the top left, leaves the corners and the
    // middle in that colour.
    const auto isCalendar = [&](const QImage& s) {
        if (slideshow)
            return DifferingAbovePanel(s, expected) == 0;
        const QRgb colour = before.pixel(5, 5);
        return DifferingAbovePanel(s, before) > 0 && s.pixel(5, 5) == colour && s.pixel(kWidth - 5, 5) == colour &&
               s.pixel(5, kAbovePanel - 5) == colour && s.pixel(kWidth - 5, kAbovePanel - 5) == colour &&
               s.pixel(kWidth / 2, kAbovePanel / 2) == colour;
    };
    const bool calendarShown = screenShows(client, isCalendar, &shot);
    keep(shot, (std::string("kde-") + row.description + "-calendar.png").c_str());
    EXPECT_TRUE(calendarShown) << DifferingAbovePanel(shot, slideshow ? expected : before) << " pixels differ";

    Program window(logs(), {}, plasmaSession(plasma.display()));
    ASSERT_TRUE(press(plasma.display(), "--name '^Morvent$'", "alt+r")) << window.err();
    std::string after;
    for (int tries = 0; tries < 120 && (after = WallpaperEntries(plasma)) != entries; ++tries)
        std::this_thread::sleep_for(250ms);
    EXPECT_EQ(after, entries);
    window.terminate();
    EXPECT_TRUE(window.wait(30s));
    const bool restored = screenShows(
        client, [&](const QImage& s) { return DifferingAbovePanel(s, before) == 0; }, &shot);
    keep(shot, (std::string("kde-") + row.description + "-restored.png").c_str());
    EXPECT_TRUE(restored) << DifferingAbovePanel(shot, before) << " pixels differ from what the user had";
}

const OtherPluginCase kOtherPluginCases[] = {
    {"slideshow",
     kPlasmaSlideshowPlugin,
     {{"SlidePaths", ""}, {"SlideInterval", "3600"}, {"SlideshowMode", "1"}, {"FillMode", "0"}, {"Color", "#204060"}},
     true,
     {}},
    {"colour", "org.kde.color", {{"Color", "10,120,200"}}, true, QColor(10, 120, 200)},
    // Plasma 5 and 6 alike.
    {"colour never set", "org.kde.color", {}, false, QColor(0x1d, 0x99, 0xf3)},
};
INSTANTIATE_TEST_SUITE_P(Table, KdeOtherPlugin, ::testing::ValuesIn(kOtherPluginCases), test::CaseName());

TEST_F(KdeProcessTest, WithoutPlasmashellTheRunFailsAndChangesNothing)
{
    answerFirstStart();
    test::Xvfb server(kWidth, kHeight);
    setenv("DISPLAY", server.display().c_str(), 1);
    test::SessionBus bus;
    unsetenv("DISPLAY");
    // On a display the run says why in a message box; its OK ends the run.
    Program run(logs(), {"-OnlyDraw"}, plasmaSession(server.display()));
    ASSERT_TRUE(press(server.display(), "--classname morvent", "Return")) << run.err();
    const auto status = run.wait(60s);
    ASSERT_TRUE(status) << "the run did not end";
    EXPECT_NE(*status, 0);
    EXPECT_FALSE(fs::exists(home.stateHome() / "morvent" / "kde-wallpaper.ini"));
    const fs::path copies = home.dataHome() / "morvent" / "wallpapers";
    EXPECT_TRUE(!fs::exists(copies) || fs::is_empty(copies));
}

} // namespace
} // namespace morvent
