// SPDX-License-Identifier: GPL-3.0-or-later
// The GNOME backend on several monitors of a real GNOME Shell: the calendar on
// the monitor the user chose, the others as they were, and GNOME's arrangement
// of the user's picture on each monitor reproduced.
#include "desktop/desktop.h"
#include "gnomeshell.h"
#include "settings/inisettingsstore.h"
#include "settings/store.h"
#include "shellsuite.h"
#include "support/casename.h"
#include "support/pictures.h"
#include "support/scriptedprompts.h"
#include "wallpaper/baseimage.h"
#include "wallpaper/wallpaperstate.h"

#include <QImage>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <vector>

namespace morvent {
namespace {

namespace fs = std::filesystem;
using test::GnomeShell;
using test::kBackgroundSchema;
using Placement = GnomeShell::Placement;

constexpr int kPositionX = 60;
constexpr int kPositionY = 80;

// A layout of virtual monitors: their sizes (Meta-0, Meta-1, ... in this
// order) and where each goes.
struct Layout {
    std::vector<QSize> sizes;
    std::vector<Placement> placements;
};

QRect AreaOf(const Layout& layout, const std::string& connector)
{
    for (size_t i = 0; i < layout.placements.size(); ++i) {
        const Placement& p = layout.placements[i];
        if (p.connector == connector)
            return QRect(QPoint(p.x, p.y), layout.sizes[std::stoul(connector.substr(5))]);
    }
    return {};
}

// What of a monitor shows the wallpaper: not the primary's top bar.
QRect VisibleArea(const Layout& layout, const Placement& p)
{
    QRect area = AreaOf(layout, p.connector);
    if (p.primary)
        area.setTop(area.top() + GnomeShell::kTopBar);
    return area;
}

class SeveralMonitors {
public:
    ~SeveralMonitors() { m_shared.stop(); }

    // Starts the shell with the layout; empty when it came up, else why not.
    std::string start(const Layout& layout)
    {
        if (std::string error = m_shared.start(layout.sizes); !error.empty())
            return error;
        try {
            m_shared.shell().placeMonitors(layout.placements);
        } catch (const std::exception& e) {
            return e.what();
        }
        return {};
    }

