// SPDX-License-Identifier: GPL-3.0-or-later
// The program in LXQt's Wayland session: pcmanfm-qt (2.x) draws the desktop as
// a layer-shell surface on a real headless labwc, started as lxqt-session
// starts it, on a session bus of the session's own. The lxqt backend is the
// one chosen, the calendar shows on the user's picture as pcmanfm-qt lays it
// out, and Restore pressed in the settings window gives back the screen and
// pcmanfm-qt's settings file byte for byte.
#include "desktop/layershell/backgroundprocess.h"
#include "desktop/lxqt/pcmanfmsettings.h"
#include "support/casename.h"
#include "support/command.h"
#include "support/pictures.h"
#include "swayprogram.h"
#include "virtualkeyboard.h"

#include <QImage>

#include <gtest/gtest.h>

#include <optional>

namespace morvent {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using test::DifferingPixels;

const QSize kScreen(320, 200);
// What LXQt's labwc session names itself (startlxqtwayland).
constexpr char kLxqtOnLabwc[] = "LXQt:labwc:wlroots";

struct WaylandCase {
    const char* description;
    int outputs;
    const char* mode;    // the user's, in pcmanfm-qt's settings
    const char* beneath; // the colour of a swaybg started before the desktop (LXQt's autostart runs one); "" for none
    const char* chosen;  // CalendarMonitor
};

void PrintTo(const WaylandCase& row, std::ostream* out)
{
    *out << row.description;
}

// pcmanfm-qt draws its desktop as a layer-shell surface from 2.0 on.
bool PcmanfmOnLayerShell()
{
    const auto [status, version] = test::RunCommand("QT_QPA_PLATFORM=offscreen pcmanfm-qt --version 2>/dev/null");
    const auto at = version.rfind(' ');
    return status == 0 && at != std::string::npos && at + 1 < version.size() && version[at + 1] >= '2' &&
           version[at + 1] <= '9';
}

class PcmanfmWayland : public test::SwayProgramTest, public testing::WithParamInterface<WaylandCase> {
protected:
    void SetUp() override
    {
        if (!test::LabwcSession::Installed())
            GTEST_SKIP() << "labwc, wlr-randr, swaybg or grim is missing: Debian 12 has no labwc (the Debian 13 "
                            "step runs this)";
        if (!test::HaveProgram("pcmanfm-qt") || !test::HaveProgram("dbus-daemon") || !PcmanfmOnLayerShell())
            GTEST_SKIP() << "pcmanfm-qt 2.x or dbus-daemon is missing: only pcmanfm-qt 2.x draws a Wayland desktop";
        if (const std::string missing = Missing(); !missing.empty())
            GTEST_SKIP() << missing;
    }

    void TearDown() override
    {
        m_desktop.reset();
        m_beneath.reset();
        m_bus.reset();
        labwc.reset();
    }

    // labwc with its outputs side by side, and the session's own bus, which
    // runs as the session's user so that its programs may use it.
    void startSession(int outputs)
    {
        labwc.emplace(home.root(), kScreen, outputs);
        const fs::path socket = home.root() / "runtime" / "bus";
        m_bus.emplace(std::vector<std::string>{"dbus-daemon", "--session", "--nofork", "--nopidfile",
                                               "--address=unix:path=" + socket.string()},
                      labwc->clientEnvironment(), labwc->user(), home.root());
        ASSERT_TRUE(test::HeadlessCompositor::WaitFor([&] { return fs::exists(socket); })) << m_bus->err();
        m_address = "unix:path=" + socket.string();
        answerFirstStart();
    }

    // What LXQt's Wayland session gives the programs it starts.
    test::Environment lxqt(const test::Environment& more = {}) const
    {
        test::Environment environment = labwc->clientEnvironment();
        environment["XDG_CURRENT_DESKTOP"] = kLxqtOnLabwc;
        environment["DBUS_SESSION_BUS_ADDRESS"] = m_address;
        for (const auto& [name, value] : more)
            environment[name] = value;
        return environment;
    }

    fs::path settingsFile() const { return home.configHome() / "pcmanfm-qt" / "lxqt" / "settings.conf"; }

    // The desktop as lxqt-session starts it.
    void startDesktop()
    {
        labwc->giveHome();
        m_desktop.emplace(std::vector<std::string>{"pcmanfm-qt", "--desktop", "--profile=lxqt"},
                          lxqt({{"QT_QPA_PLATFORM", "wayland"}}), labwc->user(), home.root());
    }

    // pcmanfm-qt's own way of setting a wallpaper, as its preferences do: it
    // saves its whole settings file.
    // (A mode given there reaches only the first output's surface.)
    int setWallpaper(const std::string& picture)
    {
        return labwc->run({"pcmanfm-qt", "--set-wallpaper=" + picture}, lxqt({{"QT_QPA_PLATFORM", "offscreen"}}));
    }

