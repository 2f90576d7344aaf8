// SPDX-License-Identifier: GPL-3.0-or-later
// plasmashell itself, started under Xvfb on a private session bus.
#include "desktop/desktop.h"
#include "desktop/kde/kdedesktop.h"
#include "desktop/kde/plasmascript.h"
#include "desktop/kde/plasmashell.h"
#include "plasmasession.h"
#include "support/casename.h"
#include "support/temphome.h"
#include "xclient.h"

#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <set>
#include <thread>

namespace morvent {
namespace {

class PlasmaShellTest : public test::TempHomeTest {
protected:
    void SetUp() override
    {
        if (!test::PlasmaSession::Installed())
            GTEST_SKIP() << "plasmashell, Xvfb or dbus-daemon is missing; scripts/setup-desktops.sh installs them";
    }

    void start(double scale = 1)
    {
        m_session.emplace(800, 600, scale);
        std::printf("plasmashell answered after %lld ms\n", static_cast<long long>(m_session->startTime().count()));
    }

    std::vector<PlasmaDesktop> desktops() const { return ParseDesktops(m_session->evaluate(ReadDesktopsScript())); }

    std::optional<test::PlasmaSession> m_session;
};

// Whatever a picture's name holds, it reaches Plasma as that one value and
// changes nothing else of the script.
TEST_F(PlasmaShellTest, NamesWithQuotesBackslashesAndLineEndsArriveUnchanged)
{
    start();
    const auto before = desktops();
    ASSERT_FALSE(before.empty());
    const std::string names[] = {
        "/tmp/a\"); desktops()[0].wallpaperPlugin = (\"org.kde.color",
        "/tmp/back\\slash\\\"quote'single",
        "/tmp/line\nend\r\ttab",
        "/tmp/sep\u2028ar\u2029ators",
        "/tmp/桌布/月曆 🗓 #1 100%.png",
    };
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const PlasmaWallpaper wanted{kPlasmaImagePlugin, name, "1", "#102030"};
        EXPECT_EQ(m_session->evaluate(WriteDesktopsScript(wanted, {})), std::to_string(before.size()));
        const auto after = desktops();
        ASSERT_EQ(after.size(), before.size());
        for (const auto& d : after)
            EXPECT_EQ(d.wallpaper, wanted);
    }
}

// Plasma names its screens after the X outputs it was told; one it does not
// have names none.
TEST_F(PlasmaShellTest, ScreenIsTheXScreenInDevicePixelsNamedAfterItsOutput)
{
    start();
    const auto all = ParseDesktops(m_session->evaluate(ReadDesktopsScript({"HDMI-9", "screen"})));
    const PlasmaDesktop* main = MainDesktop(all);
    ASSERT_TRUE(main);
    EXPECT_EQ(main->geometry, (Rect{0, 0, 800, 600}));
    EXPECT_EQ(main->screenName, "screen");
    EXPECT_EQ(ParseDesktops(m_session->evaluate(ReadDesktopsScript({"HDMI-9"})))[0].screenName, "");
    KdeDesktop desktop(home.dataHome() / "copies", home.stateHome() / "record.ini");
    EXPECT_EQ(desktop.monitors(), (std::vector<Monitor>{{"screen", {0, 0, 800, 600}, true}}));
}

// A write meant for some desktops leaves every other one as it was: here
// another activity's desktop, as another screen's would be.
TEST_F(PlasmaShellTest, WriteForSomeDesktopsLeavesTheOthersAlone)
{
    start();
    m_session->evaluate("createActivity(\"Other\");");
    const auto before = desktops();
    ASSERT_GE(before.size(), 2u) << "no second desktop for another activity";
    const PlasmaDesktop* main = MainDesktop(before);
    ASSERT_TRUE(main);
    const PlasmaWallpaper wanted{kPlasmaImagePlugin, "/tmp/only-this.png", "1", "#102030"};
    EXPECT_EQ(m_session->evaluate(WriteDesktopsScript(wanted, {}, std::set<int>{})), "0");
    EXPECT_EQ(m_session->evaluate(WriteDesktopsScript(wanted, {}, std::set<int>{main->id})), "1");
    for (const auto& d : desktops()) {
        SCOPED_TRACE(d.id);
        if (d.id == main->id) {
            EXPECT_EQ(d.wallpaper, wanted);
            continue;
        }
        const auto was = std::find_if(before.begin(), before.end(), [&](const auto& b) { return b.id == d.id; });
        ASSERT_NE(was, before.end());
        EXPECT_EQ(d.wallpaper, was->wallpaper);
    }
}

// A new user's Plasma has never set a picture and shows its default package,
// zoomed: that is the user's wallpaper, not "none".
TEST_F(PlasmaShellTest, NeverSetImageIsPlasmasDefaultPictureZoomed)
{
    if (!std::filesystem::is_directory("/usr/share/wallpapers/Next/contents/images"))
        GTEST_SKIP() << "Plasma's default wallpaper package is not installed";
    start();
    const KdeDesktop desktop(home.dataHome() / "copies", home.stateHome() / "record.ini");
    EXPECT_EQ(desktop.savedValue("Wallpaper").value_or("").rfind("/usr/share/wallpapers/Next/contents/images/", 0), 0u)
        << desktop.savedValue("Wallpaper").value_or("");
    EXPECT_EQ(desktop.savedValue("TileWallPaper"), "0");
    EXPECT_EQ(desktop.savedValue("WallpaperStyle"), "10");
}

// A running slideshow is the picture it shows now, arranged by its own fill
// mode; a new arrangement goes into that fill mode, and it stays a slideshow.
TEST_F(PlasmaShellTest, SlideshowIsItsCurrentPictureAndKeepsANewArrangement)
{
    start();
    const std::filesystem::path slides = home.root() / "slides";
    std::filesystem::create_directories(slides);
    QImage red(80, 60, QImage::Format_RGB32);
    red.fill(Qt::red);
    const std::string picture = (slides / "red.png").string();
    ASSERT_TRUE(red.save(QString::fromStdString(picture)));
    m_session->evaluate("var d = desktops()[0];\n"
                        "d.currentConfigGroup = [\"Wallpaper\", \"org.kde.slideshow\", \"General\"];\n"
                        "d.writeConfig(\"SlidePaths\", " +
                        JsString(slides.string()) +
                        ");\n"
                        "d.writeConfig(\"FillMode\", 0);\n"
                        "d.wallpaperPlugin = \"org.kde.slideshow\";\n");
    for (int tries = 0; tries < 240 && ImageEntryPath(m_session->shownSlide()) != picture; ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(250));
    ASSERT_EQ(ImageEntryPath(m_session->shownSlide()), picture) << "the slideshow never showed its picture";
    KdeDesktop desktop(home.dataHome() / "copies", home.stateHome() / "record.ini");
    EXPECT_EQ(desktop.savedValue("Wallpaper"), picture);
    EXPECT_EQ(desktop.savedValue("WallpaperStyle"), "2");
    // What Plasma stored of the slideshow's picture stays as it was (Plasma 6
    // stores none while the slideshow runs).
    const std::string stored = desktops()[0].slideshow.image;
    desktop.writeSavedValue("WallpaperStyle", "6");
    const PlasmaDesktop after = desktops()[0];
    EXPECT_EQ(after.wallpaper.plugin, kPlasmaSlideshowPlugin);
    EXPECT_EQ(after.slideshow.fillMode, "1");
    EXPECT_EQ(after.slideshow.image, stored);
    EXPECT_EQ(desktop.savedValue("WallpaperStyle"), "6");
    EXPECT_EQ(desktop.savedValue("Wallpaper"), picture);
}

struct AroundCase {
    const char* description;
    const char* color; // Plasma's Color entry; empty: never set
};

void PrintTo(const AroundCase& row, std::ostream* out)
{
    *out << row.description;
}

class PlasmaShellAround : public PlasmaShellTest, public ::testing::WithParamInterface<AroundCase> {};

// Whichever Plasma runs, the colour the calendar is drawn on around a fitted
// picture is the one Plasma shows there: Plasma 5 and 6 differ where the user
// never chose one.
TEST_P(PlasmaShellAround, AroundAFittedPictureIsTheColourPlasmaShows)
{
    start();
    QImage wide(400, 100, QImage::Format_RGB32);
    wide.fill(QColor(0, 150, 0));
    const std::string picture = (home.root() / "wide.png").string();
    ASSERT_TRUE(wide.save(QString::fromStdString(picture)));
    m_session->evaluate(WriteDesktopsScript({kPlasmaImagePlugin, ImageEntryFor(picture), "1", GetParam().color}, {}));
    // Fitted to 800 by 200 in the middle; the bands above and below, clear of
    // the panel at the bottom.
    const test::XClient client(m_session->display());
    QImage shot;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    do {
        shot = client.image(client.root(), QRect(0, 0, 800, 600));
        if (QColor(shot.pixel(400, 300)) == QColor(0, 150, 0) && QColor(shot.pixel(400, 20)) != QColor(0, 150, 0))
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(250));
    } while (std::chrono::steady_clock::now() < end);
    ASSERT_EQ(QColor(shot.pixel(400, 300)), QColor(0, 150, 0)) << "Plasma never showed the picture";
    const QColor band(shot.pixel(400, 20));
    EXPECT_EQ(QColor(shot.pixel(5, 150)), band);
    const KdeDesktop desktop(home.dataHome() / "copies", home.stateHome() / "record.ini");
    EXPECT_EQ(desktop.savedValue("WallpaperStyle"), "6");
    const Color drawn = desktop.backgroundColor();
    EXPECT_EQ(QColor(RedOf(drawn), GreenOf(drawn), BlueOf(drawn)).name(), band.name());
}

