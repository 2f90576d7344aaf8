// SPDX-License-Identifier: GPL-3.0-or-later
#include "inistorefixture.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace morvent {
namespace {

namespace fs = std::filesystem;
using test::IniStoreTest;
using test::ReadFileText;
using test::WriteFileText;

// Runs check in a child process without the power to override file permissions
// (as nobody when the tests run as root) and reports whether it returned true.
bool InUnprivilegedChild(const std::function<bool()>& check)
{
    // The child works on a copy of the parent's memory, so whatever check changes there is lost
    // and only the exit code comes back. A gtest failure recorded in the child would not reach the
    // parent either.
    const pid_t child = fork();
    if (child == 0) {
        // The group has to change first, because a process that has given up root may no longer
        // switch groups. Code 3 keeps a failed switch apart from a false check (1) and an
        // exception (2).
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0))
            _exit(3);
        bool ok = false;
        try {
            ok = check();
        } catch (const std::exception& e) {
            fprintf(stderr, "child: %s\n", e.what());
            _exit(2);
        }
        // _exit ends the child without unwinding, so the destructors of the copied fixture never
        // run in it and cannot touch folders the parent still uses.
        _exit(ok ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // A child killed by a signal fails the first test. The number printed is the raw wait status,
    // where Linux keeps the exit code in the second byte: a false check shows as 256, an exception
    // as 512.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        ADD_FAILURE() << "child status " << status;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// True only if the write throws a SettingsError whose message holds the name in double quotes. A
// write that succeeds, or an error without the name, gives false.
bool FailsNaming(SettingsStore& store, const std::string& name)
{
    try {
        store.setValue(name, "12345");
    } catch (const SettingsError& e) {
        return std::string(e.what()).find("\"" + name + "\"") != std::string::npos;
    }
    return false;
}

// A managed, read-only store: reads work, and so do the writes a run makes that
// change nothing (a start removes values long gone, a drawing stores what is
// there); only a real change fails, saying why.
bool ReadOnlyStoreWorks(const fs::path& path)
{
    // Callers must have stored CharStep=30 and nothing else. That makes the removal and the first
    // write below changes without effect, while Shadow is a new key and 31 a new value.
    IniSettingsStore other(path);
    other.removeValue("CalenderStyle");
    other.setValue("CharStep", "30");
    if (ReadSetting(other, "CharStep") != "30" || !FailsNaming(other, "Shadow"))
        return false;
    try {
        other.setValue("CharStep", "31");
    } catch (const SettingsError& e) {
        return std::string(e.what()).find("Permission denied") != std::string::npos;
    }
    // Reached only when the write of 31 went through, which means the store was not read-only
    // after all.
    return false;
}

TEST_F(IniStoreTest, MissingFileReadsAsMissingAndCreatesNothing)
{
    EXPECT_EQ(store.value("CharStep"), std::nullopt);
    // ReadSetting answers "0" for a missing value, so only value() can tell a missing one from a
    // stored "0".
    EXPECT_EQ(ReadSetting(store, "CharStep"), "0");
    EXPECT_FALSE(fs::exists(file().parent_path()));
}

TEST_F(IniStoreTest, EmptyTextIsAValueNotAMissingOne)
{
    WriteSetting(store, "Holiday8", "");
    EXPECT_EQ(store.value("Holiday8"), std::optional<std::string>(""));
    EXPECT_EQ(ReadSetting(store, "Holiday8"), "");
    EXPECT_EQ(ReadSetting(store, "Holiday9"), "0");
}

TEST_F(IniStoreTest, ValuesLieAtTheTopLevel)
{
    WriteSetting(store, "CharStep", "30");
    // QSettings keeps keys without a group under [General] in its INI files, so the section header
    // is part of the expected text.
    EXPECT_EQ(ReadFileText(file()), "[General]\nCharStep=30\n");
}

TEST_F(IniStoreTest, NamesMatchWithoutRegardToCase)
{
    WriteFileText(file(), "[General]\ncharstep=7\nShadow=1\n");
    EXPECT_EQ(ReadSetting(store, "CharStep"), "7");
    EXPECT_EQ(ReadSetting(store, "CHARSTEP"), "7");

    // The old line is replaced where it stands and takes the spelling of the caller: charstep=7
    // becomes CharStep=30, still ahead of Shadow.
    WriteSetting(store, "CharStep", "30");
    EXPECT_EQ(ReadFileText(file()), "[General]\nCharStep=30\nShadow=1\n");

    store.removeValue("SHADOW");
    EXPECT_EQ(store.value("Shadow"), std::nullopt);
    store.removeValue("NeverThere");
}

TEST_F(IniStoreTest, KeepsWhatItDoesNotKnow)
{
    WriteFileText(file(), "[General]\nSomethingElse=kept\n\n[Other]\nC=3\n");
    WriteSetting(store, "CharStep", "30");
    const std::string text = ReadFileText(file());
    EXPECT_NE(text.find("SomethingElse=kept"), std::string::npos) << text;
    EXPECT_NE(text.find("[Other]\nC=3"), std::string::npos) << text;
    EXPECT_EQ(store.value("C"), std::nullopt); // only the top level counts
}

TEST_F(IniStoreTest, SeesChangesMadeBehindItsBack)
{
    WriteSetting(store, "A", "1");
    // Same size, written at once: a cache keyed on size and time would miss it.
    WriteFileText(file(), "[General]\nA=2\n");
    EXPECT_EQ(ReadSetting(store, "A"), "2");
    // A write has to start from the file as it is now. Starting from the store's own last write
    // would bring A=1 back.
    WriteSetting(store, "B", "3");
    EXPECT_EQ(ReadFileText(file()), "[General]\nA=2\nB=3\n");
    // Damaged after a good read: reported, never answered from what was read before.
    WriteFileText(file(), "[General]\nA=2\nB=3\n[Other\n");
    EXPECT_THROW(store.value("A"), SettingsError);
}

TEST_F(IniStoreTest, ByteOrderMarkIsTolerated)
{
    WriteFileText(file(), "\xEF\xBB\xBF[General]\nCharStep=30\n");
    EXPECT_EQ(ReadSetting(store, "CharStep"), "30");
    WriteSetting(store, "Shadow", "1");
    EXPECT_EQ(ReadFileText(file()), "\xEF\xBB\xBF[General]\nCharStep=30\nShadow=1\n");
}

// As good as a full temporary folder: one that is missing or cannot be written.
TEST_F(IniStoreTest, ReadingNeedsNoTemporaryFolder)
{
    WriteSetting(store, "CharStep", "30");
    // The child may run as another user, so the file must be readable to all. Only the temporary
    // folder is meant to be unusable here.
    fs::permissions(file(), fs::perms(0644), fs::perm_options::replace);
    const fs::path locked = home.root() / "locked tmp";
    fs::create_directories(locked);
    fs::permissions(locked, fs::perms(0555), fs::perm_options::replace);
    const fs::path path = file();
    for (const fs::path& tmp : {home.root() / "no such folder", locked}) {
        setenv("TMPDIR", tmp.c_str(), 1);
        EXPECT_TRUE(InUnprivilegedChild([&] {
            IniSettingsStore reader(path);
            return ReadSetting(reader, "CharStep") == "30" && !reader.value("Shadow");
        })) << tmp;
    }
}

// A change rewrites the lines of its key and nothing else: comments, blanks,
// spacing, line ends and other sections stay byte for byte.
TEST_F(IniStoreTest, AChangeKeepsEveryOtherByte)
{
    const std::string head = "# by hand\r\n[General]\r\n  A = 1\r\n";
    const std::string tail = "\r\n; other programs\r\n[Other]\r\nC = \"x\"\r\n";
    // B stands here twice in different case. The later line wins when read, and a write leaves one
    // line in place of both. The new key D then goes to the end of [General], before the blank
    // line, with the file's own CRLF and with quotes because of the semicolon.
    WriteFileText(file(), head + "b=2\r\nB=3\r\n" + tail);
    EXPECT_EQ(ReadSetting(store, "B"), "3");
    WriteSetting(store, "B", "4");
    EXPECT_EQ(ReadFileText(file()), head + "B=4\r\n" + tail);
    WriteSetting(store, "D", "a;b");
    EXPECT_EQ(ReadFileText(file()), head + "B=4\r\nD=\"a;b\"\r\n" + tail);
    store.removeValue("a");
    EXPECT_EQ(ReadFileText(file()), "# by hand\r\n[General]\r\nB=4\r\nD=\"a;b\"\r\n" + tail);
}

TEST_F(IniStoreTest, FailedWriteLeavesTheOldFileAndNoTrace)
{
    WriteSetting(store, "CharStep", "30");
    WriteSetting(store, "Shadow", "1");
    const std::string before = ReadFileText(file());

    // A file size limit makes the new file fail half-way, as a full disk would.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    rlimit tight = old;
    // The old text is 31 bytes long (10 + 12 + 9), while the new one needs 229 with its 200 nines,
    // so it cannot fit. SIGXFSZ is ignored, so the write returns an error instead of killing the
    // process. Only the soft limit drops, which lets the old one be restored without privileges.
    tight.rlim_cur = before.size();
    setrlimit(RLIMIT_FSIZE, &tight);
    bool named = false;
    try {
        WriteSetting(store, "CharStep", std::string(200, '9'));
    } catch (const SettingsError& e) {
        named = std::string(e.what()).find("\"CharStep\"") != std::string::npos;
    }
    // The limit holds for the whole process, so it must be lifted before the later write to the
    // store and before a failure is reported.
    setrlimit(RLIMIT_FSIZE, &old);

    EXPECT_TRUE(named);
    EXPECT_EQ(ReadFileText(file()), before);
    EXPECT_TRUE(Leftovers().empty());
    // The failed value is gone for good: neither read nor written later.
    EXPECT_EQ(ReadSetting(store, "CharStep"), "30");
    WriteSetting(store, "Other", "1");
    EXPECT_EQ(ReadSetting(store, "CharStep"), "30");
}

TEST_F(IniStoreTest, ReadOnlyFolderKeepsEverything)
{
    WriteSetting(store, "CharStep", "30");
    const std::string before = ReadFileText(file());
    fs::permissions(file(), fs::perms(0644), fs::perm_options::replace);
    // Nobody keeps write permission, not even the owner: run as root, the child counts as
    // "others", but otherwise it is the owner itself.
    fs::permissions(file().parent_path(),
                    fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read | fs::perms::group_exec |
                        fs::perms::others_read | fs::perms::others_exec,
                    fs::perm_options::replace);
    ShareTemporaryFolder();
    const fs::path path = file();
    EXPECT_TRUE(InUnprivilegedChild([&] { return ReadOnlyStoreWorks(path); }));
    fs::permissions(file().parent_path(), fs::perms::owner_all, fs::perm_options::add);
    EXPECT_EQ(ReadFileText(file()), before);
}

TEST_F(IniStoreTest, ReadOnlyFileKeepsEverything)
{
    WriteSetting(store, "CharStep", "30");
    const std::string before = ReadFileText(file());
    // Renaming a new file over the old one needs write permission on the folder alone, which
    // everybody has here. The refusal therefore has to come from the mode of the file itself.
    fs::permissions(file().parent_path(), fs::perms::all, fs::perm_options::replace);
    fs::permissions(file(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read,
                    fs::perm_options::replace);
    ShareTemporaryFolder();
    const fs::path path = file();
    EXPECT_TRUE(InUnprivilegedChild([&] { return ReadOnlyStoreWorks(path); }));
    EXPECT_EQ(ReadFileText(file()), before);
    EXPECT_TRUE(Leftovers().empty());
}

TEST_F(IniStoreTest, FolderThatIsAFile)
{
    // A plain file takes the place of the settings folder, so no path below it can exist. Reading
    // treats that as a missing value, while writing must report it.
    WriteFileText(home.configHome() / "Ostrelin", "not a folder");
    EXPECT_TRUE(FailsNaming(store, "CharStep"));
    EXPECT_EQ(store.value("CharStep"), std::nullopt);
}

TEST_F(IniStoreTest, ReplacingKeepsLinksAndPermissions)
{
    const fs::path real = home.root() / "dotfiles" / "Morvent.conf";
    WriteFileText(real, "[General]\nA=1\n");
    fs::permissions(real, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::replace);
    fs::create_directories(file().parent_path());
    fs::create_symlink(real, file());

    // The write has to follow the link: a rename onto the link's own path would put a plain file
    // there and leave the real one at A=1. The target's mode 0600 must also survive the
    // replacement.
    WriteSetting(store, "B", "2");
    EXPECT_TRUE(fs::is_symlink(file()));
    EXPECT_EQ(ReadFileText(real), "[General]\nA=1\nB=2\n");
    EXPECT_EQ(fs::status(real).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(IniStoreTest, NamesMustBeFlat)
{
    EXPECT_THROW(store.setValue("Group/Key", "1"), SettingsError);
    EXPECT_THROW(store.value(""), SettingsError);
}

TEST(DefaultSettingsPath, FollowsXdgConfigHome)
{
    test::TempHome home;
    EXPECT_EQ(DefaultSettingsPath(), home.configHome() / "Ostrelin" / "Morvent.conf");
    // The XDG base directory rules accept absolute paths only, so a relative one counts as unset
    // and the path falls back to .config in the home folder.
    setenv("XDG_CONFIG_HOME", "relative/path", 1);
    EXPECT_EQ(DefaultSettingsPath(), home.root() / ".config" / "Ostrelin" / "Morvent.conf");
    unsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(DefaultSettingsPath(), home.root() / ".config" / "Ostrelin" / "Morvent.conf");
}

// The program's settings file is the one the test home hands to the tests.
TEST(DefaultSettingsPath, IsTheTestHomesSettingsFile)
{
    test::TempHome home;
    EXPECT_EQ(DefaultSettingsPath(), home.settingsFile());
}

} // namespace
} // namespace morvent
