// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/store.h"
#include "support/memorystore.h"

#include <gtest/gtest.h>

namespace morvent {
namespace {

using test::MemoryStore;

// Checks the typed readers and writers of settings against an in-memory store, with a fresh one
// for each test. Writers turn a value into text, and the readers turn that text back into a
// number, flag, colour or font. Readers that are given a fallback return it for a missing or
// unreadable value. The strict number and colour readers take a missing value as 0 but throw
// ConversionError on text they can't convert.
TEST(Store, MissingValuesAndDefaults)
{
    MemoryStore store;
    EXPECT_EQ(ReadSetting(store, "CharStep"), "0");
    EXPECT_EQ(ReadText(store, "StartupFileName", ""), "");
    EXPECT_EQ(ReadInteger(store, "CharStep", -1), -1);
    EXPECT_FALSE(ReadSettingFlag(store, "Shadow"));
    EXPECT_EQ(ReadStrictInteger(store, "CharStep"), 0);
    EXPECT_EQ(ReadColorSetting(store, "DayboxColor"), Color(0));

    WriteSetting(store, "Holiday6", "");
    EXPECT_EQ(ReadSetting(store, "Holiday6"), "");
    EXPECT_TRUE(store.has("Holiday6"));
}

TEST(Store, IntegerAndFlagReads)
{
    MemoryStore store;
    WriteSetting(store, "Hex", "0x1F");
    WriteSetting(store, "Short", "0x");
    WriteSetting(store, "Word", "abc");
    WriteSetting(store, "Two", "2");
    // 0x1F is 1 * 16 + 15 = 31. "0x" has the prefix but no digits, so it falls back to 7 just as a
    // word does.
    EXPECT_EQ(ReadInteger(store, "Hex", 7), 31);
    EXPECT_EQ(ReadInteger(store, "Short", 7), 7);
    EXPECT_EQ(ReadInteger(store, "Word", 7), 7);
    // The strict reader takes no hexadecimal, so text that ReadInteger accepts can still throw
    // here.
    EXPECT_THROW(ReadStrictInteger(store, "Hex"), ConversionError);
    EXPECT_THROW(ReadStrictInteger(store, "Word"), ConversionError);

    EXPECT_TRUE(ReadFlag(store, "Two", false));
    // "abc" is no number, so the default decides; both defaults are tried because a fixed result
    // would pass one of them.
    EXPECT_TRUE(ReadFlag(store, "Word", true));
    EXPECT_FALSE(ReadFlag(store, "Word", false));
    EXPECT_FALSE(ReadSettingFlag(store, "Two")); // only "1" is on here

    WriteInteger(store, "Negative", -5);
    EXPECT_EQ(ReadSetting(store, "Negative"), "-5");
    WriteFlag(store, "On", true);
    EXPECT_EQ(ReadSetting(store, "On"), "1");
}

TEST(Store, ColourSettingsKeepTheLow24Bits)
{
    MemoryStore store;
    WriteSetting(store, "A", "clInfoBk");
    WriteSetting(store, "B", "clNone");
    WriteSetting(store, "C", "red");
    // clInfoBk is 0xFF000018, whose low 24 bits are 0x18 = 24; clNone is 0x1FFFFFFF and leaves
    // 0xFFFFFF.
    EXPECT_EQ(ReadColorSetting(store, "A"), Color(24));
    EXPECT_EQ(ReadColorSetting(store, "B"), Color(0xFFFFFF));
    EXPECT_THROW(ReadColorSetting(store, "C"), ConversionError);
}

TEST(Store, FontRecords)
{
    MemoryStore store;
    EXPECT_EQ(ReadFontSetting(store, "Font"), (TFontSetting{"Arial", 20, false, false}));

    WriteFontSetting(store, "Font1", TFontSetting{"Liberation Sans", 18, true, true});
    EXPECT_EQ(ReadSetting(store, "Font1Name"), "Liberation Sans");
    EXPECT_EQ(ReadSetting(store, "Font1Size"), "18");
    EXPECT_EQ(ReadSetting(store, "Font1StyleItalic"), "1");
    EXPECT_EQ(ReadSetting(store, "Font1StyleBold"), "1");
    EXPECT_EQ(ReadFontSetting(store, "Font1"), (TFontSetting{"Liberation Sans", 18, true, true}));

    WriteSetting(store, "Font2StyleBold", "2");
    WriteSetting(store, "Font2Size", "big");
    const TFontSetting font = ReadFontSetting(store, "Font2");
    // Bold takes "2" as on, unlike ReadSettingFlag, and the unreadable size falls back to 20.
    EXPECT_TRUE(font.Bold);
    EXPECT_EQ(font.Size, 20);
}

TEST(Store, LongFaceNamesAreCutBy255Characters)
{
    MemoryStore store;
    std::string chinese;
    // Each character is three bytes in UTF-8: 900 bytes go in, and the first 255 characters, 765
    // bytes, come back.
    for (int i = 0; i < 300; ++i)
        chinese += "字";
    WriteSetting(store, "FontName", chinese);
    const std::string read = ReadFontSetting(store, "Font").FaceName;
    EXPECT_EQ(read.size(), 255u * 3u); // whole characters, never half of one
    EXPECT_EQ(read, chinese.substr(0, 255 * 3));

    WriteSetting(store, "FontName", std::string(255, 'a'));
    EXPECT_EQ(ReadFontSetting(store, "Font").FaceName.size(), 255u);
}

} // namespace
} // namespace morvent
