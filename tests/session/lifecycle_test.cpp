// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/store.h"
#include "support/casename.h"
#include "support/sessionfixture.h"

#include <QImage>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <stdexcept>

namespace morvent {
namespace {

namespace fs = std::filesystem;
// Compared with the shown prompt for exact equality, so a change of the wording has to be made
// here as well.
constexpr char kStartupQuestion[] = "Morvent好像沒有登錄在Startup上，要登錄嗎？";

// The settings window's session from its creation to its closing, on a fake
// desktop with a tiled wallpaper of the user's own, today 15 January 2024.
class LifecycleTest : public test::SessionFixture {
protected:
    // Gives each test a stored first run and a user's picture that is already the saved wallpaper,
    // so that closing has something to write back.
    LifecycleTest()
    {
        // The bitmap takes this size: the tile pattern test expects 400 by 300.
        desktop.rect = {0, 0, 400, 300};
        firstRun();
        QImage picture(40, 30, QImage::Format_RGB32);
        picture.fill(Qt::darkGreen);
        ownPicture = (home.root() / "own.png").string();
        picture.save(QString::fromStdString(ownPicture));
        desktop.set("Wallpaper", ownPicture);
        desktop.set("TileWallpaper", "1");
        desktop.set("WallpaperStyle", "0");
    }

    // Builds a session and runs FormCreate on it, with the program path and the help recorder set
    // beforehand. A failed FormCreate is only an EXPECT, so the test goes on with the session. A
    // second call makes another session over the same store, which is how a test plays the next
    // start.
    MorventSession& created()
    {
        auto& s = makeSession();
        s.shortcuts.executablePath = home.root() / "bin" / "morvent";
        s.helpCall = [this](HelpCommand command, int number) { help.emplace_back(command, number); };
        EXPECT_TRUE(s.FormCreate());
        return s;
    }

    // The file expected while no other name is stored under "StartupFileName". The run of spaces
    // belongs to the name and must stay as it is.
    fs::path startupFile() const { return home.configHome() / "autostart" / "Morvent       StartUp.desktop"; }

