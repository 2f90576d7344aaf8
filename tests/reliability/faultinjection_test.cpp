// SPDX-License-Identifier: GPL-3.0-or-later
// The real program ended at each step of a drawing, by SIGKILL and by SIGTERM,
// on the emulated desktop and on an X server: the next start always finds the
// user's wallpaper and origins exactly as they were.
#include "desktop/emulated/emulateddesktop.h"
#include "settings/inisettingsstore.h"
#include "settings/store.h"
#include "support/casename.h"
#include "support/command.h"
#include "support/program.h"
#include "support/temphome.h"
#include "wallpaper/wallpaperrecord.h"
#include "xvfb.h"

#include <QImage>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <deque>
#include <functional>
#include <optional>
#include <thread>

namespace morvent {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using test::Environment;
using test::Program;

// Unattended runs answer nothing on screen: a box would wait for ever.
const Environment kUnattended{{"QT_QPA_PLATFORM", "offscreen"}};

// Totals over the cases run in this process, printed when the suite ends. No check depends on
// them.
int g_kills = 0;
int g_valuesChecked = 0;

enum class Backend { Emulated, X11 };
enum class Run { Unattended, Window };

struct FaultCase {
    // A bare pointer, so the text has to live as long as the tests do; Cases() keeps the strings
    // for that.
    const char* description;
    Backend backend;
    Run run;
    const char* step; // a fault point, or nullptr for a plain SIGTERM after drawing
    // Joined to the step as "step:signal". With a null step it is not read, and the test sends the
    // signal itself.
    const char* signal;
};

class FaultInjection : public test::TempHomeTest, public ::testing::WithParamInterface<FaultCase> {
protected:
    static void TearDownTestSuite()
    {
        std::printf("fault injection: %d runs ended early, %d saved values checked\n", g_kills, g_valuesChecked);
    }

    void SetUp() override
    {
        const auto& c = GetParam();
        // Needed for both backends: the window cases on the emulated desktop also show their
        // window on this X server. A skip here keeps the test body from running.
        if (!test::Xvfb::Installed() || !test::HaveProgram("xdotool"))
            GTEST_SKIP() << "Xvfb or xdotool is missing; scripts/setup.sh installs them";
        // Held in an optional so that the server starts after the check above and not when the
        // fixture is built.
        m_server.emplace(320, 200);
        m_environment = {{"DISPLAY", m_server->display()},
                         {"WAYLAND_DISPLAY", std::nullopt},
                         {"QT_QPA_PLATFORM", std::nullopt},
                         {"MORVENT_DESKTOP", c.backend == Backend::X11 ? "x11" : "emulated"}};

        // The user's desktop: a green picture with origins of its own.
        QImage picture(320, 200, QImage::Format_RGB32);
        picture.fill(Qt::darkGreen);
        m_picture = (home.root() / "own picture.png").string();
        ASSERT_TRUE(picture.save(QString::fromStdString(m_picture)));
        fs::create_directories(folder());
        test::WriteFileText(folder() / "desktop.conf", "[desktop]\nWallpaper=" + m_picture +
                                                           "\nTileWallPaper=0\nWallpaperStyle=2\n"
                                                           "WallpaperOriginX=5\nWallpaperOriginY=-3\n"
                                                           "[Colors]\nBackground=0 128 128\n"
                                                           "[Screen]\nWidth=320\nHeight=200\n");
        // A first run answers the first-start questions.
        ASSERT_EQ(runToEnd({"-OnlyDraw"}, kUnattended), 0);
        IniSettingsStore store(home.settingsFile());
        WriteSetting(store, "StartupCheck", "1");
        // The reference is read after the first run, so what that run may have changed is part of
        // it. The two checks that follow make sure the run gave the user's picture and origin
        // back; otherwise the test would compare against the wrong state.
        m_before = values();
        ASSERT_EQ(m_before.Wallpaper, m_picture);
        ASSERT_EQ(m_before.WallpaperOriginX, "5");
    }

    fs::path folder() const { return home.stateHome() / "morvent" / "desktop"; }
    fs::path logs() const
    {
        fs::create_directories(home.root() / "logs");
        return home.root() / "logs";
    }
    // Reads through a new EmulatedDesktop each time, for the X11 cases too, so both backends are
    // judged by the values kept in this folder.
    SavedWallpaperValues values() const { return ReadSavedWallpaperValues(EmulatedDesktop(folder())); }
    // True for any wallpaper other than the user's picture; the calendar's own path is not
    // checked.
    bool calendarSaved() const { return values().Wallpaper != m_picture; }

    // Entries in more replace those of the fixture, which is how kUnattended puts "offscreen" over
    // the empty QT_QPA_PLATFORM entry. A program still running after 60 seconds is reported here
    // and gives -1, so callers that expect 0 fail too.
    int runToEnd(const std::vector<std::string>& arguments, const Environment& more = {})
    {
        Environment environment = m_environment;
        for (const auto& [name, value] : more)
            environment[name] = value;
        Program program(logs(), arguments, environment);
        const auto status = program.wait(60s);
        EXPECT_NE(status, std::nullopt) << program.err();
        return status.value_or(-1);
    }

