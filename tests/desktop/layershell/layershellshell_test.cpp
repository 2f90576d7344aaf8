// SPDX-License-Identifier: GPL-3.0-or-later
// The program on real headless layer-shell compositors: labwc, and sway
// presenting itself as a plain one (no sway socket, no desktop name). The
// registry is asked, the calendar is shown by a swaybg of the program's own on
// the chosen output, and Restore leaves each output as it was.
#include "desktop/layershell/backgroundprocess.h"
#include "desktop/layershell/waylandoutputs.h"
#include "desktop/sway/swaybackground.h"
#include "shortcuts/compositorstart.h"
#include "support/command.h"
#include "support/compositorvariables.h"
#include "support/pictures.h"
#include "swayprogram.h"
#include "virtualkeyboard.h"

#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <sys/wait.h>

namespace morvent {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using test::DifferingPixels;

const QSize kScreen(320, 200);

// Where an output is and how it is turned and scaled.
struct Place {
    std::string output;
    QPoint pos;
    int transform = 0;
    int scale = 1;
};

// Each test runs on each compositor.
class LayerShell : public test::SwayProgramTest, public testing::WithParamInterface<std::string> {
protected:
    void SetUp() override
    {
        if (GetParam() == "labwc" && !test::LabwcSession::Installed())
            GTEST_SKIP() << "labwc, wlr-randr, swaybg or grim is missing (Debian 13 has them)";
        if (const std::string missing = Missing(); !missing.empty())
            GTEST_SKIP() << missing;
    }

    void TearDown() override
    {
        // Whatever swaybg is left is stopped with the session.
        for (const pid_t pid : swaybgs())
            kill(pid, SIGKILL);
        reapSwaybgs();
    }

    void start(int outputs, const std::vector<Place>& places = {})
    {
        if (GetParam() == "labwc") {
            labwc.emplace(home.root(), kScreen, outputs);
            for (const Place& place : places)
                labwc->arrange(place.output,
                               {"--pos", std::to_string(place.pos.x()) + "," + std::to_string(place.pos.y()),
                                "--transform", place.transform ? std::to_string(place.transform) : "normal", "--scale",
                                std::to_string(place.scale)});
        } else {
            std::string config = "xwayland disable\n";
            for (const Place& place : places)
                config += "output " + place.output + " transform " + std::to_string(place.transform) + " pos " +
                          std::to_string(place.pos.x()) + " " + std::to_string(place.pos.y()) + " scale " +
                          std::to_string(place.scale) + "\n";
            sway.emplace(home.root(), kScreen, config, outputs);
            sway->hideSway();
        }
        answerFirstStart();
    }

    // sway from 1.10 on starts a swaybg of its own, even with no background
    // configured; it is sway's, not the program's nor the user's. sway hands
    // it its connection as WAYLAND_SOCKET.
    static bool StartedBySway(pid_t pid)
    {
        std::ifstream environ("/proc/" + std::to_string(pid) + "/environ", std::ios::binary);
        std::string entry;
        while (std::getline(environ, entry, '\0'))
            if (entry.rfind("WAYLAND_SOCKET=", 0) == 0)
                return true;
        return false;
    }

    // The swaybg processes of this session, running, but sway's own.
    std::vector<pid_t> swaybgs()
    {
        reapSwaybgs();
        const std::string runtime = "XDG_RUNTIME_DIR=" + (home.root() / "runtime").string();
        std::vector<pid_t> found;
        for (const pid_t pid : test::ProcessesCarrying([&](std::string_view entry) { return entry == runtime; })) {
            const auto command = CommandLineOf(pid);
            if (!command.empty() && fs::path(command[0]).filename() == "swaybg" && StampOf(pid) && !StartedBySway(pid))
                found.push_back(pid);
        }
        return found;
    }

    // Ours end as orphans handed to the test, which reaps them.
    void reapSwaybgs()
    {
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator("/proc", ec)) {
            const std::string name = entry.path().filename().string();
            if (name.find_first_not_of("0123456789") == std::string::npos)
                waitpid(static_cast<pid_t>(std::stol(name)), nullptr, WNOHANG);
        }
    }

    std::map<std::string, ProcessStamp> ours() const
    {
        return OwnProcesses(home.root() / "runtime" / "morvent-backgrounds.ini").recorded();
    }

    // What the program's own swaybg on output was given.
    SwayBackground oursOn(const std::string& output) const
    {
        const auto process = ours().at(output);
        const auto command = CommandLineOf(process.pid);
        if (command.empty())
            return {};
        return ParseSwaybgArguments({command.begin() + 1, command.end()}).at(0);
    }

