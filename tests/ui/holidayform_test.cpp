// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/holidayform.h"

#include "settings/calendarstore.h"
#include "settings/catalogue.h"
#include "settings/store.h"
#include "support/oldstore.h"
#include "support/sessionfixture.h"
#include "support/widgets.h"
#include "ui/addholidayform.h"
#include "ui/delholidayform.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace morvent {
namespace {

using test::PressKey;

// Copies a month's list in table order, without sorting, so a test can compare it with a literal
// and see order and repeats. Months count from 1 here: list(6) is June.
std::vector<std::uint16_t> Days(const THolidayTable& table, int month)
{
    const auto list = table.list(month);
    return {list.begin(), list.end()};
}

// A session after its first run with the holiday dialog on it; today 20 March
// 2024 unless a test moves the clock. Every modal dialog is shown without a loop
// of its own and handed to the test's script for it; one left open is cancelled.
class HolidayFormTest : public test::SessionFixture {
protected:
    HolidayFormTest() : SessionFixture(Date{2024, 3, 20})
    {
        // The first-run values have to be in the store before reload() can carry them into the
        // session. Prompts are cleared last, so that a test counts only the ones it causes itself.
        InitialiseSettings(store, prompts);
        test::MakeStoreOlderThanNationalHolidays(store);
        reload();
        prompts.shown.clear();
        // Scripts are chosen by the dialog's address. The runner returns as soon as the script has
        // run, so a button's click() comes back with the dialog already answered and a test can
        // check the result on its next line.
        form.setModalRunner([this](QDialog& dialog) {
            dialog.show();
            if (&dialog == &form.AddHolidayForm() && onAdd)
                onAdd(form.AddHolidayForm());
            else if (&dialog == &form.DelHolidayForm() && onDelete)
                onDelete(form.DelHolidayForm());
            else if (&dialog == &form && onForm)
                onForm(form);
            // A script that pressed OK has already hidden the dialog; rejecting it again would
            // replace its accepted result. A dialog that refused its input is still visible and is
            // cancelled here.
            if (dialog.isVisible())
                dialog.reject();
        });
        // Lets session.HolidayButtonClick() open this very form, which takes a test through the
        // whole path from the session to the dialog and back to the store.
        session.setHolidayEditor([this] { return form.Execute(); });
    }

    // Reads the stored lists into the session, as the window's creation does.
    void reload() { LoadHolidays(store, prompts, session.holidays, {}, {}); }

    // The combo box counts from 0 and months from 1, so select(6) sets index 5.
    void select(int month) { form.MonthComboBox->setCurrentIndex(month - 1); }

    // The add dialog answers with this day through its OK button.
    void addDay(int day)
    {
        // The day is captured by value because the script stays in onAdd after addDay() has
        // returned.
        onAdd = [day](TAddHolidayForm& add) {
            add.DaySpinEdit->setValue(day);
            add.OKButton->click();
        };
        // The runner calls onAdd during this click, so the script has to be set first.
        form.AddButton->click();
    }

    // Declared before form: members are initialised in declaration order, and the form is built on
    // this session. Both exist before the constructor's body runs.
    MorventSession& session = makeSession();
    THolidayForm form{session};

