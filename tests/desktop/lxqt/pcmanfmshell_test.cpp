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
        m_shell.emplace(home, kWidth, kHeight);
        m_picture = (home.root() / "own picture.png").string();
        ASSERT_TRUE(UserPicture().save(QString::fromStdString(m_picture)));
        answerFirstStart();
    }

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
    IniSettingsStore store(home.settingsFile());
    WriteSetting(store, "StartupCheck", "1");
    Program window(logs(), {}, session());
    const auto [found, id] = test::RunCommand("DISPLAY=" + m_shell->display() +
                                              " timeout 30 xdotool search --sync --onlyvisible --name '^Morvent$'");
    ASSERT_EQ(found, 0) << window.err();
    const std::string windowId = id.substr(0, id.find('\n'));
    const auto [measured, geometry] = test::RunCommand("DISPLAY=" + m_shell->display() +
                                                       " xdotool getwindowgeometry --shell " + windowId);
    ASSERT_EQ(measured, 0);
    auto number = [&](const std::string& name) {
        const auto at = geometry.find(name + "=");
        return at == std::string::npos ? 0 : std::stoi(geometry.substr(at + name.size() + 1));
    };
    const QRect covered(number("X") - 8, number("Y") - 40, number("WIDTH") + 16, number("HEIGHT") + 48);
    const auto [pressed, output] = test::RunCommand("DISPLAY=" + m_shell->display() + " xdotool windowfocus --sync " +
                                                    windowId + " key alt+r");
    ASSERT_EQ(pressed, 0) << output;
    EXPECT_TRUE(m_shell->waitForScreen([&](const QImage& now) {
        return test::DifferingOutside(now, before, covered) == 0;
    })) << "the user's desktop did not come back";
    m_shell->screenshot().save(QString::fromStdString((home.root() / "restored.png").string()));
    const PcmanfmWallpaper restored = ReadPcmanfmWallpaper(m_shell->settingsFile());
    // Up to 1.x pcmanfm-qt cannot be given a picture's name without showing it.
    if (!none || KeepsGivenMode()) {
        EXPECT_EQ(restored.picture, m_picture);
    }
    EXPECT_EQ(restored.mode, c.mode);
    window.terminate();
    EXPECT_NE(window.wait(30s), std::nullopt) << window.err();
}

INSTANTIATE_TEST_SUITE_P(Table, PcmanfmShellDraw,
                         ::testing::Values(ShellCase{"stretched picture", "stretch"}, ShellCase{"no picture", "none"}),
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
