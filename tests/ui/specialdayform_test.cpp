// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/addspecialdayform.h"
#include "ui/dialoglayout.h"
#include "ui/specialdayform.h"

#include "support/casename.h"
#include "support/scriptedprompts.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace morvent {
namespace {

using test::FixedClock;
using test::ScriptedPrompts;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Builds a record from its six texts in the order the struct holds them: name, date as month/day
// without leading zeros, colour choice, colour, comment and reminder flag. The defaults let a test
// name just the fields it is about; by default the reminder is off.
TSpecialDay Record(std::string name, std::string date = "1/1", std::string choice = "0", std::string color = "$00FFFF",
                   std::string comment = "", std::string flag = "0")
{
    return {std::move(name), std::move(date), std::move(choice), std::move(color), std::move(comment), std::move(flag)};
}

TSpecialDayTable Table(const std::vector<TSpecialDay>& records)
{
    // The braces empty all slots, and the records then fill it from the front. There is no check
    // of the length, so a caller must not pass more records than the table has slots.
    TSpecialDayTable table{};
    for (std::size_t i = 0; i < records.size(); ++i)
        table[i] = records[i];
    return table;
}

// Reads the slots from 0 up to the count, which relies on the used records standing at the front
// without gaps, as the editor has to keep them.
std::vector<std::string> Names(const TSpecialDayTable& table)
{
    std::vector<std::string> names;
    for (int i = 0; i < SpecialDayCount(table); ++i)
        names.push_back(table[std::size_t(i)].Name);
    return names;
}

// The editor on a table of the settings window, today 8 April 2024. The name
// dialog answers from `names`: a text is typed and confirmed, nullopt cancels,
// and with nothing scripted the proposal is confirmed.
class SpecialdayFormTest : public ::testing::Test {
protected:
    SpecialdayFormTest()
    {
        // The hook takes the place of the modal run, so AddButtonClick() and
        // NameChangeButtonClick() return without waiting for a user. It notes caption and proposal
        // before the answer overwrites the edit field.
        form.AddSpecialdayForm->setModalHook([this](TAddSpecialdayForm& dialog) {
            nameDialogs.push_back({dialog.windowTitle().toStdString(), dialog.NameEdit->text().toStdString()});
            // The proposal is the answer unless a scripted one is waiting; scripted answers are
            // used up from the front, one for each dialog.
            std::optional<std::string> answer = dialog.NameEdit->text().toStdString();
            if (!names.empty()) {
                answer = names.front();
                names.pop_front();
            }
            // nullopt and an empty text differ: the first presses Cancel, the second is typed and
            // confirmed and so reaches the check for empty names.
            if (!answer) {
                dialog.CancelButtonClick();
                return;
            }
            dialog.NameEdit->setText(QString::fromStdString(*answer));
            dialog.OKButtonClick();
        });
    }

    void open(std::vector<TSpecialDay> records, int tag = 0)
    {
        // The form works on this very table, so it is filled before FormShow() reads it. The tag
        // must be set before that too, because it says which record to select and showing the form
        // resets it.
        table = Table(records);
        form.Tag = tag;
        form.FormShow();
    }

    std::string current() const { return form.SpecialComboBox->currentText().toStdString(); }
    std::vector<std::string> listed() const
    {
        std::vector<std::string> items;
        for (int i = 0; i < form.SpecialComboBox->count(); ++i)
            items.push_back(form.SpecialComboBox->itemText(i).toStdString());
        return items;
    }
    // This is not the opposite of editorsDisabled(): a form with just some of its editors enabled
    // fails both. The colour button and the reminder test button are left out because they also
    // depend on the colour choice and the check box.
    bool editorsEnabled() const
    {
        return form.MonthEdit->isEnabled() && form.DayEdit->isEnabled() && form.ColorRadioGroup->isEnabled() &&
               form.CommentEdit->isEnabled() && form.DialogCheckBox->isEnabled();
    }
    // Here the two dependent buttons are included, since without a selected record they have
    // nothing to act on.
    bool editorsDisabled() const
    {
        return !form.MonthEdit->isEnabled() && !form.DayEdit->isEnabled() && !form.ColorRadioGroup->isEnabled() &&
               !form.SpecialColorButton->isEnabled() && !form.CommentEdit->isEnabled() &&
               !form.DialogCheckBox->isEnabled() && !form.DialogTestButton->isEnabled();
    }
    // Picks another record as the user does: the list takes the focus, then the item.
    void pick(int index)
    {
        // The focus event is sent by hand because the form is not shown in these tests. It is what
        // makes the form commit the edits of the record being left, so it has to come before the
        // index changes.
        QFocusEvent focus(QEvent::FocusIn, Qt::MouseFocusReason);
        QApplication::sendEvent(form.SpecialComboBox, &focus);
        form.SpecialComboBox->setCurrentIndex(index);
        // setCurrentIndex() does not emit activated(), which Qt keeps for a choice made by the
        // user, so the signal is emitted here.
        emit form.SpecialComboBox->activated(index);
    }

