// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/encodings.h"
#include "support/casename.h"

#include <gtest/gtest.h>

namespace morvent {
namespace {

// One text with the result of both readers. The lenient one answers unreadable text with the
// caller's default and the strict one with nullopt; 7 is the result of no readable row, so a 7
// here means the default was taken.
struct IntCase {
    const char* description;
    const char* text;
    std::int32_t lenient; // with the default 7
    std::optional<std::int32_t> strict;
};

class IntegerReading : public ::testing::TestWithParam<IntCase> {};

TEST_P(IntegerReading, LenientAndStrict)
{
    const auto& c = GetParam();
    EXPECT_EQ(ParseIntegerLenient(c.text, 7), c.lenient) << c.text;
    EXPECT_EQ(ParseInteger(c.text), c.strict) << c.text;
}

// The readers differ only over C hex: 0x1F is 31 for the lenient one and nothing for the strict
// one, while $1F suits both. Hex is taken as a 32-bit pattern, so $FFFFFFFF is -1, but decimals
// past the range are refused, not wrapped. The smallest value is written as a subtraction because
// 2147483648 does not fit an int.
INSTANTIATE_TEST_SUITE_P(
    Table, IntegerReading,
    ::testing::Values(IntCase{"decimal", "30", 30, 30}, IntCase{"negative", "-5", -5, -5},
                      IntCase{"C hex", "0x1F", 31, std::nullopt},
                      IntCase{"C hex in capitals", "0X1F", 31, std::nullopt}, IntCase{"Delphi hex", "$1F", 31, 31},
                      IntCase{"C hex prefix alone", "0x", 7, std::nullopt}, IntCase{"letters", "abc", 7, std::nullopt},
                      IntCase{"empty", "", 7, std::nullopt}, IntCase{"blanks inside", "3  5", 7, std::nullopt},
                      IntCase{"largest", "2147483647", 2147483647, 2147483647},
                      IntCase{"one past the largest", "2147483648", 7, std::nullopt},
                      IntCase{"smallest", "-2147483648", -2147483647 - 1, -2147483647 - 1},
                      IntCase{"hex wraps to minus one", "$FFFFFFFF", -1, -1},
                      IntCase{"hex beyond 32 bits", "$100000000", 7, std::nullopt}),
    test::CaseName{});

TEST(Encodings, StrToIntNamesTheText)
{
    try {
        StrToInt("abc");
        FAIL() << "no error";
    } catch (const ConversionError& e) {
        EXPECT_NE(std::string(e.what()).find("'abc'"), std::string::npos);
    }
}

struct ColorCase {
    const char* description;
    const char* text;
    // Red is in the lowest byte and blue in the third: clRed is 0x0000FF and $FF0000 is blue.
    // System colours have the top bit set.
    std::uint32_t value;
};

class ColorReading : public ::testing::TestWithParam<ColorCase> {};

TEST_P(ColorReading, TextToColor)
{
    EXPECT_EQ(TextToColor(GetParam().text), GetParam().value) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(
    Table, ColorReading,
    ::testing::Values(ColorCase{"name", "clRed", 0x0000FF}, ColorCase{"name in capitals", "CLRED", 0x0000FF},
                      ColorCase{"decimal", "255", 0x0000FF}, ColorCase{"hex blue", "$FF0000", 0xFF0000},
                      ColorCase{"hex yellow", "$00FFFF", 0x00FFFF}, ColorCase{"gray", "clGray", 0x808080},
                      ColorCase{"system colour", "clScrollBar", 0x80000000},
                      ColorCase{"hint background", "clInfoBk", 0x80000018}, ColorCase{"none", "clNone", 0x1FFFFFFF}),
    test::CaseName{});

// A colour with a name is written by name, others as $ and eight hex digits padded with zeros. The
// loop takes both forms back through TextToColor.
TEST(Encodings, ColorToText)
{
    EXPECT_EQ(ColorToText(0x808080), "clGray");
    EXPECT_EQ(ColorToText(0), "clBlack");
    EXPECT_EQ(ColorToText(0xFF0000), "clBlue");
    EXPECT_EQ(ColorToText(0x123456), "$00123456");
    EXPECT_EQ(ColorToText(0xABCDEF), "$00ABCDEF");
    for (std::uint32_t c : {0x000000u, 0x0000FFu, 0x123456u, 0xC0C0C0u, 0xFFFFFFu})
        EXPECT_EQ(TextToColor(ColorToText(c)), c);
}

TEST(Encodings, TextToColorRejectsOtherText)
{
    EXPECT_THROW(TextToColor("reddish"), ConversionError);
    // Empty text is an error, not black.
    EXPECT_THROW(TextToColor(""), ConversionError);
}

} // namespace
} // namespace morvent
