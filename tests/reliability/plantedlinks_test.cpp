// SPDX-License-Identifier: GPL-3.0-or-later
// A link planted where the program writes its calendar bitmap or a shortcut: the
// program replaces the link with its own file and never writes what the link
// points to, whether that exists or not.
#include "shortcuts/shortcuts.h"
#include "support/casename.h"
#include "unattendedfixture.h"

#include <gtest/gtest.h>

#include <unistd.h>

namespace morvent {
namespace {

namespace fs = std::filesystem;
using test::ReadFileText;
using test::WriteFileText;

// Both tests here run from a table: each row plants a symbolic link at the path about to be
// written, makes the program write there through the calls its window or an unattended run uses,
// then looks at both ends of the link. The path must no longer be a link, and the file called
// victim must be unchanged or still absent. A dangling row matters because opening such a path for
// writing would create the target.
struct PlantedLink {
    const char* description;
    bool unattended;   // else drawn from the window and the window closed
    bool targetExists; // else the link dangles
};

class PlantedLinkTest : public test::UnattendedFixture, public ::testing::WithParamInterface<PlantedLink> {};

TEST_P(PlantedLinkTest, TheLinksTargetIsNeverWritten)
{
    const auto& row = GetParam();
    userWallpaper();
    const fs::path target = home.root() / "victim";
    if (row.targetExists)
        WriteFileText(target, "keep me");
    // symlink fails when something is already at the path, so a result of 0 also shows that no
    // bitmap had been written before create runs.
    ASSERT_EQ(symlink(target.c_str(), bitmapPath().c_str()), 0);

    if (row.unattended) {
        ASSERT_TRUE(create(true));
    } else {
        ASSERT_TRUE(create(false));
        ASSERT_TRUE(session().DrawButtonClick(false));
        // The bitmap is still on disk at this point, so the replaced link can be seen here, before
        // DeleteCalendarBitmap takes the file away.
        EXPECT_FALSE(fs::is_symlink(bitmapPath()));
        session().DeleteCalendarBitmap();
    }
    // Stops the test on an empty list, since back() on one is undefined.
    ASSERT_FALSE(desktop.applied.empty());
    EXPECT_EQ(desktop.applied.back().path, bitmapPath().string());
    // symlink_status looks at the path itself. Plain exists(path) would follow a dangling link and
    // report nothing there, so a link left behind would go unnoticed.
    EXPECT_FALSE(fs::exists(fs::symlink_status(bitmapPath())));
    if (row.targetExists)
        EXPECT_EQ(ReadFileText(target), "keep me");
    else
        EXPECT_FALSE(fs::exists(target));
}

INSTANTIATE_TEST_SUITE_P(Table, PlantedLinkTest,
                         ::testing::Values(PlantedLink{"unattended_link_to_a_file", true, true},
                                           PlantedLink{"unattended_dangling_link", true, false},
                                           PlantedLink{"window_link_to_a_file", false, true},
                                           PlantedLink{"window_dangling_link", false, false}),
                         test::CaseName{});

struct PlantedShortcut {
    const char* description;
    bool startup; // else the desktop shortcut, which is also made executable
    bool targetExists;
};

class PlantedShortcutTest : public test::UnattendedFixture, public ::testing::WithParamInterface<PlantedShortcut> {};

TEST_P(PlantedShortcutTest, TheLinksTargetIsNeverWritten)
{
    const auto& row = GetParam();
    Shortcuts shortcuts(store, prompts);
    shortcuts.executablePath = "/usr/bin/morvent";
    const fs::path path = row.startup ? shortcuts.StartupShortcutPath()
                                      : ShellFolderPath(ShellFolder::Desktop) / "Morvent.desktop";
    const fs::path target = home.root() / "victim";
    if (row.targetExists) {
        WriteFileText(target, "keep me");
        // Exact permissions, whatever the umask, give the later check a fixed value. A chmod on
        // the shortcut's path follows links, so execute bits meant for the shortcut would show up
        // on the target.
        fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::replace);
    }
    // symlink does not make missing folders, so the shortcut's folder has to exist first.
    fs::create_directories(path.parent_path());
    ASSERT_EQ(symlink(target.c_str(), path.c_str()), 0);

    if (row.startup)
        shortcuts.StartUpButtonClick();
    else
        shortcuts.DesktopButtonClick();
    EXPECT_TRUE(prompts.errors().empty()) << testing::PrintToString(prompts.errors());

    EXPECT_FALSE(fs::is_symlink(path));
    // Reading follows links, so this text proves a file of the program's own only together with
    // the check above that the path is not a link.
    EXPECT_NE(ReadFileText(path).find("[Desktop Entry]"), std::string::npos);
    if (row.targetExists) {
        EXPECT_EQ(ReadFileText(target), "keep me");
        EXPECT_EQ(fs::status(target).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    } else {
        EXPECT_FALSE(fs::exists(target));
    }
}

INSTANTIATE_TEST_SUITE_P(Table, PlantedShortcutTest,
                         ::testing::Values(PlantedShortcut{"startup_link_to_a_file", true, true},
                                           PlantedShortcut{"startup_dangling_link", true, false},
                                           PlantedShortcut{"desktop_link_to_a_file", false, true},
                                           PlantedShortcut{"desktop_dangling_link", false, false}),
                         test::CaseName{});

} // namespace
} // namespace morvent
