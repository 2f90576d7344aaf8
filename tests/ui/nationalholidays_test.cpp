// SPDX-License-Identifier: GPL-3.0-or-later
// Japan's national holidays in the settings window: the check box beside the
// equinox box, the holiday list and the holiday dialog.
#include "support/oldstore.h"
#include "ui/holidayform.h"
#include "windowfixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace morvent {
namespace {

using test::Lines;

// The settings window over a new store: national holidays on, the lists empty;
// today 15 January 2024.
class NationalHolidaysWindowTest : public test::WindowTest {
protected:
    // A test that needs another date or a prepared store sets it up before its first call of these
    // accessors, so that the window meets that state from the start.
    QCheckBox* box() { return window().OtherPage->NationalHolidaysCheckBox; }
    QListWidget* list() { return window().OptionsPage->DayLists->HolidayListBox; }
    void clickBox()
    {
        window().Notebook->setCurrentWidget(window().OtherPage);
        // A check box answers clicks on its indicator and text, not on the blank rest of its
        // width, so the click goes 5 pixels from the left edge instead of into the middle.
        QTest::mouseClick(box(), Qt::LeftButton, {}, QPoint(5, box()->height() / 2));
    }
};

TEST_F(NationalHolidaysWindowTest, ListShowsThisMonthsNationalHolidaysMarkedAndNotSelectable)
{
    EXPECT_TRUE(box()->isChecked());
    // 1 January 2024 is a Monday, so the second Monday, 成人の日, is the 8th. The assertion ends the
    // test on a wrong list, because the loop below would pass on an empty one.
    ASSERT_EQ(Lines(list()), (QStringList{"1 元日", "8 成人の日"}));
    for (int i = 0; i < list()->count(); ++i) {
        const QListWidgetItem* item = list()->item(i);
        EXPECT_TRUE(item->font().italic());
        EXPECT_FALSE(item->flags() & Qt::ItemIsSelectable) << "nothing to delete";
        // The name is what follows the first space: "8 成人の日" gives 成人の日.
        EXPECT_TRUE(item->toolTip().contains(item->text().section(' ', 1))) << item->toolTip().toStdString();
    }
}

TEST_F(NationalHolidaysWindowTest, OwnDaysAndNationalHolidaysAreOneListInDateOrderEachLineWhole)
{
    // November, whose longest name was cut off.
    clock.set({{2024, 11, 15}, 9, 30, 0});
    // The days are given unsorted, and 3 and 23 are national holidays too, so both sorting and
    // equal dates are covered. 3 November 2024 is a Sunday, which makes Monday the 4th a
    // substitute holiday.
    session().holidays.assign(11, std::vector<std::uint16_t>{30, 3, 23, 10});
    // The days went straight into the session, not through the holiday dialog, so the list is
    // refilled explicitly.
    window().OptionsPage->DayLists->FillHolidayList();
    window().Notebook->setCurrentWidget(window().OptionsPage);
    QTest::qWait(0);
    ASSERT_EQ(Lines(list()), (QStringList{"3", "3 文化の日", "4 振替休日", "10", "23", "23 勤労感謝の日", "30"}));
    // A line of the user's own day is a bare number, so a space in the text marks a national
    // holiday, and those lines alone must be italic.
    for (int i = 0; i < list()->count(); ++i)
        EXPECT_EQ(list()->item(i)->font().italic(), list()->item(i)->text().contains(' ')) << i;
    test::ExpectLinesWhole(list());
}

TEST_F(NationalHolidaysWindowTest, CheckBoxStoresTheChoiceAndRefillsTheList)
{
    clickBox();
    EXPECT_FALSE(box()->isChecked());
    EXPECT_EQ(stored("NationalHolidays"), "");
    EXPECT_FALSE(session().settings.NationalHolidays);
    EXPECT_TRUE(Lines(list()).isEmpty());

    clickBox();
    EXPECT_EQ(stored("NationalHolidays"), "JP");
    EXPECT_EQ(Lines(list()), (QStringList{"1 元日", "8 成人の日"}));
    EXPECT_TRUE(prompts.shown.empty());
}

TEST_F(NationalHolidaysWindowTest, BoxSitsRightBelowTheEquinoxBox)
{
    window().Notebook->setCurrentWidget(window().OtherPage);
    QTest::qWait(0);
    const QRect equinox = window().OtherPage->EquinoxCheckBox->geometry();
    const QRect national = box()->geometry();
    EXPECT_EQ(national.left(), equinox.left());
    EXPECT_GT(national.top(), equinox.bottom());
    // QRect::bottom() is the last row inside the box. With the equinox box at top 100 and height
    // 20, bottom is 119 and the national box may start from 120 to 138, too close for another row
    // between them.
    EXPECT_LT(national.top() - equinox.bottom(), equinox.height());
    EXPECT_FALSE(box()->toolTip().isEmpty());
}

TEST_F(NationalHolidaysWindowTest, StoreOlderThanTheSettingIsShownWithoutWritingIt)
{
    test::MakeStoreOlderThanNationalHolidays(store);
    // The window is in use from here on, so the check of the store that follows also covers what
    // showing the setting might have written.
    EXPECT_FALSE(box()->isChecked());
    EXPECT_FALSE(store.has("NationalHolidays"));
    EXPECT_EQ(Lines(list()), (QStringList{"1", "15"}));
}

// The holiday dialog on a new store, today 15 January 2024.
class NationalHolidaysDialogTest : public NationalHolidaysWindowTest {
protected:
    THolidayForm& form()
    {
        THolidayForm& f = *window().OptionsPage->DayLists->HolidayForm;
        // This runner returns as soon as the dialog is visible instead of waiting for it to close,
        // so a test can inspect the open dialog and then end it with reject().
        f.setModalRunner([](QDialog& dialog) { dialog.show(); });
        return f;
    }
};

TEST_F(NationalHolidaysDialogTest, ListsTheChosenMonthsHolidaysWithTheirNames)
{
    THolidayForm& f = form();
    f.show();
    ASSERT_NE(f.NationalHolidayListBox, nullptr);
    EXPECT_TRUE(f.NationalHolidayListBox->isVisible());
    EXPECT_EQ(Lines(f.NationalHolidayListBox), (QStringList{"1 元日", "8 成人の日"}));
    EXPECT_TRUE(f.HolidayText->text().isEmpty()) << "the user's own days are apart";
    EXPECT_FALSE(f.DeleteButton->isEnabled()) << "national holidays are not deleted";

    // Indices start at 0, so 4 is May. 5 May 2024 is a Sunday and the 6th is its substitute.
    f.MonthComboBox->setCurrentIndex(4);
    EXPECT_EQ(Lines(f.NationalHolidayListBox),
              (QStringList{"3 憲法記念日", "4 みどりの日", "5 こどもの日", "6 振替休日"}));
    const QListWidgetItem* substitute = f.NationalHolidayListBox->item(3);
    EXPECT_TRUE(substitute->toolTip().contains(QStringLiteral("振替休日")));
    EXPECT_TRUE(f.rect().contains(f.NationalHolidayListBox->geometry()));
    f.reject();
}

TEST_F(NationalHolidaysDialogTest, WithoutNationalHolidaysTheDialogIsAsBefore)
{
    THolidayForm& f = form();
    f.show();
    // The size is taken while the list is shown, as the measure for the dialog without it: less
    // height, the same width.
    const QSize withList = f.size();
    f.reject();

    clickBox();
    f.show();
    EXPECT_FALSE(f.NationalHolidayListBox->isVisible());
    EXPECT_LT(f.height(), withList.height());
    EXPECT_EQ(f.width(), withList.width());
    f.reject();
}

} // namespace
} // namespace morvent
