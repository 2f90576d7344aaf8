// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/inifile.h"
#include "support/casename.h"

#include <gtest/gtest.h>

namespace morvent {
namespace {

// Lines before the first header and those under [general] both belong to the section "", while
// [%General] is the one really called General. Other names keep their case, so desktop and Desktop
// are two sections, and %20 is read as a blank.
TEST(IniFile, SectionsAreNamedAsQSettingsNamesThem)
{
    const IniFile ini("Top=0\n[general]\nA=1\n[%General]\nA=2\n[desktop]\nA=3\n[Desktop]\nA=4\n[Odd%20Name]\nA=5\n");
    EXPECT_EQ(ini.firstBadLine(), 0u);
    EXPECT_EQ(ini.find("", "Top")->text, "0");
    EXPECT_EQ(ini.find("", "A")->text, "1");
    EXPECT_EQ(ini.find("General", "A")->text, "2");
    EXPECT_EQ(ini.find("desktop", "A")->text, "3");
    EXPECT_EQ(ini.find("Desktop", "A")->text, "4");
    EXPECT_EQ(ini.find("Odd Name", "A")->text, "5");
    EXPECT_FALSE(ini.find("Colors", "A"));
}

// An exact spelling wins over the others, and the last line wins among equals: Wallpaper finds d,
// not b. Without an exact match case is ignored, so Other finds the later OTHER, and the key is
// reported as the file spells it.
TEST(IniFile, KeysMatchExactlyFirstAndTheLastLineCounts)
{
    const IniFile ini(
        "[General]\nwallpaper=a\nWallpaper=b\nWALLPAPER=c\nWallpaper=d\nother=e\nOTHER=f\nFont%20Name=g\n");
    EXPECT_EQ(ini.find("", "Wallpaper")->text, "d");
    EXPECT_EQ(ini.find("", "wallPAPER")->text, "d");
    EXPECT_EQ(ini.find("", "Other")->key, "OTHER");
    EXPECT_EQ(ini.find("", "Font Name")->text, "g");
}

// The first line of any spelling is rewritten under the name asked for and later ones are removed,
// so wallpaper=a becomes Wallpaper=c and WALLPAPER=b goes. New keys follow the section's last key,
// ahead of the blank line, and new sections go to the end.
TEST(IniFile, SetReplacesEverySpellingInPlaceAndAddsToTheSection)
{
    IniFile ini("[General]\nwallpaper=a\nX=1\nWALLPAPER=b\n\n[Other]\nWallpaper=kept\n");
    EXPECT_TRUE(ini.set("", "Wallpaper", "c"));
    EXPECT_EQ(ini.contents(), "[General]\nWallpaper=c\nX=1\n\n[Other]\nWallpaper=kept\n");
    // The same value again changes nothing, which set reports as false.
    EXPECT_FALSE(ini.set("", "Wallpaper", "c"));
    EXPECT_TRUE(ini.set("", "Y", "2"));
    EXPECT_TRUE(ini.set("Colors", "Background", "0 128 128"));
    EXPECT_TRUE(ini.set("General", "Z", "3"));
    EXPECT_EQ(ini.contents(), "[General]\nWallpaper=c\nX=1\nY=2\n\n[Other]\nWallpaper=kept\n\n[Colors]\n"
                              "Background=0 128 128\n\n[%General]\nZ=3\n");
    EXPECT_TRUE(ini.remove("Other", "WALLPAPER"));
    EXPECT_FALSE(ini.remove("Other", "Wallpaper"));
    EXPECT_EQ(IniFile(ini.contents()).find("General", "z")->text, "3");
}

TEST(IniFile, NewFilesAndFilesWithoutAnEnd)
{
    IniFile empty;
    empty.set("", "A", "1");
    EXPECT_EQ(empty.contents(), "[General]\nA=1\n");
    // The last line has no line end; one must be added first, or the new key would run into it.
    IniFile headless("A=1");
    headless.set("", "B", "2");
    EXPECT_EQ(headless.contents(), "A=1\nB=2\n");
    // A lone carriage return counts as a line end and is kept as such.
    IniFile oldMac("[General]\rA=1\r");
    oldMac.set("", "A", "2");
    EXPECT_EQ(oldMac.contents(), "[General]\rA=2\r");
}

TEST(IniFile, BadLinesAreFoundAndKept)
{
    const std::string text = "; fine\n# fine\n[General]\nA=1\nnonsense\n[Unclosed\n";
    IniFile ini(text);
    EXPECT_EQ(ini.firstBadLine(), 5u);
    EXPECT_EQ(ini.find("", "A")->text, "1");
    EXPECT_EQ(ini.contents(), text);
}

struct Raw {
    const char* description;
    const char* raw;
    // Empty for a value of a type other than text, such as a byte array.
    std::optional<std::string> text;
};

class IniValueDecoding : public ::testing::TestWithParam<Raw> {};

TEST_P(IniValueDecoding, ReadsAsQSettingsWouldWriteIt)
{
    EXPECT_EQ(DecodeIniValue(GetParam().raw), GetParam().text);
}

// Hex escapes take as many digits as follow: \x3042z is U+3042 in UTF-8, then z. Unknown escapes
// keep their backslash, so D:\Bilder survives. @Rect with four numbers is a typed value, but with
// two it is ordinary text. The octal row gives its length because the string would otherwise end
// at the zero byte.
INSTANTIATE_TEST_SUITE_P(
    Values, IniValueDecoding,
    ::testing::Values(Raw{"Plain", "abc", "abc"}, Raw{"Blanks", " \t a b \t ", "a b"},
                      Raw{"Quoted", "\"  a;b  \"", "  a;b  "}, Raw{"QuotedPart", "\"a\" b ", "ab "},
                      Raw{"Escapes", "\\\\ \\\" \\t\\n\\r\\a\\b\\f\\v\\?\\'", "\\ \" \t\n\r\a\b\f\v?'"},
                      Raw{"HexTakesEveryDigit", "\\x41\\x3042z", "A\xE3\x81\x82z"},
                      Raw{"Octal", "\\101\\0", std::string("A\0", 2)}, Raw{"EscapedBlankKept", "a\\x20", "a "},
                      Raw{"UnknownEscapeKept", "D:\\Bilder", "D:\\Bilder"}, Raw{"SemicolonAndComma", "a;b,c", "a;b,c"},
                      Raw{"DoubledAt", "@@x", "@x"}, Raw{"LoneAt", "@x", "@x"}, Raw{"StringType", "@String(a)", "a"},
                      Raw{"ByteArray", "@ByteArray(a)", std::nullopt},
                      Raw{"Variant", "@Variant(\\0\\0\\0\\x2)", std::nullopt},
                      Raw{"DateTime", "@DateTime(x)", std::nullopt}, Raw{"Invalid", "@Invalid()", std::nullopt},
                      Raw{"Rect", "@Rect(1 2 3 4)", std::nullopt}, Raw{"RectTooShort", "@Rect(1 2)", "@Rect(1 2)"},
                      Raw{"Size", "@Size(1 2)", std::nullopt}, Raw{"Point", "@Point(1 2)", std::nullopt}),
    test::CaseName{});

} // namespace
} // namespace morvent
