// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/xfce/xfcebackdrop.h"
#include "support/casename.h"

#include <gtest/gtest.h>

namespace morvent {
namespace {

// Checks how Xfce's backdrop settings translate to the program's own values: image styles to
// arrangements and back, property paths, the colour around the picture, and which colour rules a
// given xfdesktop version follows. Apart from the property paths, each check is a table of rows
// that a parameterized test runs one by one, comparing a function's result with the row's expected
// value. The version table yields the same two fills that the colour table takes as input.
struct StyleCase {
    const char* description;
    int style;
    XfceArrangement values;
    XfceImageStyle back; // the style the values give back
};

class XfceStyles : public ::testing::TestWithParam<StyleCase> {};

TEST_P(XfceStyles, MapBothWays)
{
    const auto& c = GetParam();
    EXPECT_EQ(ArrangementOfStyle(c.style), c.values);
    // The way back starts from the expected arrangement, not from the style number, so it need not
    // return to the same number: style 9 gives {false, 10}, which reads back as Zoomed, the style
    // of number 5.
    EXPECT_EQ(StyleOfArrangement(c.values), c.back);
}

const StyleCase kStyleCases[] = {
    {"centred at the picture's size", 1, {false, 0}, XfceImageStyle::Centered},
    {"tiled from the top left", 2, {true, 0}, XfceImageStyle::Tiled},
    {"stretched", 3, {false, 2}, XfceImageStyle::Stretched},
    {"scaled with the colour around", 4, {false, 6}, XfceImageStyle::Scaled},
    {"zoomed and cut", 5, {false, 10}, XfceImageStyle::Zoomed},
    {"spanning the monitors", 6, {false, 22}, XfceImageStyle::Spanning},
    {"no picture reads as centred", 0, {false, 0}, XfceImageStyle::Centered},
    {"a later version's style reads as the default zoom", 9, {false, 10}, XfceImageStyle::Zoomed},
    {"a negative style reads as the default zoom", -1, {false, 10}, XfceImageStyle::Zoomed},
};
INSTANTIATE_TEST_SUITE_P(Table, XfceStyles, ::testing::ValuesIn(kStyleCases), test::CaseName());

// Arrangements that no row of the style table produces, so they are checked in one direction only.
struct ArrangementCase {
    const char* description;
    XfceArrangement saved;
    XfceImageStyle expected;
};

class XfceArrangements : public ::testing::TestWithParam<ArrangementCase> {};

TEST_P(XfceArrangements, ChooseTheStyle)
{
    const auto& c = GetParam();
    EXPECT_EQ(StyleOfArrangement(c.saved), c.expected);
}

// The tiling flag is looked at before the number: {false, 2} is Stretched, but {true, 2} is Tiled.
// The fallbacks differ by direction: an unknown Xfce style becomes the zoom, while an unknown
// arrangement number becomes Stretched.
const ArrangementCase kArrangementCases[] = {
    {"tiling wins over any style", {true, 2}, XfceImageStyle::Tiled},
    {"an unknown style stretches", {false, 3}, XfceImageStyle::Stretched},
    {"a negative style stretches", {false, -1}, XfceImageStyle::Stretched},
};
INSTANTIATE_TEST_SUITE_P(Table, XfceArrangements, ::testing::ValuesIn(kArrangementCases), test::CaseName());

TEST(XfceBackdropProperty, NamesTheMonitorAndTheWorkspace)
{
    // The monitor's name follows "monitor" with no separator, so an output called "screen" gives
    // "monitorscreen".
    EXPECT_EQ(BackdropProperty("HDMI-1", 2, "image-style"), "/backdrop/screen0/monitorHDMI-1/workspace2/image-style");
    EXPECT_EQ(BackdropProperty("screen", 0, "last-image"), "/backdrop/screen0/monitorscreen/workspace0/last-image");
}

struct ColorCase {
    const char* description;
    XfceFill fill;
    // Holds, in order, the colour style, the rgba1 numbers and the older color1 numbers; nullopt
    // stands for a property that is not set.
    XfceBackdropColors stored;
    Color expected;
};

class XfceColors : public ::testing::TestWithParam<ColorCase> {};

TEST_P(XfceColors, AreTheOnesThatVersionShows)
{
    const auto& c = GetParam();
    EXPECT_EQ(BackdropColor(c.fill, c.stored), c.expected);
}

using Numbers = std::vector<double>;
constexpr auto kClassic = XfceFill::Classic;
constexpr auto kColorStyle = XfceFill::ColorStyle;

// Fractions are scaled to 255 and rounded: 0.5 gives 127.5, so 128, and 0.2 gives 51. Sixteen-bit
// values are divided by 257: 32896 gives 128. Classic rows try rgba1, then color1, then the
// default colour, and ignore the colour style. ColorStyle rows look at the style first: unset or 3
// is black, while 0 and 2 take rgba1, or for a solid style white if rgba1 is missing or has only
// three numbers.
const ColorCase kColorCases[] = {
    {"rgba1 in fractions", kClassic, {std::nullopt, Numbers{0.0, 0.5, 1.0, 1.0}, std::nullopt}, Rgb(0, 128, 255)},
    {"rgba1 wins over color1",
     kClassic,
     {std::nullopt, Numbers{1.0, 0.0, 0.0, 1.0}, Numbers{0, 65535, 0, 65535}},
     Rgb(255, 0, 0)},
    {"the older color1 in sixteen bits",
     kClassic,
     {std::nullopt, std::nullopt, Numbers{65535, 32896, 0, 65535}},
     Rgb(255, 128, 0)},
    {"values out of range are clamped",
     kClassic,
     {std::nullopt, Numbers{-1.0, 2.0, 0.2, 1.0}, std::nullopt},
     Rgb(0, 255, 51)},
    {"a short list is not a colour", kClassic, {std::nullopt, Numbers{1.0, 1.0}, std::nullopt}, Rgb(0x15, 0x22, 0x33)},
    {"nothing set is xfdesktop's own colour", kClassic, {}, Rgb(0x15, 0x22, 0x33)},
    {"the colour style does not count before 4.19",
     kClassic,
     {3, Numbers{0.0, 0.5, 1.0, 1.0}, std::nullopt},
     Rgb(0, 128, 255)},
    {"4.20 solid rgba1", kColorStyle, {0, Numbers{0.0, 0.5, 1.0, 1.0}, std::nullopt}, Rgb(0, 128, 255)},
    {"4.20 without a colour style shows black whatever rgba1 is",
     kColorStyle,
     {std::nullopt, Numbers{0.0, 0.5, 1.0, 1.0}, std::nullopt},
     Rgb(0, 0, 0)},
    {"4.20 transparent shows black", kColorStyle, {3, Numbers{1.0, 0.0, 0.0, 1.0}, std::nullopt}, Rgb(0, 0, 0)},
    {"4.20 nothing set shows black", kColorStyle, {}, Rgb(0, 0, 0)},
    {"4.20 solid without rgba1 is white, color1 is not read",
     kColorStyle,
     {0, std::nullopt, Numbers{65535, 0, 0, 65535}},
     Rgb(255, 255, 255)},
    {"4.20 reads four numbers or none", kColorStyle, {0, Numbers{1.0, 0.0, 0.0}, std::nullopt}, Rgb(255, 255, 255)},
    {"4.20 a gradient starts at rgba1", kColorStyle, {2, Numbers{1.0, 0.0, 0.0, 1.0}, std::nullopt}, Rgb(255, 0, 0)},
};
INSTANTIATE_TEST_SUITE_P(Table, XfceColors, ::testing::ValuesIn(kColorCases), test::CaseName());

struct VersionCase {
    const char* description;
    // The whole text printed, which may run over several lines or be an error message instead of a
    // version.
    const char* output;
    XfceFill expected;
};

class XfceVersions : public ::testing::TestWithParam<VersionCase> {};

TEST_P(XfceVersions, ChooseTheFill)
{
    const auto& c = GetParam();
    EXPECT_EQ(FillOfVersion(c.output), c.expected);
}

const VersionCase kVersionCases[] = {
    {"Debian 12's", "This is xfdesktop version 4.18.1, running on Xfce 4.18.\nBuilt with GTK+ 3.24.36", kClassic},
    {"Debian 13's", "This is xfdesktop version 4.20.1, running on Xfce 4.20.\n", kColorStyle},
    {"the first with colour styles", "This is xfdesktop version 4.19.0, running on Xfce 4.18.", kColorStyle},
    {"an old one", "This is xfdesktop version 4.16.0, running on Xfce 4.16.", kClassic},
    {"a later major version", "This is xfdesktop version 5.0.0, running on Xfce 5.0.", kColorStyle},
    {"no version printed", "Failed to parse arguments: Cannot open display:", kColorStyle},
    {"a version that is no number", "This is xfdesktop version git-4.20, running on Xfce 4.20.", kColorStyle},
    {"nothing", "", kColorStyle},
};
INSTANTIATE_TEST_SUITE_P(Table, XfceVersions, ::testing::ValuesIn(kVersionCases), test::CaseName());

} // namespace
} // namespace morvent
