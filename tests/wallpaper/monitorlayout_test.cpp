// SPDX-License-Identifier: GPL-3.0-or-later
// One picture over several monitors: where the calendar's monitor lies in it,
// and the wallpaper laid out on each monitor as a spanning desktop shows it.
#include "support/casename.h"
#include "support/fakedesktop.h"
#include "support/temphome.h"
#include "wallpaper/baseimage.h"

#include <QImage>

#include <gtest/gtest.h>

namespace morvent {
namespace {

// A 1000 by 700 desktop: the primary in the middle, one monitor left of it and
// one above it; the corners of the picture belong to no monitor.
test::FakeDesktop ThreeMonitors()
{
    test::FakeDesktop desktop;
    desktop.rect = {0, 0, 1000, 700};
    desktop.spans = true;
    desktop.monitorList = {{"DP-1", {300, 200, 900, 600}, true},
                           {"HDMI-1", {0, 250, 300, 450}, false},
                           {"HDMI-2", {400, 0, 800, 200}, false}};
    return desktop;
}

struct ChoiceCase {
    const char* description;
    const char* name;
    Rect monitor;
};

class MonitorChoiceTest : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(MonitorChoiceTest, TheCalendarsMonitorIsTheNamedOneElseThePrimary)
{
    const auto& c = GetParam();
    auto desktop = ThreeMonitors();
    TWallpaperState state;
    PlaceMonitors(state, desktop, desktop.chooseMonitor(c.name));
    EXPECT_EQ(state.ScreenWidth, 1000);
    EXPECT_EQ(state.ScreenHeight, 700);
    EXPECT_EQ(state.monitorLeft, c.monitor.left);
    EXPECT_EQ(state.monitorTop, c.monitor.top);
    EXPECT_EQ(state.calendarMonitorRect,
              (Rect{0, 0, c.monitor.right - c.monitor.left, c.monitor.bottom - c.monitor.top}));
    EXPECT_EQ(state.monitorAreas.size(), 3u);
}

INSTANTIATE_TEST_SUITE_P(Names, MonitorChoiceTest,
                         ::testing::Values(ChoiceCase{"none_is_the_primary", "", {300, 200, 900, 600}},
                                           ChoiceCase{"left_of_the_primary", "HDMI-1", {0, 250, 300, 450}},
                                           ChoiceCase{"above_the_primary", "HDMI-2", {400, 0, 800, 200}},
                                           ChoiceCase{"gone_is_the_primary", "DVI-0", {300, 200, 900, 600}}),
                         test::CaseName{});

TEST(MonitorChoice, APicturePerMonitorIsTheChosenMonitorsOwn)
{
    auto desktop = ThreeMonitors();
    desktop.spans = false;
    desktop.rect = {0, 0, 300, 200}; // the chosen monitor's size
    TWallpaperState state;
    PlaceMonitors(state, desktop, desktop.chooseMonitor("HDMI-1"));
    EXPECT_EQ(state.calendarMonitorRect, (Rect{0, 0, 300, 200}));
    EXPECT_EQ(state.monitorLeft, 0);
    EXPECT_TRUE(state.monitorAreas.empty());
}

class SpanningCompositionTest : public test::TempHomeTest {
protected:
    // 40 by 40 in four quadrants, red, green / blue, yellow, with a white band
    // over the top eighth.
    std::string quadrants()
    {
        QImage image(40, 40, QImage::Format_RGB32);
        for (int y = 0; y < 40; ++y) {
            for (int x = 0; x < 40; ++x) {
                const QColor c = y < 5    ? Qt::white
                                 : y < 20 ? (x < 20 ? Qt::red : Qt::green)
                                 : x < 20 ? Qt::blue
                                          : Qt::yellow;
                image.setPixelColor(x, y, c);
            }
        }
        const auto path = (home.root() / "quadrants.png").string();
        EXPECT_TRUE(image.save(QString::fromStdString(path), "PNG"));
        return path;
    }
    TWallpaperState state(const char* style, bool stretchesSpan = false, bool perMonitor = true)
    {
        auto desktop = ThreeMonitors();
        desktop.stretchesSpan = stretchesSpan;
        desktop.perMonitor = perMonitor;
        TWallpaperState s;
        PlaceMonitors(s, desktop, desktop.chooseMonitor(""));
        s.UserWallpaperPath = quadrants();
        s.arrangement = ArrangementOf(false, style);
        return s;
    }
    static constexpr Color kTeal = Rgb(0, 128, 128);
};

TEST_F(SpanningCompositionTest, EachMonitorShowsTheWholePictureZoomedToItself)
{
    const QImage image = ComposeBaseImage(state("10"), 0, kTeal);
    ASSERT_EQ(image.size(), QSize(1000, 700));
    // Each monitor, landscape, cuts the square picture at its top and bottom;
    // its quarters show the picture's quadrants.
    for (const Rect& m : {Rect{300, 200, 900, 600}, Rect{0, 250, 300, 450}, Rect{400, 0, 800, 200}}) {
        const int w = m.right - m.left;
        const int h = m.bottom - m.top;
        EXPECT_EQ(image.pixelColor(m.left + w / 4, m.top + h / 4), QColor(Qt::red)) << m.left;
        EXPECT_EQ(image.pixelColor(m.left + 3 * w / 4, m.top + h / 4), QColor(Qt::green)) << m.left;
        EXPECT_EQ(image.pixelColor(m.left + 3 * w / 4, m.top + 3 * h / 4), QColor(Qt::yellow)) << m.left;
    }
    // Outside every monitor: the background colour.
    EXPECT_EQ(image.pixelColor(0, 0), QColor(0, 128, 128));
    EXPECT_EQ(image.pixelColor(999, 699), QColor(0, 128, 128));
}

TEST_F(SpanningCompositionTest, ASpannedPictureIsLaidOnceOverEveryMonitor)
{
    // Zoomed over the 1000 by 700 picture: 1000 by 1000 from y -150, so the
    // quadrants meet at (500, 350) and the band ends at y -25.
    QImage image = ComposeBaseImage(state("22"), 0, kTeal);
    EXPECT_EQ(image.pixelColor(10, 300), QColor(Qt::red));     // the left monitor
    EXPECT_EQ(image.pixelColor(790, 10), QColor(Qt::green));   // the one above
    EXPECT_EQ(image.pixelColor(890, 590), QColor(Qt::yellow)); // the primary
    EXPECT_EQ(image.pixelColor(600, 150), QColor(Qt::green));  // no band: cut off
    // Stretched (GNOME's spanned): the band covers the top eighth.
    image = ComposeBaseImage(state("22", true), 0, kTeal);
    EXPECT_EQ(image.pixelColor(500, 40), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(890, 590), QColor(Qt::yellow));
}

TEST_F(SpanningCompositionTest, ADesktopThatLaysItsPictureOnceStretchesItOverAllMonitors)
{
    const TWallpaperState once = state("2", false, false);
    EXPECT_TRUE(once.monitorAreas.empty());
    // The calendar still goes on the primary.
    EXPECT_EQ(once.monitorLeft, 300);
    EXPECT_EQ(once.monitorTop, 200);
    const QImage image = ComposeBaseImage(once, 0, kTeal);
    // The band over the top eighth of the whole picture, the quadrants meeting
    // in its middle, and no background colour outside the monitors.
    EXPECT_EQ(image.pixelColor(500, 40), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(10, 300), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(890, 590), QColor(Qt::yellow));
    EXPECT_EQ(image.pixelColor(999, 699), QColor(Qt::yellow));
}

} // namespace
} // namespace morvent
