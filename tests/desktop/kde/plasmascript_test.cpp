// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/desktop.h"
#include "desktop/kde/plasmascript.h"
#include "support/casename.h"

#include <QRegularExpression>
#include <QString>

#include <gtest/gtest.h>

namespace morvent {
namespace {

// Reads a literal back as a JavaScript engine would, knowing only what
// JsString may write: plain characters and \uXXXX.
std::string Unescaped(const std::string& literal)
{
    QString text;
    // Starts behind the opening quote and stops before the closing one. Adding to i instead of
    // subtracting from size() keeps an empty literal from wrapping around.
    for (size_t i = 1; i + 1 < literal.size(); ++i) {
        if (literal[i] == '\\') {
            text += QChar(static_cast<char16_t>(std::stoi(literal.substr(i + 2, 4), nullptr, 16)));
            // Together with the loop's own step this passes the six characters of one escape.
            i += 5;
        } else {
            text += QChar(literal[i]);
        }
    }
    return text.toStdString();
}

struct LiteralCase {
    const char* description;
    std::string text;
};

class JsStringTest : public ::testing::TestWithParam<LiteralCase> {};

TEST_P(JsStringTest, StaysOneLiteralAndReadsBackExactly)
{
    const std::string literal = JsString(GetParam().text);
    // Between its quotes only safe characters and \u escapes: nothing can end
    // the literal, the line or the script.
    static const QRegularExpression safe(QRegularExpression::anchoredPattern(
        QStringLiteral(R"re("([A-Za-z0-9 ./_\-:,+=@%~()\[\]#&!?;]|\\u[0-9a-f]{4})*")re")));
    EXPECT_TRUE(safe.match(QString::fromStdString(literal)).hasMatch()) << literal;
    EXPECT_EQ(Unescaped(literal), GetParam().text);
}

// In the backslash case two backslashes stand before a quote. Copied as they are, they would read
// as one escaped backslash and the quote would end the literal, so the rest would run as script.
INSTANTIATE_TEST_SUITE_P(
    Texts, JsStringTest,
    ::testing::Values(LiteralCase{"plain path", "/home/u/Pictures/a.png"}, LiteralCase{"quotes", "/tmp/\"a\" 'b'.png"},
                      LiteralCase{"backslashes", "/tmp/a\\\\\"); desktops()[0].wallpaperPlugin = (\"x"},
                      LiteralCase{"line ends", "/tmp/a\nb\rc\td"},
                      LiteralCase{"Unicode line separators", "/tmp/a\u2028b\u2029c"},
                      LiteralCase{"Chinese and an emoji", "/home/u/圖片/月曆 🗓.png"},
                      LiteralCase{"script close and comment", "/tmp/</script>/*x*///y"}, LiteralCase{"empty", ""}),
    test::CaseName());

TEST(JsString, RefusesWhatIsNotUtf8)
{
    // The bytes 0xff and 0xfe occur nowhere in UTF-8. Putting a replacement character there would
    // name a different file, so an error is wanted instead.
    EXPECT_THROW(JsString("/tmp/\xff\xfe.png"), DesktopError);
}

TEST(ParseDesktops, ReadsEachDesktopWithItsScreen)
{
    // The pieces join into one line of JSON with a line end behind it, which the parser has to
    // accept.
    const auto desktops = ParseDesktops(
        R"([{"id":1,"screen":0,"plugin":"org.kde.image","image":"file:///a.png","fillMode":"6","color":"1,2,3",)"
        R"("geometry":[0,0,1280,720]},)"
        R"({"id":7,"screen":-1,"plugin":"org.kde.color","image":"","fillMode":"","color":"","geometry":null}])"
        "\n");
    ASSERT_EQ(desktops.size(), 2u);
    EXPECT_EQ(desktops[0].id, 1);
    EXPECT_EQ(desktops[0].wallpaper, (PlasmaWallpaper{"org.kde.image", "file:///a.png", "6", "1,2,3"}));
    EXPECT_EQ(desktops[0].geometry, (Rect{0, 0, 1280, 720}));
    EXPECT_EQ(desktops[1].screen, -1);
    EXPECT_FALSE(desktops[1].geometry);
    // The result points into the vector passed in, so that vector must outlive it.
    EXPECT_EQ(MainDesktop(desktops), &desktops[0]);
}

TEST(ParseDesktops, RefusesAnAnswerThatIsNotTheList)
{
    // Neither an error text nor silence may pass for an empty list of desktops.
    EXPECT_THROW(ParseDesktops("TypeError: desktops is not a function"), DesktopError);
    EXPECT_THROW(ParseDesktops(""), DesktopError);
}

TEST(MainDesktop, PrefersTheFirstScreenThenAnyScreen)
{
    std::vector<PlasmaDesktop> desktops(3);
    desktops[0].screen = -1;
    desktops[1].screen = 1;
    // Screen 0 stands last, so taking the first desktop with any screen would pick desktops[1] and
    // fail.
    desktops[2].screen = 0;
    EXPECT_EQ(MainDesktop(desktops), &desktops[2]);
    desktops[2].screen = -1;
    EXPECT_EQ(MainDesktop(desktops), &desktops[1]);
    EXPECT_EQ(MainDesktop({}), nullptr);
}

struct EntryCase {
    const char* description;
    std::string path;
};

class ImageEntryTest : public ::testing::TestWithParam<EntryCase> {};

TEST_P(ImageEntryTest, PathGoesInAsAUrlAndComesBackTheSame)
{
    const std::string entry = ImageEntryFor(GetParam().path);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(entry.rfind("file:///", 0), 0u) << entry;
    // Left unencoded in a URL, # would start a fragment, ? a query and % an escape, and the path
    // would come back cut short or changed.
    EXPECT_EQ(ImageEntryPath(entry), GetParam().path);
}

INSTANTIATE_TEST_SUITE_P(Paths, ImageEntryTest,
                         ::testing::Values(EntryCase{"plain", "/home/u/a.png"},
                                           EntryCase{"space hash and percent", "/home/u/a b#1 100%.png"},
                                           EntryCase{"question mark", "/tmp/why?.png"},
                                           EntryCase{"Chinese", "/home/u/桌布/月曆.png"}),
                         test::CaseName());

TEST(ImageEntryPath, TakesAPlainPathAndIgnoresRemoteUrls)
{
    EXPECT_EQ(ImageEntryPath("/usr/share/wallpapers/a.png"), "/usr/share/wallpapers/a.png");
    // The slash at the end survives, so a folder's entry stays recognisable as one.
    EXPECT_EQ(ImageEntryPath("file:///usr/share/wallpapers/Next/"), "/usr/share/wallpapers/Next/");
    EXPECT_EQ(ImageEntryPath("https://example.org/a.png"), "");
    EXPECT_EQ(ImageEntryPath(""), "");
}

} // namespace
} // namespace morvent