    // The table, the prompts and the clock are declared before the form because it is built on
    // them; members are created in this order and destroyed in reverse.
    TSpecialDayTable table{};
    ScriptedPrompts prompts;
    FixedClock clock{Date{2024, 4, 8}};
    TSpecialdayForm form{table, prompts, clock};
    // Answers for the coming name dialogs, oldest first. An empty queue confirms the proposal, so
    // a test fills it just where the name matters.
    std::deque<std::optional<std::string>> names;
    struct NameDialog {
        std::string caption;
        std::string proposal;
    };
    // One entry for each name dialog opened, so its size also tells whether a refused action got
    // as far as asking for a name.
    std::vector<NameDialog> nameDialogs;
};

struct ProposalCase {
    const char* description;
    std::vector<std::string> existing;
    std::string proposal;
};

class ProposedNameTest : public SpecialdayFormTest, public ::testing::WithParamInterface<ProposalCase> {};

TEST_P(ProposedNameTest, ProposesTheSmallestFreeNumber)
{
    std::vector<TSpecialDay> records;
    for (const auto& name : GetParam().existing)
        records.push_back(Record(name));
    open(records);
    // The dialog is cancelled because the test is about the proposal alone, which was noted before
    // the answer.
    names.push_back(std::nullopt);
    form.AddButtonClick();
    ASSERT_EQ(nameDialogs.size(), 1u);
    EXPECT_EQ(nameDialogs[0].caption, "特別日的新追加");
    EXPECT_EQ(nameDialogs[0].proposal, GetParam().proposal);
}

// In the last case 新的01 and 新的 1 contain the number but are not spelled 新的1, so 1 still counts as
// free. In the first case 2 is taken from the gap rather than 4 from the end.
INSTANTIATE_TEST_SUITE_P(
    SpecialdayForm, ProposedNameTest,
    ::testing::Values(ProposalCase{"gap after one", {"新的1", "新的3"}, "新的2"},
                      ProposalCase{"no gap", {"新的1", "新的2"}, "新的3"}, ProposalCase{"empty table", {}, "新的1"},
                      ProposalCase{"other names do not count", {"新的", "新的01", "新的 1"}, "新的1"}),
    test::CaseName());

TEST_F(SpecialdayFormTest, NewRecordTakesTodayAndTheDefaults)
{
    open({});
    form.AddButtonClick();
    // The date comes from the clock, 8 April, written as 4/8. The comment is the name followed by
    // です, the colour choice is 1 and the reminder is on, unlike the defaults of Record().
    EXPECT_EQ(form.workingCopy()[0], Record("新的1", "4/8", "1", "$00FFFF", "新的1です", "1"));
    EXPECT_THAT(listed(), ElementsAre("新的1"));
    EXPECT_EQ(current(), "新的1");
    EXPECT_EQ(form.MonthEdit->value(), 4);
    EXPECT_EQ(form.DayEdit->value(), 8);
    EXPECT_EQ(form.colorChoice(), 1);
    EXPECT_TRUE(form.ColorRadioButtons[1]->isChecked());
    EXPECT_EQ(form.ColorRadioButtons[1]->text(), QStringLiteral("設定"));
    // The colour text runs blue, green, red: $00FFFF has no blue and full green and red, which is
    // yellow.
    EXPECT_EQ(form.specialColor(), Rgb(255, 255, 0));
    EXPECT_EQ(form.SpecialColorButton->palette().color(QPalette::Active, QPalette::ButtonText), QColor(Qt::yellow));
    EXPECT_TRUE(form.SpecialColorButton->isEnabled());
    EXPECT_EQ(form.CommentEdit->text(), QStringLiteral("新的1です"));
    EXPECT_TRUE(form.DialogCheckBox->isChecked());
    EXPECT_TRUE(form.DialogTestButton->isEnabled());
    EXPECT_TRUE(editorsEnabled());
    EXPECT_THAT(prompts.shown, IsEmpty());
    // The settings window's table is not touched before OK.
    EXPECT_EQ(SpecialDayCount(table), 0);
}

struct NameRuleCase {
    const char* description;
    bool rename; // rename the selected record, else add one
    std::vector<std::string> existing;
    int selected;
    std::string typed;
    std::vector<std::string> namesAfter;
    // The texts expected in the order shown; an empty list means the name was accepted without a
    // word.
    std::vector<std::string> messages;
};

class NameRuleTest : public SpecialdayFormTest, public ::testing::WithParamInterface<NameRuleCase> {};

TEST_P(NameRuleTest, AcceptsOrRefusesTheName)
{
    const auto& c = GetParam();
    std::vector<TSpecialDay> records;
    for (const auto& name : c.existing)
        records.push_back(Record(name));
    // The record to rename is chosen through the tag that open() passes on. When a record is
    // added, the selection plays no part in the expected result.
    open(records, c.selected);
    names.push_back(c.typed);
    if (c.rename)
        form.NameChangeButtonClick();
    else
        form.AddButtonClick();
    EXPECT_EQ(Names(form.workingCopy()), c.namesAfter);
    // The working copy and the drop-down list are separate, so both are checked for the same names
    // in the same order.
    EXPECT_EQ(listed(), c.namesAfter);
    EXPECT_EQ(prompts.texts(), c.messages);
    // Covers refusals; for an accepted name nothing was shown and the loop does not run.
    for (const auto& shown : prompts.shown) {
        EXPECT_EQ(shown.request.caption, "Error");
        EXPECT_EQ(shown.request.icon, MessageIcon::Warning);
    }
    if (c.rename) {
        ASSERT_EQ(nameDialogs.size(), 1u);
        EXPECT_EQ(nameDialogs[0].caption, "特別日的登錄名變更");
        // Renaming proposes the present name, not a new numbered one, and the renamed record stays
        // selected.
        EXPECT_EQ(nameDialogs[0].proposal, c.existing[std::size_t(c.selected)]);
        EXPECT_EQ(current(), c.namesAfter[std::size_t(c.selected)]);
    }
}

// Adding compares names exactly, so Abc may stand beside abc. Renaming ignores case, for letters
// such as Ä too, and that includes the record's own name: Abc cannot become abc, but confirming
// Abc unchanged is accepted without a message.
INSTANTIATE_TEST_SUITE_P(
    SpecialdayForm, NameRuleTest,
    ::testing::Values(
        NameRuleCase{"add Abc beside abc", false, {"abc"}, 0, "Abc", {"abc", "Abc"}, {}},
        NameRuleCase{"add the same name", false, {"abc"}, 0, "abc", {"abc"}, {"已經有相同的名字登錄在上面"}},
        NameRuleCase{"add an empty name", false, {"abc"}, 0, "", {"abc"}, {"請輸入名字！"}},
        NameRuleCase{"rename to abc beside Abc", true, {"Abc", "x"}, 1, "abc", {"Abc", "x"}, {"已經有相同的登錄名！"}},
        NameRuleCase{"rename Abc to abc", true, {"Abc", "x"}, 0, "abc", {"Abc", "x"}, {"已經有相同的登錄名！"}},
        NameRuleCase{"rename to itself", true, {"Abc", "x"}, 0, "Abc", {"Abc", "x"}, {}},
        NameRuleCase{"rename to a new name", true, {"Abc", "x"}, 1, "生日", {"Abc", "生日"}, {}},
        NameRuleCase{"rename to a name that differs in the case of a non ASCII letter",
                     true,
                     {"Ärger", "x"},
                     1,
                     "ärger",
                     {"Ärger", "x"},
                     {"已經有相同的登錄名！"}},
        NameRuleCase{"rename to an empty name", true, {"Abc", "x"}, 0, "", {"Abc", "x"}, {"請輸入名字！"}}),
    test::CaseName());

TEST_F(SpecialdayFormTest, CancelledNameDialogChangesNothing)
{
    open({Record("a")});
    // One cancel for each of the two dialogs; with an empty queue the proposals would be confirmed
    // instead.
    names = {std::nullopt, std::nullopt};
    form.AddButtonClick();
    form.NameChangeButtonClick();
    EXPECT_THAT(Names(form.workingCopy()), ElementsAre("a"));
    EXPECT_THAT(prompts.shown, IsEmpty());
}

TEST_F(SpecialdayFormTest, BackslashesAreRemovedFromNamesWithTheirNotice)
{
    open({Record("a")});
    // In the first text three backslashes surround the two characters, and 新的 is left. The new
    // record is then the selected one, so the rename that follows turns it into b and leaves a
    // alone.
    names = {"\\新\\的\\", "b\\"};
    form.AddButtonClick();
    form.NameChangeButtonClick();
    EXPECT_THAT(Names(form.workingCopy()), ElementsAre("a", "b"));
    // One notice for each dialog, however many backslashes the name had.
    ASSERT_EQ(prompts.shown.size(), 2u);
    for (const auto& shown : prompts.shown) {
        EXPECT_EQ(shown.request.caption, "對不起");
        EXPECT_EQ(shown.request.text, "真對不起，不能使用「半角￥」。\n將刪除。");
        EXPECT_EQ(shown.request.icon, MessageIcon::Information);
    }
}

TEST_F(SpecialdayFormTest, NameOfBackslashesOnlyIsEmpty)
{
    open({});
    names = {"\\\\"};
    form.AddButtonClick();
    // The order matters: the backslashes are removed first, and the check for an empty name then
    // sees what is left. Checked the other way round, a nameless record would be added.
    EXPECT_THAT(prompts.texts(), ElementsAre("真對不起，不能使用「半角￥」。\n將刪除。", "請輸入名字！"));
    EXPECT_EQ(SpecialDayCount(form.workingCopy()), 0);
}

TEST_F(SpecialdayFormTest, BackslashesAreRemovedFromCommentsWithTheirNotice)
{
    open({Record("a")});
    form.CommentEdit->setText(QStringLiteral("C:\\日記\\"));
    form.OKButtonClick();
    EXPECT_EQ(table[0].Comment, "C:日記");
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].request.caption, "すいません");
    EXPECT_EQ(prompts.shown[0].request.text,
              "まことに申し訳ありませんが「半角￥」は使えません。\n削除させてもらいます。");
    EXPECT_EQ(prompts.shown[0].request.icon, MessageIcon::Information);
    // The box keeps what was typed until the record is shown again.
    EXPECT_EQ(form.CommentEdit->text(), QStringLiteral("C:\\日記\\"));
}

