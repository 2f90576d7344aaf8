// SPDX-License-Identifier: GPL-3.0-or-later
// "morvent -onlydraw" as a real process on an emulated desktop.
#include "settings/inisettingsstore.h"
#include "settings/store.h"
#include "support/pictures.h"
#include "support/program.h"
#include "support/temphome.h"

#include <QColor>
#include <QImage>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <utility>

namespace morvent {
namespace {

namespace fs = std::filesystem;
using test::kHeadless;
using test::Program;
using test::WriteFileText;

class UnattendedProcessTest : public test::TempHomeTest {
protected:
    UnattendedProcessTest()
    {
        fs::create_directories(desktop());
        fs::create_directories(logs());
    }
    fs::path desktop() const { return home.root() / "desk"; }
    fs::path logs() const { return home.root() / "logs"; }
    test::Environment environment() const
    {
        auto env = kHeadless;
        env["MORVENT_DESKTOP"] = "emulated";
        env["MORVENT_DESKTOP_DIR"] = desktop().string();
        return env;
    }
    // A 640 by 480 desktop without a wallpaper, plain teal.
    void plainDesktop(const std::string& wallpaper = "")
    {
        WriteFileText(desktop() / "desktop.conf",
                      "[desktop]\nWallpaper=" + wallpaper +
                          "\nTileWallPaper=0\nWallpaperStyle=0\n[Colors]\nBackground=0 128 128\n"
                          "[Screen]\nWidth=640\nHeight=480\n");
    }
    QImage shown() const { return QImage(QString::fromStdString((desktop() / "shown.bmp").string()), "BMP"); }
};

// Pixels in the rectangle that are not the desktop's teal.
long Drawn(const QImage& image, const QRect& area)
{
    return test::PixelsNotOf(image, QColor(0, 128, 128), area);
}

TEST_F(UnattendedProcessTest, DrawsTheCalendarAtItsPlaceAndEndsWithSuccess)
{
    plainDesktop();
    {
        Program first(logs(), {"-onlydraw"}, environment());
        ASSERT_EQ(first.wait(), 0) << first.err();
    }
    IniSettingsStore store(home.settingsFile());
    WriteSetting(store, "CalendarType", "4");
    WriteSetting(store, "PositionX", "300");
    WriteSetting(store, "PositionY", "200");
    WriteSetting(store, "Shadow", "0");
    // The desktop's saved values stay the user's all along: their files are
    // not even written again.
    const auto identity = [](const fs::path& file) {
        struct stat status {};
        return stat(file.c_str(), &status) == 0 ? std::pair(status.st_ino, status.st_mtim.tv_nsec)
                                                : std::pair(ino_t{}, long{-1});
    };
    const auto config = identity(desktop() / "desktop.conf");
    const auto profile = identity(desktop() / "win.ini");
    const std::string configText = test::ReadFileText(desktop() / "desktop.conf");

    Program program(logs(), {"-OnlyDraw"}, environment());
    ASSERT_EQ(program.wait(), 0) << program.err();
    EXPECT_EQ(identity(desktop() / "desktop.conf"), config);
    EXPECT_EQ(identity(desktop() / "win.ini"), profile);
    EXPECT_EQ(test::ReadFileText(desktop() / "desktop.conf"), configText);
    const QImage picture = shown();
    ASSERT_EQ(picture.size(), QSize(640, 480));
    // Seven columns of 30 pixels from (300, 200), at most six week rows.
    EXPECT_GT(Drawn(picture, {300, 200, 210, 180}), 50);
    EXPECT_EQ(Drawn(picture, {0, 0, 640, 195}), 0);
    EXPECT_EQ(Drawn(picture, {0, 0, 295, 480}), 0);
    EXPECT_FALSE(fs::exists(home.runtimeDir() / "morvent.bmp"));
    EXPECT_EQ(ReadText(store, "PositionX", ""), "300");
}

TEST_F(UnattendedProcessTest, AnUnreadableWallpaperEndsWithFailureAndShowsNothing)
{
    const auto junk = home.root() / "junk.jpg";
    WriteFileText(junk, "not a picture");
    plainDesktop(junk.string());
    Program program(logs(), {"-onlydraw"}, environment());
    const auto status = program.wait();
    ASSERT_TRUE(status);
    EXPECT_NE(*status, 0);
    EXPECT_NE(program.err().find("junk.jpg"), std::string::npos) << program.err();
    EXPECT_FALSE(fs::exists(desktop() / "shown.bmp"));
}

TEST_F(UnattendedProcessTest, AnOffscreenPlatformAskedForByNameNeverWaitsForAnAnswer)
{
    plainDesktop();
    auto env = test::InLocale(environment(), "zh_TW.UTF-8");
    env["QT_QPA_PLATFORM"] = "offscreen";
    // The first start shows its acknowledgement: on standard error, not in a box.
    Program program(logs(), {"-onlydraw"}, env);
    ASSERT_EQ(program.wait(std::chrono::seconds(60)), 0) << program.err();
    EXPECT_NE(program.err().find("謝辭"), std::string::npos);
}

// The first start as the user's locale has it: a British user gets the month's
// name, the weekdays' initials and weeks from Monday, a Japanese user the values
// a store has always started with. The drawing then stores the week's start.
TEST_F(UnattendedProcessTest, AFirstStartFollowsTheUsersLocale)
{
    struct Case {
        const char* locale;
        const char* monthDraw;
        const char* dayDraw;
        const char* mondayStart;
    };
    for (const Case& c : {Case{"en_GB.UTF-8", "2", "1", "1"}, Case{"ja_JP.UTF-8", "0", "0", "0"}}) {
        SCOPED_TRACE(c.locale);
        fs::remove(home.settingsFile());
        plainDesktop();
        Program program(logs(), {"-OnlyDraw"}, test::InLocale(environment(), c.locale));
        ASSERT_EQ(program.wait(std::chrono::seconds(60)), 0) << program.err();
        IniSettingsStore store(home.settingsFile());
        EXPECT_EQ(store.value("MonthDraw"), std::optional<std::string>(c.monthDraw));
        EXPECT_EQ(store.value("DayDraw"), std::optional<std::string>(c.dayDraw));
        EXPECT_EQ(store.value("MondayStart"), std::optional<std::string>(c.mondayStart));
    }
}

// A home folder whose name is no UTF-8: the settings and the desktop's files go
// into that very folder, not into a look-alike with U+FFFD in its name.
TEST_F(UnattendedProcessTest, AHomeNamedInAnyBytesKeepsItsFiles)
{
    const fs::path userHome = home.root() / "h\xff\xfe";
    fs::create_directories(userHome);
    auto env = kHeadless;
    env["HOME"] = userHome.string();
    env["XDG_CONFIG_HOME"] = std::nullopt;
    env["XDG_STATE_HOME"] = std::nullopt;
    env["MORVENT_DESKTOP_DIR"] = std::nullopt;
    env["MORVENT_DESKTOP"] = "emulated";

    Program program(logs(), {"-OnlyDraw"}, env);
    ASSERT_EQ(program.wait(std::chrono::seconds(60)), 0) << program.err();
    IniSettingsStore store(userHome / ".config" / "Ostrelin" / "Morvent.conf");
    EXPECT_NE(store.value("CharStep"), std::nullopt);
    const fs::path desk = userHome / ".local" / "state" / "morvent" / "desktop";
    EXPECT_TRUE(fs::is_regular_file(desk / "desktop.conf"));
    EXPECT_TRUE(fs::is_regular_file(desk / "shown.bmp"));
    for (const auto& entry : fs::recursive_directory_iterator(home.root()))
        EXPECT_EQ(entry.path().string().find("\xEF\xBF\xBD"), std::string::npos) << entry.path();
}

} // namespace
} // namespace morvent