    QImage shot(const std::string& output = {}) { return session().screenshot(output); }

    static QImage Picture(const std::string& path)
    {
        return QImage(QString::fromStdString(path)).convertToFormat(QImage::Format_RGB32);
    }

    void draw()
    {
        std::string err;
        ASSERT_EQ(morvent({"-OnlyDraw"}, {}, &err), 0) << err;
    }

    bool NewerBackgroundAbove() const
    {
        if (GetParam() != "sway")
            return true;
        const auto [status, version] = test::RunCommand("sway --version");
        int major = 0;
        int minor = 0;
        return status == 0 && std::sscanf(version.c_str(), "sway version %d.%d", &major, &minor) == 2 &&
               std::pair(major, minor) >= std::pair(1, 10);
    }

    // The settings window, started; false when it never showed on the screen.
    bool showWindow(std::optional<test::SessionProcess>& window)
    {
        const QImage before = shot();
        launchWindow(window);
        return WaitFor([&] { return window->wait(0ms) || DifferingPixels(shot(), before) > 0; }, 30s) &&
               !window->wait(0ms);
    }

    // Restore in the settings window, pressed on the keyboard (Alt+R) until
    // the program's own processes are gone (a key sent before the window has
    // the focus is lost), then the window closed, so that the whole screen
    // shows what Restore left.
    void restoreInWindow()
    {
        std::optional<test::SessionProcess> window;
        ASSERT_TRUE(showWindow(window)) << window->err();
        test::VirtualKeyboard keyboard(session().waylandSocket());
        bool restored = false;
        // A busy machine may take several presses before the window has it.
        for (int i = 0; i < 10 && !restored; ++i) {
            keyboard.press({test::VirtualKeyboard::kLeftAlt, test::VirtualKeyboard::kR});
            restored = WaitFor([&] { return ours().empty(); }, 5s);
        }
        EXPECT_TRUE(restored) << "Restore did not stop the program's swaybg: " << window->err();
        window->stop();
    }

    static bool WaitFor(const std::function<bool()>& condition, std::chrono::milliseconds limit = 20s)
    {
        return test::HeadlessCompositor::WaitFor(condition, limit);
    }
};

INSTANTIATE_TEST_SUITE_P(Compositors, LayerShell, testing::Values("sway", "labwc"),
                         [](const testing::TestParamInfo<std::string>& compositor) { return compositor.param; });

TEST_P(LayerShell, RegistryOffersTheLayerShellAndItsOutputs)
{
    // Turned, and at twice the scale: device pixels from the layout's.
    start(2, {{"HEADLESS-1", {0, 0}, 90}, {"HEADLESS-2", {200, 0}, 0, 2}});
    const auto compositor = AskWaylandCompositor(session().waylandSocket().c_str());
    ASSERT_TRUE(compositor);
    EXPECT_TRUE(compositor->offers(kLayerShellGlobal));
    EXPECT_FALSE(compositor->offers("no_such_global_v1"));
    // In the registry's order, which differs between compositors and their
    // versions; the first is the primary.
    std::vector<Monitor> outputs = compositor->outputs;
    ASSERT_EQ(outputs.size(), 2u);
    EXPECT_TRUE(outputs[0].primary);
    EXPECT_FALSE(outputs[1].primary);
    std::sort(outputs.begin(), outputs.end(), [](const Monitor& a, const Monitor& b) { return a.name < b.name; });
    EXPECT_EQ(outputs[0].name, "HEADLESS-1");
    EXPECT_EQ(outputs[0].rect, (Rect{0, 0, 200, 320}));
    EXPECT_EQ(outputs[1].name, "HEADLESS-2");
    EXPECT_EQ(outputs[1].rect, (Rect{400, 0, 720, 200}));
    EXPECT_FALSE(AskWaylandCompositor((home.root() / "runtime" / "no-compositor").c_str()));
}

