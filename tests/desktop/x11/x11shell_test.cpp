// SPDX-License-Identifier: GPL-3.0-or-later
// The built program on an Xvfb root window with several RandR monitors, checked
// by what the root shows.
#include "desktop/x11/x11desktop.h"
#include "monitorlayout.h"
#include "settings/inisettingsstore.h"
#include "settings/store.h"
#include "support/casename.h"
#include "support/command.h"
#include "support/pictures.h"
#include "support/program.h"
#include "support/temphome.h"
#include "xclient.h"
#include "xvfb.h"

#include <QColor>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

namespace morvent {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using test::MonitorLayout;
using test::Program;

const QColor kSundayRed(255, 0, 0);
constexpr int kPositionX = 16;
constexpr int kPositionY = 12;

struct ChosenCase {
    const char* description;
    const MonitorLayout& (*layout)();
    const char* setting; // CalendarMonitor
    std::size_t chosen;  // the monitor expected to carry the calendar
};

void PrintTo(const ChosenCase& row, std::ostream* out)
{
    *out << row.description;
}

class X11ShellTest : public test::ProgramTest {
protected:
    void SetUp() override
    {
        if (!test::Xvfb::Installed() || !test::CanSetMonitors() || !test::HaveProgram("xdotool"))
            GTEST_SKIP() << "Xvfb, xrandr or xdotool is missing; scripts/setup.sh installs them";
        answerFirstStart();
    }

    // The monitors, the user's wallpaper shown on them (a picture centred on
    // each, on the background colour) and the calendar's settings.
    void start(const MonitorLayout& layout, const std::string& monitor)
    {
        m_layout = &layout;
        m_server = std::make_unique<test::Xvfb>(layout.width, layout.height);
        test::SetMonitors(m_server->display(), layout);
        QImage picture(90, 60, QImage::Format_RGB32);
        picture.fill(QColor(240, 220, 60));
        QPainter(&picture).fillRect(0, 0, 45, 30, QColor(60, 140, 90));
        const std::string path = (home.root() / "my picture.png").string();
        ASSERT_TRUE(picture.save(QString::fromStdString(path)));
        const fs::path folder = home.stateHome() / "morvent" / "desktop";
        fs::create_directories(folder);
        test::WriteFileText(folder / "desktop.conf", "[desktop]\nWallpaper=" + path +
                                                         "\nTileWallPaper=0\nWallpaperStyle=0\n"
                                                         "WallpaperOriginX=0\nWallpaperOriginY=0\n"
                                                         "[Colors]\nBackground=0 102 102\n");
        X11Desktop(m_server->display(), folder).apply(path, false);
        m_before = screenshot();
        IniSettingsStore store(home.settingsFile());
        WriteSetting(store, "CalendarMonitor", monitor);
        WriteSetting(store, "PositionX", std::to_string(kPositionX));
        WriteSetting(store, "PositionY", std::to_string(kPositionY));
    }

    test::Environment session() const
    {
        return {{"DISPLAY", m_server->display()},
                {"MORVENT_DESKTOP", "x11"},
                {"WAYLAND_DISPLAY", std::nullopt},
                {"QT_QPA_PLATFORM", std::nullopt}};
    }

    QImage screenshot() const
    {
        const test::XClient client(m_server->display());
        return client.image(client.root(), QRect(0, 0, m_layout->width, m_layout->height))
            .convertToFormat(QImage::Format_RGB32);
    }

    // Kept where MORVENT_SCREENSHOTS names a folder, to be looked at.
    void save(const QImage& image, const std::string& name) const
    {
        if (const char* folder = std::getenv("MORVENT_SCREENSHOTS"))
            image.save(QString::fromStdString((fs::path(folder) / ("x11-" + name + ".png")).string()));
    }

