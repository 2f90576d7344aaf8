// SPDX-License-Identifier: GPL-3.0-or-later
#include "wallpaper/wallpaperrecord.h"

#include "support/casename.h"
#include "support/fakedesktop.h"
#include "support/temphome.h"

#include <gtest/gtest.h>

namespace morvent {
namespace {

namespace fs = std::filesystem;

// The values start with the wallpaper's path and end with the two origins. An absent value and an
// empty one are different things, and a round trip must keep them apart.
struct RecordCase {
    const char* description;
    SavedWallpaperValues user;
    std::string shown;
};

class WallpaperRecordRoundTrip : public test::TempHomeTest, public ::testing::WithParamInterface<RecordCase> {};

// Whatever bytes a path holds, the record gives them back.
TEST_P(WallpaperRecordRoundTrip, GivesBackWhatItKept)
{
    const WallpaperRecordFile file(home.stateHome() / "morvent" / "record.conf");
    const WallpaperRecord record{GetParam().user, GetParam().shown};
    file.save(record);
    // Compares the whole record, the user's values as well as the path shown in their place.
    EXPECT_EQ(file.load(), record);
    // After removal the same object must report no record, so a missing file is an ordinary result
    // and not an error.
    file.remove();
    EXPECT_EQ(file.load(), std::nullopt);
}

// The rows aim at the file's own syntax: separators, comment signs, line breaks, outer blanks and
// bytes that are not valid UTF-8. The literal %41 must come back as those three characters and not
// as the letter A, so the percent sign itself has to be escaped.
INSTANTIATE_TEST_SUITE_P(
    Table, WallpaperRecordRoundTrip,
    ::testing::Values(
        RecordCase{"plain", {"/pics/sea.jpg", "0", "2", "0", "0"}, "/run/user/1000/morvent.bmp"},
        RecordCase{"absent_values", {"/pics/sea.jpg", std::nullopt, std::nullopt, std::nullopt, std::nullopt}, "/b"},
        RecordCase{"empty_wallpaper", {"", "1", "0", "-4", "7"}, "/b"},
        RecordCase{"separators", {"/pics/a;b,c=d #e \"f\" %41.jpg", "0", "2", "0", "0"}, "/x=y;z"},
        RecordCase{"blanks_and_breaks", {"  /pics/lead\nline\r\tend  ", "0", "2", "0", "0"}, " /b "},
        RecordCase{"non_ascii_and_bytes", {"/bilder/壁紙 \xff\xfe.png", "0", "2", "0", "0"}, "/b\x7f"}),
    test::CaseName{});

using WallpaperRecordFileTest = test::TempHomeTest;

TEST_F(WallpaperRecordFileTest, DamagedRecordIsNoRecord)
{
    const fs::path path = home.stateHome() / "record.conf";
    const WallpaperRecordFile file(path);
    // In turn: an empty file, a record without its Shown line, an escape with one hex digit
    // missing, and a line without an equals sign. A half-readable record must give nothing, or
    // recovery could write wrong values to the desktop.
    for (const char* text : {"", "Wallpaper=/a\n", "Wallpaper=/a\nShown=%4\n", "Wallpaper\nShown=/b\n"}) {
        test::WriteFileText(path, text);
        EXPECT_EQ(file.load(), std::nullopt) << text;
    }
    // A file object made without a path has no record to give either.
    EXPECT_EQ(WallpaperRecordFile().load(), std::nullopt);
}

// A record as the earlier form without groups left it, '%' escaped.
TEST_F(WallpaperRecordFileTest, ARecordInTheEarlierFormWithoutGroupsIsStillMended)
{
    const WallpaperRecordFile file(home.stateHome() / "saved-wallpaper-desktop.conf");
    test::WriteFileText(file.path(), "# The wallpaper values Morvent puts back; removed once they are back.\n"
                                     "Wallpaper=/pics/own%25 [1].png\nTileWallPaper=0\nWallpaperStyle=2\n"
                                     "WallpaperOriginX=-4\nShown=/run/morvent.bmp\n");
    test::FakeDesktop desktop;
    // The desktop still names the picture from the Shown line, which is what allows the recovery.
    desktop.set("Wallpaper", "/run/morvent.bmp");

    EXPECT_TRUE(RecoverUserWallpaper(desktop, file));
    // The escape %25 comes back as a percent sign, while the raw blank and brackets pass
    // unchanged. The file has no line for the vertical origin, so none may be written: the map
    // must hold exactly these four entries.
    EXPECT_EQ(desktop.saved, (std::map<std::string, std::string>{{"wallpaper", "/pics/own% [1].png"},
                                                                 {"tilewallpaper", "0"},
                                                                 {"wallpaperstyle", "2"},
                                                                 {"wallpaperoriginx", "-4"}}));
    EXPECT_FALSE(fs::exists(file.path()));
}

struct RecoveryCase {
    const char* description;
    const char* savedWallpaper; // what the desktop names when the next run starts
    bool recovered;
};

class RecoverUserWallpaperTable : public test::TempHomeTest, public ::testing::WithParamInterface<RecoveryCase> {};

// Saves a record, sets the desktop as the next run would find it, and recovers. The zero origins
// differ from the recorded -4 and 7, so they show whether the values were put back even when the
// path already matches.
TEST_P(RecoverUserWallpaperTable, PutsBackOnlyWhatTheProgramChanged)
{
    const auto& c = GetParam();
    const WallpaperRecordFile file(home.stateHome() / "record.conf");
    file.save({{"/pics/own.png", "0", "2", "-4", "7"}, "/run/morvent.bmp"});
    test::FakeDesktop desktop;
    desktop.set("Wallpaper", c.savedWallpaper);
    desktop.set("WallpaperOriginX", "0");
    desktop.set("WallpaperOriginY", "0");

    EXPECT_EQ(RecoverUserWallpaper(desktop, file), c.recovered);
    EXPECT_EQ(desktop.savedValue("Wallpaper"), c.recovered ? "/pics/own.png" : c.savedWallpaper);
    EXPECT_EQ(desktop.savedValue("WallpaperOriginX"), c.recovered ? "-4" : "0");
    EXPECT_EQ(desktop.savedValue("WallpaperOriginY"), c.recovered ? "7" : "0");
    // Holds for the refused row too: once the user has chosen another picture, the old record must
    // not linger and act on a later run.
    EXPECT_EQ(file.load(), std::nullopt) << "the record is used once";
}

// Recovery goes ahead when the desktop names either the shown picture or the user's own. The
// second happens when an earlier write-back stopped after the path, with the origins still to be
// restored. A third path is the user's new choice and stays.
INSTANTIATE_TEST_SUITE_P(Table, RecoverUserWallpaperTable,
                         ::testing::Values(RecoveryCase{"calendar_still_saved", "/run/morvent.bmp", true},
                                           RecoveryCase{"write_back_cut_short", "/pics/own.png", true},
                                           RecoveryCase{"user_chose_another", "/pics/new.png", false}),
                         test::CaseName{});

} // namespace
} // namespace morvent
