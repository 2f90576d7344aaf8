// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/profilefile.h"
#include "platform/atomicfile.h"
#include "support/temphome.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace morvent {
namespace {

using test::ReadFileText;
using test::WriteFileText;

// Checks reading and rewriting of sectioned settings files, and replacement of whole files that
// either succeeds completely or leaves the old content. Each test prepares real files in a
// temporary home, performs the operation and compares what is then on disk, so line endings and
// untouched lines count too.
class ProfileFileTest : public test::TempHomeTest {};

TEST_F(ProfileFileTest, ReadsSectionsAndKeysIgnoringCase)
{
    const auto path = home.root() / "win.ini";
    // The wrong value comes first, so a search that ignored sections would return it. The spaces
    // around key and value must not reach the result.
    WriteFileText(path,
                  "[windows]\r\nWallpaper=wrong\r\n[DESKTOP]\r\n  wallpaper = C:\\sky.bmp \r\nTileWallpaper=1\r\n");
    ProfileFile file(path);
    EXPECT_EQ(file.read("Desktop", "Wallpaper"), "C:\\sky.bmp");
    EXPECT_EQ(file.read("desktop", "TILEWALLPAPER"), "1");
    EXPECT_EQ(file.read("Desktop", "Pattern"), std::nullopt);
    EXPECT_EQ(ProfileFile(home.root() / "missing.ini").read("Desktop", "Wallpaper"), std::nullopt);
}

TEST_F(ProfileFileTest, WriteReplacesTheEntryAndKeepsEveryOtherLine)
{
    const auto path = home.root() / "win.ini";
    WriteFileText(path, "; comment\r\n[Desktop]\r\nWallpaper=old.bmp\r\nTileWallpaper=1\r\n\r\n[Other]\r\nx=y\r\n");
    ProfileFile(path).write("Desktop", "Wallpaper", "new.bmp");
    EXPECT_EQ(ReadFileText(path),
              "; comment\r\n[Desktop]\r\nWallpaper=new.bmp\r\nTileWallpaper=1\r\n\r\n[Other]\r\nx=y\r\n");
}

TEST_F(ProfileFileTest, WriteAddsMissingEntryAndSection)
{
    const auto path = home.root() / "win.ini";
    WriteFileText(path, "[Desktop]\r\nTileWallpaper=0\r\n\r\n[Other]\r\nx=y\r\n");
    ProfileFile(path).write("Desktop", "Wallpaper", "a.png");
    // The new entry joins its section's last entry, ahead of the blank line before [Other].
    EXPECT_EQ(ReadFileText(path), "[Desktop]\r\nTileWallpaper=0\r\nWallpaper=a.png\r\n\r\n[Other]\r\nx=y\r\n");

    const auto fresh = home.root() / "fresh.ini";
    // Here neither the file nor the section exists yet.
    ProfileFile(fresh).write("Desktop", "Wallpaper", "b.png");
    EXPECT_EQ(ProfileFile(fresh).read("Desktop", "Wallpaper"), "b.png");
}

TEST_F(ProfileFileTest, AtomicReplaceNeverWritesThroughAPlantedLink)
{
    const auto target = home.root() / "victim.txt";
    const auto path = home.root() / "morvent.bmp";
    WriteFileText(target, "precious");
    // Opening path for writing would follow the link and overwrite the target; a replacement must
    // take the link's own place.
    ASSERT_EQ(symlink(target.c_str(), path.c_str()), 0);
    ReplaceFileAtomically(path, "picture");
    EXPECT_EQ(ReadFileText(target), "precious");
    EXPECT_EQ(ReadFileText(path), "picture");
    EXPECT_FALSE(std::filesystem::is_symlink(path));
}

TEST_F(ProfileFileTest, FailedReplaceKeepsTheOldFile)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "root writes into read-only folders";
    const auto folder = home.root() / "ro";
    std::filesystem::create_directories(folder);
    WriteFileText(folder / "f", "old");
    // Without write permission on the folder no entry can be created or renamed in it, even though
    // the file itself stays writable.
    chmod(folder.c_str(), 0500);
    EXPECT_THROW(ReplaceFileAtomically(folder / "f", "new"), FileError);
    // Needed before anything in the folder can be deleted again.
    chmod(folder.c_str(), 0700);
    EXPECT_EQ(ReadFileText(folder / "f"), "old");
}

TEST_F(ProfileFileTest, CopyFromAppendsTheWholeFileOrNamesTheSourceItCannotRead)
{
    // Several megabytes, so that the copy takes more than one step whatever its size.
    std::string big(5 * 1024 * 1024 + 7, '\0');
    // The pattern repeats every 251 bytes, a prime, so a block of a power-of-two size that was
    // lost or copied twice would shift the rest and show.
    for (std::size_t i = 0; i < big.size(); ++i)
        big[i] = char(i * 31 % 251);
    const auto source = home.root() / "calendar.bmp";
    const auto path = home.root() / "shown.bmp";
    WriteFileText(source, big);
    {
        AtomicFileWriter writer(path);
        writer.write("head");
        writer.copyFrom(source);
        writer.commit();
    }
    // Compared inside EXPECT_TRUE so that a failure does not print megabytes.
    EXPECT_TRUE(ReadFileText(path) == "head" + big);

    WriteFileText(path, "old");
    // A missing file cannot be opened, while a folder may open and fail only when read; both must
    // end in an error naming the source.
    for (const auto& unreadable : {home.root() / "missing.bmp", home.root()}) {
        AtomicFileWriter writer(path);
        try {
            writer.copyFrom(unreadable);
            ADD_FAILURE() << unreadable << " was copied";
        } catch (const FileError& e) {
            EXPECT_NE(std::string(e.what()).find(unreadable.string()), std::string::npos) << e.what();
        }
    }
    // Neither writer reached commit, so the old content stands.
    EXPECT_EQ(ReadFileText(path), "old");
}

} // namespace
} // namespace morvent