TEST_F(SpecialdayFormTest, ThirtyFirstRecordIsRefused)
{
    std::vector<TSpecialDay> records;
    for (int i = 0; i < MaxSpecialDays; ++i)
        records.push_back(Record("r" + std::to_string(i)));
    open(records);
    form.AddButtonClick();
    EXPECT_THAT(prompts.texts(), ElementsAre("只能登錄３０個特別日"));
    EXPECT_EQ(prompts.shown[0].request.caption, "Error");
    // The limit is checked before the name is asked for, so the user does not type a name in vain.
    EXPECT_THAT(nameDialogs, IsEmpty());
    EXPECT_EQ(SpecialDayCount(form.workingCopy()), MaxSpecialDays);
    // The 30 records take the indices 0 to 29, and the table has a slot beyond them that must stay
    // empty.
    EXPECT_TRUE(form.workingCopy()[30].Name.empty());
}

TEST_F(SpecialdayFormTest, ThirtiethRecordIsTheLast)
{
    std::vector<TSpecialDay> records;
    for (int i = 0; i < MaxSpecialDays - 1; ++i)
        records.push_back(Record("r" + std::to_string(i)));
    open(records);
    // Starts with 29 records: the first call adds the thirtieth under the proposed name, the
    // second is refused. That is why there is a single name dialog.
    form.AddButtonClick();
    form.AddButtonClick();
    EXPECT_EQ(SpecialDayCount(form.workingCopy()), MaxSpecialDays);
    EXPECT_THAT(prompts.texts(), ElementsAre("只能登錄３０個特別日"));
    EXPECT_EQ(nameDialogs.size(), 1u);
}