    // Restore in the settings window, pressed on the keyboard (Alt+R) until
    // pcmanfm-qt has the user's picture again (a key sent before the window
    // has the focus is lost); then the window is closed.
    void restoreInWindow(const std::string& picture)
    {
        writeSetting("StartupCheck", "1");
        const QImage before = labwc->screenshot();
        test::SessionProcess window({std::getenv("MORVENT_BINARY")}, lxqt(), labwc->user(), home.root());
        ASSERT_TRUE(test::HeadlessCompositor::WaitFor(
                        [&] { return window.wait(0ms) || DifferingPixels(labwc->screenshot(), before) > 0; }, 30s) &&
                    !window.wait(0ms))
            << window.err();
        test::VirtualKeyboard keyboard(labwc->waylandSocket());
        bool restored = false;
        for (int i = 0; i < 10 && !restored; ++i) {
            keyboard.press({test::VirtualKeyboard::kLeftAlt, test::VirtualKeyboard::kR});
            restored = test::HeadlessCompositor::WaitFor(
                [&] { return ReadPcmanfmWallpaper(settingsFile()).picture == picture; }, 5s);
        }
        EXPECT_TRUE(restored) << "Restore did not give pcmanfm-qt the user's picture back: " << window.err();
        window.stop();
    }

    void save(const QImage& image, const std::string& name) const
    {
        image.save(QString::fromStdString((home.root() / name).string()));
    }

