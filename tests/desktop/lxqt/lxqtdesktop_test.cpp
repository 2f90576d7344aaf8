// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/lxqt/lxqtdesktop.h"
#include "support/casename.h"

#include <gtest/gtest.h>

namespace morvent {
namespace {

struct ModeRow {
    const char* description;
    const char* mode;
    SavedArrangement saved;
};

void PrintTo(const ModeRow& row, std::ostream* out)
{
    *out << row.description;
}

class LxqtModeTable : public ::testing::TestWithParam<ModeRow> {};

// Each mode as pcmanfm-qt shows it (checked by screenshot): "fit" with the
// background colour around, "zoom" cut at the edges, "tile" from the top-left.
TEST_P(LxqtModeTable, MapsBothWays)
{
    const auto& row = GetParam();
    EXPECT_EQ(LxqtDesktop::SavedArrangementOf(row.mode), row.saved);
    EXPECT_EQ(LxqtDesktop::ModeFor(row.saved, "stretch"), row.mode);
}

INSTANTIATE_TEST_SUITE_P(Table, LxqtModeTable,
                         ::testing::Values(ModeRow{"center", "center", {false, 0}}, ModeRow{"tile", "tile", {true, 0}},
                                           ModeRow{"stretch", "stretch", {false, 2}}, ModeRow{"fit", "fit", {false, 6}},
                                           ModeRow{"zoom", "zoom", {false, 10}}),
                         test::CaseName{});

TEST(LxqtModes, SavedValuesWithoutAModeOfTheirOwn)
{
    // One desktop window over every monitor: zooming over it spans them.
    EXPECT_EQ(LxqtDesktop::ModeFor({false, 22}, "center"), "zoom");
    // The tile flag wins over any style, as Windows reads it.
    EXPECT_EQ(LxqtDesktop::ModeFor({true, 2}, "center"), "tile");
    // A style pcmanfm-qt has no word for leaves the mode as it is.
    EXPECT_EQ(LxqtDesktop::ModeFor({false, 7}, "fit"), "fit");
    // "none" and unknown words read as the mode a picture would get.
    EXPECT_EQ(LxqtDesktop::SavedArrangementOf("none"), (SavedArrangement{false, 2}));
    EXPECT_EQ(LxqtDesktop::SavedArrangementOf("sideways"), (SavedArrangement{false, 2}));
}

} // namespace
} // namespace morvent
