// SPDX-License-Identifier: GPL-3.0-or-later
// The calendar on the monitor the user chose: on a picture spanning every
// monitor, only that monitor's area gets it; on a desktop with a picture per
// monitor, choosing another monitor gives the one left its own picture back.
#include "settings/store.h"
#include "support/casename.h"
#include "support/sessionfixture.h"

#include <QImage>

#include <gtest/gtest.h>

namespace morvent {
namespace {

// Keeps what it was asked to show: the unattended run deletes its bitmap.
class KeepingDesktop : public test::FakeDesktop {
public:
    // The base class records the call first; then the picture is loaded into memory at once, since
    // the file is gone by the time the test looks at it.
    void apply(const std::string& path, bool persist) override
    {
        FakeDesktop::apply(path, persist);
        shown = QImage(QString::fromStdString(path));
    }
    QImage shown;
};

// Left, top, right and bottom, the last two exclusive: this monitor is 600 by 400. It does not
// start at 0, 0, so a calendar placed without the monitor's offset would land outside it.
constexpr Rect kPrimary{300, 200, 900, 600};
constexpr Rect kLeft{0, 250, 300, 450};
constexpr Rect kAbove{400, 0, 800, 200};

// One picture of 1000 by 700 covers all three monitors. They leave gaps, such as the corner at 0,
// 0, which belong to none of them.
void ThreeMonitors(test::FakeDesktop& desktop)
{
    desktop.rect = {0, 0, 1000, 700};
    desktop.spans = true;
    desktop.monitorList = {{"DP-1", kPrimary, true}, {"HDMI-1", kLeft, false}, {"HDMI-2", kAbove, false}};
}

struct PlacementCase {
    const char* description;
    // The stored monitor name; the empty one and one that is not in the list both lead to the
    // primary monitor.
    const char* stored;
    Rect monitor;
};

class CalendarMonitorTest : public test::SessionFixture, public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(CalendarMonitorTest, TheCalendarIsOnTheChosenMonitorFromItsCorner)
{
    const auto& c = GetParam();
    firstRun();
    userWallpaper({320, 200}, Qt::darkGreen);
    WriteSetting(store, "CalendarMonitor", c.stored);
    KeepingDesktop keeping;
    // userWallpaper() wrote to the fixture's own desktop, so its saved values are copied to the
    // one that the session will use.
    keeping.saved = desktop.saved;
    ThreeMonitors(keeping);
    ASSERT_TRUE(create(true, {}, &keeping));
    ASSERT_EQ(keeping.shown.size(), QSize(1000, 700));

    // Every pixel that is neither the wallpaper nor the background between
    // monitors is the calendar's.
    const QRgb wallpaper = QColor(Qt::darkGreen).rgb();
    const QRgb between = QColor(0, 128, 128).rgb();
    long calendar = 0;
    long outside = 0;
    // Both start at the picture's size, so the first calendar pixel lowers them; with none found
    // they stay there and the corner checks fail.
    int left = 1000;
    int top = 700;
    for (int y = 0; y < 700; ++y) {
        for (int x = 0; x < 1000; ++x) {
            const QRgb pixel = keeping.shown.pixel(x, y);
            if (pixel == wallpaper || pixel == between)
                continue;
            ++calendar;
            const bool inside = x >= c.monitor.left && x < c.monitor.right && y >= c.monitor.top &&
                                y < c.monitor.bottom;
            outside += !inside;
            left = std::min(left, x);
            top = std::min(top, y);
        }
    }
    // Without this an empty picture would pass the next check, having no pixel outside either.
    EXPECT_GT(calendar, 500);
    EXPECT_EQ(outside, 0) << "nothing of the calendar on the other monitors";
    // Positions 0, 0 put it at the monitor's top-left corner.
    EXPECT_LT(left - c.monitor.left, 40);
    // With no pixel outside, the distance cannot be negative, so it lies between 0 and 39.
    EXPECT_LT(top - c.monitor.top, 40);
    EXPECT_TRUE(prompts.shown.empty()) << "a monitor that is gone is no news at logon";
}

INSTANTIATE_TEST_SUITE_P(Monitors, CalendarMonitorTest,
                         ::testing::Values(PlacementCase{"primary", "", kPrimary},
                                           PlacementCase{"left_of_the_primary", "HDMI-1", kLeft},
                                           PlacementCase{"above_the_primary_cut_at_its_bottom", "HDMI-2", kAbove},
                                           PlacementCase{"gone_falls_back_to_the_primary", "DVI-0", kPrimary}),
                         test::CaseName{});

class MonitorChangeTest : public test::SessionFixture {
protected:
    void SetUp() override
    {
        firstRun();
        own = userWallpaper({320, 200}, Qt::darkGreen);
        // B is 2304 - 1024 = 1280 wide and 1024 high, a size unlike A's, so the bitmap's size
        // tells which monitor was drawn for.
        desktop.monitorList = {{"A", {0, 0, 1024, 768}, true}, {"B", {1024, 0, 2304, 1024}, false}};
    }
    std::string own;
};

TEST_F(MonitorChangeTest, APicturePerMonitorGivesTheMonitorLeftItsOwnPictureBack)
{
    ASSERT_TRUE(create());
    ASSERT_TRUE(session().DrawButtonClick(false));
    ASSERT_EQ(desktop.saved["wallpaper"], bitmapPath().string());
    desktop.rect = {0, 0, 1280, 1024}; // what the desktop says once B is chosen

    ASSERT_TRUE(session().CalendarMonitorChange("B"));
    ASSERT_GE(desktop.applied.size(), 2u);
    // The last picture applied is the user's own, given back to A without persisting; the choice
    // of B must come after A in the list of chosen monitors.
    EXPECT_EQ(desktop.applied.back().path, own);
    EXPECT_FALSE(desktop.applied.back().persist);
    EXPECT_EQ(desktop.saved["wallpaper"], own);
    EXPECT_EQ(desktop.chosen, (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(stored("CalendarMonitor"), "B");
    EXPECT_EQ(session().wallpaper.calendarMonitorRect, (Rect{0, 0, 1280, 1024}));
    EXPECT_EQ(session().workingBitmap.size(), QSize(1280, 1024));
    EXPECT_TRUE(prompts.shown.empty());
}

TEST_F(MonitorChangeTest, OnePictureForAllOnlyMovesTheCalendar)
{
    ThreeMonitors(desktop);
    ASSERT_TRUE(create());
    // Counted after create(), so only what the change itself applies would show.
    const std::size_t applies = desktop.applied.size();
    ASSERT_TRUE(session().CalendarMonitorChange("HDMI-2"));
    EXPECT_EQ(desktop.applied.size(), applies);
    EXPECT_EQ(session().wallpaper.monitorLeft, kAbove.left);
    // The rectangle is relative to the monitor's corner, 800 - 400 = 400 wide and 200 high, while
    // monitorLeft holds the offset of 400; the bitmap still spans every monitor.
    EXPECT_EQ(session().wallpaper.calendarMonitorRect, (Rect{0, 0, 400, 200}));
    EXPECT_EQ(session().workingBitmap.size(), QSize(1000, 700));
    EXPECT_EQ(stored("CalendarMonitor"), "HDMI-2");
}

} // namespace
} // namespace morvent
