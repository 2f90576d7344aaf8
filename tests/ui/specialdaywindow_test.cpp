// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/addspecialdayform.h"
#include "ui/specialdayform.h"
#include "windowfixture.h"

#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace morvent {
namespace {

using test::Lines;

// The settings window over two stored special days, its editor shown without a
// loop of its own: each opening notes the record shown and runs the test's script.
class SpecialDayWindowTest : public test::WindowTest {
protected:
    SpecialDayWindowTest()
    {
        // The records go in before anything calls window(), which creates the session and its form
        // on first use.
        WriteSetting(store, "Special0", "新的1\\12/25\\1\\$00FFFF\\新的1です\\1");
        WriteSetting(store, "Special1", "abc\\4/8\\0\\clRed\\\\0");
    }

    TMorventForm& form()
    {
        auto& w = window();
        TDayListControls& dayLists = *w.OptionsPage->DayLists;
        // Setting the hook again on each call does no harm: it captures the test and looks up
        // `script` only when the editor opens, so a test may set the script before or after the
        // window is made.
        dayLists.SpecialdayForm->setModalHook([this](TSpecialdayForm& editor) {
            opened.push_back(editor.SpecialComboBox->currentText());
            if (script)
                script(editor);
            else
                editor.CancelButtonClick();
        });
        dayLists.SpecialdayForm->AddSpecialdayForm->setModalHook([](TAddSpecialdayForm& d) { d.OKButtonClick(); });
        return w;
    }

    // The special-day list and its editor on the options page.
    TDayListControls& lists() { return *form().OptionsPage->DayLists; }
    // A list widget takes its mouse events on the viewport, and visualItemRect in line() gives
    // viewport coordinates, so the two fit together.
    QWidget* listArea() { return lists().SpecialDayListBox->viewport(); }
    QPoint line(int row)
    {
        auto* list = lists().SpecialDayListBox;
        return list->visualItemRect(list->item(row)).center();
    }

    QStringList opened;
    std::function<void(TSpecialdayForm&)> script;
};

TEST_F(SpecialDayWindowTest, ListShowsDateAndNameOfEachRecord)
{
    EXPECT_EQ(Lines(lists().SpecialDayListBox), (QStringList{"12/25 新的1", "4/8 abc"}));
}

TEST_F(SpecialDayWindowTest, RightButtonOpensTheSelectedRecordOrTheFirst)
{
    QTest::mousePress(listArea(), Qt::RightButton, {}, line(1));
    EXPECT_EQ(opened, QStringList{"新的1"}) << "no line selected: the first record";
    EXPECT_TRUE(lists().SpecialDayListBox->selectedItems().isEmpty()) << "the right button selects nothing";

    QTest::mouseClick(listArea(), Qt::LeftButton, {}, line(1));
    EXPECT_EQ(opened.size(), 1) << "the left button only selects";
    QTest::mousePress(listArea(), Qt::RightButton, {}, line(0));
    EXPECT_EQ(opened, (QStringList{"新的1", "abc"}));
}

TEST_F(SpecialDayWindowTest, ButtonAndDoubleClickOpenTheEditor)
{
    // Nothing is selected yet, so the button opens the first record.
    lists().SpecialButton->click();
    // A double click: its first click selects the line, the second opens it.
    QTest::mouseClick(listArea(), Qt::LeftButton, {}, line(1));
    QTest::mouseDClick(listArea(), Qt::LeftButton, {}, line(1));
    EXPECT_EQ(opened, (QStringList{"新的1", "abc"}));
}

TEST_F(SpecialDayWindowTest, OkSavesAndRefillsTheListCancelChangesNothing)
{
    // Makes the window first, so that writes done while it is set up are not counted against the
    // cancelled edit.
    form();
    const int writes = store.writes();
    script = [](TSpecialdayForm& editor) {
        editor.AddButtonClick();
        // Clicks the real button, so its connection to the form is tested too.
        editor.CancelButton->click();
    };
    lists().SpecialButton->click();
    EXPECT_EQ(store.writes(), writes);
    EXPECT_EQ(Lines(lists().SpecialDayListBox), (QStringList{"12/25 新的1", "4/8 abc"}));

    script = [](TSpecialdayForm& editor) {
        editor.AddButtonClick();
        editor.OKButton->click();
    };
    lists().SpecialButton->click();
    // The cancelled record left no trace: the new one is proposed as 新的2, next after 新的1, and
    // dated today, 1/15. It lands in the third slot, Special2.
    EXPECT_EQ(Lines(lists().SpecialDayListBox), (QStringList{"12/25 新的1", "4/8 abc", "1/15 新的2"}));
    EXPECT_EQ(stored("Special2"), "新的2\\1/15\\1\\clYellow\\新的2です\\1");
    EXPECT_EQ(stored("Special3"), "");
}

} // namespace
} // namespace morvent