    test::SharedShell& operator*() { return m_shared; }
    test::SharedShell* operator->() { return &m_shared; }

private:
    test::SharedShell m_shared;
};

struct ChoiceRow {
    const char* name;
    Layout layout;
    std::string calendarMonitor; // the setting
    std::string shownOn;         // the connector of the monitor it goes to
};

void PrintTo(const ChoiceRow& row, std::ostream* out)
{
    *out << row.name;
}

class GnomeMonitorChoiceTest : public ::testing::TestWithParam<ChoiceRow> {};

// The user's zoomed picture as GNOME shows it on every monitor; the unattended
// run draws the calendar on the chosen monitor only, at its position counted
// from that monitor's corner; Restore brings every monitor's picture and the
// user's own option back.
TEST_P(GnomeMonitorChoiceTest, CalendarOnTheChosenMonitorOnlyAndRestoreBringsEverythingBack)
{
    if (!GnomeShell::Installed())
        GTEST_SKIP() << "gnome-shell is not installed; scripts/setup-desktops.sh installs it";
    const ChoiceRow& row = GetParam();
    SeveralMonitors session;
    const std::string error = session.start(row.layout);
    ASSERT_EQ(error, "");
    GnomeShell& shell = session->shell();

    // A portrait photo: zoomed, each monitor shows another part of it.
    const fs::path own = session->savePicture(test::Pattern(480, 640, 150), "photo.png");
    session->chooseWallpaper(own, "zoom");
    {
        IniSettingsStore store(session->home().settingsFile());
        WriteSetting(store, "CalendarMonitor", row.calendarMonitor);
        WriteSetting(store, "PositionX", std::to_string(kPositionX));
        WriteSetting(store, "PositionY", std::to_string(kPositionY));
    }
    const QImage before = shell.settledScreenshot();
    session->keep(before, "before");
    // GNOME zooms the user's picture on each monitor by itself; the program's
    // base image does the same.
    {
        const std::unique_ptr<Desktop> desktop = session->desktop();
        test::ScriptedPrompts prompts;
        const TWallpaperState state = CaptureWallpaperState(
            *desktop, prompts, [] {}, session->root(), row.calendarMonitor);
        const QImage composed =
            ComposeBaseImage(state, 0, desktop->backgroundColor()).convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(composed.size(), before.size());
        for (const Placement& p : row.layout.placements) {
            const QRect area = VisibleArea(row.layout, p);
            EXPECT_LT(test::DifferingIn(composed, before, area, test::kShotTolerance),
                      area.width() * area.height() / 100)
                << "the picture on " << p.connector;
        }
    }

    // A monitor name that is gone is no question in the unattended run: it ends
    // by itself.
    std::string err;
    ASSERT_EQ(session->morvent({"-OnlyDraw"}, &err), 0) << err;
    const QImage after = shell.settledScreenshot();
    session->keep(after, "calendar");
    ASSERT_EQ(after.size(), before.size());
    EXPECT_EQ(shell.get(kBackgroundSchema, "picture-options"), "spanned");

    for (const Placement& p : row.layout.placements) {
        const QRect area = VisibleArea(row.layout, p);
        if (p.connector == row.shownOn) {
            EXPECT_GT(test::RedPixelsIn(after, area), 50) << "no calendar on " << p.connector;
            const QRect changed = test::ChangedArea(before, after, test::kShotTolerance, area);
            const QPoint corner = AreaOf(row.layout, p.connector).topLeft() + QPoint(kPositionX, kPositionY);
            EXPECT_GE(changed.left(), corner.x() - 2) << p.connector;
            EXPECT_GE(changed.top(), corner.y() - 2) << p.connector;
            EXPECT_LE(changed.left(), corner.x() + 40) << p.connector;
            EXPECT_LE(changed.top(), corner.y() + 40) << p.connector;
        } else {
            EXPECT_EQ(test::RedPixelsIn(after, area), 0) << "calendar on " << p.connector;
            EXPECT_LT(test::DifferingIn(after, before, area, test::kShotTolerance), 100) << p.connector << " changed";
        }
    }

    session->restoreInSettingsWindow(after, own);
    const QImage restored = shell.settledScreenshot();
    session->keep(restored, "restored");
    for (const Placement& p : row.layout.placements)
        EXPECT_LT(test::DifferingIn(restored, before, VisibleArea(row.layout, p), test::kShotTolerance), 100)
            << p.connector;
    EXPECT_EQ(shell.get(kBackgroundSchema, "picture-uri"), test::FileUri(own));
    EXPECT_EQ(shell.get(kBackgroundSchema, "picture-options"), "zoom");
}

// GNOME 43 puts its virtual monitors side by side from the left, the first one
// primary, and takes no position left of or above 0,0: a monitor left of or
// above the primary is the primary placed right of or below it.
// Small monitors: the shell's screenshots of the whole stage take their time.
const Layout kLeftOfPrimary{{{1024, 576}, {640, 480}}, {{"Meta-0", 640, 0, true}, {"Meta-1", 0, 96, false}}};
const Layout kThreeOneAbove{{{1024, 576}, {640, 480}, {512, 384}},
                            {{"Meta-0", 640, 384, true}, {"Meta-1", 0, 0, false}, {"Meta-2", 640, 0, false}}};

INSTANTIATE_TEST_SUITE_P(
    Table, GnomeMonitorChoiceTest,
    ::testing::Values(ChoiceRow{"left of the primary, chosen", kLeftOfPrimary, "Meta-1", "Meta-1"},
                      ChoiceRow{"three monitors, the one above the primary chosen", kThreeOneAbove, "Meta-2", "Meta-2"},
                      ChoiceRow{"no choice is the primary", kLeftOfPrimary, "", "Meta-0"},
                      ChoiceRow{"a monitor that is gone is the primary", kThreeOneAbove, "HDMI-9", "Meta-0"}),
    test::CaseName{});

struct ArrangementRow {
    const char* name;
    const char* options;
    QSize picture;
};

void PrintTo(const ArrangementRow& row, std::ostream* out)
{
    *out << row.name;
}

class GnomeMonitorArrangementTest : public ::testing::TestWithParam<ArrangementRow> {};

// A portrait monitor left of a wide primary: GNOME arranges the user's picture
// on each by itself, or stretches it once over both ("spanned"); the program's
// own base image for the user's wallpaper is what the shell shows on every
// monitor. (Zoomed on each: see the test above.)
TEST_P(GnomeMonitorArrangementTest, ComposedBaseImageIsWhatEveryMonitorShows)
{
    if (!GnomeShell::Installed())
        GTEST_SKIP() << "gnome-shell is not installed; scripts/setup-desktops.sh installs it";
    const ArrangementRow& row = GetParam();
    const Layout layout{{{1024, 576}, {480, 640}}, {{"Meta-0", 480, 40, true}, {"Meta-1", 0, 0, false}}};
    SeveralMonitors session;
    const std::string error = session.start(layout);
    ASSERT_EQ(error, "");

    const fs::path picture = session->savePicture(test::Pattern(row.picture.width(), row.picture.height(), 150),
                                                  "user.png");
    session->shell().set(kBackgroundSchema, "primary-color", "#406080");
    session->chooseWallpaper(picture, row.options);
    const QImage shown = session->shell().settledScreenshot();

    const std::unique_ptr<Desktop> desktop = session->desktop();
    test::ScriptedPrompts prompts;
    const TWallpaperState state = CaptureWallpaperState(
        *desktop, prompts, [] {}, session->root(), "");
    const QImage composed =
        ComposeBaseImage(state, 0, desktop->backgroundColor()).convertToFormat(QImage::Format_RGB32);
    session->keep(composed, "composed");
    session->keep(shown, "shown");
    ASSERT_EQ(composed.size(), shown.size());
    for (const Placement& p : layout.placements) {
        const QRect area = VisibleArea(layout, p);
        EXPECT_LT(test::DifferingIn(composed, shown, area, test::kShotTolerance), area.width() * area.height() / 100)
            << p.connector;
    }
}

INSTANTIATE_TEST_SUITE_P(Table, GnomeMonitorArrangementTest,
                         ::testing::Values(ArrangementRow{"scaled on each", "scaled", {800, 600}},
                                           ArrangementRow{"spanned over both", "spanned", {800, 600}}),
                         test::CaseName{});

} // namespace
} // namespace morvent