TEST_F(SpecialdayFormTest, DeletingAsksWithNoAsTheDefault)
{
    open({Record("a"), Record("生日")}, 1);
    // No answer is scripted, so the prompt gives back the default answer, which has to be the
    // harmless one.
    form.DelButtonClick();
    ASSERT_EQ(prompts.shown.size(), 1u);
    const auto& question = prompts.shown[0].request;
    EXPECT_EQ(question.caption, "確認");
    EXPECT_EQ(question.text, "「生日」刪除\n好嗎？");
    EXPECT_EQ(question.icon, MessageIcon::Question);
    EXPECT_EQ(question.buttons, MessageButtons::YesNo);
    EXPECT_EQ(question.defaultAnswer, Answer::No);
    // Unanswered, the default keeps the record.
    EXPECT_THAT(Names(form.workingCopy()), ElementsAre("a", "生日"));
}

struct DeleteCase {
    const char* description;
    int selected;
    std::vector<std::string> namesAfter;
    // The index selected once the record is gone, or -1 for no selection.
    int selectedAfter;
};

class DeleteTest : public SpecialdayFormTest, public ::testing::WithParamInterface<DeleteCase> {};

TEST_P(DeleteTest, ClosesTheGapAndSelectsThePreviousRecord)
{
    // The month of each record is its position plus one, which lets the test tell from the month
    // field which record is shown.
    open({Record("a", "1/1"), Record("b", "2/2"), Record("c", "3/3")}, GetParam().selected);
    // An edit of the deleted record is dropped, not committed into its neighbour.
    form.CommentEdit->setText(QStringLiteral("dropped"));
    prompts.answers.push_back(Answer::Yes);
    form.DelButtonClick();
    EXPECT_EQ(Names(form.workingCopy()), GetParam().namesAfter);
    EXPECT_EQ(listed(), GetParam().namesAfter);
    EXPECT_EQ(form.SpecialComboBox->currentIndex(), GetParam().selectedAfter);
    for (const auto& record : form.workingCopy())
        EXPECT_NE(record.Comment, "dropped");
    // After one of three records is deleted the later ones move up, so the third slot must be
    // cleared and not keep a second copy of the last record.
    EXPECT_TRUE(form.workingCopy()[2].Name.empty());
    if (GetParam().selectedAfter < 0) {
        EXPECT_TRUE(editorsDisabled());
    } else {
        EXPECT_TRUE(editorsEnabled());
        // The selected record stands before the deleted one and so has not moved. With b deleted,
        // a at index 0 is selected and its month is 1.
        EXPECT_EQ(form.MonthEdit->value(), GetParam().selectedAfter + 1);
    }
}

