// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/lxqt/pcmanfmsettings.h"
#include "support/casename.h"
#include "support/temphome.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace morvent {
namespace {

namespace fs = std::filesystem;

// Checks which pcmanfm-qt profile is taken as the running one, which settings.conf belongs to it,
// and what is read from that file. The table gives PcmanfmProfile a command line and a session
// name and compares the profile it returns. The fixture points XDG_CONFIG_DIRS at two folders in
// the test's home, so the lookup tests decide which of them hold a profile, and puts the variable
// back afterwards. The last test writes a settings file by hand and compares the values parsed
// from it.
struct ProfileRow {
    const char* description;
    std::optional<std::vector<std::string>> commandLine;
    const char* currentDesktop;
    std::string profile;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ProfileRow; a failing row is then printed by its description.
void PrintTo(const ProfileRow& row, std::ostream* out)
{
    *out << row.description;
}

class PcmanfmProfileTable : public ::testing::TestWithParam<ProfileRow> {};

TEST_P(PcmanfmProfileTable, IsTheOneTheRunningDesktopReads)
{
    const auto& row = GetParam();
    EXPECT_EQ(PcmanfmProfile(row.commandLine, row.currentDesktop), row.profile);
}

using Args = std::vector<std::string>;

// A known command line decides alone: without a profile option the result is "default", even under
// LXQt. Only std::nullopt makes the session name count, and there a whole entry between colons has
// to match: "X-Custom:LXQt" gives "lxqt", "LXQtish" gives "default".
INSTANTIATE_TEST_SUITE_P(
    Table, PcmanfmProfileTable,
    ::testing::Values(
        ProfileRow{"lxqt session start", Args{"pcmanfm-qt", "--desktop", "--profile=lxqt"}, "LXQt", "lxqt"},
        ProfileRow{"separate value", Args{"pcmanfm-qt", "--profile", "work", "--desktop"}, "LXQt", "work"},
        ProfileRow{"short option", Args{"pcmanfm-qt", "-p", "work", "--desktop"}, nullptr, "work"},
        ProfileRow{"short option joined", Args{"pcmanfm-qt", "-pwork", "--desktop"}, nullptr, "work"},
        // Started without a profile, pcmanfm-qt reads "default" even in an LXQt session.
        ProfileRow{"none given in lxqt", Args{"pcmanfm-qt", "--desktop"}, "LXQt", "default"},
        ProfileRow{"file name after the end of options", Args{"pcmanfm-qt", "--", "--profile=x"}, nullptr, "default"},
        ProfileRow{"unknown process in lxqt", std::nullopt, "LXQt", "lxqt"},
        ProfileRow{"unknown process in a list", std::nullopt, "X-Custom:LXQt", "lxqt"},
        ProfileRow{"unknown process elsewhere", std::nullopt, "XFCE", "default"},
        ProfileRow{"unknown process no session", std::nullopt, nullptr, "default"},
        ProfileRow{"lxqt is a whole entry", std::nullopt, "LXQtish", "default"}),
    test::CaseName{});

class PcmanfmSettingsFileTest : public test::TempHomeTest {
protected:
    void SetUp() override
    {
        // Kept before the variable is overwritten. An unset variable leaves m_savedDirs empty,
        // which tells TearDown to unset it again instead of setting it to an empty string.
        if (const char* dirs = std::getenv("XDG_CONFIG_DIRS"))
            m_savedDirs = dirs;
        setenv("XDG_CONFIG_DIRS", (system(1).string() + ":" + system(2).string()).c_str(), 1);
    }
    void TearDown() override
    {
        if (m_savedDirs)
            setenv("XDG_CONFIG_DIRS", m_savedDirs->c_str(), 1);
        else
            unsetenv("XDG_CONFIG_DIRS");
    }
    // Only names the folder; the tests create the ones they need, since a folder's existence is
    // what they vary.
    fs::path system(int n) const { return home.root() / ("xdg" + std::to_string(n)); }

    std::optional<std::string> m_savedDirs;
};

TEST_F(PcmanfmSettingsFileTest, TheUsersFolderWinsElseTheFirstSystemFolderThatHasTheProfile)
{
    EXPECT_EQ(PcmanfmSettingsFile("lxqt"), std::nullopt);

    // The second folder is made before the first, so the change of result below shows that the
    // order in XDG_CONFIG_DIRS decides. No settings.conf is written: the profile's folder is
    // enough.
    fs::create_directories(system(2) / "pcmanfm-qt" / "lxqt");
    EXPECT_EQ(PcmanfmSettingsFile("lxqt"), system(2) / "pcmanfm-qt" / "lxqt" / "settings.conf");
    fs::create_directories(system(1) / "pcmanfm-qt" / "lxqt");
    EXPECT_EQ(PcmanfmSettingsFile("lxqt"), system(1) / "pcmanfm-qt" / "lxqt" / "settings.conf");
    EXPECT_EQ(PcmanfmSettingsFile("default"), std::nullopt);

    // The user's folder is read once it exists, even before pcmanfm-qt saved a file there.
    fs::create_directories(home.configHome() / "pcmanfm-qt" / "lxqt");
    EXPECT_EQ(PcmanfmSettingsFile("lxqt"), home.configHome() / "pcmanfm-qt" / "lxqt" / "settings.conf");
    EXPECT_EQ(PcmanfmUserSettingsFile("lxqt"), home.configHome() / "pcmanfm-qt" / "lxqt" / "settings.conf");
}

TEST_F(PcmanfmSettingsFileTest, ReadsTheDesktopValuesAsQSettingsWritesThem)
{
    const fs::path file = home.root() / "settings.conf";
    // Written as pcmanfm-qt (Qt 5) writes it: non-ASCII escaped, a comma-holding
    // value quoted, the colour by name.
    test::WriteFileText(file, "[Behavior]\nSingleClick=false\n\n"
                              "[Desktop]\nBgColor=#1e90ff\nFgColor=#ffffff\n"
                              "PerScreenWallpaper=true\nWallpaper=\"/home/u/\\x5716\\x7247/a, b.png\"\n"
                              "WallpaperMode=fit\n");
    const PcmanfmWallpaper read = ReadPcmanfmWallpaper(file);
    // The escapes \x5716 and \x7247 come back as one character each, and the quotes keep the comma
    // from splitting the path into a list.
    EXPECT_EQ(read.picture, "/home/u/\u5716\u7247/a, b.png");
    EXPECT_EQ(read.mode, "fit");
    EXPECT_EQ(read.background, Rgb(0x1e, 0x90, 0xff));
    EXPECT_TRUE(read.perScreen);

    // pcmanfm-qt's own defaults where the file says nothing: black, no picture.
    EXPECT_EQ(ReadPcmanfmWallpaper(home.root() / "missing.conf"), PcmanfmWallpaper{});
    test::WriteFileText(file, "[Desktop]\nWallpaperMode=color\n");
    EXPECT_EQ(ReadPcmanfmWallpaper(file), (PcmanfmWallpaper{"", "color", Rgb(0, 0, 0)}));
}

} // namespace
} // namespace morvent
