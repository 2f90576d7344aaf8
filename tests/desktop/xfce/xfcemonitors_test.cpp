// SPDX-License-Identifier: GPL-3.0-or-later
// The Xfce backend's monitors against the real xfconfd and xfdesktop: what it
// reads and writes for each monitor's backdrop.
#include "desktop/xfce/xfcedesktop.h"
#include "monitorlayout.h"
#include "support/casename.h"
#include "support/temphome.h"
#include "xfceshell.h"

#include <QColor>
#include <QImage>

#include <gtest/gtest.h>

namespace morvent {
namespace {

namespace fs = std::filesystem;

// Xvfb has one output, so xfdesktop (through GTK) never sees two monitors;
// these are given instead of read, and the backdrops are xfconf's real ones.
class GivenMonitors : public XfceDesktop {
public:
    // Both the folder for copies and the ini file are derived from folder, so two objects built
    // over the same folder share one record. The chosen-monitor test depends on that when its
    // second object has to find what the first one wrote down.
    GivenMonitors(const std::string& display, const fs::path& folder, std::vector<Monitor> monitors)
        : XfceDesktop(display, folder / "copies", folder / "xfce-wallpaper.ini"), m_monitors(std::move(monitors))
    {
    }

protected:
    std::vector<Monitor> randrMonitors() const override { return m_monitors; }

private:
    std::vector<Monitor> m_monitors;
};

// Each rectangle is left, top, right, bottom, not a width and height: the first monitor is 320 by
// 200, the second 200 wide and 120 high. Keep exactly two entries with the primary first, because
// the test finds the other monitor as 1 - chosen.
const std::vector<Monitor> kMonitors{{"screen", {200, 0, 520, 200}, true}, {"HDMI-2", {0, 40, 200, 160}, false}};

// The monitor's name follows "monitor" with nothing between: "screen" and "last-image" give
// /backdrop/screen0/monitorscreen/workspace0/last-image.
std::string Property(const std::string& monitor, const char* leaf)
{
    return "/backdrop/screen0/monitor" + monitor + "/workspace0/" + leaf;
}

// Both values are kept as the text xfconf-query takes and prints, so a style is "4" here, not 4.
struct Backdrop {
    std::string picture;
    std::string style;
    bool operator==(const Backdrop&) const = default;
};

class XfceMonitorsTest : public test::TempHomeTest {
protected:
    void SetUp() override
    {
        if (!test::XfceShell::Installed() || !test::CanSetMonitors())
            GTEST_SKIP() << "xfdesktop, xfconf, dbus-daemon, xdotool, xrandr or Xvfb is missing; "
                            "scripts/setup-desktops.sh installs them";
    }

    // The shell comes first because the bus address is read from it. Call this before building an
    // XfceDesktop, so that the private bus is already the one named in this process's environment.
    void start(int width, int height)
    {
        m_shell.emplace(home.root() / "shell", width, height);
        m_address.emplace("DBUS_SESSION_BUS_ADDRESS", m_shell->busAddress());
    }

    // The -n lets xfconf-query create a property that is not there yet. A failed ASSERT_EQ leaves
    // only this helper; the calling test goes on.
    void set(const std::string& monitor, const Backdrop& backdrop)
    {
        ASSERT_EQ(
            m_shell->xfconfQuery({"-p", Property(monitor, "image-style"), "-n", "-t", "int", "-s", backdrop.style})
                .first,
            0);
        ASSERT_EQ(
            m_shell->xfconfQuery({"-p", Property(monitor, "last-image"), "-n", "-t", "string", "-s", backdrop.picture})
                .first,
            0);
    }

    // When the query fails, its output is returned in brackets. A missing property therefore
    // compares unequal to a real value, and the failure message shows what xfconf-query said.
    Backdrop backdrop(const std::string& monitor) const
    {
        const auto line = [&](const char* leaf) {
            const auto [status, output] = m_shell->xfconfQuery({"-p", Property(monitor, leaf)});
            return status == 0 ? output.substr(0, output.find('\n')) : "(" + output + ")";
        };
        return {line("last-image"), line("image-style")};
    }

    // QImage picks the file format from the suffix of name, so "main.png" and "calendar.bmp"
    // become files of different kinds.
    std::string picture(const char* name, QSize size)
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(QColor(90, 80, 160));
        const auto path = (home.root() / name).string();
        EXPECT_TRUE(image.save(QString::fromStdString(path)));
        return path;
    }