    // An empty script is skipped by the runner, and the dialog is then simply cancelled.
    std::function<void(THolidayForm&)> onForm;
    std::function<void(TAddHolidayForm&)> onAdd;
    std::function<void(TDelHolidayForm&)> onDelete;
};

TEST_F(HolidayFormTest, OpensOnTodaysMonthWithTheDayInTheTodayHint)
{
    form.show();
    // March is the third month, hence index 2 for a clock standing at 20 March.
    EXPECT_EQ(form.MonthComboBox->currentIndex(), 2);
    EXPECT_EQ(form.MonthComboBox->currentText(), QStringLiteral("３月"));
    EXPECT_EQ(form.HolidayText->text(), QStringLiteral("20"));
    EXPECT_TRUE(form.DeleteButton->isEnabled());
    EXPECT_EQ(form.TodayButton->toolTip(), QStringLiteral("今天是3月20日"));
    EXPECT_EQ(form.MonthComboBox->itemText(9), QStringLiteral("１０月"));
    EXPECT_EQ(form.focusWidget(), form.CancelButton);
}

TEST_F(HolidayFormTest, AddedDaysKeepTheMonthAscendingWithoutRepeats)
{
    // Assigned after the form was built but before it is shown, so the text below also proves that
    // the form reads the session's lists no earlier than its showing.
    session.holidays.assign(6, std::vector<std::uint16_t>{10, 3});
    form.show();
    select(6);
    // The shown month is sorted in the form's working copy, while the session still holds 10
    // before 3, as the last check of this test confirms.
    EXPECT_EQ(form.HolidayText->text(), QStringLiteral("3 10"));

    addDay(5);
    EXPECT_EQ(form.AddHolidayForm().MonthText->text(), QStringLiteral("6"));
    EXPECT_EQ(form.AddHolidayForm().Month, 6);
    EXPECT_EQ(form.HolidayText->text(), QStringLiteral("3 5 10"));

    addDay(10);
    EXPECT_EQ(form.HolidayText->text(), QStringLiteral("3 5 10")) << "a repeat is dropped";
    EXPECT_EQ(Days(form.workingTable(), 6), (std::vector<std::uint16_t>{3, 5, 10}));

    addDay(31); // June has no 31st: refused inside the add dialog
    EXPECT_EQ(form.HolidayText->text(), QStringLiteral("3 5 10"));
    EXPECT_EQ(prompts.texts(), std::vector<std::string>{"この日付は無効です！"});
    EXPECT_EQ(Days(session.holidays, 6), (std::vector<std::uint16_t>{10, 3})) << "only the copy changes";
}

TEST_F(HolidayFormTest, DeletingTheOnlyHolidayEmptiesTheTextAndDisablesDelete)
{
    form.show();
    select(7);
    ASSERT_EQ(form.HolidayText->text(), QStringLiteral("20"));
    QStringList offered;
    // The script only runs inside the click below, while the local list it fills by reference
    // still exists.
    onDelete = [&](TDelHolidayForm& del) {
        EXPECT_EQ(del.MonthText->text(), QStringLiteral("7"));
        for (int i = 0; i < del.DayComboBox->count(); ++i)
            offered << del.DayComboBox->itemText(i);
        del.OKButton->click();
    };
    // Queued before the click, because the confirmation is asked while the click is still running.
    prompts.answers = {Answer::Ok};
    form.DeleteButton->click();
    EXPECT_EQ(offered, QStringList{QStringLiteral("20")});
    EXPECT_EQ(form.HolidayText->text(), QString());
    EXPECT_FALSE(form.DeleteButton->isEnabled());
    EXPECT_TRUE(form.workingTable().list(7).empty());

    select(8); // empty in the first-run lists as well
    EXPECT_FALSE(form.DeleteButton->isEnabled());
    // Delete follows the month shown: July was emptied and August has no days, but September still
    // has some, so the button comes back.
    select(9);
    EXPECT_TRUE(form.DeleteButton->isEnabled());
}

TEST_F(HolidayFormTest, DeletionIsConfirmedInABoxThatStartsOnCancel)
{
    // Sorted, the list becomes 5, 20, 21. Index 1 chosen in the script is therefore the 20th, the
    // day named in the confirmation's text, although 20 is also second in the unsorted list.
    session.holidays.assign(3, std::vector<std::uint16_t>{21, 20, 5});
    form.show();
    ASSERT_EQ(form.HolidayText->text(), QStringLiteral("5 20 21"));
    onDelete = [](TDelHolidayForm& del) {
        EXPECT_EQ(del.DayComboBox->currentIndex(), 0) << "the first day is preselected";
        del.DayComboBox->setCurrentIndex(1);
        PressKey(del.DayComboBox, Qt::Key_Return);
    };

    prompts.answers = {Answer::Cancel};
    form.DeleteButton->click();
    EXPECT_EQ(form.HolidayText->text(), QStringLiteral("5 20 21")) << "cancelled in the box";
    ASSERT_EQ(prompts.shown.size(), 1u);
    // The reference is finished with before the next click adds another entry to prompts.shown.
    const MessageRequest& asked = prompts.shown[0].request;
    EXPECT_EQ(asked.caption, "假日的刪除的確認");
    EXPECT_EQ(asked.text, "3月20日的假日設定刪除\n好嗎？");
    EXPECT_EQ(asked.icon, MessageIcon::None);
    EXPECT_EQ(asked.buttons, MessageButtons::OkCancel);
    EXPECT_EQ(asked.defaultAnswer, Answer::Cancel);

    prompts.answers = {Answer::Ok};
    form.DeleteButton->click();
    EXPECT_EQ(form.HolidayText->text(), QStringLiteral("5 21"));

    // Esc in the deletion dialog deletes nothing and asks nothing.
    onDelete = [](TDelHolidayForm& del) { PressKey(del.DayComboBox, Qt::Key_Escape); };
    form.DeleteButton->click();
    EXPECT_EQ(form.HolidayText->text(), QStringLiteral("5 21"));
    // One box for the cancelled deletion and one for the confirmed one; Escape added none.
    EXPECT_EQ(prompts.shown.size(), 2u);
}

TEST_F(HolidayFormTest, TodayGoesToTodaysMonthWhateverMonthIsShown)
{
    session.holidays.assign(3, std::vector<std::uint16_t>{25, 4});
    form.show();
    select(6);
    // Today's day is added to today's month and not to the month on show: March goes from 25, 4 to
    // 4, 20, 25 while June stays selected and empty.
    form.TodayButton->click();
    EXPECT_EQ(form.MonthComboBox->currentIndex(), 5);
    EXPECT_EQ(form.HolidayText->text(), QString()) << "June is still shown";
    EXPECT_EQ(Days(form.workingTable(), 3), (std::vector<std::uint16_t>{4, 20, 25}));
}

TEST_F(HolidayFormTest, CancelLeavesTheTableAndTheStoreAsTheyWere)
{
    const THolidayTable before = session.holidays;
    // Counting writes also catches a store that is rewritten with the values it already had, which
    // comparing values would miss.
    const int writes = store.writes();
    onForm = [this](THolidayForm&) {
        addDay(4);
        form.TodayButton->click();
        form.CancelButton->click();
    };
    EXPECT_FALSE(session.HolidayButtonClick());
    EXPECT_EQ(session.holidays, before);
    EXPECT_EQ(store.writes(), writes);
    EXPECT_EQ(ReadSetting(store, "Holiday3"), "20");

    // Closing the window is a cancel as well, and the next opening starts afresh.
    QString shownAgain;
    onForm = [&](THolidayForm& f) {
        // Read before closing. Had the working copy of the first opening survived, the 4 added
        // there would show up beside the 20.
        shownAgain = f.HolidayText->text();
        f.close();
    };
    EXPECT_FALSE(session.HolidayButtonClick());
    EXPECT_EQ(shownAgain, QStringLiteral("20"));
    EXPECT_EQ(session.holidays, before);
}

TEST_F(HolidayFormTest, ConfirmedEditIsSavedWithUnseenMonthsAsTheyCame)
{
    // Putting a month on show sorts it and drops its repeats: May's 3 3 3 5 becomes 3 5, and with
    // the added 4 it is saved as 3 4 5. August is out of order on purpose, to show that a month
    // that was not selected skips this step.
    WriteSetting(store, "Holiday5", "3 3 3 5");
    WriteSetting(store, "Holiday8", "9 2 2");
    // The session already holds lists from the constructor; without this call it would go on with
    // those instead of the two just written.
    reload();
    QString may;
    onForm = [&](THolidayForm& f) {
        select(5);
        may = f.HolidayText->text();
        addDay(4);
        f.OKButton->click();
    };
    EXPECT_TRUE(session.HolidayButtonClick());
    EXPECT_EQ(may, QStringLiteral("3 5"));
    EXPECT_EQ(ReadSetting(store, "Holiday5"), "3 4 5");
    EXPECT_EQ(ReadSetting(store, "Holiday8"), "9 2 2") << "never selected: handed back unchanged";
    EXPECT_EQ(Days(session.holidays, 8), (std::vector<std::uint16_t>{9, 2, 2}));
    EXPECT_EQ(ReadSetting(store, "Holiday3"), "20");
}

TEST_F(HolidayFormTest, EnterConfirmsWhereverTheFocusIs)
{
    onForm = [this](THolidayForm& f) {
        addDay(4);
        // Focus on Cancel is the hard case, since Return on a focused button could be expected to
        // press it. The saved 4 shows that the form confirms instead.
        ASSERT_EQ(f.focusWidget(), f.CancelButton);
        PressKey(f.CancelButton, Qt::Key_Return);
    };
    EXPECT_TRUE(session.HolidayButtonClick());
    EXPECT_EQ(ReadSetting(store, "Holiday3"), "4 20");

    onForm = [this](THolidayForm& f) {
        addDay(5);
        PressKey(f.HolidayText, Qt::Key_Escape);
    };
    EXPECT_FALSE(session.HolidayButtonClick());
    // The 5 was added only to the working copy, which Escape discards.
    EXPECT_EQ(ReadSetting(store, "Holiday3"), "4 20");
}

TEST_F(HolidayFormTest, HelpAsksForItsTopic)
{
    std::vector<int> asked;
    form.HelpButton->click(); // no help viewer yet: nothing happens
    form.setHelpHook([&](int context) { asked.push_back(context); });
    form.HelpButton->click();
    // Exactly one entry: the click made before the hook was set is not delivered later.
    EXPECT_EQ(asked, std::vector<int>{16});
}

TEST_F(HolidayFormTest, HolidayListShowsTodaysMonthAndIsRefilledAfterAConfirmedEdit)
{
    // The form and the session were built on 20 March, so the checks below depend on today being
    // asked for anew.
    clock.set(DateTime{{2024, 6, 10}, 9, 0, 0});
    EXPECT_TRUE(session.HolidayListLines().empty()) << "June has no holidays in the first-run lists";

    onForm = [](THolidayForm& f) {
        // Today adds the 10th to June, which gives the confirmed edit something to save.
        f.TodayButton->click();
        f.OKButton->click();
    };
    EXPECT_FALSE(session.HolidayListBoxMouseDown(MouseButton::Left));
    EXPECT_TRUE(session.HolidayListLines().empty());
    EXPECT_TRUE(session.HolidayListBoxMouseDown(MouseButton::Right));
    EXPECT_EQ(session.HolidayListLines(), std::vector<std::string>{"10"});
    EXPECT_EQ(ReadSetting(store, "Holiday6"), "10");

    // Lines keep the list's order, as loaded.
    WriteSetting(store, "Holiday6", "25 1 25");
    // Loads the new value into the session. The lines then come out as 25, 1, 25, neither sorted
    // nor freed of the repeat, unlike a month shown in the dialog.
    reload();
    EXPECT_EQ(session.HolidayListLines(), (std::vector<std::string>{"25", "1", "25"}));
}

} // namespace
} // namespace morvent