// Deleting the first record leaves no previous one, so the selection becomes -1 and the editors
// are disabled even though two records remain.
INSTANTIATE_TEST_SUITE_P(SpecialdayForm, DeleteTest,
                         ::testing::Values(DeleteCase{"first of three", 0, {"b", "c"}, -1},
                                           DeleteCase{"second of three", 1, {"a", "c"}, 0},
                                           DeleteCase{"third of three", 2, {"a", "b"}, 1}),
                         test::CaseName());

TEST_F(SpecialdayFormTest, SwitchingRecordsRaisesNoDateCheck)
{
    open({Record("end of January", "1/31"), Record("February", "2/5"), Record("leap", "2/29")});
    // Going from 1/31 to 2/5 fills month and day one after the other and passes through 2/31. A
    // check during the fill would complain about a date the user never entered.
    pick(1);
    EXPECT_EQ(form.MonthEdit->value(), 2);
    EXPECT_EQ(form.DayEdit->value(), 5);
    pick(0);
    // This passes through 2/31 again if the month is filled first, and ends on 2/29, which must be
    // accepted as a date.
    pick(2);
    EXPECT_EQ(form.MonthEdit->value(), 2);
    EXPECT_EQ(form.DayEdit->value(), 29);
    EXPECT_THAT(prompts.shown, IsEmpty());
    // Leaving a record commits it, so this shows that the values of the next record did not leak
    // into it.
    EXPECT_EQ(form.workingCopy()[0].Date, "1/31");
}

TEST_F(SpecialdayFormTest, ImpossibleDateTypedIsRefusedAndKeptAsTyped)
{
    open({Record("a", "1/31")});
    form.MonthEdit->setValue(2); // 2/31 as the user enters it
    // The check runs on each change of month or day: 2/31 and then 2/30 give a message each, while
    // 2/29 gives none.
    EXPECT_THAT(prompts.texts(), ElementsAre("その日付は存在しません！"));
    EXPECT_EQ(prompts.shown[0].request.caption, "Error");
    EXPECT_EQ(form.DayEdit->value(), 31) << "the day is left for the user to correct";
    form.DayEdit->setValue(30);
    EXPECT_EQ(prompts.shown.size(), 2u);
    EXPECT_EQ(form.DayEdit->value(), 30);
    form.DayEdit->setValue(29);
    EXPECT_EQ(prompts.shown.size(), 2u);

    // A day no month has is taken whole, not cut to its first digit.
    form.DayEdit->setFocus();
    form.DayEdit->selectAll();
    // The first key makes the date 2/3, which exists, and the second makes it 2/32, which does
    // not, so the two keys add one message. The text is selected beforehand so that typing
    // replaces it.
    QTest::keyClicks(form.DayEdit, QStringLiteral("32"));
    EXPECT_EQ(form.DayEdit->text(), QStringLiteral("32"));
    EXPECT_EQ(prompts.shown.size(), 3u);
    form.OKButtonClick();
    EXPECT_EQ(table[0].Date, "1/31") << "a refused date is never stored";
}

