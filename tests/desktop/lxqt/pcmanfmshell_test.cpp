// SPDX-License-Identifier: GPL-3.0-or-later
// The built program on pcmanfm-qt's real desktop, under Xvfb on a private
// session bus: it draws the calendar on the user's picture, the settings
// window's Restore button brings the picture back, and a desktop that is not
// there is an error that changes nothing.
#include "desktop/lxqt/pcmanfmsettings.h"
#include "pcmanfmshell.h"
#include "settings/inisettingsstore.h"
#include "settings/store.h"
#include "support/casename.h"
#include "support/command.h"
#include "support/pictures.h"
#include "support/program.h"
#include "support/temphome.h"

#include <QColor>
#include <QImage>

#include <gtest/gtest.h>

#include <optional>

namespace morvent {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using test::Environment;
using test::PcmanfmShell;
using test::Program;

constexpr int kWidth = 1024;
constexpr int kHeight = 768;

// The user's picture: four blocks of muted colours, none of them a calendar colour.
const QColor kBlocks[4] = {QColor(40, 90, 40), QColor(200, 180, 60), QColor(60, 60, 120), QColor(150, 100, 60)};

QImage UserPicture()
{
    QImage picture(400, 300, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixelColor(x, y, kBlocks[(y < 150 ? 0 : 2) + (x < 200 ? 0 : 1)]);
    return picture;
}

bool Near(QColor a, QColor b, int tolerance = 12)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

// The stretched picture as the screen shows it: each block's middle.
bool ShowsStretchedPicture(const QImage& screen)
{
    const int w = screen.width(), h = screen.height();
    return Near(screen.pixelColor(w / 4, h / 4), kBlocks[0]) && Near(screen.pixelColor(3 * w / 4, h / 4), kBlocks[1]) &&
           Near(screen.pixelColor(w / 4, 3 * h / 4), kBlocks[2]) &&
           Near(screen.pixelColor(3 * w / 4, 3 * h / 4), kBlocks[3]);
}

// pcmanfm-qt from 2.0 on keeps a mode given on its command line.
bool KeepsGivenMode()
{
    const auto [status, version] = test::RunCommand("dpkg-query -W -f='${Version}' pcmanfm-qt 2>/dev/null");
    return status == 0 && !version.empty() && version[0] >= '2' && version[0] <= '9';
}

class PcmanfmShellTest : public test::ProgramTest {
protected:
    void SetUp() override
    {
        if (!PcmanfmShell::Installed())
            GTEST_SKIP() << "pcmanfm-qt, Xvfb or dbus-daemon is missing; scripts/setup-desktops.sh installs them";
        startShell();
        m_picture = (home.root() / "own picture.png").string();
        ASSERT_TRUE(UserPicture().save(QString::fromStdString(m_picture)));
        answerFirstStart();
    }

    virtual void startShell() { m_shell.emplace(home, kWidth, kHeight); }

    // What an LXQt session gives the programs it starts.
    Environment session() const
    {
        return {{"DISPLAY", m_shell->display()},   {"XDG_CURRENT_DESKTOP", "LXQt"},
                {"XDG_SESSION_TYPE", "x11"},       {"WAYLAND_DISPLAY", std::nullopt},
                {"QT_QPA_PLATFORM", std::nullopt}, {"MORVENT_DESKTOP", std::nullopt}};
    }

    std::optional<int> runToEnd(const std::vector<std::string>& arguments, std::string* err = nullptr,
                                const Environment& more = {})
    {
        Environment environment = session();
        for (const auto& [name, value] : more)
            environment[name] = value;
        Program program(logs(), arguments, environment);
        const auto status = program.wait(60s);
        if (err)
            *err = program.err();
        return status;
    }

    // Presses Restore in the settings window; true once the screen outside the
    // window is before again. The window is closed again afterwards.
    bool restoreInWindow(const QImage& before)
    {
        IniSettingsStore store(home.settingsFile());
        WriteSetting(store, "StartupCheck", "1");
        Program window(logs(), {}, session());
        const std::string display = "DISPLAY=" + m_shell->display();
        const auto [found, id] = test::RunCommand(display +
                                                  " timeout 30 xdotool search --sync --onlyvisible --name '^Morvent$'");
        EXPECT_EQ(found, 0) << window.err();
        if (found != 0)
            return false;
        const std::string windowId = id.substr(0, id.find('\n'));
        const auto [measured, geometry] = test::RunCommand(display + " xdotool getwindowgeometry --shell " + windowId);
        EXPECT_EQ(measured, 0);
        auto number = [&](const std::string& name) {
            const auto at = geometry.find(name + "=");
            return at == std::string::npos ? 0 : std::stoi(geometry.substr(at + name.size() + 1));
        };
        const QRect covered(number("X") - 8, number("Y") - 40, number("WIDTH") + 16, number("HEIGHT") + 48);
        const auto [pressed,
                    output] = test::RunCommand(display + " xdotool windowfocus --sync " + windowId + " key alt+r");
        EXPECT_EQ(pressed, 0) << output;
        const bool back = m_shell->waitForScreen(
            [&](const QImage& now) { return test::DifferingOutside(now, before, covered) == 0; });
        window.terminate();
        EXPECT_NE(window.wait(30s), std::nullopt) << window.err();
        return back;
    }

    std::optional<PcmanfmShell> m_shell;
    std::string m_picture;
};

struct ShellCase {
    const char* description;
    const char* mode; // the user's, in pcmanfm-qt's settings
};

void PrintTo(const ShellCase& row, std::ostream* out)
{
    *out << row.description;
}

class PcmanfmShellDraw : public PcmanfmShellTest, public ::testing::WithParamInterface<ShellCase> {};

TEST_P(PcmanfmShellDraw, DrawsTheCalendarOnTheUsersDesktopAndRestoreBringsItBack)
{
    const auto& c = GetParam();
    const bool none = std::string(c.mode) == "none";
    const QColor background(32, 48, 64);
    // The user's choice as pcmanfm-qt keeps it from an earlier session.
    fs::create_directories(m_shell->settingsFile().parent_path());
    test::WriteFileText(m_shell->settingsFile(),
                        "[Desktop]\nBgColor=#203040\nWallpaper=" + m_picture + "\nWallpaperMode=" + c.mode + "\n");
    ASSERT_TRUE(m_shell->startDesktop()) << test::ReadFileText(home.root() / "pcmanfm-qt.log");
    auto usersDesktop = [&](const QImage& screen) {
        return none ? screen.pixelColor(kWidth / 2, kHeight / 2) == background &&
                          test::PixelsOf(screen, background) == long(kWidth) * kHeight
                    : ShowsStretchedPicture(screen);
    };
    ASSERT_TRUE(m_shell->waitForScreen(usersDesktop)) << "pcmanfm-qt did not show the user's desktop";
    const QImage before = m_shell->screenshot();

    std::string err;
    ASSERT_EQ(runToEnd({"-OnlyDraw"}, &err), 0) << err;
    const PcmanfmWallpaper shown = ReadPcmanfmWallpaper(m_shell->settingsFile());
    EXPECT_EQ(fs::path(shown.picture).parent_path(), home.dataHome() / "morvent" / "wallpapers");
    // pcmanfm-qt keeps the user's mode; from 2.0 on it keeps the one the
    // calendar is shown in where the user had none.
    EXPECT_EQ(shown.mode, none && KeepsGivenMode() ? "stretch" : c.mode);
    QImage screen;
    ASSERT_TRUE(m_shell->waitForScreen([&](const QImage& now) {
        screen = now;
        return test::DifferingPixels(now, before) > 0;
    })) << "the desktop still shows the user's desktop alone";
    screen.save(QString::fromStdString((home.root() / "drawn.png").string()));
    // The calendar: its Sunday red and Saturday blue, in either palette.
    EXPECT_GT(test::PixelsOf(screen, QColor(255, 0, 0)) + test::PixelsOf(screen, QColor(128, 0, 0)), 20);
    EXPECT_GT(test::PixelsOf(screen, QColor(0, 0, 255)) + test::PixelsOf(screen, QColor(0, 0, 128)), 20);
    // Around it the user's desktop, as pcmanfm-qt laid it out.
    EXPECT_LT(test::DifferingPixels(screen, before, 12), long(kWidth) * kHeight / 3);
    // Shown pixel for pixel: the screen is the picture file itself.
    const QImage file = QImage(QString::fromStdString(shown.picture)).convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(test::DifferingPixels(screen, file), 0);

    // Restore in the settings window: the user's desktop comes back.
    EXPECT_TRUE(restoreInWindow(before)) << "the user's desktop did not come back";
    m_shell->screenshot().save(QString::fromStdString((home.root() / "restored.png").string()));
    const PcmanfmWallpaper restored = ReadPcmanfmWallpaper(m_shell->settingsFile());
    // Up to 1.x pcmanfm-qt cannot be given a picture's name without showing it.
    if (!none || KeepsGivenMode()) {
        EXPECT_EQ(restored.picture, m_picture);
    }
    EXPECT_EQ(restored.mode, c.mode);
}

INSTANTIATE_TEST_SUITE_P(Table, PcmanfmShellDraw,
                         ::testing::Values(ShellCase{"stretched picture", "stretch"}, ShellCase{"no picture", "none"}),
                         test::CaseName{});

struct TwoScreensCase {
    const char* description;
    const char* mode;
    bool perScreen; // PerScreenWallpaper: the picture laid out on each screen, else once over both
};

void PrintTo(const TwoScreensCase& row, std::ostream* out)
{
    *out << row.description;
}

class PcmanfmTwoScreens : public PcmanfmShellTest, public ::testing::WithParamInterface<TwoScreensCase> {
protected:
    void SetUp() override
    {
        if (!test::XorgDummy::Installed())
            GTEST_SKIP() << "Xorg, xrandr and xserver-xorg-video-dummy are missing (scripts/setup-desktops.sh "
                            "installs them), or this is not root";
        PcmanfmShellTest::SetUp();
    }
    // Two screens of X.Org's dummy driver in place of one Xvfb.
    void startShell() override
    {
        m_shell.emplace(home, std::vector<test::XorgDummy::Output>{{kLeft, true}, {kRight, false}});
    }

    static constexpr QRect kLeft{0, 0, 640, 480};
    static constexpr QRect kRight{640, 60, 560, 400};
};

TEST_P(PcmanfmTwoScreens, TheCalendarGoesOnTheChosenScreenOnlyAndRestoreBringsBothBack)
{
    const auto& c = GetParam();
    const std::string users = "[Desktop]\nBgColor=#203040\nPerScreenWallpaper=" +
                              std::string(c.perScreen ? "true" : "false") + "\nWallpaper=" + m_picture +
                              "\nWallpaperMode=" + c.mode + "\n";
    fs::create_directories(m_shell->settingsFile().parent_path());
    test::WriteFileText(m_shell->settingsFile(), users);
    ASSERT_TRUE(m_shell->startDesktop()) << test::ReadFileText(home.root() / "pcmanfm-qt.log");
    // Each screen shows the picture's four blocks, or the screens share them.
    const auto shows = [&](const QImage& screen, QRect area, QPoint at, int block) {
        return Near(screen.pixelColor(area.topLeft() + at), kBlocks[block]);
    };
    const auto usersDesktop = [&](const QImage& screen) {
        return c.perScreen ? shows(screen, kLeft, {160, 120}, 0) && shows(screen, kRight, {420, 300}, 3)
                           : shows(screen, kLeft, {160, 120}, 0) && shows(screen, kLeft, {320, 400}, 2) &&
                                 shows(screen, kRight, {420, 300}, 3);
    };
    ASSERT_TRUE(m_shell->waitForScreen(usersDesktop)) << "pcmanfm-qt did not show the user's desktop";
    const QImage before = m_shell->screenshot();
    before.save(QString::fromStdString((home.root() / "two-screens-before.png").string()));

    IniSettingsStore store(home.settingsFile());
    WriteSetting(store, "CalendarMonitor", "DUMMY1");
    WriteSetting(store, "PositionX", "16");
    WriteSetting(store, "PositionY", "12");
    std::string err;
    ASSERT_EQ(runToEnd({"-OnlyDraw"}, &err), 0) << err;
    const PcmanfmWallpaper shown = ReadPcmanfmWallpaper(m_shell->settingsFile());
    EXPECT_EQ(shown.perScreen, c.perScreen);
    // Up to 1.x a picture on each screen cannot be undone to tiles: the copy is
    // the chosen screen's, and the other screen shows it too, scaled.
    const bool onChosenOnly = !c.perScreen || KeepsGivenMode();
    const QImage copy = QImage(QString::fromStdString(shown.picture)).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(copy.size(), onChosenOnly ? before.size() : kRight.size()) << shown.picture;
    const QImage chosenPart = onChosenOnly ? copy.copy(kRight) : copy;
    QImage drawn;
    EXPECT_TRUE(m_shell->waitForScreen([&](const QImage& now) {
        drawn = now;
        return test::DifferingPixels(now.copy(kRight), chosenPart) == 0;
    })) << "the chosen screen does not show the calendar as drawn";
    drawn.save(QString::fromStdString((home.root() / "two-screens-calendar.png").string()));
    EXPECT_GT(test::PixelsOf(drawn, QColor(255, 0, 0), kRight) + test::PixelsOf(drawn, QColor(128, 0, 0), kRight), 20);
    // The calendar where it was put on the chosen screen. The copy places a
    // fitted picture's sides at fractions of a pixel, pcmanfm-qt at whole ones:
    // the sides' columns are left out.
    const QRect calendar = test::ChangedArea(before, drawn, 60, kRight.adjusted(14, 0, -14, 0));
    ASSERT_FALSE(calendar.isEmpty());
    const QPoint offset = calendar.topLeft() - kRight.topLeft();
    EXPECT_TRUE(offset.x() >= 14 && offset.x() < 56 && offset.y() >= 10 && offset.y() < 52)
        << offset.x() << "," << offset.y();
    if (onChosenOnly) {
        // The other screen keeps the user's picture as pcmanfm-qt laid it out;
        // its smoothing and the copy's differ by a shade along the blocks' edges.
        EXPECT_EQ(test::DifferingPixels(drawn.copy(kLeft), before.copy(kLeft), 12), 0) << "the other screen changed";
        EXPECT_EQ(test::PixelsOf(drawn, QColor(255, 0, 0), kLeft) + test::PixelsOf(drawn, QColor(128, 0, 0), kLeft), 0);
    }

    ASSERT_TRUE(restoreInWindow(before)) << "the user's desktop did not come back";
    EXPECT_TRUE(m_shell->waitForScreen([&](const QImage& now) { return test::DifferingPixels(now, before) == 0; }))
        << "the user's desktop is not back on both screens";
    m_shell->screenshot().save(QString::fromStdString((home.root() / "two-screens-restored.png").string()));
    const PcmanfmWallpaper restored = ReadPcmanfmWallpaper(m_shell->settingsFile());
    EXPECT_EQ(restored.picture, m_picture);
    EXPECT_EQ(restored.mode, c.mode);
    EXPECT_EQ(restored.perScreen, c.perScreen);
    // It saves what it holds when the session ends: the user's own settings.
    m_shell->stopDesktop();
    const PcmanfmWallpaper saved = ReadPcmanfmWallpaper(m_shell->settingsFile());
    EXPECT_EQ(saved.picture, m_picture);
    EXPECT_EQ(saved.mode, c.mode);
    EXPECT_EQ(saved.perScreen, c.perScreen);
}

INSTANTIATE_TEST_SUITE_P(Table, PcmanfmTwoScreens,
                         ::testing::Values(TwoScreensCase{"fitted on each screen", "fit", true},
                                           TwoScreensCase{"stretched over both", "stretch", false}),
                         test::CaseName{});

struct UnreachableCase {
    const char* description;
    std::vector<std::string> instance; // pcmanfm-qt's arguments, empty for none running
};

void PrintTo(const UnreachableCase& row, std::ostream* out)
{
    *out << row.description;
}

class PcmanfmUnreachable : public PcmanfmShellTest, public ::testing::WithParamInterface<UnreachableCase> {};

TEST_P(PcmanfmUnreachable, DrawingFailsAndChangesNothing)
{
    const auto& c = GetParam();
    // The user's choice, saved as pcmanfm-qt saves it.
    fs::create_directories(m_shell->settingsFile().parent_path());
    test::WriteFileText(m_shell->settingsFile(),
                        "[Desktop]\nBgColor=#203040\nWallpaper=" + m_picture + "\nWallpaperMode=fit\n");
    const std::string settingsBefore = test::ReadFileText(m_shell->settingsFile());
    if (!c.instance.empty()) {
        ASSERT_TRUE(m_shell->startDesktop(c.instance));
    }

    // Offscreen, the error goes to standard error instead of a box that waits for
    // an answer; the desktop is still reached on the X display.
    std::string err;
    const auto status = runToEnd({"-OnlyDraw"}, &err, {{"QT_QPA_PLATFORM", "offscreen"}});
    ASSERT_NE(status, std::nullopt);
    EXPECT_NE(*status, 0);
    EXPECT_NE(err.find("pcmanfm-qt"), std::string::npos) << err;
    // No desktop was started by the attempt, and nothing was handed to a running one.
    EXPECT_EQ(m_shell->runningInstances(), c.instance.empty() ? 0 : 1);
    EXPECT_EQ(test::ReadFileText(m_shell->settingsFile()), settingsBefore);
    // A running file manager saves what it holds when it ends.
    m_shell->stopDesktop();
    const PcmanfmWallpaper after = ReadPcmanfmWallpaper(m_shell->settingsFile());
    EXPECT_EQ(after.picture, m_picture);
    EXPECT_EQ(after.mode, "fit");
    const fs::path copies = home.dataHome() / "morvent" / "wallpapers";
    EXPECT_TRUE(!fs::exists(copies) || fs::is_empty(copies));
}

INSTANTIATE_TEST_SUITE_P(Table, PcmanfmUnreachable,
                         ::testing::Values(UnreachableCase{"not running", {}},
                                           UnreachableCase{"file manager without desktop", {"--daemon-mode"}}),
                         test::CaseName{});

} // namespace
} // namespace morvent
