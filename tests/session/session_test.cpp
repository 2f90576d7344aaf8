// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/store.h"
#include "support/casename.h"
#include "support/pictures.h"
#include "support/sessionfixture.h"

#include <QImage>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace morvent {
namespace {

namespace fs = std::filesystem;

// A session on a fake 400 by 300 desktop with a settings store after its first run,
// today 15 January 2024.
class SessionTest : public test::SessionFixture {
protected:
    // The set-up runs in the constructor, so a test body can still change the desktop or the store
    // before it calls created().
    SessionTest()
    {
        desktop.rect = {0, 0, 400, 300};
        desktop.background = Rgb(0, 0, 0);
        // Comes before the two writes below: the first run stores CalendarType 4 and Shadow 1, and
        // would put them over the values wanted here.
        firstRun();
        // Small, plain and in one place: a one-month row at the top left.
        WriteSetting(store, "CalendarType", "0");
        WriteSetting(store, "Shadow", "0");
    }

    // Creates the session as the window does.
    MorventSession& created(bool onlyDraw = false, std::string file = {})
    {
        // The result is kept in a field and not asserted, because some tests expect the creation
        // to fail and still look at the session afterwards.
        created_ok = create(onlyDraw, std::move(file));
        return session();
    }

    // Hides the fixture's method of the same name to fix the picture at the size of the desktop.
    // One plain colour then covers the whole base, and Changed() can count what was drawn on it.
    std::string userWallpaper(QColor color = Qt::darkBlue) { return SessionFixture::userWallpaper({400, 300}, color); }

    // Pixels that differ from the plain base in a rectangle.
    static long Changed(const QImage& image, QRect area, QColor base) { return test::PixelsNotOf(image, base, area); }

    std::string bitmapPath() const { return SessionFixture::bitmapPath().string(); }