TEST_F(SpecialdayFormTest, EditsAreCommittedWhenTheListTakesTheFocus)
{
    open({Record("a", "1/1"), Record("b", "2/2")});
    form.DayEdit->setValue(20);
    form.setColorChoice(4);
    form.CommentEdit->setText(QStringLiteral("x"));
    form.DialogCheckBox->setChecked(true);
    // Coming back from another window is no arrival at the list.
    QFocusEvent back(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(form.SpecialComboBox, &back);
    EXPECT_EQ(form.workingCopy()[0].Date, "1/1");
    pick(1);
    // The whole record is written on commit. The colour was not touched, but its text changes from
    // $00FFFF to clYellow because it is written anew from the colour value.
    EXPECT_EQ(form.workingCopy()[0], Record("a", "1/20", "4", "clYellow", "x", "1"));
    // The edits belong to the record that was left; the one arrived at keeps its own values, and
    // its empty comment replaces x in the box.
    EXPECT_EQ(form.workingCopy()[1], Record("b", "2/2"));
    EXPECT_EQ(form.CommentEdit->text(), QString());
}

TEST_F(SpecialdayFormTest, RefusedCommitKeepsTheRecordAndOkGoesOn)
{
    // A hand-edited record whose date no year has.
    open({Record("a", "2/30", "2", "clRed", "c", "1")});
    // Loading does not check the date, so the record is shown as it is. The check comes when OK
    // tries to commit.
    EXPECT_EQ(form.DayEdit->value(), 30);
    EXPECT_THAT(prompts.shown, IsEmpty());
    form.CommentEdit->setText(QStringLiteral("changed"));
    form.OKButtonClick();
    EXPECT_THAT(prompts.texts(), ElementsAre("その日付は存在しません！"));
    EXPECT_EQ(form.Tag, 1);
    // A refused commit is all or nothing: the changed comment is dropped along with the date,
    // while OK still closes with its result 1 and the rest of the table is handed back.
    EXPECT_EQ(table[0], Record("a", "2/30", "2", "clRed", "c", "1"));
}

TEST_F(SpecialdayFormTest, OkHandsBackTheWorkingCopyAndCancelDropsIt)
{
    open({Record("a")});
    form.AddButtonClick();
    form.CancelButtonClick();
    // After closing, the tag is the result, 0 for Cancel and 1 for OK. The same field names the
    // record to select before the form is shown.
    EXPECT_EQ(form.Tag, 0);
    EXPECT_THAT(Names(table), ElementsAre("a"));

    form.Tag = 0;
    // Showing the form again makes a fresh working copy of the table. The record added before the
    // cancel is gone from it, so the next one is again proposed as 新的1.
    form.FormShow();
    form.AddButtonClick();
    form.OKButtonClick();
    EXPECT_EQ(form.Tag, 1);
    EXPECT_THAT(Names(table), ElementsAre("a", "新的1"));
    // OK commits the record shown: its colour is now written as a colour text.
    EXPECT_EQ(table[1], Record("新的1", "4/8", "1", "clYellow", "新的1です", "1"));
}

TEST_F(SpecialdayFormTest, EscapeAndCloseBoxCancel)
{
    open({Record("a")});
    // Set to the value of OK first, so that a 0 afterwards can come just from reject(), the route
    // QDialog takes for both Escape and the close box.
    form.Tag = 1;
    form.reject();
    EXPECT_EQ(form.Tag, 0);
}

TEST_F(SpecialdayFormTest, ShowingSelectsTheTaggedRecordAndResetsTheTag)
{
    open({Record("a", "1/1"), Record("b", "12/25", "5", "clRed", "Xmas", "0")}, 1);
    EXPECT_EQ(form.Tag, 0);
    EXPECT_EQ(current(), "b");
    EXPECT_EQ(form.MonthEdit->value(), 12);
    EXPECT_EQ(form.DayEdit->value(), 25);
    EXPECT_EQ(form.colorChoice(), 5);
    // With choice 5 the colour button is disabled, yet the record's own colour is still loaded, so
    // it is not lost when the record is committed.
    EXPECT_FALSE(form.SpecialColorButton->isEnabled());
    EXPECT_EQ(form.specialColor(), Rgb(255, 0, 0));
    EXPECT_FALSE(form.DialogCheckBox->isChecked());
    EXPECT_FALSE(form.DialogTestButton->isEnabled());

    // The table holds one record, so index 3 points past it. That gives no selection and disabled
    // editors instead of some other record.
    open({Record("a")}, 3);
    EXPECT_EQ(form.SpecialComboBox->currentIndex(), -1);
    EXPECT_TRUE(editorsDisabled());
}

TEST_F(SpecialdayFormTest, EmptyTableDisablesTheEditorsAndOffersToAddOnDropDown)
{
    open({});
    EXPECT_EQ(form.SpecialComboBox->count(), 0);
    EXPECT_TRUE(editorsDisabled());
    prompts.answers.push_back(Answer::No);
    // Opening the empty list is what triggers the question. The answer No leaves everything as it
    // was and opens no name dialog.
    form.SpecialComboBox->showPopup();
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].request.caption, "特別日的新追加");
    EXPECT_EQ(prompts.shown[0].request.text, "新增加特別日嗎？");
    EXPECT_EQ(prompts.shown[0].request.icon, MessageIcon::Question);
    EXPECT_EQ(prompts.shown[0].request.buttons, MessageButtons::YesNo);
    EXPECT_THAT(nameDialogs, IsEmpty());

    prompts.answers.push_back(Answer::Yes);
    // Yes leads on to the name dialog, where the proposal is confirmed because no name is
    // scripted.
    form.SpecialComboBox->showPopup();
    EXPECT_THAT(listed(), ElementsAre("新的1"));
    EXPECT_TRUE(editorsEnabled());

    // With items there is no offer.
    form.SpecialComboBoxDropDown();
    // Still the two questions from before: a list with a record opens without asking.
    EXPECT_EQ(prompts.shown.size(), 2u);
    form.SpecialComboBox->hidePopup();
}