    std::optional<test::SessionProcess> m_bus;
    std::optional<test::SessionProcess> m_beneath;
    std::optional<test::SessionProcess> m_desktop;
    std::string m_address;
};

TEST_P(PcmanfmWayland, CalendarOnTheUsersPictureAndRestoreGivesBackScreenAndSettings)
{
    const auto& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(startSession(c.outputs));
    const std::string picture = (home.root() / "own picture.png").string();
    ASSERT_TRUE(test::Stripes().save(QString::fromStdString(picture)));
    if (*c.beneath) {
        // A swaybg with the colour around a picture of it (a colour alone it
        // shows darker).
        const std::string plain = (home.root() / "beneath.png").string();
        QImage dot(1, 1, QImage::Format_RGB32);
        dot.fill(QColor(c.beneath));
        ASSERT_TRUE(dot.save(QString::fromStdString(plain)));
        labwc->giveHome();
        m_beneath.emplace(std::vector<std::string>{"swaybg", "-i", plain, "-m", "fit", "-c", c.beneath}, lxqt(),
                          labwc->user(), home.root());
        ASSERT_TRUE(test::HeadlessCompositor::WaitFor([&] {
            return labwc->screenshot("HEADLESS-1").pixelColor(0, 0) == QColor(c.beneath);
        })) << m_beneath->err();
    }
    // The user's choice from an earlier session, then changed in pcmanfm-qt
    // itself, which writes its settings file whole.
    const std::string earlier = (home.root() / "earlier picture.png").string();
    ASSERT_TRUE(test::Stripes().save(QString::fromStdString(earlier)));
    test::WriteFileText(settingsFile(),
                        "[Desktop]\nBgColor=#203040\nWallpaper=" + earlier + "\nWallpaperMode=" + c.mode + "\n");
    startDesktop();
    const auto stripes = [&](const QImage& screen) {
        return screen.pixelColor(kScreen.width() / 8, kScreen.height() / 2) == test::kStripes[0] &&
               screen.pixelColor(7 * kScreen.width() / 8, kScreen.height() / 2) == test::kStripes[3];
    };
    ASSERT_TRUE(test::HeadlessCompositor::WaitFor([&] { return stripes(labwc->screenshot("HEADLESS-1")); }, 30s))
        << "pcmanfm-qt did not show the user's picture: " << m_desktop->err();
    ASSERT_EQ(setWallpaper(picture), 0);
    ASSERT_TRUE(
        test::HeadlessCompositor::WaitFor([&] { return ReadPcmanfmWallpaper(settingsFile()).picture == picture; }));
    QImage beforeChosen;
    ASSERT_TRUE(test::HeadlessCompositor::WaitFor([&] { return stripes(beforeChosen = labwc->screenshot(c.chosen)); }));
    const QImage before = labwc->screenshot();
    const std::string settingsBefore = test::ReadFileText(settingsFile());
    save(before, "before.png");

    writeSetting("CalendarMonitor", c.chosen);
    std::string err;
    ASSERT_EQ(morvent({"-OnlyDraw"}, lxqt(), &err), 0) << err;
    // pcmanfm-qt's own setting shows it: no swaybg of the layer-shell backend.
    EXPECT_TRUE(OwnProcesses(home.root() / "runtime" / "morvent-backgrounds.ini").recorded().empty());
    const PcmanfmWallpaper shown = ReadPcmanfmWallpaper(settingsFile());
    EXPECT_EQ(fs::path(shown.picture).parent_path(), copiesFolder());
    EXPECT_EQ(shown.mode, c.mode);
    const QImage copy = QImage(QString::fromStdString(shown.picture)).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(copy.size(), kScreen) << "not made at the chosen output's size";
    QImage drawn;
    EXPECT_TRUE(test::HeadlessCompositor::WaitFor([&] {
        return DifferingPixels(drawn = labwc->screenshot(c.chosen), copy) == 0;
    })) << "the chosen output does not show the calendar as drawn";
    save(labwc->screenshot(), "calendar.png");
    // The calendar's Sunday red and Saturday blue, in either palette.
    EXPECT_GT(test::PixelsOf(drawn, QColor(255, 0, 0)) + test::PixelsOf(drawn, QColor(128, 0, 0)), 20);
    EXPECT_GT(test::PixelsOf(drawn, QColor(0, 0, 255)) + test::PixelsOf(drawn, QColor(0, 0, 128)), 20);
    // Around it the user's picture as pcmanfm-qt laid it out, and the surface's
    // clear bands showing what is beneath; scaling filters differ by a shade
    // at the stripes' edges.
    const int style = std::string(c.mode) == "fit" ? 6 : 2;
    const QImage composed = emulatedCalendar(picture, std::to_string(style), kScreen,
                                             *c.beneath ? std::to_string(QColor(c.beneath).red()) + " " +
                                                              std::to_string(QColor(c.beneath).green()) + " " +
                                                              std::to_string(QColor(c.beneath).blue())
                                                        : "0 0 0");
    EXPECT_LT(DifferingPixels(copy, composed, 40), kScreen.width() * kScreen.height() / 100);
    EXPECT_LT(DifferingPixels(copy, beforeChosen, 24), kScreen.width() * kScreen.height() / 2);
    if (c.outputs > 1) {
        // pcmanfm-qt has one picture for all outputs, each laid out by itself:
        // the other output, of the same size, shows the calendar too.
        EXPECT_EQ(DifferingPixels(labwc->screenshot("HEADLESS-1"), copy), 0);
    }

    restoreInWindow(picture);
    EXPECT_TRUE(test::HeadlessCompositor::WaitFor([&] { return DifferingPixels(labwc->screenshot(), before) == 0; }))
        << "the screen is not what it was";
    save(labwc->screenshot(), "restored.png");
    EXPECT_EQ(test::ReadFileText(settingsFile()), settingsBefore);
    // It saves what it holds when the session ends: still the user's own file.
    m_desktop->stop();
    EXPECT_EQ(test::ReadFileText(settingsFile()), settingsBefore);
}

INSTANTIATE_TEST_SUITE_P(Table, PcmanfmWayland,
                         testing::Values(WaylandCase{"fitted over the session's swaybg", 1, "fit", "#204060",
                                                     "HEADLESS-1"},
                                         WaylandCase{"stretched on two outputs", 2, "stretch", "", "HEADLESS-2"}),
                         test::CaseName{});

// A pcmanfm-qt on the bus without its desktop (a file manager started first)
// is not handed the picture, which it would keep for later: an error, and
// nothing changed.
class PcmanfmWaylandWithoutDesktop : public PcmanfmWayland {};

TEST_F(PcmanfmWaylandWithoutDesktop, DrawingFailsAndChangesNothing)
{
    ASSERT_NO_FATAL_FAILURE(startSession(1));
    const std::string picture = (home.root() / "own picture.png").string();
    ASSERT_TRUE(test::Stripes().save(QString::fromStdString(picture)));
    test::WriteFileText(settingsFile(), "[Desktop]\nWallpaper=" + picture + "\nWallpaperMode=fit\n");
    const std::string settingsBefore = test::ReadFileText(settingsFile());
    labwc->giveHome();
    m_desktop.emplace(std::vector<std::string>{"pcmanfm-qt", "--daemon-mode", "--profile=lxqt"},
                      lxqt({{"QT_QPA_PLATFORM", "wayland"}}), labwc->user(), home.root());
    ASSERT_TRUE(test::HeadlessCompositor::WaitFor([&] {
        return labwc->run({"dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus",
                           "/org/freedesktop/DBus", "org.freedesktop.DBus.GetNameOwner", "string:org.pcmanfm.PCManFM"},
                          lxqt()) == 0;
    })) << m_desktop->err();

    std::string err;
    // Off the screen, the error comes on standard error.
    EXPECT_EQ(morvent({"-OnlyDraw"}, lxqt({{"QT_QPA_PLATFORM", "offscreen"}}), &err), 1);
    EXPECT_NE(err.find("pcmanfm-qt runs without its desktop on the Wayland display"), std::string::npos) << err;
    EXPECT_EQ(test::ReadFileText(settingsFile()), settingsBefore);
    const fs::path copies = copiesFolder();
    EXPECT_TRUE(!fs::exists(copies) || fs::is_empty(copies));
}

} // namespace
} // namespace morvent