    // Members are destroyed in reverse order: the environment variable is put back first, then the
    // shell and its bus are ended.
    std::optional<test::XfceShell> m_shell;
    std::optional<test::ScopedVariable> m_address;
};

TEST_F(XfceMonitorsTest, ListsTheMonitorsXfdesktopKnows)
{
    const test::MonitorLayout& layout = test::ThreeMonitors();
    start(layout.width, layout.height);
    test::SetMonitors(m_shell->display(), layout);
    XfceDesktop desktop(m_shell->display(), home.root() / "copies", home.root() / "xfce-wallpaper.ini");
    // Only the monitor showing an output has a backdrop of its own in xfdesktop;
    // the others are parts of the screen GTK does not list.
    const QRect& main = layout.monitors[0].rect;
    // QRect's right() and bottom() name the last pixel inside, while Rect holds the edge just past
    // it. A monitor at left 0 and 100 wide has right() 99 and needs 100 here.
    EXPECT_EQ(desktop.monitors(),
              (std::vector<Monitor>{{"screen", {main.left(), main.top(), main.right() + 1, main.bottom() + 1}, true}}));
    // "LEFT" is not in the list just checked, so the choice falls back to the primary monitor.
    // desktopRect starts at 0, 0 wherever the monitor lies on the screen.
    desktop.chooseMonitor("LEFT");
    EXPECT_EQ(desktop.desktopRect(), (Rect{0, 0, main.width(), main.height()}));
}

struct ChosenCase {
    const char* description;
    const char* setting;
    std::size_t chosen; // in kMonitors
};

void PrintTo(const ChosenCase& row, std::ostream* out)
{
    *out << row.description;
}

class XfceChosenMonitor : public XfceMonitorsTest, public ::testing::WithParamInterface<ChosenCase> {};

// Follows one monitor through a whole cycle: the user's backdrop is read, a calendar replaces it,
// a second object reads the record, and the user's picture is put back. The other monitor's
// backdrop is compared after each write.
TEST_P(XfceChosenMonitor, ShowsAndPutsBackOnlyThatMonitorsBackdrop)
{
    const auto& row = GetParam();
    start(320, 200);
    m_shell->startXfdesktop();
    // In the order of kMonitors. Picture and style both differ between the two, so a value taken
    // from the wrong monitor cannot pass unnoticed.
    const std::vector<Backdrop> users{{picture("main.png", {320, 200}), "4"}, {picture("side.png", {50, 30}), "1"}};
    for (std::size_t i = 0; i < kMonitors.size(); ++i)
        set(kMonitors[i].name, users[i]);
    const Monitor& chosen = kMonitors[row.chosen];
    const Monitor& other = kMonitors[1 - row.chosen];

    GivenMonitors desktop(m_shell->display(), home.root(), kMonitors);
    desktop.chooseMonitor(row.setting);
    EXPECT_EQ(desktop.desktopRect(),
              (Rect{0, 0, chosen.rect.right - chosen.rect.left, chosen.rect.bottom - chosen.rect.top}));
    EXPECT_EQ(desktop.savedValue("Wallpaper"), users[row.chosen].picture);
    // WallpaperStyle uses other numbers than image-style: the first user's 4 is reported as "6",
    // the second user's 1 as "0".
    EXPECT_EQ(desktop.savedValue("WallpaperStyle"), row.chosen == 0 ? "6" : "0");

    // A calendar of the monitor's size, shown pixel for pixel on it only.
    desktop.apply(picture("calendar.bmp", {chosen.rect.right - chosen.rect.left, chosen.rect.bottom - chosen.rect.top}),
                  false);
    const Backdrop shown = backdrop(chosen.name);
    // The path written to xfconf is that of a copy, not the one given to apply.
    EXPECT_EQ(fs::path(shown.picture).parent_path(), home.root() / "copies");
    EXPECT_EQ(shown.style, users[row.chosen].style) << "a picture of the monitor's size keeps the user's style";
    EXPECT_EQ(backdrop(other.name), users[1 - row.chosen]) << "the other monitor was touched";
    EXPECT_EQ(desktop.savedValue("Wallpaper"), users[row.chosen].picture) << "the calendar taken for the wallpaper";

    // The other monitor, chosen later, reads its own; this one keeps its record.
    GivenMonitors later(m_shell->display(), home.root(), kMonitors);
    // This object was built afresh on the same folder, so it can know the first monitor's picture
    // only from what was stored; xfconf holds the calendar's copy by now.
    later.chooseMonitor(other.name);
    EXPECT_EQ(later.savedValue("Wallpaper"), users[1 - row.chosen].picture);
    later.chooseMonitor(chosen.name);
    EXPECT_EQ(later.savedValue("Wallpaper"), users[row.chosen].picture);

    // Restore: the user's own picture again, exactly as it was.
    later.apply(users[row.chosen].picture, false);
    // Compares the path as well as the style: the user's own file must be named again, not a copy
    // of it.
    EXPECT_EQ(backdrop(chosen.name), users[row.chosen]);
    EXPECT_EQ(backdrop(other.name), users[1 - row.chosen]);
}

// The setting may name a monitor, be empty, or name one that is not in kMonitors; the last two
// must both end at index 0.
const ChosenCase kChosenCases[] = {
    {"another than the primary", "HDMI-2", 1},
    {"none set means the primary", "", 0},
    {"a monitor that is gone means the primary", "DP-9", 0},
};
INSTANTIATE_TEST_SUITE_P(Table, XfceChosenMonitor, ::testing::ValuesIn(kChosenCases), test::CaseName{});

} // namespace
} // namespace morvent