TEST_F(SpecialdayFormTest, ColourButtonFollowsTheChoiceAndTakesThePickedColour)
{
    open({Record("a", "1/1", "0")});
    EXPECT_FALSE(form.SpecialColorButton->isEnabled());
    // Of the choices tried here, 1 is the one that uses the record's own colour, so it enables the
    // button; 0 and 9 do not.
    form.ColorRadioButtons[1]->setChecked(true);
    EXPECT_TRUE(form.SpecialColorButton->isEnabled());

    // Two answers for two clicks: the first picks a colour, the second cancels and must leave that
    // colour in place.
    prompts.colors = {Rgb(1, 2, 3), std::nullopt};
    form.SpecialColorButtonClick();
    EXPECT_EQ(form.specialColor(), Rgb(1, 2, 3));
    form.SpecialColorButtonClick(); // cancelled
    EXPECT_EQ(form.specialColor(), Rgb(1, 2, 3));
    form.OKButtonClick();
    EXPECT_EQ(table[0].ColorChoice, "1");
    // The picked colour reaches the table only with OK and in the text form that ColorToText()
    // writes.
    EXPECT_EQ(table[0].SpecialColor, ColorToText(Rgb(1, 2, 3)));

    form.ColorRadioButtons[9]->setChecked(true);
    EXPECT_FALSE(form.SpecialColorButton->isEnabled());
}

TEST_F(SpecialdayFormTest, ReminderTestShowsTheTypedCommentOnThisYearsDate)
{
    open({Record("a", "12/25", "0", "$00FFFF", "stored", "0")});
    EXPECT_FALSE(form.DialogTestButton->isEnabled());
    form.DialogCheckBox->setChecked(true);
    EXPECT_TRUE(form.DialogTestButton->isEnabled());
    form.CommentEdit->setText(QStringLiteral("typed\\"));
    form.DialogTestButtonClick();
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].request.caption, "今天是什日子？");
    // The year comes from the clock and the day from the record. The comment is the one in the
    // box, shown as typed with its backslash, because the test runs without committing.
    EXPECT_EQ(prompts.shown[0].request.text, "今天 2024/12/25 是、\ntyped\\");
    EXPECT_EQ(prompts.shown[0].request.icon, MessageIcon::Information);
    // Trying the reminder must not store anything, so the working copy still has the old comment.
    EXPECT_EQ(form.workingCopy()[0].Comment, "stored");
}

TEST_F(SpecialdayFormTest, ReminderTestOnTwentyNinthFebruaryOutsideLeapYears)
{
    // 2025 is not a leap year. The record with 2/29 is still valid, but this year has no such day
    // to show, so an error takes the place of the reminder.
    clock.set({Date{2025, 4, 8}, 12, 0, 0});
    open({Record("leap", "2/29", "0", "$00FFFF", "c", "1")});
    form.DialogTestButtonClick();
    EXPECT_THAT(prompts.errors(), ElementsAre("2025年沒有2/29這一天。"));
}

