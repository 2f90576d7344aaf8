// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/controls.h"
#include "ui/helpviewer.h"
#include "ui/holidayform.h"
#include "ui/specialdayform.h"
#include "windowfixture.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace morvent {
namespace {

namespace fs = std::filesystem;

// The settings window with the program's help, as the program puts them together.
class LifecycleWindowTest : public test::WindowTest {
protected:
    TMorventForm& shown()
    {
        // Set before the window is made, so that help is connected by the time the first showing's
        // events are handled.
        session().helpCall = [this](HelpCommand command, int number) { help.call(command, number); };
        auto& form = window();
        QApplication::processEvents(); // the first showing's question comes once the window is up
        return form;
    }

    // The run of spaces is part of the file name and has to match to the character.
    fs::path startupFile() const { return home.configHome() / "autostart" / "Morvent       StartUp.desktop"; }
    fs::path bitmap() const { return home.tmpDir() / "morvent.bmp"; }

    // Held by the fixture and not by shown(), because the hook goes on using it for as long as the
    // test clicks.
    HelpViewer help;
};

TEST_F(LifecycleWindowTest, FirstShowingOffersTheStartupShortcut)
{
    // The offer depends on this value being absent. The quit test below leaves the store alone and
    // sees no prompt at all.
    store.removeValue("StartupCheck");
    // Yes to the offer, with the box left unticked.
    prompts.checkAnswers = {{true, false}};
    shown();
    EXPECT_EQ(checks(), std::vector<std::string>{"Morvent好像沒有登錄在Startup上，要登錄嗎？"});
    EXPECT_TRUE(fs::exists(startupFile()));
    // Confirmed as the Startup button confirms: the first run ticks the refresh, and
    // the tests run without a systemd user manager.
    ASSERT_EQ(prompts.texts().size(), 2u);
    // The offer itself counts as the confirmation: the result follows directly, without the
    // question that the Startup button asks first.
    EXPECT_EQ(prompts.texts()[1], "已登錄到Startup！\n月曆會在登入時重新描繪。\n沒有執行中的systemd使用者管理程式，所以"
                                  "過了午夜後及從休眠恢復後不會重新描繪。");
}

TEST_F(LifecycleWindowTest, ExistingShortcutIsNotOfferedAgain)
{
    store.removeValue("StartupCheck");
    // The file's existence is what counts; a content that is no desktop entry is enough to keep
    // the question away.
    test::WriteFileText(startupFile(), "mine");
    shown();
    EXPECT_TRUE(prompts.shown.empty());
}

TEST_F(LifecycleWindowTest, HelpButtonShowsTheOpenPagesTopicAndTheRightButtonTheContents)
{
    auto& form = shown();
    for (int page = 0; page < 3; ++page) {
        form.Notebook->setCurrentIndex(page);
        form.HelpButton->click();
        EXPECT_TRUE(help.isVisible());
        EXPECT_EQ(help.currentContext(), 10 + page);
    }
    QTest::mousePress(form.HelpButton, Qt::RightButton);
    QTest::mouseRelease(form.HelpButton, Qt::RightButton);
    EXPECT_TRUE(help.contentsShown());
}

TEST_F(LifecycleWindowTest, DialogsHelpShowsTheirTopics)
{
    auto& form = shown();
    // Neither dialog is open here. click() works on an enabled button that is not visible, so the
    // help wiring can be tested without a modal loop.
    form.OptionsPage->DayLists->HolidayForm->HelpButton->click();
    EXPECT_EQ(help.currentContext(), 16);
    form.OptionsPage->DayLists->SpecialdayForm->HelpButton->click();
    EXPECT_EQ(help.currentContext(), 14);
}

TEST_F(LifecycleWindowTest, TilePatternIsStoredWhenTheThirdPageIsLeft)
{
    auto& form = shown();
    form.Notebook->setCurrentIndex(2);
    QTest::mouseClick(form.OtherPage->TilePatternGroupBox->item(2), Qt::LeftButton);
    // Choosing a pattern does not write it; the change of page below does.
    EXPECT_EQ(stored("TilePattern"), "0");
    form.Notebook->setCurrentIndex(0);
    EXPECT_EQ(stored("TilePattern"), "2");
    EXPECT_TRUE(fs::exists(bitmap()));
}

TEST_F(LifecycleWindowTest, ClosingByTheTitleBarDoesWhatQuitDoes)
{
    auto& form = shown();
    // Put straight into the session. Its message text is what the closing is expected to show
    // further down.
    session().specialDays[0] = {"生日", "1/15", "0", "$0000FF", "誕生日です", "1"};
    // Draws first, so that there is a bitmap for the closing to delete.
    ASSERT_TRUE(session().DrawButtonClick(false));
    ASSERT_TRUE(fs::exists(bitmap()));
    form.HelpButton->click();
    // The open help and the second page give the closing something to undo and something to
    // remember: the help is hidden and page index 1 is stored.
    form.Notebook->setCurrentIndex(1);

    form.close(); // as the window manager's close button does

    EXPECT_FALSE(form.isVisible());
    EXPECT_FALSE(help.isVisible());
    EXPECT_FALSE(fs::exists(bitmap()));
    EXPECT_EQ(desktop.savedValue("Wallpaper"), "");
    ASSERT_EQ(prompts.texts().size(), 1u);
    EXPECT_NE(prompts.texts()[0].find("誕生日です"), std::string::npos);
    EXPECT_EQ(stored("LastModifiedPage"), "1");
}

TEST_F(LifecycleWindowTest, QuitButtonDeletesTheBitmapAndCloses)
{
    auto& form = shown();
    ASSERT_TRUE(session().DrawButtonClick(false));
    form.QuitButton->click();
    EXPECT_FALSE(form.isVisible());
    EXPECT_FALSE(fs::exists(bitmap()));
    form.close(); // a second close does not run the closing again
    // No question came up at the start, at the quit or at the second close.
    EXPECT_TRUE(prompts.shown.empty());
}

TEST_F(LifecycleWindowTest, ShortcutButtonsAskAndWrite)
{
    auto& form = shown();
    form.Notebook->setCurrentIndex(2);
    form.OtherPage->StartUpButton->click();
    form.OtherPage->DesktopButton->click();
    // Each button first asks and then reports, in that order. No answers are queued, and the
    // prompts' own replies let both go ahead.
    EXPECT_EQ(prompts.texts(),
              (std::vector<std::string>{"將Morvent附加「-OnlyDraw」登錄到Startup上。\n好嗎？",
                                        "已登錄到Startup！\n月曆會在登入時重新描繪。\n沒有執行中的systemd使用者管理程式"
                                        "，所以過了午夜後及從休眠恢復後不會重新描繪。",
                                        "作這軟體的捷徑到桌面上。\n好嗎？", "在桌面已做好捷徑！"}));
    EXPECT_TRUE(fs::exists(startupFile()));
    EXPECT_TRUE(fs::exists(home.root() / "Desktop" / "Morvent.desktop"));
}

} // namespace
} // namespace morvent