    // Holds the result of the last created() call, so check it before relying on the session.
    bool created_ok = false;
};

// Three drawings on one session: a click at 10, a right-button drawing at 200 and a click still at
// 200. Pixels unlike the base in the two rectangles tell which calendars the working bitmap holds
// after each.
TEST_F(SessionTest, DrawingByClickStartsFromAFreshBaseWhileRightButtonDrawingsAccumulate)
{
    userWallpaper();
    auto& s = created();
    ASSERT_TRUE(created_ok);
    const QColor base = QColor(Qt::darkBlue);

    s.settings.PositionX = 10; // from the top
    s.settings.PositionY = 10; // from the left
    ASSERT_TRUE(s.DrawButtonClick(false));
    EXPECT_GT(Changed(s.workingBitmap, {10, 10, 100, 20}, base), 0);

    // X runs downwards in layout 0, so the second calendar lands in the rectangle whose y is 200,
    // while its left edge stays at 10.
    s.settings.PositionX = 200;
    s.DrawButtonMouseDown(MouseButton::Right);
    EXPECT_GT(Changed(s.workingBitmap, {10, 10, 100, 20}, base), 0) << "first calendar kept";
    EXPECT_GT(Changed(s.workingBitmap, {10, 200, 100, 20}, base), 0) << "second calendar drawn";

    ASSERT_TRUE(s.DrawButtonClick(false));
    EXPECT_EQ(Changed(s.workingBitmap, {10, 10, 100, 20}, base), 0) << "a click starts again";
    EXPECT_GT(Changed(s.workingBitmap, {10, 200, 100, 20}, base), 0);

    // What was applied is what was drawn, and the desktop saves it.
    ASSERT_FALSE(desktop.applied.empty());
    EXPECT_EQ(desktop.applied.back().path, bitmapPath());
    EXPECT_TRUE(desktop.applied.back().persist);
    const QImage written(QString::fromStdString(bitmapPath()), "BMP");
    // QImage compares the format as well as the pixels, so the picture read from the file is
    // brought to Format_RGB32 first.
    EXPECT_EQ(written.convertToFormat(QImage::Format_RGB32), s.workingBitmap);
}

// The last two clicks differ only in whether the bitmap file exists. With it the earlier calendar
// stays; without it the base is composed anew.
TEST_F(SessionTest, ProgramDrawingKeepsTheWorkingBitmapWhileTheFileExistsAndPromptsAreOff)
{
    userWallpaper();
    auto& s = created();
    s.settings.PositionX = 10;
    s.settings.PositionY = 10;
    ASSERT_TRUE(s.DrawButtonClick(false));
    s.settings.PositionX = 200;
    // With prompts on, as in the test above, the next click would start from a fresh base and lose
    // the first calendar.
    s.SuppressPrompts = true;
    ASSERT_TRUE(s.DrawButtonClick(false)); // the sender is the Draw button, but the file exists
    EXPECT_GT(Changed(s.workingBitmap, {10, 10, 100, 20}, Qt::darkBlue), 0);
    // The position is still 200, so a rebuilt bitmap has nothing left in the rectangle of the
    // first calendar.
    s.DeleteCalendarBitmap();
    ASSERT_TRUE(s.DrawButtonClick(false)); // no file: rebuilt
    EXPECT_EQ(Changed(s.workingBitmap, {10, 10, 100, 20}, Qt::darkBlue), 0);
}

// The fake desktop notes the origins in force when a picture is applied. That separates the value
// during loading, 0, from the saved one, which is 30 again after the drawing.
TEST_F(SessionTest, OriginsAreZeroWhileTheDesktopLoadsTheCalendar)
{
    userWallpaper();
    // X has to be changed and put back, while Y is zero already and needs no write.
    desktop.set("WallpaperOriginX", "30");
    desktop.set("WallpaperOriginY", "0");
    auto& s = created();
    ASSERT_TRUE(s.DrawButtonClick(false));
    ASSERT_EQ(desktop.applied.size(), 1u);
    EXPECT_EQ(desktop.applied[0].originX, "0");
    EXPECT_EQ(desktop.applied[0].originY, "0");
    EXPECT_EQ(desktop.savedValue("WallpaperOriginX"), "30");
    // Counts the writes, since replacing "0" by "0" would not show in the saved value.
    int yWrites = 0;
    for (const auto& [name, value] : desktop.writes)
        yWrites += name == "WallpaperOriginY";
    EXPECT_EQ(yWrites, 0);
}

struct RestoreCase {
    const char* description;
    // When set, the profile starts as old-profile.bmp, which differs from the wallpaper, so that
    // replacing it shows.
    bool hasProfileEntry;
    // When set, the saved wallpaper names gone.bmp, for which the test creates no picture.
    bool pictureMissing;
    RestoreForm form;
    std::optional<std::string> profileAfter; // "<user>" for the user's wallpaper
    std::string savedAfter;
};

class RestoreTest : public SessionTest, public ::testing::WithParamInterface<RestoreCase> {};

// The drawing makes the calendar the desktop's saved wallpaper, so the restore has something to
// undo. The test then checks the wallpaper, the profile and which origins were written.
TEST_P(RestoreTest, WritesTheUsersWallpaperBack)
{
    const auto& c = GetParam();
    const std::string user = c.pictureMissing ? "gone.bmp" : userWallpaper();
    if (c.pictureMissing)
        desktop.set("Wallpaper", user);
    if (c.hasProfileEntry)
        desktop.profile = "old-profile.bmp";
    // One origin of each sign, because the restore treats them differently.
    desktop.set("WallpaperOriginX", "-4");
    desktop.set("WallpaperOriginY", "7");
    auto& s = created();
    ASSERT_TRUE(s.DrawButtonClick(false));
    // The drawing writes desktop values too. Clearing the list here leaves just the writes of the
    // restore for the loop below.
    desktop.writes.clear();
    s.RestoreWallpaperSetting(c.form);
    // The rows are fixed before a wallpaper exists, so "<user>" is replaced here by the real path,
    // or by gone.bmp.
    auto expand = [&](const std::string& v) { return v == "<user>" ? user : v; };
    if (c.profileAfter)
        EXPECT_EQ(desktop.profile, expand(*c.profileAfter));
    else
        EXPECT_EQ(desktop.profile, std::nullopt);
    EXPECT_EQ(desktop.savedValue("Wallpaper"), expand(c.savedAfter));
    // A negative origin is not rewritten on closing; a positive one is.
    bool wroteX = false, wroteY = false;
    for (const auto& [name, value] : desktop.writes) {
        wroteX |= name == "WallpaperOriginX";
        wroteY |= name == "WallpaperOriginY";
    }
    EXPECT_FALSE(wroteX);
    // Each row of the table closes, so the positive origin 7 has to be written in all three.
    EXPECT_EQ(wroteY, c.form == RestoreForm::Closing);
}

INSTANTIATE_TEST_SUITE_P(
    Table, RestoreTest,
    ::testing::Values(RestoreCase{"closing_with_profile", true, false, RestoreForm::Closing, "<user>", "<user>"},
                      RestoreCase{"closing_without_profile", false, false, RestoreForm::Closing, std::nullopt,
                                  "<user>"},
                      RestoreCase{"closing_picture_missing", true, true, RestoreForm::Closing, "<user>", "<user>"}),
    test::CaseName{});

// With onlyDraw the whole run takes place inside create(): drawing, applying, putting back and
// quitting. The test can only examine what is left behind.
TEST_F(SessionTest, UnattendedRunAppliesTheCalendarAndPutsTheUsersWallpaperBack)
{
    const auto user = userWallpaper();
    desktop.profile = user;
    auto& s = created(true);
    EXPECT_TRUE(created_ok);
    EXPECT_TRUE(s.SuppressPrompts);
    EXPECT_EQ(quits, 1);
    // One picture applied means that the user's wallpaper comes back through the saved values and
    // is not shown a second time.
    ASSERT_EQ(desktop.applied.size(), 1u);
    EXPECT_EQ(desktop.applied[0].path, bitmapPath());
    EXPECT_FALSE(fs::exists(bitmapPath()));
    EXPECT_EQ(desktop.savedValue("Wallpaper"), user);
    EXPECT_EQ(desktop.profile, user);
    EXPECT_TRUE(prompts.errors().empty());
}

// Counts the base images composed: each reads the background colour once.
class CountingDesktop : public test::FakeDesktop {
public:
    Color backgroundColor() const override
    {
        ++reads;
        return FakeDesktop::backgroundColor();
    }
    // Mutable because backgroundColor() is const, like the method it overrides.
    mutable int reads = 0;
};

// Runs once without and once with a picture given. A count of 1 in the second pass shows that no
// base is composed for the user's wallpaper and then thrown away for the file.
TEST_F(SessionTest, UnattendedRunComposesOneBaseImage)
{
    userWallpaper();
    QImage other(40, 30, QImage::Format_RGB32);
    other.fill(Qt::darkGreen);
    const auto file = (home.root() / "other.bmp").string();
    ASSERT_TRUE(other.save(QString::fromStdString(file), "BMP"));
    for (const std::string& argument : {std::string(), file}) {
        // A new desktop in each pass starts both counts at zero. The wallpaper was set on the
        // fixture's desktop, so its saved values are copied over.
        CountingDesktop counting;
        counting.saved = desktop.saved;
        ASSERT_TRUE(create(true, argument, &counting));
        EXPECT_EQ(counting.reads, 1) << "file argument '" << argument << "'";
        EXPECT_EQ(counting.applied.size(), 1u);
    }
}

// Whatever the user's own wallpaper is, a picture given on the command line is
// drawn on, arranged as the user's, and is the wallpaper saved afterwards; the
// legacy profile keeps the user's.
TEST_F(SessionTest, UnattendedRunWithAFileDrawsOnThatFile)
{
    struct Case {
        const char* users;
        // Called inside the loop, so a wallpaper is set up only when its own case has its turn.
        std::function<std::string()> make;
    };
    const Case cases[] = {
        {"a picture", [&] { return userWallpaper(); }},
        {"none", [&] { return std::string(); }},
        {"a file that is no picture",
         [&] {
             const auto junk = home.root() / "junk.png";
             test::WriteFileText(junk, "not a picture");
             return junk.string();
         }},
    };
    QImage other(40, 30, QImage::Format_RGB32);
    other.fill(Qt::darkGreen);
    const auto file = (home.root() / "other.bmp").string();
    ASSERT_TRUE(other.save(QString::fromStdString(file), "BMP"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.users);
        const std::string user = c.make();
        desktop.set("Wallpaper", user);
        desktop.set("WallpaperStyle", "2");
        desktop.profile = user;
        // The cases share one desktop, so the list is emptied for the count of one picture below.
        desktop.applied.clear();

        auto& s = created(true, file);
        ASSERT_TRUE(created_ok) << testing::PrintToString(prompts.texts());
        // Stretched like the user's wallpaper.
        EXPECT_EQ(s.workingBitmap.pixelColor(399, 299), QColor(Qt::darkGreen));
        EXPECT_EQ(desktop.applied.size(), 1u);
        EXPECT_EQ(desktop.savedValue("Wallpaper"), file);
        EXPECT_EQ(desktop.profile, user);
        EXPECT_FALSE(fs::exists(bitmapPath()));
    }
}

// The same junk wallpaper as in the test above, but with no picture given to draw on: here the run
// fails with one error and leaves the saved wallpaper alone.
TEST_F(SessionTest, UnattendedRunOnAnUnreadableWallpaperDrawsNothing)
{
    const auto junk = home.root() / "junk.png";
    test::WriteFileText(junk, "not a picture");
    desktop.set("Wallpaper", junk.string());
    auto& s = created(true);
    EXPECT_FALSE(created_ok);
    EXPECT_TRUE(desktop.applied.empty());
    EXPECT_EQ(desktop.savedValue("Wallpaper"), junk.string());
    EXPECT_EQ(prompts.errors().size(), 1u);
    // The failed run has to quit as well, or an unattended program would stay open.
    EXPECT_EQ(quits, 1);
    (void)s;
}

// The click shows the user's own file, and the right button shows the calendar's file with a plain
// base in it. Neither is saved by the desktop.
TEST_F(SessionTest, RestoreButtonShowsTheUsersWallpaperWithoutSavingIt)
{
    const auto user = userWallpaper();
    auto& s = created();
    ASSERT_TRUE(s.DrawButtonClick(false));
    s.DefaultReturnButtonClick();
    ASSERT_EQ(desktop.applied.size(), 2u);
    EXPECT_EQ(desktop.applied[1].path, user);
    EXPECT_FALSE(desktop.applied[1].persist);

    s.DefaultReturnButtonMouseDown(MouseButton::Right);
    EXPECT_EQ(desktop.applied.back().path, bitmapPath());
    EXPECT_FALSE(desktop.applied.back().persist);
    EXPECT_EQ(Changed(s.workingBitmap, {0, 0, 400, 300}, Qt::darkBlue), 0);
}

// The outcome depends on the key. Some values move to the nearest limit, such as 999 to 255 and 5
// to 2; YearDraw 13 becomes -1, LastModifiedPage 3 falls back to 0, and CalendarStyle and
// SlashLean stay as stored.
TEST_F(SessionTest, LoadingKeepsOutOfRangeValuesAsTheControlsShowThem)
{
    WriteSetting(store, "CharStep", "999");
    WriteSetting(store, "CalendarType", "9");
    WriteSetting(store, "CalendarStyle", "20");
    WriteSetting(store, "YearDraw", "13");
    WriteSetting(store, "TilePattern", "5");
    WriteSetting(store, "LastModifiedPage", "3");
    WriteSetting(store, "PositionX", "1000");
    WriteSetting(store, "SlashLean", "-40");
    auto& s = created();
    ASSERT_TRUE(created_ok);
    EXPECT_EQ(s.settings.CharStep, 255);
    EXPECT_EQ(s.settings.CalendarType, 4);
    EXPECT_EQ(s.settings.CalendarStyle, 20);
    // The setting keeps the 20, but no item of the list matches it, which shows as -1.
    EXPECT_EQ(s.CalendarStyleItem(), -1);
    EXPECT_EQ(s.settings.YearDraw, -1);
    EXPECT_EQ(s.settings.TilePattern, 2);
    EXPECT_EQ(s.settings.LastModifiedPage, 0);
    EXPECT_EQ(s.settings.PositionX, 400); // layout 4: X ranges over the width
    EXPECT_EQ(s.settings.SlashLean, -40);
}

// Keys are read in a fixed order and the first bad number ends the reading. Earlier keys have
// their stored values by then; later ones keep what the session started with.
TEST_F(SessionTest, ConversionErrorStopsTheLoadingAtThatKey)
{
    WriteSetting(store, "PositionX", "abc");
    WriteSetting(store, "CharStep", "44");
    WriteSetting(store, "PositionY", "5");
    WriteSetting(store, "FontSize", "33");
    auto& s = created();
    EXPECT_FALSE(created_ok);
    ASSERT_EQ(prompts.errors().size(), 1u);
    EXPECT_NE(prompts.errors()[0].find("abc"), std::string::npos);
    EXPECT_EQ(s.settings.CharStep, 44);  // before PositionX
    // The store holds 5, so 0 shows that the key was not reached.
    EXPECT_EQ(s.settings.PositionY, 0);  // after it
    EXPECT_EQ(s.settings.Font.Size, 20); // the fonts too
}

} // namespace
} // namespace morvent