    // Starts the settings window and draws with the Enter key.
    void drawInWindow(Program& program)
    {
        // With --sync xdotool waits until such a window is visible, and timeout ends that wait
        // after 30 seconds. The anchored name keeps out windows whose title merely contains the
        // word.
        const auto [found, window] = test::RunCommand(
            "DISPLAY=" + m_server->display() + " timeout 30 xdotool search --sync --onlyvisible --name '^Morvent$'");
        ASSERT_EQ(found, 0) << program.err();
        // xdotool prints one id per line when several windows match; the first is used.
        const std::string id = window.substr(0, window.find('\n'));
        // The focus is awaited before the key is sent, since Return goes to whichever window has
        // it.
        const auto [pressed, output] = test::RunCommand("DISPLAY=" + m_server->display() +
                                                        " xdotool windowfocus --sync " + id + " key Return");
        ASSERT_EQ(pressed, 0) << output;
    }

    bool waitFor(const std::function<bool()>& condition, Program& program)
    {
        const auto end = std::chrono::steady_clock::now() + 30s;
        while (!condition()) {
            // An ended program cannot change anything more, so waiting on is pointless. The
            // condition is asked once more because it may have come true between the last look and
            // the end.
            if (std::chrono::steady_clock::now() > end || program.wait(0ms))
                return condition();
            std::this_thread::sleep_for(20ms);
        }
        return true;
    }

    void clearRuntimeFolder()
    {
        for (const auto& entry : fs::directory_iterator(home.runtimeDir()))
            fs::remove_all(entry.path());
    }

    std::optional<test::Xvfb> m_server;
    Environment m_environment;
    std::string m_picture;
    SavedWallpaperValues m_before;
};

TEST_P(FaultInjection, NextStartFindsTheUsersWallpaper)
{
    const auto& c = GetParam();
    // For example "after-apply:KILL"; empty for the case that is ended from outside.
    const std::string fault = c.step ? std::string(c.step) + ":" + c.signal : std::string();

    if (c.run == Run::Unattended) {
        Environment environment = kUnattended;
        environment["MORVENT_FAULT_AT"] = fault;
        // The result is left unchecked because this run is meant to die by a signal. runToEnd
        // still reports it if it hangs.
        runToEnd({"-OnlyDraw"}, environment);
    } else {
        Environment environment = m_environment;
        if (c.step)
            environment["MORVENT_FAULT_AT"] = fault;
        Program window(logs(), {}, environment);
        drawInWindow(window);
        // These two cases need a SIGTERM from here: the plain one ends by it, and "during-restore"
        // needs it to begin restoring, where its fault then strikes. The signal waits until the
        // calendar is the saved wallpaper, or there would be nothing to restore. With
        // "after-drawing" the program ends by its own fault. The null test comes first, as a
        // string cannot be built from a null pointer.
        if (c.step == nullptr || std::string(c.step) == "during-restore") {
            ASSERT_TRUE(waitFor([this] { return calendarSaved(); }, window)) << window.err();
            window.terminate();
        }
        ASSERT_NE(window.wait(30s), std::nullopt) << "the window did not end: " << window.err();
        if (c.step == nullptr) {
            // Asked to end, the window wrote the user's values back itself.
            EXPECT_EQ(values(), m_before);
            EXPECT_TRUE(fs::is_empty(home.runtimeDir()) || !fs::exists(home.runtimeDir() / "morvent.bmp"));
        }
    }
    ++g_kills;

    // Logout clears the runtime folder; the next logon draws again.
    clearRuntimeFolder();
    ASSERT_EQ(runToEnd({"-OnlyDraw"}, kUnattended), 0);
    EXPECT_EQ(values(), m_before);
    g_valuesChecked += 5;
    EXPECT_FALSE(fs::exists(home.stateHome() / "morvent" / "saved-wallpaper.conf"));
    for (const auto& entry : fs::directory_iterator(home.stateHome() / "morvent"))
        EXPECT_EQ(entry.path().filename().string().rfind("saved-wallpaper-", 0), std::string::npos)
            << "a record was left: " << entry.path();

    if (c.backend == Backend::Emulated) {
        // And that drawing was on the user's picture, not on the bare background.
        const QImage shown(QString::fromStdString((folder() / "shown.bmp").string()));
        ASSERT_FALSE(shown.isNull());
        long green = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                green += QColor(shown.pixel(x, y)) == QColor(Qt::darkGreen);
        EXPECT_GT(green, shown.width() * shown.height() / 2);
    }
}

// Gives 26 cases: for each backend two signals times six steps, plus the plain SIGTERM.
std::vector<FaultCase> Cases()
{
    std::vector<FaultCase> cases;
    const std::pair<Backend, const char*> backends[] = {{Backend::Emulated, "emulated"}, {Backend::X11, "x11"}};
    // The cases point into these strings. A deque does not move its elements when it grows at the
    // end, whereas a vector would and leave the earlier pointers dangling; static keeps the
    // strings alive after the return.
    static std::deque<std::string> names;
    for (const auto& [backend, backendName] : backends) {
        for (const char* signal : {"KILL", "TERM"}) {
            for (const char* step : {"after-capture", "after-compose", "after-apply", "after-write-back"}) {
                names.push_back(std::string(backendName) + "_unattended_" + step + "_" + signal);
                cases.push_back({names.back().c_str(), backend, Run::Unattended, step, signal});
            }
            for (const char* step : {"after-drawing", "during-restore"}) {
                names.push_back(std::string(backendName) + "_window_" + step + "_" + signal);
                cases.push_back({names.back().c_str(), backend, Run::Window, step, signal});
            }
        }
        names.push_back(std::string(backendName) + "_window_terminated_after_drawing");
        cases.push_back({names.back().c_str(), backend, Run::Window, nullptr, "TERM"});
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Steps, FaultInjection, ::testing::ValuesIn(Cases()), test::CaseName{});

} // namespace
} // namespace morvent
