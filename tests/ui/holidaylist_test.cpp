// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/oldstore.h"
#include "ui/addholidayform.h"
#include "ui/holidayform.h"
#include "windowfixture.h"

#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace morvent {
namespace {

using test::Lines;

// The settings window with its holiday dialog shown without a loop of its own:
// each opening runs the test's script on it and counts.
class HolidayListTest : public test::WindowTest {
protected:
    HolidayListTest() { test::MakeStoreOlderThanNationalHolidays(store); }

    // The holiday list and its editor on the options page.
    TDayListControls& lists()
    {
        TDayListControls& w = *window().OptionsPage->DayLists;
        w.HolidayForm->setModalRunner([this, &w](QDialog& dialog) {
            dialog.show();
            if (&dialog == w.HolidayForm) {
                ++openings;
                if (script)
                    script(*w.HolidayForm);
            } else if (auto* add = dynamic_cast<TAddHolidayForm*>(&dialog)) {
                add->DaySpinEdit->setValue(dayToAdd);
                add->OKButton->click();
            }
            if (dialog.isVisible())
                dialog.reject();
        });
        return w;
    }

    QWidget* listArea() { return lists().HolidayListBox->viewport(); }

    int openings = 0;
    int dayToAdd = 20;
    std::function<void(THolidayForm&)> script;
};

TEST_F(HolidayListTest, ListShowsThisMonthAndTheRightButtonEditsAndRefillsIt)
{
    auto& w = lists();
    EXPECT_EQ(Lines(w.HolidayListBox), (QStringList{"1", "15"})) << "January of the first-run lists";

    script = [](THolidayForm& f) {
        f.AddButton->click();
        f.OKButton->click();
    };
    QTest::mouseClick(listArea(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(openings, 0) << "the left button only selects";

    QTest::mousePress(listArea(), Qt::RightButton, {}, QPoint(5, 5));
    EXPECT_EQ(openings, 1);
    EXPECT_EQ(Lines(w.HolidayListBox), (QStringList{"1", "15", "20"}));
    EXPECT_EQ(stored("Holiday1"), "1 15 20");
}

TEST_F(HolidayListTest, ButtonAndDoubleClickOpenTheEditorAndCancelChangesNothing)
{
    auto& w = lists();
    script = [](THolidayForm& f) {
        f.AddButton->click();
        f.CancelButton->click();
    };
    w.HolidayButton->click();
    QTest::mouseDClick(listArea(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(openings, 2);
    EXPECT_EQ(Lines(w.HolidayListBox), (QStringList{"1", "15"}));
    EXPECT_EQ(stored("Holiday1"), "1 15");

    // The list shows the month of the day it was filled on, until the next edit.
    clock.set(DateTime{{2024, 2, 3}, 9, 0, 0});
    EXPECT_EQ(Lines(w.HolidayListBox), (QStringList{"1", "15"}));
    script = [](THolidayForm& f) { f.OKButton->click(); };
    w.HolidayButton->click();
    EXPECT_EQ(Lines(w.HolidayListBox), QStringList{"11"});
}

} // namespace
} // namespace morvent