    std::string ownPicture;
    std::vector<std::pair<HelpCommand, int>> help;
};

// --- The Startup prompt when the window is first shown ----------------------

struct ShowCase {
    const char* description;
    bool shortcutThere;
    const char* startupCheck; // stored "StartupCheck", nullptr for none
    bool suppressPrompts;
    // First whether Yes was pressed, then whether the "never again" box was ticked: {false, true}
    // is No with the box ticked.
    CheckDialogResult answer;
    bool asked;
    bool written;
    const char* storedCheckAfter;
};

// GoogleTest prints the parameter of a failing case through this operator.
std::ostream& operator<<(std::ostream& out, const ShowCase& c)
{
    return out << c.description;
}

class FormShowTest : public LifecycleTest, public ::testing::WithParamInterface<ShowCase> {};

TEST_P(FormShowTest, OffersTheStartupShortcut)
{
    const auto& c = GetParam();
    // With nullptr the setting stays as firstRun() left it.
    if (c.startupCheck)
        WriteSetting(store, "StartupCheck", c.startupCheck);
    if (c.shortcutThere)
        test::WriteFileText(startupFile(), "mine");
    auto& session = created();
    session.SuppressPrompts = c.suppressPrompts;
    // The answer is queued even in the cases that ask nothing; there the empty list of shown
    // prompts proves that it was not used.
    prompts.checkAnswers = {c.answer};

    session.FormShow();

    if (c.asked) {
        // Yes confirms as the Startup button does.
        ASSERT_EQ(prompts.shown.size(), c.written ? 2u : 1u);
        // The question is entry 0 and the confirmation entry 1, which exists only after a Yes.
        if (c.written) {
            EXPECT_EQ(prompts.shown[1].request.caption, "登錄到Startup");
            EXPECT_EQ(prompts.shown[1].request.icon, MessageIcon::Information);
            // rfind from position 0 finds the text only at the very start, so this is a test of
            // the prefix; the rest of the message is free to differ.
            EXPECT_EQ(prompts.shown[1].request.text.rfind("已登錄到Startup！\n月曆會在登入時", 0), 0u)
                << prompts.shown[1].request.text;
        }
        EXPECT_EQ(prompts.shown[0].kind, "check");
        EXPECT_TRUE(prompts.shown[0].yesNo);
        EXPECT_EQ(prompts.shown[0].request.caption, "確認");
        EXPECT_EQ(prompts.shown[0].request.text, kStartupQuestion);
    } else {
        EXPECT_TRUE(prompts.shown.empty());
    }
    // A shortcut that was there before must keep its content, so the file is read and not just
    // looked for.
    if (c.shortcutThere) {
        EXPECT_EQ(test::ReadFileText(startupFile()), "mine");
    } else {
        EXPECT_EQ(fs::exists(startupFile()), c.written);
    }
    if (c.written) {
        EXPECT_NE(test::ReadFileText(startupFile()).find("-OnlyDraw"), std::string::npos);
    }
    EXPECT_EQ(ReadSetting(store, "StartupCheck"), c.storedCheckAfter);
}

// The third case answers No with the box ticked: the question is shown, no file is written and "1"
// is stored. The fourth starts from that "1" and stays silent although its queued answer would be
// Yes.
INSTANTIATE_TEST_SUITE_P(
    Cases, FormShowTest,
    ::testing::Values(
        ShowCase{"missing_yes_writes_and_confirms", false, nullptr, false, {true, false}, true, true, "0"},
        ShowCase{"missing_no_writes_nothing", false, nullptr, false, {false, false}, true, false, "0"},
        ShowCase{"never_again_is_remembered", false, nullptr, false, {false, true}, true, false, "1"},
        ShowCase{"never_again_stored_asks_nothing", false, "1", false, {true, false}, false, false, "1"},
        ShowCase{"shortcut_there_asks_nothing", true, nullptr, false, {true, false}, false, false, "0"},
        ShowCase{"prompts_off_ask_nothing", false, nullptr, true, {true, false}, false, false, "0"}),
    test::CaseName{});

// The default file does not exist here, so a prompt that ignored the stored name would ask its
// question and fail the test.
TEST_F(LifecycleTest, PromptLooksForTheStoredFileName)
{
    WriteSetting(store, "StartupFileName", "Kalender");
    test::WriteFileText(home.configHome() / "autostart" / "Kalender.desktop", "mine");
    created().FormShow();
    EXPECT_TRUE(prompts.shown.empty());
}

// The file from the prompt is removed before the button is clicked, so the second text can only
// come from the button's own writing.
TEST_F(LifecycleTest, PromptAndButtonWriteTheSameFile)
{
    prompts.checkAnswers = {{true, false}};
    auto& session = created();
    session.FormShow();
    const std::string fromPrompt = test::ReadFileText(startupFile());
    fs::remove(startupFile());
    session.shortcuts.StartUpButtonClick();
    EXPECT_EQ(test::ReadFileText(startupFile()), fromPrompt);
}

TEST_F(LifecycleTest, ShortcutThatCannotBeWrittenIsShownAndTheWindowGoesOn)
{
    // A plain file stands where the folder should be, so no shortcut can be created below it,
    // whoever runs the test.
    test::WriteFileText(home.configHome() / "autostart", "not a folder");
    prompts.checkAnswers = {{true, false}};
    created().FormShow();
    ASSERT_EQ(prompts.errors().size(), 1u);
    EXPECT_NE(prompts.errors()[0].find("autostart"), std::string::npos) << prompts.errors()[0];
}

// --- Leaving the third page -------------------------------------------------

TEST_F(LifecycleTest, ChangedTilePatternIsStoredOnlyWhenTheThirdPageIsLeft)
{
    // The pattern is changed in the settings in memory alone; the store still says "0" until the
    // call for page 2. The argument is the index of the page being left, counted from 0.
    auto& session = created();
    ASSERT_EQ(session.settings.TilePattern, 0);
    session.settings.TilePattern = 1;

    // Leaving the other pages neither rebuilds nor stores.
    EXPECT_TRUE(session.TabbedNotebook1Change(0));
    EXPECT_TRUE(session.TabbedNotebook1Change(1));
    EXPECT_FALSE(fs::exists(bitmapPath()));
    EXPECT_EQ(ReadSetting(store, "TilePattern"), "0");

    EXPECT_TRUE(session.TabbedNotebook1Change(2));
    EXPECT_EQ(ReadSetting(store, "TilePattern"), "1");
    ASSERT_TRUE(fs::exists(bitmapPath()));
    // Every second column shifted by half a tile: the base image shows it.
    EXPECT_EQ(session.workingBitmap.size(), QSize(400, 300));
    EXPECT_TRUE(prompts.shown.empty());
}

// The pattern goes from 0 to 2 and back to 0, so it equals the stored one again. What counts is
// that difference, not that something was touched, and the store's write counter must not move.
TEST_F(LifecycleTest, PatternChangedBackBeforeLeavingRebuildsAndStoresNothing)
{
    auto& session = created();
    session.settings.TilePattern = 2;
    session.settings.TilePattern = 0;
    const int writes = store.writes();
    EXPECT_TRUE(session.TabbedNotebook1Change(2));
    EXPECT_EQ(store.writes(), writes);
    EXPECT_FALSE(fs::exists(bitmapPath()));
}

// The stored text cannot be read as a number to compare with. The error is shown once, the bad
// text is left in the store, and the call still returns true so that the user is not held on the
// page.
TEST_F(LifecycleTest, StoredPatternThatIsNoNumberIsShownAndThePageChangesAllTheSame)
{
    auto& session = created();
    WriteSetting(store, "TilePattern", "tiles");
    EXPECT_TRUE(session.TabbedNotebook1Change(2));
    EXPECT_EQ(prompts.errors().size(), 1u);
    EXPECT_EQ(ReadSetting(store, "TilePattern"), "tiles");
}

// --- Help -------------------------------------------------------------------

TEST_F(LifecycleTest, HelpShowsThePagesTopicAndTheRightButtonTheContents)
{
    auto& session = created();
    session.HelpButtonClick(0);
    session.HelpButtonClick(1);
    session.HelpButtonClick(2);
    session.HelpButtonMouseDown(MouseButton::Left);
    session.HelpButtonMouseDown(MouseButton::Right);
    // Five calls leave four entries: page n asks for topic 10 + n, and pressing the left button
    // adds nothing, as its help comes from the click.
    EXPECT_EQ(help, (std::vector<std::pair<HelpCommand, int>>{{HelpCommand::Context, 10},
                                                              {HelpCommand::Context, 11},
                                                              {HelpCommand::Context, 12},
                                                              {HelpCommand::Finder, 0}}));
}

// --- Closing ----------------------------------------------------------------

TEST_F(LifecycleTest, ClosingByAnyMeansDeletesTheBitmap)
{
    // The drawing comes first because the bitmap must exist for its deletion to prove anything.
    auto& session = created();
    ASSERT_TRUE(session.DrawButtonClick(false));
    ASSERT_TRUE(fs::exists(bitmapPath()));
    EXPECT_TRUE(session.FormCloseQuery());
    EXPECT_FALSE(fs::exists(bitmapPath()));
    EXPECT_TRUE(session.FormCloseQuery()); // nothing left to delete: no error
    EXPECT_TRUE(prompts.shown.empty());
}

TEST_F(LifecycleTest, CloseQuitsHelpShowsRemindersWritesTheWallpaperBackAndStoresThePage)
{
    auto& session = created();
    // The date is the fixture's today, and the last field "1" asks for a reminder; without either,
    // closing would show no message.
    session.specialDays[0] = {"生日", "1/15", "0", "$0000FF", "誕生日です", "1"};
    ASSERT_TRUE(session.DrawButtonClick(false));
    // The saved wallpaper must be the drawn bitmap by now, or finding the user's picture there
    // after closing would mean nothing.
    ASSERT_EQ(desktop.savedValue("Wallpaper"), bitmapPath().string());
    const std::size_t writesBeforeClose = desktop.writes.size();

    // Replaces the recorder that created() installed. The checks inside run at the moment
    // FormClose calls for help, which is how the order is tested: no prompt and no new desktop
    // write may have happened yet.
    session.helpCall = [&](HelpCommand command, int number) {
        help.emplace_back(command, number);
        // The help goes first, before anything else of the closing.
        EXPECT_TRUE(prompts.shown.empty());
        EXPECT_EQ(desktop.writes.size(), writesBeforeClose);
    };
    // The same order as a real closing: the query deletes the bitmap, then FormClose gets the
    // index of the open page to store.
    session.FormCloseQuery();
    session.FormClose(1);

    EXPECT_EQ(help, (std::vector<std::pair<HelpCommand, int>>{{HelpCommand::Quit, 0}}));
    ASSERT_EQ(prompts.texts().size(), 1u);
    EXPECT_NE(prompts.texts()[0].find("誕生日です"), std::string::npos);
    EXPECT_EQ(desktop.savedValue("Wallpaper"), ownPicture);
    EXPECT_EQ(ReadSetting(store, "LastModifiedPage"), "1");
    EXPECT_FALSE(fs::exists(bitmapPath()));

    // The next start opens on that page.
    EXPECT_EQ(created().settings.LastModifiedPage, 1);
}

// The help call is the first step of closing, so an exception there would skip all the others if
// it were not caught for that step alone. Its text is shown as an error, and the wallpaper and the
// page number are still written.
TEST_F(LifecycleTest, FailingStepDoesNotKeepTheWallpaperFromBeingWrittenBack)
{
    auto& session = created();
    ASSERT_TRUE(session.DrawButtonClick(false));
    session.helpCall = [](HelpCommand, int) { throw std::runtime_error("help is gone"); };
    session.FormClose(2);
    EXPECT_EQ(prompts.errors(), std::vector<std::string>{"help is gone"});
    EXPECT_EQ(desktop.savedValue("Wallpaper"), ownPicture);
    EXPECT_EQ(ReadSetting(store, "LastModifiedPage"), "2");
}

} // namespace
} // namespace morvent
