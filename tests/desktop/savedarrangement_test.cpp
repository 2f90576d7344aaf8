// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/savedarrangement.h"
#include "support/casename.h"

#include <gtest/gtest.h>

#include <string_view>

namespace morvent {
namespace {

// Checks how a tile flag and a style text become a SavedArrangement, and how words translate to
// arrangements and back. The first half runs one parameterized test over a table of spellings; the
// second looks words up in a small table of its own where two arrangements have two words each.
struct StyleText {
    const char* description;
    const char* text;
    int style; // -1: no style a table has
};

void PrintTo(const StyleText& row, std::ostream* out)
{
    *out << row.description;
}

class SavedStyleText : public ::testing::TestWithParam<StyleText> {};

TEST_P(SavedStyleText, CountsOnlyAsWindowsWritesIt)
{
    const auto& row = GetParam();
    // The flag comes through unchanged even when the text is refused: "02" gives style -1 with
    // either flag.
    EXPECT_EQ(ParseSavedArrangement(false, row.text), (SavedArrangement{false, row.style}));
    EXPECT_EQ(ParseSavedArrangement(true, row.text), (SavedArrangement{true, row.style}));
}

INSTANTIATE_TEST_SUITE_P(Table, SavedStyleText,
                         ::testing::Values(StyleText{"centred", "0", 0}, StyleText{"stretched", "2", 2},
                                           StyleText{"zoomed", "10", 10}, StyleText{"spanned", "22", 22},
                                           StyleText{"a leading zero", "02", -1}, StyleText{"a sign", "+2", -1},
                                           StyleText{"a negative number", "-2", -1}, StyleText{"a space", " 2", -1},
                                           StyleText{"a word", "two", -1}, StyleText{"nothing", "", -1}),
                         test::CaseName{});

// Two words for one arrangement, as desktops have: the first is the one written.
constexpr ArrangementWord<std::string_view> kWords[] = {
    {"middle", {false, 0}}, {"repeat", {true, 0}}, {"tiles", {true, 0}}, {"cover", {false, 10}}, {"crop", {false, 10}},
};

TEST(ArrangementWords, ReadEveryWordAndWriteTheFirstOfEach)
{
    EXPECT_EQ(SavedOfWord(kWords, std::string_view("tiles")), (SavedArrangement{true, 0}));
    EXPECT_EQ(SavedOfWord(kWords, std::string_view("crop")), (SavedArrangement{false, 10}));
    // Words match by exact case, so this is not "cover".
    EXPECT_EQ(SavedOfWord(kWords, std::string_view("Cover")), std::nullopt);
    // Reading "crop" and writing it back therefore gives "cover".
    EXPECT_EQ(WordOfSaved(kWords, {false, 10}), "cover");
    EXPECT_EQ(WordOfSaved(kWords, {false, 0}), "middle");
    // Tiling is one word whatever style comes with it.
    EXPECT_EQ(WordOfSaved(kWords, {true, 0}), "repeat");
    // No row holds tiling with style 10; the flag alone decides.
    EXPECT_EQ(WordOfSaved(kWords, {true, 10}), "repeat");
    // An arrangement without a row gives no word, not a nearest one.
    EXPECT_EQ(WordOfSaved(kWords, {false, 2}), std::nullopt);
    EXPECT_EQ(WordOfSaved(kWords, {false, -1}), std::nullopt);
}

} // namespace
} // namespace morvent
