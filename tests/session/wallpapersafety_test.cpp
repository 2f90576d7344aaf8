// SPDX-License-Identifier: GPL-3.0-or-later
// The user's wallpaper survives runs that end early, fail or meet a store that
// takes no writes.
#include "desktop/desktop.h"
#include "settings/store.h"
#include "support/casename.h"
#include "support/memorystore.h"
#include "support/sessionfixture.h"
#include "wallpaper/wallpaperrecord.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace morvent {
namespace {

namespace fs = std::filesystem;

// Reads from a store in memory; every write that would change something fails,
// as on a read-only or full disk.
class ReadOnlyStore : public SettingsStore {
public:
    explicit ReadOnlyStore(SettingsStore& inner) : m_inner(inner) {}
    std::optional<std::string> value(std::string_view name) const override { return m_inner.value(name); }
    void setValue(std::string_view name, std::string_view text) override
    {
        if (value(name) != text)
            fail(name);
    }
    void removeValue(std::string_view name) override
    {
        if (value(name))
            fail(name);
    }

private:
    [[noreturn]] static void fail(std::string_view name)
    {
        throw SettingsError("Cannot store the setting \"" + std::string(name) + "\": Read-only file system");
    }
    SettingsStore& m_inner;
};

// Nothing can be read: the store's file is damaged.
class DamagedStore : public SettingsStore {
public:
    std::optional<std::string> value(std::string_view) const override { throw SettingsError("damaged"); }
    void setValue(std::string_view, std::string_view) override { throw SettingsError("damaged"); }
    void removeValue(std::string_view) override { throw SettingsError("damaged"); }
};

// A desktop that cannot show a picture (a full disk, a lost display).
class RefusingDesktop : public test::FakeDesktop {
public:
    void apply(const std::string&, bool) override { throw DesktopError("cannot show the picture"); }
};

class WallpaperSafetyTest : public test::SessionFixture {
protected:
    void SetUp() override
    {
        firstRun();
        user = userWallpaper({320, 200}, Qt::darkGreen);
        desktop.set("WallpaperOriginX", "-4");
        desktop.set("WallpaperOriginY", "7");
        before = ReadSavedWallpaperValues(desktop);
    }

    std::string user;
    SavedWallpaperValues before;
};

TEST_F(WallpaperSafetyTest, ARunThatNeverWroteBackIsMendedAtTheNextStart)
{
    // The window draws, then the program is killed and logout clears the
    // runtime folder with the bitmap.
    ASSERT_TRUE(create());
    ASSERT_TRUE(session().DrawButtonClick(false));
    ASSERT_EQ(desktop.savedValue("Wallpaper"), bitmapPath().string());
    ASSERT_TRUE(fs::exists(recordFile()));
    fs::remove(bitmapPath());

    desktop.applied.clear();
    ASSERT_TRUE(create(true));
    EXPECT_EQ(ReadSavedWallpaperValues(desktop), before);
    EXPECT_FALSE(fs::exists(recordFile()));
    // The calendar was drawn on the user's own picture, not on the background.
    ASSERT_FALSE(desktop.applied.empty());
    EXPECT_EQ(session().wallpaper.UserWallpaperPath, user);
    EXPECT_FALSE(session().wallpaper.NoWallpaper);
}

TEST_F(WallpaperSafetyTest, AWallpaperChosenSinceWinsOverTheRecord)
{
    ASSERT_TRUE(create());
    ASSERT_TRUE(session().DrawButtonClick(false));
    const std::string chosen = "/pics/chosen-since.png";
    desktop.set("Wallpaper", chosen);
    desktop.set("WallpaperOriginX", "0");

    ASSERT_TRUE(create());
    EXPECT_EQ(desktop.savedValue("Wallpaper"), chosen);
    EXPECT_EQ(desktop.savedValue("WallpaperOriginX"), "0");
    EXPECT_FALSE(fs::exists(recordFile()));
}

TEST_F(WallpaperSafetyTest, AFailedStartWritesNothingBackOnClosing)
{
    DamagedStore damaged;
    MorventSession s(services(damaged, prompts, desktop));
    EXPECT_FALSE(s.FormCreate());
    desktop.writes.clear();
    s.FormCloseQuery();
    s.FormClose(0);
    EXPECT_TRUE(desktop.writes.empty());
    EXPECT_EQ(ReadSavedWallpaperValues(desktop), before);
    // Nor does a drawing after it take the user's wallpaper.
    EXPECT_FALSE(s.DrawButtonClick(false));
    EXPECT_EQ(ReadSavedWallpaperValues(desktop), before);
}

TEST_F(WallpaperSafetyTest, AFailedApplyPutsTheOriginsBack)
{
    RefusingDesktop refusing;
    refusing.saved = desktop.saved;
    ASSERT_TRUE(create(false, {}, &refusing));
    EXPECT_FALSE(session().DrawButtonClick(false));
    EXPECT_EQ(ReadSavedWallpaperValues(refusing), before);
    ASSERT_FALSE(prompts.errors().empty());
    EXPECT_NE(prompts.errors().back().find("cannot show the picture"), std::string::npos);
}

TEST_F(WallpaperSafetyTest, AStoreThatTakesNoWritesDoesNotStopTheDrawing)
{
    ReadOnlyStore readOnly(store);
    MorventSession s(services(readOnly, prompts, desktop));
    s.OnlyDrawMode = true;
    // The drawing stores the fonts it draws with; these differ from the stored ones.
    WriteSetting(store, "FontSize", "7");
    WriteSetting(store, "Font0Size", "7");
    EXPECT_TRUE(s.FormCreate());
    ASSERT_FALSE(desktop.applied.empty());
    EXPECT_EQ(desktop.applied.back().path, bitmapPath().string());
    EXPECT_EQ(ReadSavedWallpaperValues(desktop), before);
    // Said once, however many writes failed.
    ASSERT_EQ(prompts.errors().size(), 1u);
    EXPECT_NE(prompts.errors().front().find("Read-only file system"), std::string::npos);
}

TEST_F(WallpaperSafetyTest, AStopBeforeTheDrawingChangesNothing)
{
    stopRequested = true;
    EXPECT_FALSE(create(true));
    EXPECT_TRUE(desktop.applied.empty());
    EXPECT_EQ(ReadSavedWallpaperValues(desktop), before);
    EXPECT_FALSE(fs::exists(recordFile()));
}

} // namespace
} // namespace morvent
