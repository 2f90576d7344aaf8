// SPDX-License-Identifier: GPL-3.0-or-later
// A desktop with a dark style of its own gets the calendar on its dark picture
// too, so that neither style's picture is replaced by the other's.
#include "support/pictures.h"
#include "support/sessionfixture.h"
#include "wallpaper/calendardrawing.h"

#include <QImage>

#include <gtest/gtest.h>

namespace morvent {
namespace {

namespace fs = std::filesystem;

// A colour no part of the calendar is drawn in.
const QColor kNight(23, 31, 87);

// Keeps what it was asked to show: the unattended run deletes its bitmaps.
class KeepingDesktop : public test::FakeDesktop {
public:
    void applyWithDark(const std::string& path, const std::string& darkPath, bool persist) override
    {
        FakeDesktop::applyWithDark(path, darkPath, persist);
        lightShown = QImage(QString::fromStdString(path));
        darkShown = QImage(QString::fromStdString(darkPath));
    }
    QImage lightShown;
    QImage darkShown;
};

class DarkWallpaperTest : public test::SessionFixture {
protected:
    void SetUp() override
    {
        firstRun();
        userWallpaper({320, 200}, Qt::darkGreen);
    }

    std::string darkPicture(const QColor& colour)
    {
        QImage picture(320, 200, QImage::Format_RGB32);
        picture.fill(colour);
        const std::string path = (home.root() / "dark.png").string();
        EXPECT_TRUE(picture.save(QString::fromStdString(path)));
        return path;
    }
};

TEST_F(DarkWallpaperTest, TheCalendarIsDrawnOnBothPictures)
{
    KeepingDesktop keeping;
    keeping.saved = desktop.saved;
    keeping.dark = darkPicture(kNight);
    ASSERT_TRUE(create(true, {}, &keeping));
    ASSERT_FALSE(keeping.applied.empty());
    const auto& applied = keeping.applied.back();
    ASSERT_FALSE(applied.darkPath.empty());
    EXPECT_NE(applied.darkPath, applied.path);
    const QImage& light = keeping.lightShown;
    const QImage& dark = keeping.darkShown;
    ASSERT_FALSE(light.isNull());
    ASSERT_EQ(light.size(), dark.size());
    // Each is its own picture with the same calendar on it.
    const long lightCalendar = test::PixelsNotOf(light, Qt::darkGreen);
    const long darkCalendar = test::PixelsNotOf(dark, kNight);
    EXPECT_GT(lightCalendar, 500);
    EXPECT_NEAR(darkCalendar, lightCalendar, lightCalendar / 100);
    EXPECT_EQ(light.pixel(light.width() - 1, light.height() - 1), QColor(Qt::darkGreen).rgb());
    EXPECT_EQ(dark.pixel(dark.width() - 1, dark.height() - 1), QColor(kNight).rgb());
}

TEST_F(DarkWallpaperTest, OnePictureForBothStylesIsOneApply)
{
    desktop.dark = desktop.savedValue("Wallpaper").value_or("");
    ASSERT_TRUE(create(true));
    ASSERT_FALSE(desktop.applied.empty());
    EXPECT_TRUE(desktop.applied.back().darkPath.empty());
    EXPECT_FALSE(fs::exists(bitmapPath().parent_path() / "morvent-dark.bmp"));
}

TEST_F(DarkWallpaperTest, ADarkPictureThatCannotBeLoadedLeavesTheLightCalendar)
{
    desktop.dark = (home.root() / "missing.png").string();
    ASSERT_TRUE(create(true));
    ASSERT_FALSE(desktop.applied.empty());
    EXPECT_TRUE(desktop.applied.back().darkPath.empty());
    EXPECT_TRUE(prompts.errors().empty());
}

} // namespace
} // namespace morvent