const AroundCase kAroundCases[] = {
    {"no colour set", ""},
    {"a colour set", "#204060"},
};
INSTANTIATE_TEST_SUITE_P(Table, PlasmaShellAround, ::testing::ValuesIn(kAroundCases), test::CaseName());

// Plasma answers in Qt's scaled pixels; the picture must still have the
// screen's device pixels, which Plasma loads it at.
TEST_F(PlasmaShellTest, ScaledPlasmaStillGetsAPictureInDevicePixels)
{
    start(2);
    const auto all = desktops();
    const PlasmaDesktop* main = MainDesktop(all);
    ASSERT_TRUE(main);
    EXPECT_EQ(main->geometry, (Rect{0, 0, 400, 300}));
    const KdeDesktop desktop(home.dataHome() / "copies", home.stateHome() / "record.ini");
    EXPECT_EQ(desktop.desktopRect(), (Rect{0, 0, 800, 600}));
    EXPECT_EQ(desktop.monitors(), (std::vector<Monitor>{{"screen", {0, 0, 800, 600}, true}}));
}

TEST_F(PlasmaShellTest, NoPlasmashellOnTheBusIsADesktopError)
{
    test::SessionBus bus;
    try {
        PlasmaShell().evaluate("print(1)");
        FAIL() << "no error";
    } catch (const DesktopError& e) {
        EXPECT_NE(std::string(e.what()).find("not running"), std::string::npos) << e.what();
    }
}

} // namespace
} // namespace morvent
