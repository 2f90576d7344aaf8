// plasmashell itself, started under Xvfb on a private session bus.
#include "plasmasession.h"
#include "platform/desktop/desktop.h"
#include "platform/desktop/kde/kdedesktop.h"
#include "platform/desktop/kde/plasmascript.h"
#include "platform/desktop/kde/plasmashell.h"
#include "support/temphome.h"

#include <gtest/gtest.h>

#include <cstdio>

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

TEST_F(PlasmaShellTest, ScreenIsTheXScreenInDevicePixels)
{
    start();
    const auto all = desktops();
    const PlasmaDesktop* main = MainDesktop(all);
    ASSERT_TRUE(main);
    EXPECT_EQ(main->geometry, (Rect{0, 0, 800, 600}));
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
    EXPECT_EQ(desktop.backgroundColor(), Rgb(0, 0, 0));
}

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
