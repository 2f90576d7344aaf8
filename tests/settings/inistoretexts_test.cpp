// SPDX-License-Identifier: GPL-3.0-or-later
// The texts the settings store keeps, as it writes them, as QSettings wrote them
// and as people write them by hand.
#include "inistorefixture.h"
#include "support/casename.h"

#include <gtest/gtest.h>

#include <QSettings>

namespace morvent {
namespace {

namespace fs = std::filesystem;
using test::IniStoreTest;
using test::ReadFileText;
using test::WriteFileText;

// The text is a std::string and not a char pointer because one case holds a NUL in the middle.
struct TextCase {
    const char* description;
    std::string text;
};

// Any text survives the store, and the file stays one QSettings reads the same
// way, both ways: what the store writes QSettings reads, what QSettings wrote the
// store reads.
class IniStoreRoundTrip : public IniStoreTest, public ::testing::WithParamInterface<TextCase> {
protected:
    QString qtFile() const { return QString::fromStdString(file().string()); }
};

TEST_P(IniStoreRoundTrip, TextComesBackUnchanged)
{
    const std::string& text = GetParam().text;
    // The neighbours on both sides show whether a value spills over its own line, as an unescaped
    // line break would.
    WriteSetting(store, "Before", "x");
    WriteSetting(store, "Value", text);
    WriteSetting(store, "After", "y");
    EXPECT_EQ(ReadSetting(store, "Value"), text);
    EXPECT_EQ(ReadSetting(store, "Before"), "x");
    EXPECT_EQ(ReadSetting(store, "After"), "y");
    {
        QSettings qt(qtFile(), QSettings::IniFormat);
        // QSettings may put off parsing a section until its keys are wanted. Listing all keys
        // forces it, so the status below covers the whole file.
        qt.allKeys();
        EXPECT_EQ(qt.status(), QSettings::NoError);
        EXPECT_EQ(qt.value("Value").toString().toStdString(), text) << ReadFileText(file());
        EXPECT_EQ(qt.value("After").toString(), QStringLiteral("y"));
    }

    // The other direction starts without a file, so that every byte the store reads next was
    // written by QSettings.
    fs::remove(file());
    {
        QSettings qt(qtFile(), QSettings::IniFormat);
        qt.setValue("Value", QString::fromStdString(text));
        // The same key name in another section must not be taken for the top-level one.
        qt.setValue("Other/Value", QStringLiteral("elsewhere"));
        // The text must be on disk, and any write error known, before the status is checked and
        // the store reads the file.
        qt.sync();
        ASSERT_EQ(qt.status(), QSettings::NoError);
    }
    EXPECT_EQ(ReadSetting(store, "Value"), text) << ReadFileText(file());
    // Changing another key in a file written by QSettings must leave its form of the value
    // readable.
    WriteSetting(store, "After", "y");
    EXPECT_EQ(ReadSetting(store, "Value"), text);
}

// Two literals are split so that an escape does not swallow the digits after it: "a\x01" "12" is
// a, the control character 1, then 1 and 2. The NUL case also needs its length of 4, as the text
// would otherwise end after the "a". A leading "@" matters because QSettings marks typed values
// with it.
INSTANTIATE_TEST_SUITE_P(
    Texts, IniStoreRoundTrip,
    ::testing::Values(TextCase{"InnerBlanks", "Morvent       StartUp.desktop"}, TextCase{"OuterBlanks", "  x  "},
                      TextCase{"LeadingBlanks", "  /pics/a.jpg"}, TextCase{"Comma", "1, 2"},
                      TextCase{"PathWithComma", "/pics/a,b.jpg"}, TextCase{"PathWithSemicolon", "/pics/a;b.jpg"},
                      TextCase{"LeadingAt", "@Variant(abc)"}, TextCase{"DoubleAt", "@@x"},
                      TextCase{"Semicolon", ";not a comment"}, TextCase{"Hash", "#1"},
                      TextCase{"PathWithHash", "/pics/#1 best.jpg"}, TextCase{"Equals", "a=b"},
                      TextCase{"Quotes", "\"quoted\""}, TextCase{"InnerQuote", "my \"best\" pic.jpg"},
                      TextCase{"Backslashes", "C:\\pics\\a.jpg\\"}, TextCase{"Brackets", "[General]"},
                      TextCase{"Chinese", "謝謝您抓下此軟體。"}, TextCase{"Japanese", "ＭＳ Ｐゴシック"},
                      TextCase{"NonAsciiPath", "/home/jürgen/Bilder/café ☕.png"},
                      TextCase{"Newline", "line one\nline two"}, TextCase{"Tab", "a\tb"},
                      TextCase{"ControlBeforeDigits", "a\x01"
                                                      "12"},
                      TextCase{"Nul", std::string("a\0"
                                                  "7b",
                                                  4)},
                      TextCase{"Everything", " ;a,b=c \"d\" #e\\f 新 "}, TextCase{"Empty", ""}),
    test::CaseName{});

// Hand-written values: an unquoted ";" or "," is part of the value, as a user
// who wrote a path expects, and no list.
struct HandText {
    // The line goes into the file as it stands, key and spacing included; the text is what the
    // store must make of it.
    const char* description;
    const char* line;
    const char* text;
};

class IniStoreHandWritten : public IniStoreTest, public ::testing::WithParamInterface<HandText> {};

TEST_P(IniStoreHandWritten, ReadAsWritten)
{
    WriteFileText(file(), std::string("; my settings\n# by hand\n[General]\n") + GetParam().line + "\nOther=1\n");
    // value() is compared directly, since ReadSetting would turn a key that was not found into
    // "0".
    EXPECT_EQ(store.value("Value"), GetParam().text);
    EXPECT_EQ(ReadSetting(store, "Other"), "1");
}

// Blanks around key and value go, but those inside stay. A quoted part joins the rest, so
// "/pics/a;b" and .jpg give /pics/a;b.jpg. Backslashes that start no known escape, as in
// D:\Bilder\pic.jpg, are kept. "@@home" loses one "@", and "@String(@x)" gives its content.
INSTANTIATE_TEST_SUITE_P(Values, IniStoreHandWritten,
                         ::testing::Values(HandText{"List", "Value=1, 2", "1, 2"},
                                           HandText{"PathWithSemicolon", "Value=/pics/a;b.jpg", "/pics/a;b.jpg"},
                                           HandText{"PathWithComma", "Value=/pics/a,b.jpg", "/pics/a,b.jpg"},
                                           HandText{"Blanks", "  value  =   /pics/my pic.jpg  \t", "/pics/my pic.jpg"},
                                           HandText{"QuotedPart", "Value=\"/pics/a;b\".jpg", "/pics/a;b.jpg"},
                                           HandText{"WindowsPath", "Value=D:\\Bilder\\pic.jpg", "D:\\Bilder\\pic.jpg"},
                                           HandText{"EscapedAt", "Value=@@home", "@home"},
                                           HandText{"StringType", "Value=@String(@x)", "@x"},
                                           HandText{"CarriageReturn", "Value=crlf\r", "crlf"}),
                         test::CaseName{});

// No expected text is needed, because both suites using this type expect an error.
struct HandWritten {
    const char* description;
    const char* line;
};

class IniStoreNotText : public IniStoreTest, public ::testing::WithParamInterface<HandWritten> {};

TEST_P(IniStoreNotText, ReadFailsNamingTheValue)
{
    // The file itself is well formed, so the error concerns one value only and Other must still be
    // readable.
    WriteFileText(file(), std::string("[General]\n") + GetParam().line + "\nOther=1\n");
    try {
        store.value("CharStep");
        FAIL() << "no error";
    } catch (const SettingsError& e) {
        // The message uses the name that was asked for, even where the file spells it charstep.
        EXPECT_NE(std::string(e.what()).find("\"CharStep\""), std::string::npos) << e.what();
    }
    EXPECT_EQ(ReadSetting(store, "Other"), "1");
}

INSTANTIATE_TEST_SUITE_P(Values, IniStoreNotText,
                         ::testing::Values(HandWritten{"TypedNumber", "CharStep=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x5)"},
                                           HandWritten{"ByteArray", "CharStep=@ByteArray(30)"},
                                           HandWritten{"Invalid", "charstep=@Invalid()"}),
                         test::CaseName{});

class IniStoreCorrupt : public IniStoreTest, public ::testing::WithParamInterface<HandWritten> {};

TEST_P(IniStoreCorrupt, ReportedAndNeverOverwritten)
{
    // The damage comes after CharStep, and yet reading CharStep must fail: one bad line makes the
    // whole file unusable, unlike a single value that is not text.
    const std::string damaged = std::string("[General]\nCharStep=30\n") + GetParam().line + "\nShadow=1\n";
    WriteFileText(file(), damaged);
    EXPECT_THROW(store.value("CharStep"), SettingsError);
    try {
        WriteSetting(store, "CharStep", "31");
        FAIL() << "no error";
    } catch (const SettingsError& e) {
        EXPECT_NE(std::string(e.what()).find(file().string()), std::string::npos) << e.what();
    }
    EXPECT_THROW(store.removeValue("Shadow"), SettingsError);
    EXPECT_EQ(ReadFileText(file()), damaged);
    EXPECT_TRUE(Leftovers().empty());
}

// After an unclosed header it is unclear which section Shadow belongs to, so neither reading on
// nor rewriting would be sound.
INSTANTIATE_TEST_SUITE_P(Files, IniStoreCorrupt,
                         ::testing::Values(HandWritten{"LineWithoutEquals", "this line means nothing"},
                                           HandWritten{"UnclosedSection", "[Other"}),
                         test::CaseName{});

} // namespace
} // namespace morvent
