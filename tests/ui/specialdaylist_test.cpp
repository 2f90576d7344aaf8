// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/addspecialdayform.h"
#include "ui/specialdayform.h"

#include "settings/calendarstore.h"
#include "support/casename.h"
#include "support/sessionfixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace morvent {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The settings window's special days as the session keeps them, with the editor
// shown on them; today 8 April 2024.
class SpecialDayListTest : public test::SessionFixture {
protected:
    SpecialDayListTest() : SessionFixture(Date{2024, 4, 8})
    {
        // A stored record is six fields joined by backslashes: name, month/day, number, colour,
        // text, number. An empty text, as in abc, leaves two backslashes side by side.
        WriteSetting(store, "Special0", "abc\\1/31\\0\\$00FFFF\\\\0");
        WriteSetting(store, "Special1", "新的1\\12/25\\1\\clRed\\新的1です\\1");
        WriteSetting(store, "Special2", "b\\2/5\\4\\clYellow\\c\\0");
        LoadSpecialDays(store, session.specialDays);
        // Taken after the three writes above, so an equal count later means that nothing has been
        // written since.
        writesBefore = store.writes();
        form.AddSpecialdayForm->setModalHook([](TAddSpecialdayForm& dialog) { dialog.OKButtonClick(); });
    }

    // Shows the editor as the settings window does; `work` acts in it while it is shown.
    void editor(std::function<void(TSpecialdayForm&)> work)
    {
        form.setModalHook(std::move(work));
        // The Tag carries the index to the form, so it is set before ShowModal, during which
        // `work` runs. What ShowModal returns goes back to the session that asked for the editor.
        session.setSpecialDayEditor([this](int index) {
            shownWith.push_back(index);
            form.Tag = index;
            return form.ShowModal();
        });
    }

    // Loads the store into a fresh table, so the names show what was saved and not what
    // session.specialDays holds in memory.
    std::vector<std::string> storedNames() const
    {
        TSpecialDayTable table{};
        LoadSpecialDays(store, table);
        std::vector<std::string> names;
        for (int i = 0; i < SpecialDayCount(table); ++i)
            names.push_back(table[std::size_t(i)].Name);
        return names;
    }

    // Stands before form because members are initialised in declaration order and form is built on
    // session.specialDays.
    MorventSession& session = makeSession();
    TSpecialdayForm form{session.specialDays, prompts, clock};
    int writesBefore = 0;
    std::vector<int> shownWith;
};

TEST_F(SpecialDayListTest, ListsDateAndNameOfEachRecord)
{
    EXPECT_THAT(session.SpecialDayListLines(), ElementsAre("1/31 abc", "12/25 新的1", "2/5 b"));
    session.specialDays = {};
    EXPECT_THAT(session.SpecialDayListLines(), IsEmpty());
}

struct CancelCase {
    const char* description;
    std::function<void(TSpecialdayForm&)> work;
};

class CancelTest : public SpecialDayListTest, public ::testing::WithParamInterface<CancelCase> {};

TEST_P(CancelTest, LeavesTheTableAndTheStoreUntouched)
{
    const TSpecialDayTable before = session.specialDays;
    prompts.answers.push_back(Answer::Yes); // a deletion goes ahead
    editor([](TSpecialdayForm& f) {
        GetParam().work(f);
        f.CancelButtonClick();
    });
    const bool replaced = session.SpecialDayListBoxDblClick(1);
    EXPECT_FALSE(replaced);
    EXPECT_EQ(session.specialDays, before);
    // The count also catches a save that writes the same values back, which storedNames cannot
    // show.
    EXPECT_EQ(store.writes(), writesBefore);
    EXPECT_THAT(storedNames(), ElementsAre("abc", "新的1", "b"));
}