    // Draws unattended; the calendar must lie on the monitor at index, from its
    // corner, and nothing else of the root may change.
    void drawAndCheck(std::size_t chosen, const std::string& shot)
    {
        Program draw(logs(), {"-OnlyDraw"}, session());
        const auto status = draw.wait(60s);
        ASSERT_EQ(status, 0) << draw.err();
        EXPECT_EQ(draw.err(), "") << "an unattended run has nothing to say";
        const QImage drawn = screenshot();
        save(drawn, shot);
        const QRect monitor = m_layout->monitors[chosen].rect;
        const QRect calendar = test::ChangedArea(m_before, drawn);
        ASSERT_FALSE(calendar.isEmpty()) << "no calendar was drawn";
        EXPECT_TRUE(monitor.contains(calendar)) << "the calendar leaves its monitor";
        EXPECT_EQ(test::DifferingOutside(m_before, drawn, monitor), 0) << "another monitor changed";
        // Placed from the monitor's corner, not the root's (a glyph's smoothed
        // edge may reach a pixel before the position).
        const QPoint offset = calendar.topLeft() - monitor.topLeft();
        EXPECT_GE(offset.x(), kPositionX - 2);
        EXPECT_GE(offset.y(), kPositionY - 2);
        EXPECT_LT(offset.x(), kPositionX + 40);
        EXPECT_LT(offset.y(), kPositionY + 40);
        EXPECT_GT(test::PixelsOf(drawn, kSundayRed, calendar), 20) << "no Sunday red";
    }

    // The picture the root's published pixmap holds; null when there is none.
    QImage publishedBackground() const
    {
        const test::XClient client(m_server->display());
        const auto pixmap = client.pixmapIn("_XROOTPMAP_ID");
        return pixmap ? client.image(*pixmap, QRect(0, 0, m_layout->width, m_layout->height))
                            .convertToFormat(QImage::Format_RGB32)
                      : QImage();
    }

    // Opens the settings window, presses its Restore until the published
    // picture is the one from before the calendar, and closes the window.
    void restoreInWindow()
    {
        IniSettingsStore store(home.settingsFile());
        WriteSetting(store, "StartupCheck", "1");
        Program window(logs(), {}, session());
        const std::string display = "DISPLAY=" + m_server->display();
        const auto [found, ids] = test::RunCommand(
            display + " timeout 30 xdotool search --sync --onlyvisible --name '^Morvent$'");
        ASSERT_EQ(found, 0) << window.err();
        const std::string id = ids.substr(0, ids.find('\n'));
        // A window just mapped may not take keys yet: pressing again does no harm.
        for (int press = 0; press < 6 && publishedBackground() != m_before; ++press) {
            const auto [pressed,
                        output] = test::RunCommand(display + " xdotool windowfocus --sync " + id + " key alt+r");
            ASSERT_EQ(pressed, 0) << output;
            const auto end = std::chrono::steady_clock::now() + 5s;
            while (publishedBackground() != m_before && std::chrono::steady_clock::now() < end)
                std::this_thread::sleep_for(100ms);
        }
        EXPECT_EQ(test::ChangedArea(publishedBackground(), m_before), QRect())
            << "Restore did not give the picture back: " << window.err();
        window.terminate();
        EXPECT_NE(window.wait(30s), std::nullopt);
    }

