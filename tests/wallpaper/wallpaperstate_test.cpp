// SPDX-License-Identifier: GPL-3.0-or-later
#include "wallpaper/wallpaperstate.h"

#include "support/fakedesktop.h"
#include "support/scriptedprompts.h"
#include "support/temphome.h"

#include <gtest/gtest.h>

namespace morvent {
namespace {

using test::FakeDesktop;
using test::ScriptedPrompts;
using test::WriteFileText;

class CaptureTest : public test::TempHomeTest {
protected:
    // Reads the fake desktop afresh on each call, so a test can change settings and capture again.
    // The quit callback just counts, which lets a test see the request and still check the
    // returned state.
    TWallpaperState capture()
    {
        return CaptureWallpaperState(
            desktop, prompts, [this] { ++quits; }, home.tmpDir());
    }
    FakeDesktop desktop;
    ScriptedPrompts prompts;
    int quits = 0;
};

TEST_F(CaptureTest, BareNameIsLookedUpInTheWallpaperFolderFirst)
{
    desktop.folder = (home.root() / "walls").string();
    // The content is no picture, yet the capture must accept it: at this stage the file has to
    // exist, not to decode.
    WriteFileText(home.root() / "walls" / "sky.bmp", "x");
    desktop.set("Wallpaper", "sky.bmp");
    desktop.set("TileWallPaper", "1");
    const auto state = capture();
    EXPECT_EQ(state.UserWallpaperPath, (home.root() / "walls" / "sky.bmp").string());
    EXPECT_FALSE(state.NoWallpaper);
    EXPECT_TRUE(state.tiled());
    EXPECT_EQ(state.CalendarBitmapPath, (home.tmpDir() / "morvent.bmp").string());
    EXPECT_EQ(state.ScreenWidth, 1024);
    EXPECT_EQ(state.ScreenHeight, 768);
    // An ordinary capture must not trouble the user with a message.
    EXPECT_TRUE(prompts.shown.empty());
}

TEST_F(CaptureTest, FullPathIsUsedUnchanged)
{
    const auto path = (home.root() / "own.png").string();
    WriteFileText(path, "x");
    desktop.set("Wallpaper", path);
    desktop.set("WallpaperStyle", "2");
    const auto state = capture();
    EXPECT_EQ(state.UserWallpaperPath, path);
    EXPECT_FALSE(state.NoWallpaper);
    EXPECT_TRUE(state.stretched());
}

TEST_F(CaptureTest, EmptyOrMissingFileMeansNoWallpaperAndNoTiling)
{
    // An empty value, a bare name found nowhere and a full path to nothing. Tiling is switched on
    // for each, to show that a missing picture overrides it, while the path is still kept as it
    // was given.
    for (const char* value : {"", "gone.bmp", "/no/such/file.png"}) {
        desktop.set("Wallpaper", value);
        desktop.set("TileWallPaper", "1");
        const auto state = capture();
        EXPECT_TRUE(state.NoWallpaper) << value;
        EXPECT_FALSE(state.tiled()) << value;
        EXPECT_EQ(state.UserWallpaperPath, value);
    }
    // A missing file is a normal state, unlike a missing setting, and must not ask the program to
    // quit.
    EXPECT_EQ(quits, 0);
}

TEST_F(CaptureTest, MissingSettingIsReportedAndAsksToQuitButCompletes)
{
    // Leaves the Wallpaper setting out altogether, which is not the same as setting it to an empty
    // string. The screen size must still be filled in, although the capture reports an error.
    desktop.rect = {0, 0, 800, 600};
    const auto state = capture();
    // An ASSERT, because the next lines index the first prompt and need it to exist.
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].request.text, "原因不明のエラー。壁紙の設定が見つかりません。");
    EXPECT_EQ(prompts.shown[0].request.caption, "Morvent");
    EXPECT_EQ(prompts.beeps, 1);
    EXPECT_EQ(quits, 1);
    EXPECT_TRUE(state.NoWallpaper);
    EXPECT_EQ(state.UserWallpaperPath, "Error");
    EXPECT_EQ(state.ScreenWidth, 800);
}

TEST_F(CaptureTest, OriginsAndStyleAsText)
{
    // Present but empty, so the missing-setting report stays out of this test.
    desktop.set("Wallpaper", "");
    desktop.set("WallpaperOriginX", "0x1E");
    desktop.set("WallpaperOriginY", "abc");
    desktop.set("WallpaperStyle", "0");
    auto state = capture();
    // Hexadecimal text is accepted: 0x1E is 16 + 14 = 30. Text that is no number gives 0.
    EXPECT_EQ(state.OriginX, 30);
    EXPECT_EQ(state.OriginY, 0);
    EXPECT_FALSE(state.stretched());
    desktop.set("WallpaperOriginY", "-12");
    // A style need not be a known number: this text counts as stretched, while the "0" above does
    // not.
    desktop.set("WallpaperStyle", "anything");
    state = capture();
    EXPECT_EQ(state.OriginY, -12);
    EXPECT_TRUE(state.stretched());
}

} // namespace
} // namespace morvent