TEST_P(LayerShell, CalendarIsShownByAProcessOfOursAndRestoreStopsIt)
{
    start(1);
    const QImage before = shot();
    ASSERT_FALSE(before.isNull());
    draw();
    ASSERT_EQ(ours().size(), 1u);
    const SwayBackground first = oursOn("HEADLESS-1");
    EXPECT_EQ(fs::path(first.image).parent_path(), copiesFolder());
    EXPECT_EQ(first.mode, "stretch");
    const QImage copy = Picture(first.image);
    ASSERT_EQ(copy.size(), kScreen);
    EXPECT_GT(DifferingPixels(copy, before, 24), 500) << "no calendar was drawn";
    QImage now;
    EXPECT_TRUE(WaitFor([&] { return DifferingPixels(now = shot(), copy) == 0; }))
        << "the calendar is not what the output shows";

    // A second drawing replaces the first: one swaybg, the earlier one gone.
    const ProcessStamp earlier = ours().at("HEADLESS-1");
    draw();
    const ProcessStamp later = ours().at("HEADLESS-1");
    EXPECT_NE(later, earlier);
    EXPECT_FALSE(StillRuns(earlier));
    EXPECT_EQ(swaybgs(), std::vector<pid_t>{later.pid});
    const QImage second = Picture(oursOn("HEADLESS-1").image);
    EXPECT_TRUE(WaitFor([&] { return DifferingPixels(shot(), second) == 0; }));

    // The window ended by the session: nothing of the program's is left
    // running but the swaybg that shows the calendar.
    {
        std::optional<test::SessionProcess> window;
        ASSERT_TRUE(showWindow(window)) << window->err();
        kill(window->pid(), SIGTERM);
        EXPECT_TRUE(window->wait(20s)) << "the window did not end";
        const std::string mark = "XDG_RUNTIME_DIR=" + (home.root() / "runtime").string();
        std::vector<std::string> left;
        for (const pid_t pid : test::ProcessesCarrying([&](std::string_view entry) { return entry == mark; })) {
            const auto command = CommandLineOf(pid);
            if (!command.empty() && StampOf(pid) && fs::path(command[0]).filename() != session().program() &&
                !StartedBySway(pid))
                left.push_back(command[0]);
        }
        EXPECT_EQ(left, std::vector<std::string>{"/usr/bin/swaybg"});
        EXPECT_TRUE(StillRuns(later));
        EXPECT_TRUE(WaitFor([&] { return DifferingPixels(shot(), second) == 0; }))
            << "the window took the calendar away";
    }

    // A swaybg that died is no error: the next drawing starts another.
    kill(later.pid, SIGKILL);
    ASSERT_TRUE(WaitFor([&] { return swaybgs().empty(); }));
    draw();
    ASSERT_EQ(swaybgs().size(), 1u);
    const QImage third = Picture(oursOn("HEADLESS-1").image);
    EXPECT_TRUE(WaitFor([&] { return DifferingPixels(shot(), third) == 0; }));

    restoreInWindow();
    EXPECT_TRUE(WaitFor([&] { return swaybgs().empty(); }));
    EXPECT_TRUE(WaitFor([&] { return DifferingPixels(shot(), before) == 0; }))
        << "the output does not show what it showed before";
}

// What the Startup button puts into the compositor's own start-up file brings
// the calendar back at the next logon: the compositor, started afresh with the
// user's files, runs the program, which draws unasked. The user's new file
// keeps what the system's own file does.
TEST_P(LayerShell, NextLogonDrawsFromTheCompositorsOwnStartUpFile)
{
    // The logon where the user pressed Startup, after the first start's questions.
    start(1);
    labwc.reset();
    sway.reset();

    const fs::path system = home.root() / "etc-xdg";
    const bool onLabwc = GetParam() == "labwc";
    test::WriteFileText(system / (onLabwc ? "labwc/autostart" : "sway/config"),
                        onLabwc ? "touch \"$XDG_RUNTIME_DIR/system-autostart-ran\"\n" : "default_border none\n");
    const char* binary = std::getenv("MORVENT_BINARY");
    ASSERT_NE(binary, nullptr);
    fs::path file;
    {
        // What the button sees in that session; the compositor then gets the
        // test's own environment.
        const test::CompositorVariables session(std::map<std::string, std::string>{
            {"XDG_CURRENT_DESKTOP", onLabwc ? "labwc:wlroots" : "sway"}, {"XDG_CONFIG_DIRS", system.string()}});
        const auto entry = CompositorStartFor(binary);
        ASSERT_TRUE(entry);
        AddStartLine(*entry);
        file = entry->file;
    }
    if (onLabwc) {
        labwc.emplace(home.root(), kScreen, 1, file.parent_path());
        EXPECT_TRUE(WaitFor([&] { return fs::exists(home.root() / "runtime" / "system-autostart-ran"); }))
            << "the system's autostart did not run";
    } else {
        sway.emplace(home.root(), kScreen, "xwayland disable\ninclude " + file.string() + "\n");
    }
    // The calendar's Sunday red, once the program has drawn.
    QImage now;
    const bool drawn = WaitFor([&] {
        now = shot();
        return test::CountPixels(now, now.rect(), [&](int x, int y) {
                   const QColor c(now.pixel(x, y));
                   return c.red() > 200 && c.green() < 60 && c.blue() < 60;
               }) > 20;
    });
    now.save(QString::fromStdString((home.root() / "next-logon.png").string()));
    EXPECT_TRUE(drawn) << "no calendar at the next logon; " << test::ReadFileText(file);
}

