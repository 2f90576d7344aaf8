// SPDX-License-Identifier: GPL-3.0-or-later
// The built program on a real xfdesktop under Xvfb, checked by what the screen
// shows.
#include "monitorlayout.h"
#include "settings/inisettingsstore.h"
#include "settings/store.h"
#include "support/casename.h"
#include "support/command.h"
#include "support/pictures.h"
#include "support/program.h"
#include "support/temphome.h"
#include "xfceshell.h"

#include <QColor>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

namespace morvent {
namespace {

namespace fs = std::filesystem;
using test::DifferingPixels;
using test::PixelsOf;
using namespace std::chrono_literals;
using test::Environment;
using test::Program;

constexpr int kWidth = 480;
constexpr int kHeight = 300;
constexpr char kPicture[] = "/backdrop/screen0/monitorscreen/workspace0/last-image";
constexpr char kStyle[] = "/backdrop/screen0/monitorscreen/workspace0/image-style";

// The user's picture: four quarters in colours no calendar uses, 2:1 on a 16:10
// screen, so that "scaled" leaves bands of the background colour.
QImage UsersPicture()
{
    QImage picture(200, 100, QImage::Format_RGB32);
    QPainter painter(&picture);
    painter.fillRect(0, 0, 100, 50, QColor(200, 150, 50));
    painter.fillRect(100, 0, 100, 50, QColor(60, 140, 90));
    painter.fillRect(0, 50, 100, 50, QColor(90, 80, 160));
    painter.fillRect(100, 50, 100, 50, QColor(230, 230, 200));
    return picture;
}

const QColor kBackground(0, 102, 102);

// Backdrop properties of the one monitor, as setUsersDesktop takes them.
const std::vector<std::string> kColorStyle{"/backdrop/screen0/monitorscreen/workspace0/color-style", "-t", "int", "-s"};
const std::vector<std::string> kRgba1{
    "/backdrop/screen0/monitorscreen/workspace0/rgba1", "-t", "double", "-t", "double", "-t", "double", "-t", "double"};
const std::string kSolid = "0";
// kBackground as "rgba1" values.
const std::vector<std::string> kTeal{"-s", "0", "-s", "0.4", "-s", "0.4", "-s", "1"};

std::vector<std::string> Joined(std::vector<std::string> first, const std::vector<std::string>& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

class XfceShellTest : public test::ProgramTest {
protected:
    void SetUp() override
    {
        if (!test::XfceShell::Installed())
            GTEST_SKIP() << "xfdesktop, xfconf, dbus-daemon, xdotool or Xvfb is missing; "
                            "scripts/setup-desktops.sh installs them";
        answerFirstStart();
    }

    // The user's desktop: the picture scaled, on the background colour chosen
    // as a solid one (xfdesktop 4.20 shows "rgba1" only then), no icons.
    void setUsersDesktop() { setUsersDesktop({Joined(kColorStyle, {kSolid}), Joined(kRgba1, kTeal)}); }

    // The user's desktop, the picture scaled, with these properties first
    // (xfconf-query arguments after "-p property -n").
    void setUsersDesktop(const std::vector<std::vector<std::string>>& properties)
    {
        m_picture = (home.root() / "my picture.png").string();
        ASSERT_TRUE(UsersPicture().save(QString::fromStdString(m_picture)));
        std::vector<std::vector<std::string>> all = properties;
        all.insert(all.end(), {{"/desktop-icons/style", "-t", "int", "-s", "0"},
                               {kStyle, "-t", "int", "-s", "4"},
                               {kPicture, "-t", "string", "-s", m_picture}});
        for (const auto& property : all) {
            std::vector<std::string> arguments{"-p", property.front(), "-n"};
            arguments.insert(arguments.end(), property.begin() + 1, property.end());
            const auto [status, output] = m_shell->xfconfQuery(arguments);
            ASSERT_EQ(status, 0) << output;
        }
    }

    std::string query(const char* property) const
    {
        const auto [status, output] = m_shell->xfconfQuery({"-p", property});
        return status == 0 ? output.substr(0, output.find('\n')) : "(" + output + ")";
    }

    // The environment an Xfce session gives its programs.
    Environment session() const
    {
        return {{"DISPLAY", m_shell->display()},   {"DBUS_SESSION_BUS_ADDRESS", m_shell->busAddress()},
                {"XDG_CURRENT_DESKTOP", "XFCE"},   {"XDG_SESSION_TYPE", "x11"},
                {"MORVENT_DESKTOP", std::nullopt}, {"WAYLAND_DISPLAY", std::nullopt},
                {"QT_QPA_PLATFORM", std::nullopt}};
    }

    // Waits until the screen shows what the condition asks; the last screenshot.
    QImage waitForScreen(const std::function<bool(const QImage&)>& condition) const
    {
        const auto end = std::chrono::steady_clock::now() + 20s;
        QImage shot = m_shell->screenshot();
        while (!condition(shot) && std::chrono::steady_clock::now() < end) {
            std::this_thread::sleep_for(100ms);
            shot = m_shell->screenshot();
        }
        return shot;
    }

    // Kept where MORVENT_SCREENSHOTS names a folder, to be looked at.
    void save(const QImage& image, const char* name) const
    {
        if (const char* folder = std::getenv("MORVENT_SCREENSHOTS"))
            image.save(QString::fromStdString((fs::path(folder) / (std::string("xfce-") + name)).string()));
    }

    // Presses Restore in the settings window until the user's picture is back
    // in xfconf (in the picture property given), then closes the window.
    void restoreInWindow(const char* picture = kPicture)
    {
        IniSettingsStore store(home.settingsFile());
        WriteSetting(store, "StartupCheck", "1");
        Program window(logs(), {}, session());
        const std::string display = "DISPLAY=" + m_shell->display();
        const auto [found, ids] = test::RunCommand(
            display + " timeout 30 xdotool search --sync --onlyvisible --name '^Morvent$'");
        ASSERT_EQ(found, 0) << window.err();
        const std::string id = ids.substr(0, ids.find('\n'));
        // A window just mapped may not take keys yet, more so on a busy machine:
        // pressing again does no harm.
        for (int press = 0; press < 6 && query(picture) != m_picture; ++press) {
            const auto [pressed,
                        output] = test::RunCommand(display + " xdotool windowfocus --sync " + id + " key alt+r");
            ASSERT_EQ(pressed, 0) << output;
            const auto end = std::chrono::steady_clock::now() + 5s;
            while (query(picture) != m_picture && std::chrono::steady_clock::now() < end)
                std::this_thread::sleep_for(50ms);
        }
        EXPECT_EQ(query(picture), m_picture) << window.err() << m_shell->xfdesktopLog();
        window.terminate();
        EXPECT_NE(window.wait(30s), std::nullopt);
    }

    std::optional<test::XfceShell> m_shell;
    std::string m_picture;
};

TEST_F(XfceShellTest, UnattendedRunShowsTheCalendarAndRestoreBringsThePictureBack)
{
    m_shell.emplace(home.root() / "shell", kWidth, kHeight);
    m_shell->startXfdesktop();
    setUsersDesktop();
    // Scaled: 480 by 240 in the middle, bands of the colour above and below.
    const QImage before = waitForScreen([](const QImage& shot) {
        return QColor(shot.pixel(10, 40)) == QColor(200, 150, 50) &&
               QColor(shot.pixel(470, 260)) == QColor(230, 230, 200) && QColor(shot.pixel(240, 10)) == kBackground;
    });
    save(before, "before.png");
    ASSERT_EQ(QColor(before.pixel(10, 40)), QColor(200, 150, 50)) << "xfdesktop did not show the user's picture";
    ASSERT_EQ(QColor(before.pixel(240, 290)), kBackground);

    Program draw(logs(), {"-OnlyDraw"}, session());
    const auto status = draw.wait(60s);
    ASSERT_EQ(status, 0) << draw.err();

    // The desktop shows a copy of the calendar, pixel for pixel.
    const std::string shown = query(kPicture);
    EXPECT_EQ(fs::path(shown).parent_path(), home.dataHome() / "morvent" / "wallpapers");
    const QImage copy = QImage(QString::fromStdString(shown)).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(copy.size(), QSize(kWidth, kHeight)) << shown;
    const QImage drawn = waitForScreen([&](const QImage& shot) { return DifferingPixels(shot, copy) == 0; });
    save(drawn, "calendar.png");
    EXPECT_EQ(DifferingPixels(drawn, copy), 0) << "the screen is not the calendar as drawn";
    // The calendar's days in their colours, on the user's arrangement.
    EXPECT_GT(PixelsOf(drawn, QColor(255, 0, 0)), 20) << "no Sunday red";
    EXPECT_GT(PixelsOf(drawn, QColor(128, 128, 128)), 50) << "no weekday grey";
    const long changed = DifferingPixels(drawn, before);
    EXPECT_GT(changed, 200);
    EXPECT_LT(changed, kWidth * kHeight / 2) << "the user's picture is not around the calendar";
    EXPECT_EQ(QColor(drawn.pixel(240, 290)), kBackground);

    restoreInWindow();
    EXPECT_EQ(query(kStyle), "4");

    const QImage after = waitForScreen([&](const QImage& shot) { return DifferingPixels(shot, before) == 0; });
    save(after, "restored.png");
    EXPECT_EQ(DifferingPixels(after, before), 0) << "the user's picture is not back";
}

struct AroundCase {
    const char* description;
    std::vector<std::vector<std::string>> properties;
};

void PrintTo(const AroundCase& row, std::ostream* out)
{
    *out << row.description;
}

class XfceShellAround : public XfceShellTest, public ::testing::WithParamInterface<AroundCase> {};

// Whatever the version of xfdesktop fills the bands with when the user chose
// no colour, or chose one it does not read, the calendar's picture has the
// same bands around the user's picture.
TEST_P(XfceShellAround, TheCalendarsBandsAreTheColourXfdesktopShowsThere)
{
    m_shell.emplace(home.root() / "shell", kWidth, kHeight);
    m_shell->startXfdesktop();
    setUsersDesktop(GetParam().properties);
    const QImage before = waitForScreen([](const QImage& shot) {
        return QColor(shot.pixel(10, 40)) == QColor(200, 150, 50) &&
               QColor(shot.pixel(470, 260)) == QColor(230, 230, 200);
    });
    save(before, "around-before.png");
    ASSERT_EQ(QColor(before.pixel(10, 40)), QColor(200, 150, 50)) << "xfdesktop did not show the user's picture";
    const QColor band(before.pixel(240, 290));
    ASSERT_EQ(QColor(before.pixel(5, 5)), band);

    Program draw(logs(), {"-OnlyDraw"}, session());
    ASSERT_EQ(draw.wait(60s), 0) << draw.err();
    const QImage copy = QImage(QString::fromStdString(query(kPicture))).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(copy.size(), QSize(kWidth, kHeight));
    const QImage drawn = waitForScreen([&](const QImage& shot) { return DifferingPixels(shot, copy) == 0; });
    save(drawn, "around-calendar.png");
    EXPECT_EQ(DifferingPixels(drawn, copy), 0) << "the screen is not the calendar as drawn";
    EXPECT_EQ(QColor(copy.pixel(240, 290)).name(), band.name()) << m_shell->xfdesktopLog();
    EXPECT_EQ(QColor(copy.pixel(5, 5)).name(), band.name());
}

const AroundCase kAroundCases[] = {
    {"no colour set", {}},
    {"a colour without a colour style", {Joined(kRgba1, kTeal)}},
    {"a solid colour style without a colour", {Joined(kColorStyle, {kSolid})}},
};
INSTANTIATE_TEST_SUITE_P(Table, XfceShellAround, ::testing::ValuesIn(kAroundCases), test::CaseName());

struct MonitorCase {
    const char* description;
    const char* setting; // CalendarMonitor
    bool restore;
};

void PrintTo(const MonitorCase& row, std::ostream* out)
{
    *out << row.description;
}

class XfceShellMonitors : public XfceShellTest, public ::testing::WithParamInterface<MonitorCase> {};

// xfdesktop (through GTK) sees only the RandR monitor that shows Xvfb's one
// output, "screen": here it lies right of another monitor and lower than the
// root's top, so the calendar's place counts from its corner.
const test::MonitorLayout kXfdesktopMonitors{
    "xfdesktop's monitor right of and below another",
    800,
    500,
    {{"MAIN", QRect(120, 60, 560, 400), true, true}, {"LEFT", QRect(0, 100, 120, 300), false, false}}};

TEST_P(XfceShellMonitors, CalendarOnTheMonitorAtItsPlaceAndNothingElseChanges)
{
    const auto& row = GetParam();
    const QRect monitor = kXfdesktopMonitors.monitors[0].rect;
    m_shell.emplace(home.root() / "shell", kXfdesktopMonitors.width, kXfdesktopMonitors.height);
    test::SetMonitors(m_shell->display(), kXfdesktopMonitors);
    m_shell->startXfdesktop();
    setUsersDesktop();
    // Scaled: 560 by 280 on the 560 by 400 monitor, bands of colour above and below.
    const QPoint picture = monitor.topLeft() + QPoint(10, 70);
    const QImage before = waitForScreen([&](const QImage& shot) {
        return QColor(shot.pixel(picture)) == QColor(200, 150, 50) &&
               QColor(shot.pixel(monitor.topLeft() + QPoint(250, 5))) == kBackground;
    });
    save(before, "monitors-before.png");
    ASSERT_EQ(QColor(before.pixel(picture)), QColor(200, 150, 50)) << "xfdesktop did not show the user's picture";
    // xfdesktop sizes its window from the root's corner to the monitor's size,
    // so of a monitor away from that corner it shows the part the window covers.
    const QRect shownPart = monitor & m_shell->desktopWindow();
    ASSERT_FALSE(shownPart.isEmpty());

    IniSettingsStore store(home.settingsFile());
    WriteSetting(store, "CalendarMonitor", row.setting);
    WriteSetting(store, "PositionX", "16");
    WriteSetting(store, "PositionY", "12");
    Program draw(logs(), {"-OnlyDraw"}, session());
    ASSERT_EQ(draw.wait(60s), 0) << draw.err();
    EXPECT_EQ(draw.err(), "") << "an unattended run has nothing to say";

    // The monitor shows a copy of its size, pixel for pixel.
    const QImage copy = QImage(QString::fromStdString(query(kPicture))).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(copy.size(), monitor.size());
    const QRect inCopy = shownPart.translated(-monitor.topLeft());
    const QImage drawn = waitForScreen(
        [&](const QImage& shot) { return DifferingPixels(shot.copy(shownPart), copy.copy(inCopy)) == 0; });
    save(drawn, "monitors-calendar.png");
    EXPECT_EQ(DifferingPixels(drawn.copy(shownPart), copy.copy(inCopy)), 0)
        << "the monitor does not show the calendar as drawn";
    // The user's picture, scaled by the program here and by xfdesktop before,
    // differs a little along its edges; the calendar differs a lot.
    const QRect calendar = test::ChangedArea(before, drawn, 60);
    ASSERT_FALSE(calendar.isEmpty());
    EXPECT_TRUE(shownPart.contains(calendar));
    EXPECT_EQ(test::DifferingOutside(before, drawn, monitor), 0) << "the screen changed outside the monitor";
    const QPoint offset = calendar.topLeft() - monitor.topLeft();
    EXPECT_TRUE(offset.x() >= 14 && offset.x() < 56 && offset.y() >= 10 && offset.y() < 52)
        << offset.x() << "," << offset.y();
    EXPECT_GT(PixelsOf(drawn.copy(calendar), QColor(255, 0, 0)), 20) << "no Sunday red";

    if (!row.restore)
        return;
    restoreInWindow();
    EXPECT_EQ(query(kStyle), "4");
    const QImage after = waitForScreen([&](const QImage& shot) { return DifferingPixels(shot, before) == 0; });
    save(after, "monitors-restored.png");
    EXPECT_EQ(DifferingPixels(after, before), 0) << "the user's picture is not back";
}

const MonitorCase kMonitorCases[] = {
    {"the monitor named", "screen", true},
    {"one xfdesktop does not show means the primary", "LEFT", false},
    {"a monitor that is gone means the primary", "DP-9", false},
};
INSTANTIATE_TEST_SUITE_P(Table, XfceShellMonitors, ::testing::ValuesIn(kMonitorCases), test::CaseName());

// Two real monitors on X.Org's dummy driver, the primary left and a smaller one
// right of it and lower: xfdesktop shows the user's picture on each by itself.
// The calendar goes on the chosen one only, drawn for its size at its place
// counted from its corner; the other keeps the user's picture, and Restore
// brings both back.
TEST_F(XfceShellTest, OnTwoRealMonitorsTheCalendarGoesOnTheChosenOneOnly)
{
    if (!test::XorgDummy::Installed())
        GTEST_SKIP() << "Xorg, xrandr and xserver-xorg-video-dummy are missing (scripts/setup-desktops.sh "
                        "installs them), or this is not root";
    const QRect left(0, 0, 640, 480);
    const QRect right(640, 60, 560, 400);
    m_shell.emplace(home.root() / "shell", std::vector<test::XorgDummy::Output>{{left, true}, {right, false}});
    m_shell->startXfdesktop();
    m_picture = (home.root() / "my picture.png").string();
    ASSERT_TRUE(UsersPicture().save(QString::fromStdString(m_picture)));
    const auto property = [](const std::string& monitor, const char* key) {
        return "/backdrop/screen0/monitor" + monitor + "/workspace0/" + key;
    };
    for (const std::string monitor : {"DUMMY0", "DUMMY1"}) {
        for (const std::vector<std::string>& arguments :
             {std::vector<std::string>{"-p", property(monitor, "color-style"), "-n", "-t", "int", "-s", kSolid},
              Joined({"-p", property(monitor, "rgba1"), "-n", "-t", "double", "-t", "double", "-t", "double", "-t",
                      "double"},
                     kTeal),
              {"-p", property(monitor, "image-style"), "-n", "-t", "int", "-s", "4"},
              {"-p", property(monitor, "last-image"), "-n", "-t", "string", "-s", m_picture}}) {
            const auto [status, output] = m_shell->xfconfQuery(arguments);
            ASSERT_EQ(status, 0) << output;
        }
    }
    ASSERT_EQ(m_shell->xfconfQuery({"-p", "/desktop-icons/style", "-n", "-t", "int", "-s", "0"}).first, 0);
    // Scaled: 640 by 320 and 560 by 280, bands of the colour above and below.
    const QPoint onLeft = left.topLeft() + QPoint(10, 90);
    const QPoint onRight = right.topLeft() + QPoint(10, 70);
    // xfdesktop 4.20 paints one monitor after the other: wait for two equal shots.
    const QImage before = waitForScreen([&, last = QImage()](const QImage& shot) mutable {
        const bool settled = !last.isNull() && DifferingPixels(shot, last) == 0;
        last = shot;
        return settled && QColor(shot.pixel(onLeft)) == QColor(200, 150, 50) &&
               QColor(shot.pixel(onRight)) == QColor(200, 150, 50) &&
               QColor(shot.pixel(right.topLeft() + QPoint(250, 5))) == kBackground;
    });
    save(before, "two-monitors-before.png");
    ASSERT_EQ(QColor(before.pixel(onLeft)), QColor(200, 150, 50)) << m_shell->xfdesktopLog();
    ASSERT_EQ(QColor(before.pixel(onRight)), QColor(200, 150, 50))
        << m_shell->xfdesktopLog() << test::RunCommand("DISPLAY=" + m_shell->display() + " xwininfo -root -tree").second
        << m_shell->xfconfQuery({"-l", "-v"}).second;

    IniSettingsStore store(home.settingsFile());
    WriteSetting(store, "CalendarMonitor", "DUMMY1");
    WriteSetting(store, "PositionX", "16");
    WriteSetting(store, "PositionY", "12");
    Program draw(logs(), {"-OnlyDraw"}, session());
    ASSERT_EQ(draw.wait(60s), 0) << draw.err();

    const std::string shown = m_shell->xfconfQuery({"-p", property("DUMMY1", "last-image")}).second;
    const QImage copy =
        QImage(QString::fromStdString(shown.substr(0, shown.find('\n')))).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(copy.size(), right.size());
    const QImage drawn = waitForScreen(
        [&](const QImage& shot) { return DifferingPixels(shot.copy(right), copy) == 0; });
    save(drawn, "two-monitors-calendar.png");
    EXPECT_EQ(DifferingPixels(drawn.copy(right), copy), 0) << "the chosen monitor does not show the calendar";
    EXPECT_EQ(test::DifferingOutside(before, drawn, right), 0) << "the other monitor changed";
    const QRect calendar = test::ChangedArea(before, drawn, 60);
    ASSERT_FALSE(calendar.isEmpty());
    const QPoint offset = calendar.topLeft() - right.topLeft();
    EXPECT_TRUE(offset.x() >= 14 && offset.x() < 56 && offset.y() >= 10 && offset.y() < 52)
        << offset.x() << "," << offset.y();
    EXPECT_GT(PixelsOf(drawn.copy(calendar), QColor(255, 0, 0)), 20) << "no Sunday red";
    EXPECT_EQ(query(property("DUMMY0", "last-image").c_str()), m_picture);

    const std::string rightPicture = property("DUMMY1", "last-image");
    restoreInWindow(rightPicture.c_str());
    const QImage after = waitForScreen([&](const QImage& shot) { return DifferingPixels(shot, before) == 0; });
    save(after, "two-monitors-restored.png");
    EXPECT_EQ(DifferingPixels(after, before), 0) << "the user's pictures are not back";
}

struct UnreachableCase {
    const char* description;
    test::XfceShell::Bus bus;
    const char* shot; // the screenshot's name
};

class XfceUnreachable : public XfceShellTest, public ::testing::WithParamInterface<UnreachableCase> {};

TEST_P(XfceUnreachable, UnattendedRunFailsAndChangesNothing)
{
    const auto& c = GetParam();
    m_shell.emplace(home.root() / "shell", kWidth, kHeight, c.bus);
    std::string picture;
    if (c.bus == test::XfceShell::Bus::WithXfconf) {
        // xfdesktop set the user's desktop up and has ended since.
        m_shell->startXfdesktop();
        setUsersDesktop();
        m_shell->stopXfdesktop();
    }
    const std::string pictureBefore = query(kPicture);
    const std::string styleBefore = query(kStyle);

    Program draw(logs(), {"-OnlyDraw"}, session());
    // The program says so in a message box on the desktop, and ends when it is read.
    const std::string display = "DISPLAY=" + m_shell->display();
    const auto [found,
                ids] = test::RunCommand(display + " timeout 30 xdotool search --sync --onlyvisible --name '^Morvent$'");
    ASSERT_EQ(found, 0) << draw.err();
    save(m_shell->screenshot(), c.shot);
    const std::string id = ids.substr(0, ids.find('\n'));
    test::RunCommand(display + " xdotool windowfocus --sync " + id + " key Return");
    const auto status = draw.wait(30s);
    ASSERT_NE(status, std::nullopt);
    EXPECT_NE(*status, 0);
    EXPECT_EQ(query(kPicture), pictureBefore);
    EXPECT_EQ(query(kStyle), styleBefore);
    std::error_code ec;
    EXPECT_TRUE(fs::is_empty(home.dataHome() / "morvent" / "wallpapers", ec) || ec) << "a copy was left behind";
}

const UnreachableCase kUnreachableCases[] = {
    {"xfdesktop not running", test::XfceShell::Bus::WithXfconf, "no-xfdesktop.png"},
    {"xfconf not on the bus", test::XfceShell::Bus::WithoutXfconf, "no-xfconf.png"},
};
INSTANTIATE_TEST_SUITE_P(Table, XfceUnreachable, ::testing::ValuesIn(kUnreachableCases), test::CaseName());

} // namespace
} // namespace morvent