    const MonitorLayout* m_layout = nullptr;
    std::unique_ptr<test::Xvfb> m_server;
    QImage m_before;
};

class X11ShellChosen : public X11ShellTest, public ::testing::WithParamInterface<ChosenCase> {};

TEST_P(X11ShellChosen, UnattendedRunDrawsOnTheChosenMonitorOnly)
{
    const auto& row = GetParam();
    start(row.layout(), row.setting);
    drawAndCheck(row.chosen, test::CaseName{}(::testing::TestParamInfo<ChosenCase>(row, 0)));
}

const ChosenCase kChosenCases[] = {
    {"left of the primary", &test::TwoMonitors, "LEFT", 1},
    {"above the primary of three", &test::ThreeMonitors, "TOP", 2},
    {"left of the primary of three", &test::ThreeMonitors, "LEFT", 1},
    {"none set means the primary", &test::ThreeMonitors, "", 0},
    {"a monitor that is gone means the primary", &test::TwoMonitors, "DP-9", 0},
};
INSTANTIATE_TEST_SUITE_P(Table, X11ShellChosen, ::testing::ValuesIn(kChosenCases), test::CaseName{});

TEST_F(X11ShellTest, RestoreShowsEveryMonitorAsItWas)
{
    start(test::TwoMonitors(), "LEFT");
    drawAndCheck(1, "two-monitors-calendar");

    ASSERT_NO_FATAL_FAILURE(restoreInWindow());
    const QImage after = screenshot();
    save(after, "two-monitors-restored");
    EXPECT_EQ(test::ChangedArea(after, m_before), QRect()) << "the monitors do not show what they had";
}

struct SetterCase {
    const char* description;
    const char* setter; // the command that sets the root, the picture's path after it
};

void PrintTo(const SetterCase& row, std::ostream* out)
{
    *out << row.description;
}

class X11ShellSetter : public X11ShellTest, public ::testing::WithParamInterface<SetterCase> {};

// A user of a plain window manager sets the root with feh, hsetroot or
// xsetroot and has never picked a picture in this program: the calendar goes
// on that picture or colour, and Restore and the window's end give the root
// back pixel for pixel.
TEST_P(X11ShellSetter, CalendarGoesOnTheUsersRootPictureAndRestoreGivesItBack)
{
    const std::string setter = GetParam().setter;
    if (!test::HaveProgram(setter.substr(0, setter.find(' '))))
        GTEST_SKIP() << setter << " is missing; scripts/setup-desktops.sh installs it";
    static const test::MonitorLayout kOneScreen{
        "one screen", 640, 400, {{"screen", QRect(0, 0, 640, 400), true, true}}};
    m_layout = &kOneScreen;
    m_server = std::make_unique<test::Xvfb>(m_layout->width, m_layout->height);
    QImage picture(160, 90, QImage::Format_RGB32);
    picture.fill(QColor(30, 110, 170));
    QPainter(&picture).fillRect(0, 0, 80, 45, QColor(200, 160, 40));
    const std::string path = (home.root() / "from the setter.png").string();
    ASSERT_TRUE(picture.save(QString::fromStdString(path)));
    const std::string display = "DISPLAY=" + m_server->display();
    const auto [set, output] = test::RunCommand(display + " HOME=" + home.root().string() + " " + setter + " '" + path +
                                                "' 2>&1");
    ASSERT_EQ(set, 0) << output;
    m_before = screenshot();
    ASSERT_EQ(QColor(m_before.pixel(m_layout->width - 5, m_layout->height - 5)), QColor(30, 110, 170))
        << setter << " did not set the root";

    Program draw(logs(), {"-OnlyDraw"}, session());
    ASSERT_EQ(draw.wait(60s), 0) << draw.err();
    const QImage drawn = screenshot();
    save(drawn, std::string(GetParam().description) + "-calendar");
    const QRect calendar = test::ChangedArea(m_before, drawn);
    ASSERT_FALSE(calendar.isEmpty()) << "no calendar was drawn";
    EXPECT_GT(test::PixelsOf(drawn, kSundayRed, calendar), 20) << "no Sunday red";
    EXPECT_LT(test::DifferingPixels(drawn, m_before), long(m_layout->width) * m_layout->height / 3)
        << "the calendar is not on the user's picture";

    ASSERT_NO_FATAL_FAILURE(restoreInWindow());
    const QImage after = screenshot();
    save(after, std::string(GetParam().description) + "-restored");
    EXPECT_EQ(test::ChangedArea(after, m_before), QRect()) << "the root is not what the setter had set";
}

const SetterCase kSetterCases[] = {
    {"feh", "feh --no-fehbg --bg-scale"},
    {"hsetroot", "hsetroot -fill"},
    // A colour and no picture, nothing published: the colour is the user's
    // (-name takes the path the picture setters are given).
    {"xsetroot", "xsetroot -solid '#1e6eaa' -name"},
};
INSTANTIATE_TEST_SUITE_P(Table, X11ShellSetter, ::testing::ValuesIn(kSetterCases), test::CaseName{});

} // namespace
} // namespace morvent