TEST_P(LayerShell, OnlyTheChosenOutputGetsTheCalendar)
{
    start(2, {{"HEADLESS-1", {0, 0}}, {"HEADLESS-2", {320, 0}}});
    writeSetting("CalendarMonitor", "HEADLESS-2");
    const QImage before = shot();
    const QImage beforeFirst = shot("HEADLESS-1");
    draw();
    ASSERT_EQ(ours().size(), 1u);
    const QImage copy = Picture(oursOn("HEADLESS-2").image);
    ASSERT_EQ(copy.size(), kScreen);
    EXPECT_TRUE(WaitFor([&] { return DifferingPixels(shot("HEADLESS-2"), copy) == 0; }));
    EXPECT_EQ(DifferingPixels(shot("HEADLESS-1"), beforeFirst), 0) << "the other output changed";

    restoreInWindow();
    EXPECT_TRUE(WaitFor([&] { return swaybgs().empty(); }));
    EXPECT_TRUE(WaitFor([&] { return DifferingPixels(shot(), before) == 0; }));
}

TEST_P(LayerShell, WithoutSwaybgTheMessageNamesThePackage)
{
    start(1);
    const QImage before = shot();
    std::string err;
    // Off the screen, so that the message comes on standard error.
    EXPECT_EQ(morvent({"-OnlyDraw"},
                      {{"PATH", (home.root() / "no-programs").string()}, {"QT_QPA_PLATFORM", "offscreen"}}, &err),
              1);
    EXPECT_NE(err.find("swaybg is not installed"), std::string::npos) << err;
    EXPECT_NE(err.find("package swaybg"), std::string::npos) << err;
    EXPECT_TRUE(ours().empty());
    EXPECT_EQ(DifferingPixels(shot(), before), 0);

    // The refresh timer's run, on the compositor's own display, waits on no box.
    EXPECT_EQ(
        morvent({"-OnlyDraw"}, {{"PATH", (home.root() / "no-programs").string()}, {"MORVENT_REFRESH", "1"}}, &err), 1);
    EXPECT_NE(err.find("swaybg is not installed"), std::string::npos) << err;
}

// The user's own swaybg is read for the picture the calendar is drawn on, and
// is never stopped. The calendar shows above it where the compositor puts the
// newer of two background surfaces above: labwc 0.8 and sway 1.10 do, sway 1.7
// keeps the older above (there the calendar shows only where the user runs no
// background program).
TEST_P(LayerShell, UsersOwnSwaybgIsReadAndLeftRunning)
{
    start(1);
    const std::string picture = (home.root() / "own-picture.png").string();
    ASSERT_TRUE(test::Stripes().save(QString::fromStdString(picture)));
    session().giveHome();
    test::SessionProcess users({"swaybg", "-i", picture, "-m", "fit", "-c", "#204060"}, session().clientEnvironment(),
                               session().user(), home.root());
    QImage before;
    ASSERT_TRUE(WaitFor([&] {
        before = shot();
        return !before.isNull() && before.pixelColor(0, 0) == QColor(0x20, 0x40, 0x60);
    })) << users.err()
        << (before.isNull() ? "no screenshot" : before.pixelColor(0, 0).name().toStdString());
    draw();
    EXPECT_EQ(test::Ended(users.pid()), false) << "the user's swaybg was stopped";
    const QImage copy = Picture(oursOn("HEADLESS-1").image);
    // As the emulated desktop composes the same picture fitted with the colour
    // around; scaling filters differ by a shade at the stripes' edges.
    EXPECT_LT(DifferingPixels(copy, emulatedCalendar(picture, "6", kScreen, "32 64 96"), 40),
              kScreen.width() * kScreen.height() / 100);
    if (NewerBackgroundAbove()) {
        EXPECT_TRUE(WaitFor([&] { return DifferingPixels(shot(), copy) == 0; })) << "the user's swaybg hides ours";
    }

    restoreInWindow();
    EXPECT_TRUE(WaitFor([&] { return swaybgs() == std::vector<pid_t>{users.pid()}; }));
    EXPECT_TRUE(WaitFor([&] { return DifferingPixels(shot(), before) == 0; }));
}

} // namespace
} // namespace morvent
