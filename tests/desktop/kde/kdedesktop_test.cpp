// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/kde/kdedesktop.h"
#include "support/casename.h"

#include <gtest/gtest.h>

namespace morvent {
namespace {

struct FillModeCase {
    const char* description;
    std::string fillMode;
    SavedArrangement saved;
    // The FillMode those saved values bring back from another arrangement.
    std::string back;
};

void PrintTo(const FillModeCase& c, std::ostream* os)
{
    *os << c.description;
}

class FillModeTest : public ::testing::TestWithParam<FillModeCase> {};

TEST_P(FillModeTest, MapsOntoTheSavedValuesAndBack)
{
    const auto& c = GetParam();
    EXPECT_EQ(KdeDesktop::SavedArrangementOf(c.fillMode), c.saved);
    // Kept as it is where the saved values say nothing new ...
    EXPECT_EQ(KdeDesktop::FillModeFor(c.saved, c.fillMode), c.fillMode);
    // ... and chosen afresh where they do.
    const std::string other = c.saved == SavedArrangement{false, 2} ? "1" : "0";
    EXPECT_EQ(KdeDesktop::FillModeFor(c.saved, other), c.back);
}

// As Plasma 5.27 shows each FillMode, seen on screenshots of plasmashell.
INSTANTIATE_TEST_SUITE_P(
    Plasma, FillModeTest,
    ::testing::Values(FillModeCase{"Stretch is stretched", "0", {false, 2}, "0"},
                      FillModeCase{"PreserveAspectFit is scaled with the colour around", "1", {false, 6}, "1"},
                      FillModeCase{"PreserveAspectCrop is zoomed", "2", {false, 10}, "2"},
                      FillModeCase{"never set is Plasma's default zoom", "", {false, 10}, "2"},
                      FillModeCase{"Tile is tiled", "3", {true, 0}, "3"},
                      FillModeCase{"TileVertically counts as tiled", "4", {true, 0}, "3"},
                      FillModeCase{"Pad is centred", "6", {false, 0}, "6"},
                      FillModeCase{
                          "Pad of a picture larger than the screen is shrunk to fit", "6 fit", {false, 6}, "1"}),
    test::CaseName());

TEST(FillModeFor, SpannedIsZoomedOnEachScreenAndUnknownStylesStretch)
{
    EXPECT_EQ(KdeDesktop::FillModeFor({false, 22}, "0"), "2");
    EXPECT_EQ(KdeDesktop::FillModeFor({false, 7}, "2"), "0");
}

} // namespace
} // namespace morvent
