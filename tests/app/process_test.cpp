// SPDX-License-Identifier: GPL-3.0-or-later
// The built program, run as real processes in a private home.
#include "platform/instancelock.h"
#include "settings/catalogue.h"
#include "settings/inisettingsstore.h"
#include "support/casename.h"
#include "support/program.h"
#include "support/scriptedprompts.h"
#include "support/temphome.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <map>
#include <sys/file.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <utility>

namespace morvent {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

using test::Environment;
using test::kHeadless;
using test::Program;

// True when some process holds the instance lock in folder.
bool LockIsHeld(const fs::path& folder)
{
    // Without O_CREAT the probe leaves no file behind, and a lock file that does not exist yet
    // counts as not held.
    const int fd = open((folder / InstanceLock::kFileName).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    // LOCK_NB makes the attempt return at once: failure is taken as another process holding the
    // lock, success means the probe now has it itself.
    const bool held = flock(fd, LOCK_EX | LOCK_NB) != 0;
    // Closing also releases the lock if the probe got it; a descriptor left open would keep the
    // program from starting.
    close(fd);
    return held;
}

using test::ProgramTest;

TEST_F(ProgramTest, HelpAndVersionNeedNoDisplay)
{
    Program help(logs(), {"--help"}, kHeadless);
    EXPECT_EQ(help.wait(), 0);
    EXPECT_NE(help.out().find("-OnlyDraw"), std::string::npos) << help.out();
    EXPECT_NE(help.out().find("MORVENT_DESKTOP"), std::string::npos);

    Program version(logs(), {"--version"}, kHeadless);
    EXPECT_EQ(version.wait(), 0);
    // Searching backwards from position 0 can match at the very start or nowhere, so this checks
    // the prefix without fixing the version.
    EXPECT_EQ(version.out().rfind("morvent ", 0), 0u) << version.out();
    EXPECT_FALSE(fs::exists(home.settingsFile()));
}

TEST_F(ProgramTest, AnUnknownOptionOrAMissingPictureEndsWithAWordAndTouchesNothing)
{
    Program option(logs(), {"--OnlyDarw"}, kHeadless);
    EXPECT_EQ(option.wait(), 2);
    EXPECT_NE(option.err().find("unknown option \"--OnlyDarw\""), std::string::npos) << option.err();
    EXPECT_NE(option.err().find("Usage: morvent"), std::string::npos) << option.err();
    EXPECT_EQ(option.out(), "");

    // The usage is English, as on any command line; a missing picture is said
    // in the user's language.
    for (const auto& [locale, message] : {std::pair{"C", "no-such-picture.jpg: no such file"},
                                          std::pair{"ja_JP.UTF-8", "no-such-picture.jpg：ファイルがありません"},
                                          std::pair{"zh_TW.UTF-8", "no-such-picture.jpg：沒有這個檔案"}}) {
        Program missing(logs(), {"no-such-picture.jpg"}, test::InLocale(kHeadless, locale));
        EXPECT_EQ(missing.wait(), 1) << locale;
        EXPECT_NE(missing.err().find(message), std::string::npos) << locale << ": " << missing.err();
    }
    EXPECT_FALSE(fs::exists(home.settingsFile()));
}

// "--remove-startup" undoes the Startup button from a terminal, in the user's
// language, and says so when there was nothing to undo.
TEST_F(ProgramTest, RemoveStartupTakesOutWhatTheStartupButtonWrote)
{
    // MORVENT_BINARY must name an existing file, as canonical throws otherwise. The resolved path
    // goes into the sway line and is expected again in the program's message.
    const fs::path program = fs::canonical(std::getenv("MORVENT_BINARY"));
    const fs::path entry = home.configHome() / "autostart" / "Morvent       StartUp.desktop";
    test::WriteFileText(entry, "[Desktop Entry]\nType=Application\nExec=morvent -OnlyDraw\n");
    const fs::path sway = home.configHome() / "sway" / "config";
    // The key binding stands for the user's own lines: it must come through unchanged while the
    // exec line after it goes.
    test::WriteFileText(sway, "bindsym Mod4+Return exec foot\nexec " + program.string() + " -OnlyDraw\n");

    Program removed(logs(), {"--remove-startup"}, test::InLocale(kHeadless, "ja_JP.UTF-8"));
    EXPECT_EQ(removed.wait(), 0) << removed.err();
    EXPECT_NE(removed.out().find(entry.string() + " を削除しました"), std::string::npos) << removed.out();
    EXPECT_NE(
        removed.out().find(sway.string() + " から「exec " + program.string() + " -OnlyDraw」の行を取り除きました"),
        std::string::npos)
        << removed.out();
    EXPECT_NE(removed.out().find("ログオン時にカレンダーを描かなくなりました"), std::string::npos) << removed.out();
    EXPECT_FALSE(fs::exists(entry));
    EXPECT_EQ(test::ReadFileText(sway), "bindsym Mod4+Return exec foot\n");

    // Nothing is left to remove by now, which still counts as success. The whole output is
    // compared, so a claim of a second removal would fail.
    Program again(logs(), {"--remove-startup"}, test::InLocale(kHeadless, "C.UTF-8"));
    EXPECT_EQ(again.wait(), 0) << again.err();
    EXPECT_EQ(again.out(), "Morvent was not set to draw the calendar at logon.\n");
    EXPECT_FALSE(fs::exists(home.settingsFile()));
}

// A private folder that cannot be used safely ends the run with the reason
// in the user's language.
TEST_F(ProgramTest, AnUnsafeRuntimeFolderIsRefusedInTheUsersLanguage)
{
    const fs::path tmp = home.root() / "tmp";
    fs::create_directories(tmp);
    // With user id 1000 the name is morvent-1000. A plain file there cannot serve as a folder,
    // which brings about the refusal without changing permissions.
    test::WriteFileText(tmp / ("morvent-" + std::to_string(::getuid())), "a file where the folder goes\n");
    Environment environment = test::InLocale(kHeadless, "ja_JP.UTF-8");
    // An empty optional takes the variable out of the environment; with no runtime folder given,
    // the program falls back to the one below TMPDIR.
    environment["XDG_RUNTIME_DIR"] = std::nullopt;
    environment["TMPDIR"] = tmp.string();
    Program refused(logs(), {"-OnlyDraw"}, environment);
    EXPECT_EQ(refused.wait(), 1);
    EXPECT_NE(refused.err().find("を使えません：フォルダーではありません"), std::string::npos) << refused.err();
    EXPECT_FALSE(fs::exists(home.settingsFile()));
}

TEST_F(ProgramTest, UnattendedFirstRunWithoutDisplay)
{
    Program program(logs(), {"-OnlyDraw"}, test::InLocale(kHeadless, "zh_TW.UTF-8"));
    EXPECT_EQ(program.wait(), 0) << program.err();
    EXPECT_NE(program.err().find("謝辭"), std::string::npos) << program.err();
    IniSettingsStore store(home.settingsFile());
    EXPECT_EQ(ReadSetting(store, "CharStep"), "30");
    EXPECT_EQ(ReadSetting(store, "VersionInfo"), "121");
}

// No argument asks for the window, which needs a display. The run points to -OnlyDraw instead and
// ends without creating a settings file.
TEST_F(ProgramTest, SettingsWindowWithoutDisplayEndsAtOnce)
{
    Program program(logs(), {}, kHeadless);
    EXPECT_EQ(program.wait(), 1);
    EXPECT_NE(program.err().find("-OnlyDraw"), std::string::npos) << program.err();
    EXPECT_FALSE(fs::exists(home.settingsFile()));
}

struct GoneDisplayCase {
    const char* description;
    Environment environment;
};

// ProgramTest is already a gtest fixture, so the parameter comes in through the interface alone;
// TestWithParam would add a second Test base.
class GoneDisplay : public ProgramTest, public ::testing::WithParamInterface<GoneDisplayCase> {};

// A display that is gone is no reason to abort: the unattended run draws
// offscreen, and the window says why it cannot open.
TEST_P(GoneDisplay, UnattendedRunDrawsAndTheWindowEndsWithAMessage)
{
    // A copy, since the parameter is const and the desktop has to be added. The emulated desktop
    // leaves its picture in a file, which lets the test see that something was drawn.
    Environment environment = GetParam().environment;
    environment["MORVENT_DESKTOP"] = "emulated";
    Program unattended(logs(), {"-OnlyDraw"}, environment);
    EXPECT_EQ(unattended.wait(), 0) << unattended.err();
    EXPECT_TRUE(fs::exists(home.stateHome() / "morvent" / "desktop" / "shown.bmp"));

    // Same environment, other outcome: drawing can do without a display, a window cannot, so this
    // run ends with 1.
    Program window(logs(), {}, environment);
    EXPECT_EQ(window.wait(), 1) << window.err();
    EXPECT_NE(window.err().find("The display cannot be opened"), std::string::npos) << window.err();
}

INSTANTIATE_TEST_SUITE_P(Table, GoneDisplay,
                         ::testing::Values(GoneDisplayCase{"StaleX11Display",
                                                           {{"DISPLAY", ":987"},
                                                            {"WAYLAND_DISPLAY", std::nullopt},
                                                            {"QT_QPA_PLATFORM", std::nullopt}}},
                                           GoneDisplayCase{"WaylandWithoutItsPlugin",
                                                           {{"DISPLAY", std::nullopt},
                                                            {"WAYLAND_DISPLAY", "wayland-gone"},
                                                            {"QT_QPA_PLATFORM", "wayland"}}}),
                         test::CaseName{});

// On a Wayland compositor no backend knows, neither the root window of its X
// server nor files show anything: the run says so and fails, and no desktop
// is touched.
TEST_F(ProgramTest, UnknownWaylandCompositorEndsWithTheSupportedDesktops)
{
    // MORVENT_DESKTOP is removed so that the program has to work out the desktop itself, and
    // SWAYSOCK and the D-Bus address so that nothing inherited from the machine running the tests
    // points to a known one.
    const Environment environment{{"MORVENT_DESKTOP", std::nullopt},
                                  {"XDG_CURRENT_DESKTOP", "Hyprland"},
                                  {"WAYLAND_DISPLAY", "wayland-gone"},
                                  {"DISPLAY", ":987"},
                                  {"XDG_SESSION_TYPE", "wayland"},
                                  {"SWAYSOCK", std::nullopt},
                                  {"DBUS_SESSION_BUS_ADDRESS", std::nullopt},
                                  {"QT_QPA_PLATFORM", std::nullopt}};
    Program unattended(logs(), {"-OnlyDraw"}, environment);
    EXPECT_EQ(unattended.wait(), 1) << unattended.err();
    for (const char* named : {"Hyprland", "GNOME", "KDE Plasma", "XFCE", "LXQt", "sway"})
        EXPECT_NE(unattended.err().find(named), std::string::npos) << named << ": " << unattended.err();
    // No folder here means the run did not fall back to the emulated desktop.
    EXPECT_FALSE(fs::exists(home.stateHome() / "morvent" / "desktop"));
}

TEST_F(ProgramTest, SecondCopyIsRefusedAndTouchesNothing)
{
    {
        // The settings are filled in beforehand, so the first copy has no first run to do and a
        // change found in the file later comes from one of the programs. The block ends the
        // store's life before the file is read.
        IniSettingsStore store(home.settingsFile());
        test::ScriptedPrompts prompts;
        InitialiseSettings(store, prompts);
    }
    const std::string settings = test::ReadFileText(home.settingsFile());

    // The offscreen platform lets the window open without a display, so this copy stays alive and
    // keeps the lock.
    Program first(logs(), {}, {{"QT_QPA_PLATFORM", "offscreen"}});
    const auto end = std::chrono::steady_clock::now() + 30s;
    // Starting takes an unknown time, so the lock is polled every 20 ms for up to 30 s. wait(0ms)
    // gives no value while the copy runs; a value means it ended early, and the test stops with
    // its error output.
    while (!LockIsHeld(home.runtimeDir()) && std::chrono::steady_clock::now() < end) {
        ASSERT_EQ(first.wait(0ms), std::nullopt) << first.err();
        std::this_thread::sleep_for(20ms);
    }
    ASSERT_TRUE(LockIsHeld(home.runtimeDir()));

    for (const std::vector<std::string>& arguments : {std::vector<std::string>{}, {"-onlydraw"}}) {
        Program second(logs(), arguments, test::InLocale(kHeadless, "zh_TW.UTF-8"));
        // A refused copy ends with 0 as well, so its message is what shows the refusal.
        EXPECT_EQ(second.wait(), 0);
        EXPECT_NE(second.err().find("Morvent已被啟動！"), std::string::npos) << second.err();
        EXPECT_NE(second.err().find("錯誤"), std::string::npos) << second.err();
    }
    // The same answer to a user of any other locale, in English.
    Program english(logs(), {"-onlydraw"}, test::InLocale(kHeadless, "C.UTF-8"));
    EXPECT_EQ(english.wait(), 0);
    EXPECT_NE(english.err().find("[Error] Morvent is already running."), std::string::npos) << english.err();
    // Compared with the text taken before the first start, now that three copies have been
    // refused.
    EXPECT_EQ(test::ReadFileText(home.settingsFile()), settings);
    EXPECT_EQ(first.wait(0ms), std::nullopt) << "the first copy ended";

    // Once the first copy is gone, however it ended, the next one starts.
    first.terminate();
    // The lock goes when the process does, so the third copy may start only after this wait. How
    // the first one ended does not matter, just that it did.
    EXPECT_NE(first.wait(), std::nullopt);
    Program third(logs(), {"-onlydraw"}, kHeadless);
    EXPECT_EQ(third.wait(), 0);
    EXPECT_EQ(third.err().find("Morvent已被啟動！"), std::string::npos) << third.err();
}

} // namespace
} // namespace morvent
