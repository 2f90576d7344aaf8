/*
 * Runs each desktop background word through ArrangementOfPictureOptions to get a saved
 * arrangement, then through PictureOptionsOf to get a word again. The pair of strings in between
 * is a tiling flag followed by a style number. A second test feeds PictureOptionsOf pairs that the
 * table does not produce, to pin which string decides and what the default is.
 */
#include "platform/desktop/gnome/pictureoptions.h"
#include "support/casename.h"

#include <gtest/gtest.h>

#include <ostream>

namespace morvent {
namespace {

struct Case {
    const char* name;
    const char* options;
    std::optional<SavedArrangement> arrangement;
    // What the arrangement is written back as (the same word unless noted).
    const char* back;
};

// gtest calls this for a failing row, so the report shows the row's name instead of its raw bytes.
void PrintTo(const Case& row, std::ostream* out)
{
    *out << row.name;
}

class PictureOptionsTable : public ::testing::TestWithParam<Case> {};

TEST_P(PictureOptionsTable, ReadAndWrittenBackAsGnomeShowsThem)
{
    const Case& row = GetParam();
    EXPECT_EQ(ArrangementOfPictureOptions(row.options), row.arrangement);
    // "none" reads as nullopt, so there is nothing to write back and its empty back word goes
    // unchecked. The test also keeps the dereference below valid.
    if (row.arrangement) {
        EXPECT_EQ(PictureOptionsOf(*row.arrangement), row.back);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, PictureOptionsTable,
                         ::testing::Values(Case{"zoom", "zoom", SavedArrangement{"0", "10"}, "zoom"},
                                           Case{"scaled", "scaled", SavedArrangement{"0", "6"}, "scaled"},
                                           Case{"spanned", "spanned", SavedArrangement{"0", "22"}, "spanned"},
                                           Case{"centered", "centered", SavedArrangement{"0", "0"}, "centered"},
                                           Case{"tiled", "wallpaper", SavedArrangement{"1", "0"}, "wallpaper"},
                                           Case{"stretched", "stretched", SavedArrangement{"0", "2"}, "stretched"},
                                           Case{"none shows no picture", "none", std::nullopt, ""},
                                           Case{"an unknown word is zoom", "fill", SavedArrangement{"0", "10"},
                                                "zoom"}),
                         test::CaseName{});

TEST(PictureOptions, TiledWinsOverAnyStyleAndUnknownStylesZoom)
{
    EXPECT_EQ(PictureOptionsOf({"1", "2"}), "wallpaper");
    EXPECT_EQ(PictureOptionsOf({"1", "10"}), "wallpaper");
    // Neither 3 nor an empty style is a known number, so both end at "zoom". In the last check an
    // empty tiling flag counts as not tiled, and style 6 still gives "scaled".
    EXPECT_EQ(PictureOptionsOf({"0", "3"}), "zoom");
    EXPECT_EQ(PictureOptionsOf({"0", ""}), "zoom");
    EXPECT_EQ(PictureOptionsOf({"", "6"}), "scaled");
}

} // namespace
} // namespace morvent
