#include "desktop/xfce/xfcebackdrop.h"
#include "support/casename.h"

#include <gtest/gtest.h>

namespace morvent {
namespace {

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

const ArrangementCase kArrangementCases[] = {
    {"tiling wins over any style", {true, 2}, XfceImageStyle::Tiled},
    {"an unknown style stretches", {false, 3}, XfceImageStyle::Stretched},
    {"a negative style stretches", {false, -1}, XfceImageStyle::Stretched},
};
INSTANTIATE_TEST_SUITE_P(Table, XfceArrangements, ::testing::ValuesIn(kArrangementCases), test::CaseName());

TEST(XfceBackdropProperty, NamesTheMonitorAndTheWorkspace)
{
    EXPECT_EQ(BackdropProperty("HDMI-1", 2, "image-style"), "/backdrop/screen0/monitorHDMI-1/workspace2/image-style");
    EXPECT_EQ(BackdropProperty("screen", 0, "last-image"), "/backdrop/screen0/monitorscreen/workspace0/last-image");
}

struct ColorCase {
    const char* description;
    std::optional<std::vector<double>> rgba1;
    std::optional<std::vector<double>> color1;
    Color expected;
};

class XfceColors : public ::testing::TestWithParam<ColorCase> {};

TEST_P(XfceColors, ReadTheFirstColour)
{
    const auto& c = GetParam();
    EXPECT_EQ(BackdropColor(c.rgba1, c.color1), c.expected);
}

const ColorCase kColorCases[] = {
    {"rgba1 in fractions", std::vector<double>{0.0, 0.5, 1.0, 1.0}, std::nullopt, Rgb(0, 128, 255)},
    {"rgba1 wins over color1", std::vector<double>{1.0, 0.0, 0.0, 1.0}, std::vector<double>{0, 65535, 0, 65535},
     Rgb(255, 0, 0)},
    {"the older color1 in sixteen bits", std::nullopt, std::vector<double>{65535, 32896, 0, 65535}, Rgb(255, 128, 0)},
    {"values out of range are clamped", std::vector<double>{-1.0, 2.0, 0.2, 1.0}, std::nullopt, Rgb(0, 255, 51)},
    {"a short list is not a colour", std::vector<double>{1.0, 1.0}, std::nullopt, Rgb(0x15, 0x22, 0x33)},
    {"nothing set is xfdesktop's own colour", std::nullopt, std::nullopt, Rgb(0x15, 0x22, 0x33)},
};
INSTANTIATE_TEST_SUITE_P(Table, XfceColors, ::testing::ValuesIn(kColorCases), test::CaseName());

} // namespace
} // namespace morvent