INSTANTIATE_TEST_SUITE_P(SpecialDayList, CancelTest,
                         ::testing::Values(CancelCase{"after adding", [](TSpecialdayForm& f) { f.AddButtonClick(); }},
                                           CancelCase{"after renaming",
                                                      [](TSpecialdayForm& f) {
                                                          // Replaces the fixture's hook for this dialog, which
                                                          // would only confirm the proposed name, before the
                                                          // button opens it.
                                                          f.AddSpecialdayForm->setModalHook([](TAddSpecialdayForm& d) {
                                                              d.NameEdit->setText(QStringLiteral("renamed"));
                                                              d.OKButtonClick();
                                                          });
                                                          f.NameChangeButtonClick();
                                                      }},
                                           CancelCase{"after deleting", [](TSpecialdayForm& f) { f.DelButtonClick(); }},
                                           CancelCase{"after editing",
                                                      [](TSpecialdayForm& f) {
                                                          f.DayEdit->setValue(3);
                                                          f.SpecialComboBoxEnter();
                                                      }}),
                         test::CaseName());

TEST_F(SpecialDayListTest, OkSavesTheEditedTable)
{
    prompts.answers.push_back(Answer::Yes); // the deletion
    editor([](TSpecialdayForm& f) {
        // The deletion comes first, while abc at index 0 is the current record. An added record
        // becomes the current one, so the reverse order would delete the new record instead.
        f.DelButtonClick();
        f.AddButtonClick();
        f.OKButtonClick();
    });
    const bool replaced = session.SpecialDayListBoxDblClick(0);
    EXPECT_TRUE(replaced);
    // With abc gone the other two move up one place. 新的1 is taken, so the new record is proposed
    // as 新的2, and its date is the fixture's today, 4/8.
    EXPECT_THAT(session.SpecialDayListLines(), ElementsAre("12/25 新的1", "2/5 b", "4/8 新的2"));
    EXPECT_THAT(storedNames(), ElementsAre("新的1", "b", "新的2"));
    EXPECT_EQ(ReadText(store, "Special2", ""), "新的2\\4/8\\1\\clYellow\\新的2です\\1");
    // The fallback "missing" tells an absent entry from an empty one: after the save the slot
    // behind the last record has to hold an empty text.
    EXPECT_EQ(ReadText(store, "Special3", "missing"), "");
}

struct OpenCase {
    const char* description;
    MouseButton button;
    int selectedLine;
    std::vector<int> shownWith;
    std::string shownRecord;
};

class OpenTest : public SpecialDayListTest, public ::testing::WithParamInterface<OpenCase> {};

TEST_P(OpenTest, RightButtonOpensTheEditorOnTheSelectedLine)
{
    // Stays empty if the editor never opens, which is what the left and middle button cases
    // expect.
    std::string shownRecord;
    editor([&shownRecord](TSpecialdayForm& f) {
        shownRecord = f.SpecialComboBox->currentText().toStdString();
        f.CancelButtonClick();
    });
    session.SpecialDayListBoxMouseDown(GetParam().button, GetParam().selectedLine);
    EXPECT_EQ(shownWith, GetParam().shownWith);
    EXPECT_EQ(shownRecord, GetParam().shownRecord);
}

INSTANTIATE_TEST_SUITE_P(
    SpecialDayList, OpenTest,
    ::testing::Values(OpenCase{"right button without a selection", MouseButton::Right, -1, {0}, "abc"},
                      OpenCase{"right button on the third line", MouseButton::Right, 2, {2}, "b"},
                      OpenCase{"left button", MouseButton::Left, 2, {}, ""},
                      OpenCase{"middle button", MouseButton::Middle, 2, {}, ""}),
    test::CaseName());

TEST_F(SpecialDayListTest, EditorOnAnEmptyTableStartsWithNothingSelected)
{
    session.specialDays = {};
    // Starts false so that the test also fails if the editor never opens.
    bool disabled = false;
    editor([&disabled](TSpecialdayForm& f) {
        disabled = f.SpecialComboBox->count() == 0 && !f.MonthEdit->isEnabled() && !f.DayEdit->isEnabled();
        f.CancelButtonClick();
    });
    session.SpecialDayListBoxDblClick(-1);
    EXPECT_TRUE(disabled);
}

} // namespace
} // namespace morvent