TEST_F(SpecialdayFormTest, HelpOpensContext14)
{
    std::vector<int> contexts;
    form.setHelpHook([&](int context) { contexts.push_back(context); });
    form.HelpButton->click();
    EXPECT_THAT(contexts, ElementsAre(14));
}

TEST_F(SpecialdayFormTest, ShowModalRunsTheDialogThroughItsHook)
{
    table = Table({Record("a"), Record("b")});
    form.Tag = 1;
    form.setModalHook([this](TSpecialdayForm& shown) {
        // By the time the hook runs, the form has already been filled and has used up the tag, so
        // OK can write its result there.
        EXPECT_EQ(shown.Tag, 0);
        EXPECT_EQ(current(), "b");
        EXPECT_EQ(shown.focusWidget(), shown.OKButton);
        shown.OKButton->click();
    });
    // The value returned is the result the OK button left in the tag.
    EXPECT_EQ(form.ShowModal(), 1);
}

// The controls keep the design's arrangement and show their texts whole in the
// fonts of this system. With MORVENT_SCREENSHOT_DIR set the dialogs are written
// there as pictures.
TEST_F(SpecialdayFormTest, EveryControlHasRoomForItsText)
{
    open({Record("新的1", "12/25", "1", "$00FFFF", "新的1です", "1"), Record("abc")});
    TAddSpecialdayForm& nameDialog = *form.AddSpecialdayForm;
    nameDialog.setWindowTitle(QStringLiteral("特別日的新追加"));
    nameDialog.NameEdit->setText(QStringLiteral("新的2"));
    std::vector<QWidget*> controls;
    for (QWidget* dialog : std::initializer_list<QWidget*>{&form, &nameDialog}) {
        // Direct children share their dialog's coordinates. Windows among them, such as a dialog
        // owned by the form, are left out because their position is not bound to the parent's
        // area.
        for (QWidget* control : dialog->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!control->isWindow())
                controls.push_back(control);
        }
    }
    // The radio buttons lie inside the group box and are therefore not direct children of the
    // form, so they are added by hand.
    controls.insert(controls.end(), form.ColorRadioButtons.begin(), form.ColorRadioButtons.end());
    for (QWidget* control : controls) {
        // Class name and text identify the control in a failure message.
        const std::string name = control->metaObject()->className() + std::string(" ") +
                                 control->property("text").toString().toStdString();
        const QSize need = DesignLayout::RoomNeeded(control);
        EXPECT_GE(control->width(), need.width()) << name;
        EXPECT_GE(control->height(), need.height()) << name;
        // A control's geometry is relative to its parent, so it is compared with the parent's size
        // placed at 0, 0.
        EXPECT_TRUE(QRect(QPoint(0, 0), control->parentWidget()->size()).contains(control->geometry())) << name;
    }
    // The design's proportions: square editor, buttons in one row.
    EXPECT_EQ(form.width(), form.height());
    EXPECT_EQ(form.OKButton->y(), form.CancelButton->y());
    EXPECT_LT(form.ColorRadioGroup->geometry().bottom(), form.CommentEdit->y());
    // The colour button is placed over the group box; both rectangles are in the form's
    // coordinates and can be compared directly.
    EXPECT_TRUE(form.ColorRadioGroup->geometry().contains(form.SpecialColorButton->geometry()));
    for (QRadioButton* radio : form.ColorRadioButtons) {
        // A radio button's own geometry is relative to the group box, so it is mapped to the form
        // before it is compared with the colour button.
        const QRect r(radio->mapTo(&form, QPoint(0, 0)), radio->size());
        EXPECT_FALSE(r.intersects(form.SpecialColorButton->geometry())) << radio->text().toStdString();
    }

    const QByteArray folder = qgetenv("MORVENT_SCREENSHOT_DIR");
    // An unset variable gives an empty value, and the pictures are skipped.
    if (!folder.isEmpty()) {
        form.show();
        nameDialog.show();
        // Lets the pending layout and paint events run, so that the pictures show the finished
        // dialogs.
        QApplication::processEvents();
        // The folder is not created here; save() returns false if it cannot write, and the test
        // then fails.
        EXPECT_TRUE(form.grab().save(QDir(QString::fromLocal8Bit(folder)).filePath("specialdayform.png")));
        EXPECT_TRUE(nameDialog.grab().save(QDir(QString::fromLocal8Bit(folder)).filePath("addspecialdayform.png")));
        nameDialog.hide();
        form.hide();
    }
}

} // namespace
} // namespace morvent
