// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/folders.h"
#include "platform/instancelock.h"
#include "support/temphome.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace morvent {
namespace {

namespace fs = std::filesystem;

class RuntimeFolder : public test::TempHomeTest {
protected:
    // The expected folder name carries the user id, so user 1000 gets "morvent-1000" and two users
    // sharing a temporary folder do not collide.
    fs::path fallback() const { return home.tmpDir() / ("morvent-" + std::to_string(getuid())); }
};

TEST_F(RuntimeFolder, SessionFolderFirst)
{
    EXPECT_EQ(PrivateRuntimeFolder(), home.runtimeDir());
}

TEST_F(RuntimeFolder, OwnFolderInTheTemporaryFolderOtherwise)
{
    // With the session variable gone, the lookup has to create its own folder. The permissions
    // check expects mode 0700, which shuts out group and others.
    unsetenv("XDG_RUNTIME_DIR");
    EXPECT_EQ(PrivateRuntimeFolder(), fallback());
    EXPECT_EQ(fs::status(fallback()).permissions(), fs::perms::owner_all);
    EXPECT_EQ(PrivateRuntimeFolder(), fallback()); // and again, now that it exists
}

TEST_F(RuntimeFolder, SessionFolderOpenToOthersIsNotUsed)
{
    // The variable still names this folder. Its mode alone, now open to everyone, makes the lookup
    // pass it over.
    fs::permissions(home.runtimeDir(), fs::perms::all, fs::perm_options::replace);
    EXPECT_EQ(PrivateRuntimeFolder(), fallback());
}

TEST_F(RuntimeFolder, OwnFolderTooOpenIsClosed)
{
    unsetenv("XDG_RUNTIME_DIR");
    fs::create_directory(fallback());
    // Replacing the permissions after creation gives exactly 0777, whatever the umask left. The
    // folder belongs to the caller, so it is tightened to 0700 and used rather than refused.
    fs::permissions(fallback(), fs::perms::all, fs::perm_options::replace);
    EXPECT_EQ(PrivateRuntimeFolder(), fallback());
    EXPECT_EQ(fs::status(fallback()).permissions(), fs::perms::owner_all);
}

TEST_F(RuntimeFolder, PlantedLinkIsRefused)
{
    unsetenv("XDG_RUNTIME_DIR");
    fs::create_directory(home.root() / "elsewhere");
    // The link leads to a real directory of the same user, so a check that followed links would
    // accept it.
    fs::create_directory_symlink(home.root() / "elsewhere", fallback());
    EXPECT_THROW(PrivateRuntimeFolder(), FolderError);
}

TEST_F(RuntimeFolder, FolderOfAnotherUserIsRefused)
{
    unsetenv("XDG_RUNTIME_DIR");
    fs::create_directory(fallback());
    // Changing a folder's owner needs root, so an ordinary user's run skips here.
    if (getuid() != 0)
        GTEST_SKIP() << "only root can give a folder away";
    ASSERT_EQ(chown(fallback().c_str(), 65534, 65534), 0);
    EXPECT_THROW(PrivateRuntimeFolder(), FolderError);
}

TEST_F(RuntimeFolder, FileInThePlaceIsRefused)
{
    unsetenv("XDG_RUNTIME_DIR");
    // An empty regular file takes the name, so no directory can be created there and the lookup
    // must throw.
    test::WriteFileText(fallback(), "");
    EXPECT_THROW(PrivateRuntimeFolder(), FolderError);
}

TEST(InstanceLock, OneHolderAtATime)
{
    test::TempHome home;
    {
        // The inner scope matters: both locks are destroyed at its end, which lets the third one
        // below succeed. The second attempt reports failure through acquired() and does not throw.
        InstanceLock first(home.runtimeDir());
        EXPECT_TRUE(first.acquired());
        InstanceLock second(home.runtimeDir());
        EXPECT_FALSE(second.acquired());
    }
    InstanceLock again(home.runtimeDir());
    EXPECT_TRUE(again.acquired());
}

TEST(InstanceLock, DoesNotFollowALink)
{
    test::TempHome home;
    const fs::path target = home.root() / "target";
    test::WriteFileText(target, "keep");
    // The link sits under the lock's own file name. The constructor must throw, and the target
    // must still read "keep", which shows it was neither truncated nor written through the link.
    fs::create_symlink(target, home.runtimeDir() / InstanceLock::kFileName);
    EXPECT_THROW(InstanceLock lock(home.runtimeDir()), std::runtime_error);
    EXPECT_EQ(test::ReadFileText(target), "keep");
}

} // namespace
} // namespace morvent
