// SPDX-License-Identifier: GPL-3.0-or-later
// The root window of an Xvfb with several RandR monitors.
#include "desktop/x11/x11desktop.h"
#include "monitorlayout.h"
#include "support/casename.h"
#include "support/pictures.h"
#include "support/temphome.h"
#include "xclient.h"
#include "xvfb.h"

#include <QColor>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <memory>

namespace morvent {
namespace {

using test::MonitorLayout;

const QColor kBackground(0, 128, 128); // the emulated desktop's colour
const QColor kCorner(200, 30, 40);     // the picture's top-left quarter
const QColor kRest(240, 220, 60);

Monitor Expected(const MonitorLayout& layout, std::size_t index)
{
    const QRect& r = layout.monitors[index].rect;
    return {layout.nameOf(index), {r.left(), r.top(), r.right() + 1, r.bottom() + 1}, layout.monitors[index].primary};
}

class X11MonitorsTest : public test::TempHomeTest {
protected:
    void start(const MonitorLayout& layout)
    {
        if (!test::Xvfb::Installed() || !test::CanSetMonitors())
            GTEST_SKIP() << "Xvfb or xrandr is not installed; scripts/setup.sh installs them";
        server = std::make_unique<test::Xvfb>(layout.width, layout.height);
        test::SetMonitors(server->display(), layout);
        client = std::make_unique<test::XClient>(server->display());
        desktop = std::make_unique<X11Desktop>(server->display(), home.root() / "desk");
    }

    // A 60 by 40 picture whose top-left quarter has a colour of its own.
    std::string picture()
    {
        QImage image(60, 40, QImage::Format_RGB32);
        image.fill(kRest);
        QPainter(&image).fillRect(0, 0, 30, 20, kCorner);
        const auto path = (home.root() / "own.png").string();
        EXPECT_TRUE(image.save(QString::fromStdString(path)));
        return path;
    }

    QColor at(QPoint p) const { return client->pixel(client->root(), p.x(), p.y()); }

    std::unique_ptr<test::Xvfb> server;
    std::unique_ptr<test::XClient> client;
    std::unique_ptr<X11Desktop> desktop;
};

class X11MonitorSets : public X11MonitorsTest, public ::testing::WithParamInterface<const MonitorLayout*> {};

TEST_P(X11MonitorSets, ReportsRandrMonitorsOverTheRootWindow)
{
    const MonitorLayout& layout = *GetParam();
    start(layout);
    EXPECT_TRUE(desktop->spansMonitors());
    EXPECT_EQ(desktop->desktopRect(), (Rect{0, 0, layout.width, layout.height}));
    std::vector<Monitor> expected;
    for (std::size_t i = 0; i < layout.monitors.size(); ++i)
        expected.push_back(Expected(layout, i));
    const std::vector<Monitor> monitors = desktop->monitors();
    EXPECT_EQ(monitors, expected);
    const Monitor* primary = ChosenMonitor(monitors, "");
    ASSERT_NE(primary, nullptr);
    EXPECT_EQ(primary->name, "screen");
    EXPECT_EQ(ChosenMonitor(monitors, "LEFT")->rect, Expected(layout, 1).rect);
}

INSTANTIATE_TEST_SUITE_P(Table, X11MonitorSets, ::testing::Values(&test::TwoMonitors(), &test::ThreeMonitors()),
                         test::CaseName{});

// How the user's picture lies on each monitor, as the drawn calendar's base
// image lays it, so that putting it back shows what the calendar was drawn on:
// where on a monitor (or on the root) the picture's corner colour is, and where
// the background shows, if anywhere.
using Probe = QPoint (*)(const QRect& monitor, const QSize& root);

struct Arrangement {
    const char* description;
    const char* tile;
    const char* style;
    Probe corner;
    Probe background; // nullptr: the picture covers the monitor
};

void PrintTo(const Arrangement& row, std::ostream* out)
{
    *out << row.description;
}

constexpr QSize kPicture(60, 40);

QSize Fitted(const QRect& monitor)
{
    return kPicture.scaled(monitor.size(), Qt::KeepAspectRatio);
}

QPoint InCorner(const QRect& monitor)
{
    return monitor.center() - QPoint(monitor.width() / 8, monitor.height() / 8);
}

const Arrangement kArrangements[] = {
    {"centred", "0", "0",
     [](const QRect& m, const QSize&) {
         return m.topLeft() + QPoint((m.width() - kPicture.width()) / 2, (m.height() - kPicture.height()) / 2);
     },
     [](const QRect& m, const QSize&) { return m.topLeft() + QPoint(2, 2); }},
    {"tiled from each corner", "1", "0",
     // The last pixel of the second tile's corner: one tiling over the whole
     // root would have another colour there on the primary.
     [](const QRect& m, const QSize&) { return m.topLeft() + QPoint(kPicture.width() + 29, kPicture.height() + 19); },
     nullptr},
    // Well inside the top-left quarter, away from the blended edges.
    {"stretched", "0", "2", [](const QRect& m, const QSize&) { return InCorner(m); }, nullptr},
    {"fitted", "0", "6",
     [](const QRect& m, const QSize&) {
         return m.topLeft() + QPoint((m.width() - Fitted(m).width()) / 2, (m.height() - Fitted(m).height()) / 2);
     },
     // A band of the colour above or left of the picture, unless it fits exactly.
     [](const QRect& m, const QSize&) { return Fitted(m) == m.size() ? QPoint(-1, -1) : m.topLeft(); }},
    {"zoomed", "0", "10", [](const QRect& m, const QSize&) { return InCorner(m); }, nullptr},
    {"spanned over the root", "0", "22", [](const QRect&, const QSize&) { return QPoint(3, 3); }, nullptr},
};

class X11PerMonitor : public X11MonitorsTest, public ::testing::WithParamInterface<Arrangement> {};

TEST_P(X11PerMonitor, LaysThePictureOnEachMonitorByItself)
{
    const auto& row = GetParam();
    const MonitorLayout& layout = test::ThreeMonitors();
    start(layout);
    desktop->writeSavedValue("TileWallPaper", row.tile);
    desktop->writeSavedValue("WallpaperStyle", row.style);
    desktop->apply(picture(), false);
    const QSize root(layout.width, layout.height);
    for (const auto& planned : layout.monitors) {
        EXPECT_EQ(at(row.corner(planned.rect, root)), kCorner) << planned.name;
        if (row.background && row.background(planned.rect, root).x() >= 0) {
            EXPECT_EQ(at(row.background(planned.rect, root)), kBackground) << planned.name;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Table, X11PerMonitor, ::testing::ValuesIn(kArrangements), test::CaseName{});

TEST_F(X11MonitorsTest, ARootSizedPictureIsShownAsItIs)
{
    const MonitorLayout& layout = test::TwoMonitors();
    start(layout);
    desktop->writeSavedValue("WallpaperStyle", "0");
    QImage calendar(layout.width, layout.height, QImage::Format_RGB32);
    calendar.fill(kRest);
    QPainter(&calendar).fillRect(0, 0, 10, 10, kCorner);
    const auto path = (home.root() / "calendar.png").string();
    ASSERT_TRUE(calendar.save(QString::fromStdString(path)));
    desktop->apply(path, false);
    const QImage shown = client->image(client->root(), QRect(0, 0, layout.width, layout.height));
    EXPECT_EQ(test::ChangedArea(shown.convertToFormat(QImage::Format_RGB32), calendar), QRect());
}

} // namespace
} // namespace morvent
