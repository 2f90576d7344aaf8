// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/addholidayform.h"
#include "ui/delholidayform.h"
#include "ui/holidayform.h"

#include "settings/calendarstore.h"
#include "settings/catalogue.h"
#include "support/casename.h"
#include "support/sessionfixture.h"
#include "support/widgets.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionSpinBox>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace morvent {
namespace {

using test::PressKey;
using test::ScriptedPrompts;

// Tests the holiday dialogs: how a typed day is taken or refused, and whether every text and
// control has room. The date tests type into TAddHolidayForm by key events and read the result
// from its visibility, its Day field and the beeps and messages that ScriptedPrompts records. The
// layout tests get each dialog from a factory in DialogCase, show it before measuring, and compare
// its texts with the rectangles the style reports. A last test compares the unit labels with the
// fields beside them.
struct DateCase {
    const char* description;
    int month;
    int day;
    // Judged by the length of the month in a leap year, as the form is given a month but no year:
    // 29 February is taken, 30 February is refused.
    bool accepted;
};

class AddHolidayDateTest : public ::testing::TestWithParam<DateCase> {};

TEST_P(AddHolidayDateTest, EnterAcceptsOnlyADayOfALeapYearAndKeepsARefusedOneAsTyped)
{
    const DateCase& c = GetParam();
    ScriptedPrompts prompts;
    TAddHolidayForm add(prompts);
    // The month comes from the caller and has to be in place before Enter, because the day is
    // checked against it.
    add.Month = static_cast<std::uint16_t>(c.month);
    add.show();
    const QString typed = QString::number(c.day);
    QTest::keyClicks(add.DaySpinEdit, typed);
    // Checked before Enter, since a field that dropped digits beyond the month's end would turn 32
    // in January into 3, a valid day, and the refusal would go untested.
    ASSERT_EQ(add.DaySpinEdit->text(), typed) << "every digit typed is taken";
    PressKey(add.DaySpinEdit, Qt::Key_Return);

    if (c.accepted) {
        EXPECT_FALSE(add.isVisible());
        EXPECT_EQ(add.Day, c.day);
        EXPECT_EQ(prompts.beeps, 0);
        EXPECT_TRUE(prompts.shown.empty());
    } else {
        EXPECT_TRUE(add.isVisible()) << "open for the user to correct the day";
        EXPECT_EQ(add.DaySpinEdit->text(), typed);
        // 0 means that no day was chosen, so a refused entry leaves nothing for the caller to add.
        // It is also why a typed 0 has to be refused.
        EXPECT_EQ(add.Day, 0);
        EXPECT_EQ(prompts.beeps, 1);
        ASSERT_EQ(prompts.shown.size(), 1u);
        EXPECT_EQ(prompts.shown[0].request.text, "この日付は無効です！");
    }
}

// The cases hold both sides of February's limit, all four months of 30 days, the first and last
// valid days of a month of 31, and 0, 32 and 99 outside it.
INSTANTIATE_TEST_SUITE_P(Dates, AddHolidayDateTest,
                         ::testing::Values(DateCase{"February29", 2, 29, true}, DateCase{"February30", 2, 30, false},
                                           DateCase{"April31", 4, 31, false}, DateCase{"June31", 6, 31, false},
                                           DateCase{"September31", 9, 31, false}, DateCase{"November31", 11, 31, false},
                                           DateCase{"DayZero", 1, 0, false}, DateCase{"December31", 12, 31, true},
                                           DateCase{"January1", 1, 1, true}, DateCase{"January32", 1, 32, false},
                                           DateCase{"March99", 3, 99, false}),
                         test::CaseName{});

TEST(AddHolidayForm, ARefusedDayIsCorrectedInPlaceAndEachShowingStartsEmpty)
{
    ScriptedPrompts prompts;
    TAddHolidayForm add(prompts);
    add.Month = 5;
    add.show();
    EXPECT_EQ(add.focusWidget(), add.DaySpinEdit);
    // Trimmed, so a field that shows its empty state as a blank passes as well as one with no
    // text.
    EXPECT_EQ(add.DaySpinEdit->text().trimmed(), QString()) << "no day yet";
    QTest::keyClicks(add.DaySpinEdit, QStringLiteral("32"));
    PressKey(add.DaySpinEdit, Qt::Key_Return);
    ASSERT_TRUE(add.isVisible());
    // Backspace makes 3 out of the refused 32 only if the refusal kept the text, left the cursor
    // at its end and selected nothing; with the text selected, the field would be emptied.
    QTest::keyClick(add.DaySpinEdit, Qt::Key_Backspace);
    PressKey(add.DaySpinEdit, Qt::Key_Return);
    EXPECT_FALSE(add.isVisible());
    ASSERT_EQ(add.Day, 3) << "the corrected day";

    // The same form object is shown again, so the reset has to happen on showing. Otherwise Escape
    // would leave the 3 from last time in Day.
    add.show();
    EXPECT_EQ(add.Day, 0) << "reset when shown";
    EXPECT_EQ(add.DaySpinEdit->text().trimmed(), QString()) << "Enter cannot add the last day again";
    PressKey(add.DaySpinEdit, Qt::Key_Escape);
    EXPECT_FALSE(add.isVisible());
    EXPECT_EQ(add.Day, 0);
    // The one beep belongs to the refused 32; neither the correction nor Escape adds another.
    EXPECT_EQ(prompts.beeps, 1);
}

// Each dialog as the program makes it.
struct DialogCase {
    const char* description;
    // Returns a new dialog that the test owns. A factory uses the session or the prompts,
    // whichever its dialog is built from.
    std::function<QDialog*(MorventSession&, Prompts&)> make;
    // The size the dialog was drawn at; the shown one may be larger, but by the same factor both
    // ways.
    QSize design;
};

class HolidayDialogLayoutTest : public test::SessionFixture, public ::testing::WithParamInterface<DialogCase> {
protected:
    HolidayDialogLayoutTest() : SessionFixture(Date{2024, 3, 20}) {}

    MorventSession& session = makeSession();
};

// Drops the ampersands that mark shortcut keys, because they are not drawn and would make the
// measured text too wide.
QString Shown(QString text)
{
    return text.remove(QLatin1Char('&'));
}

// Checks, with the style's own rectangles, that each text has room where the
// control draws it.
void ExpectTextsFit(QWidget& dialog)
{
    for (auto* button : dialog.findChildren<QPushButton*>()) {
        // findChildren also descends into child windows, whose controls do not belong to this
        // dialog's layout.
        if (button->window() != &dialog)
            continue;
        QStyleOptionButton option;
        option.initFrom(button);
        const QRect room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        const QFontMetrics fm(button->font());
        EXPECT_LE(fm.horizontalAdvance(Shown(button->text())), room.width()) << button->text().toStdString();
        // The height is allowed two pixels over the style's rectangle; the width is allowed none.
        EXPECT_LE(fm.height(), room.height() + 2) << button->text().toStdString();
    }
    for (auto* label : dialog.findChildren<QLabel*>()) {
        if (label->window() != &dialog)
            continue;
        // A wrapping label is taken at its present width and tested for the height it then needs,
        // so its width check always holds. A label that does not wrap is tested both ways against
        // its size hint.
        const QSize needed = label->wordWrap() ? QSize(label->width(), label->heightForWidth(label->width()))
                                               : label->sizeHint();
        EXPECT_LE(needed.width(), label->width()) << label->text().toStdString();
        EXPECT_LE(needed.height(), label->height()) << label->text().toStdString();
    }
    for (auto* combo : dialog.findChildren<QComboBox*>()) {
        if (combo->window() != &dialog)
            continue;
        QStyleOptionComboBox option;
        option.initFrom(combo);
        const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField,
                                                           combo);
        const QFontMetrics fm(combo->font());
        // Starting with a two-digit day means that a combo box without items is still measured.
        QStringList texts{QStringLiteral("31")};
        for (int i = 0; i < combo->count(); ++i)
            texts << combo->itemText(i);
        for (const QString& text : texts)
            EXPECT_LE(fm.horizontalAdvance(text), field.width()) << text.toStdString();
        EXPECT_LE(fm.height(), field.height() + 2);
    }
    for (auto* spin : dialog.findChildren<QSpinBox*>()) {
        QStyleOptionSpinBox option;
        option.initFrom(spin);
        // initFrom fills only the general part of the option. The parts and the button style must
        // be set by hand, or the edit field would be worked out for a differently drawn spin box.
        option.subControls = QStyle::SC_All;
        option.buttonSymbols = spin->buttonSymbols();
        const QRect field = spin->style()->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxEditField,
                                                          spin);
        const QFontMetrics fm(spin->font());
        // A fixed 31 is measured instead of the field's own text, because the add dialog empties
        // its field when it is shown.
        EXPECT_LE(fm.horizontalAdvance(QStringLiteral("31")), field.width());
        EXPECT_LE(fm.height(), field.height() + 2);
    }
}

TEST_P(HolidayDialogLayoutTest, TextsFitAndTheDesignsProportionsAreKept)
{
    const DialogCase& c = GetParam();
    std::unique_ptr<QDialog> dialog(c.make(session, prompts));
    dialog->show();

    const double scale = double(dialog->width()) / c.design.width();
    EXPECT_GE(scale, 1.0);
    // The factor taken from the width must fit the height as well. A 170 by 106 design shown 340
    // wide has factor 2, so heights from 210 to 214 pass and 215, at about 2.028, fails.
    EXPECT_NEAR(double(dialog->height()) / c.design.height(), scale, 0.02);

    // Every control inside the window, and no two controls that are not labels
    // on top of each other.
    std::vector<QWidget*> controls;
    for (auto* child : dialog->findChildren<QWidget*>()) {
        // Only direct children are compared, because geometry() is relative to the parent and
        // deeper widgets would be measured from another origin.
        if (child->parentWidget() != dialog.get() || child->isWindow())
            continue;
        EXPECT_TRUE(dialog->rect().contains(child->geometry())) << child->metaObject()->className();
        if (!qobject_cast<QLabel*>(child))
            controls.push_back(child);
    }
    for (std::size_t i = 0; i < controls.size(); ++i) {
        // Starting at i + 1 compares each pair once and no control with itself. Controls that
        // merely touch pass, as intersects needs a shared pixel.
        for (std::size_t j = i + 1; j < controls.size(); ++j)
            EXPECT_FALSE(controls[i]->geometry().intersects(controls[j]->geometry()));
    }
    ExpectTextsFit(*dialog);

    // Pictures of the dialogs for a look at them: run with -platform xcb under a
    // real X server and MORVENT_SCREENSHOT_DIR set.
    const QString folder = qEnvironmentVariable("MORVENT_SCREENSHOT_DIR");
    if (!folder.isEmpty()) {
        // Pending events are handled first, so that the picture shows the dialog after its
        // outstanding layout and paint work.
        QApplication::processEvents();
        // The description becomes the file name, as in HolidayForm.png, so it has to be unique
        // among the cases.
        const QString file = QDir(folder).filePath(QStringLiteral("%1.png").arg(c.description));
        EXPECT_TRUE(dialog->grab().save(file)) << file.toStdString();
    }
}

// "月" and "日" read on the line of the numbers they follow.
TEST(HolidayDialogLayout, UnitLabelsLevelWithTheirFields)
{
    ScriptedPrompts prompts;
    TAddHolidayForm add(prompts);
    TDelHolidayForm del(prompts);
    add.show();
    del.show();
    const std::pair<QLabel*, QWidget*> units[] = {{add.MonthUnitLabel, add.MonthText},
                                                  {add.DayUnitLabel, add.DaySpinEdit},
                                                  {del.MonthUnitLabel, del.MonthText},
                                                  {del.DayUnitLabel, del.DayComboBox}};
    for (const auto& [label, field] : units) {
        const QRect l = label->geometry();
        const QRect f = field->geometry();
        // Top plus bottom is twice the middle, which avoids halves, so a difference of 1 is half a
        // pixel. A label from 12 to 28 gives 40 and a field from 10 to 29 gives 39, which passes.
        EXPECT_LE(std::abs((l.top() + l.bottom()) - (f.top() + f.bottom())), 1)
            << label->text().toStdString() << " at " << l.top() << ".." << l.bottom() << ", field " << f.top() << ".."
            << f.bottom();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Dialogs, HolidayDialogLayoutTest,
    ::testing::Values(DialogCase{"HolidayForm",
                                 [](MorventSession& session, Prompts&) -> QDialog* {
                                     InitialiseSettings(session.store(), session.prompts());
                                     LoadHolidays(session.store(), session.prompts(), session.holidays, {}, {});
                                     // Replaces whatever was loaded with three equal lists of five
                                     // days, so the form is measured with known contents.
                                     session.holidays.assign(3, std::vector<std::uint16_t>{1, 10, 20, 21, 31});
                                     return new THolidayForm(session);
                                 },
                                 {275, 105}},
                      DialogCase{"AddHolidayForm",
                                 [](MorventSession&, Prompts& prompts) -> QDialog* {
                                     auto* add = new TAddHolidayForm(prompts);
                                     add->MonthText->setText(QStringLiteral("12"));
                                     add->DaySpinEdit->setValue(31);
                                     return add;
                                 },
                                 {170, 106}},
                      DialogCase{"DelHolidayForm",
                                 [](MorventSession&, Prompts& prompts) -> QDialog* {
                                     auto* del = new TDelHolidayForm(prompts);
                                     del->MonthText->setText(QStringLiteral("12"));
                                     // The list is filled by the code that makes the dialog, and
                                     // each of its items is measured against the edit field.
                                     del->DayComboBox->addItems({QStringLiteral("23"), QStringLiteral("31")});
                                     return del;
                                 },
                                 {170, 106}}),
    test::CaseName{});

} // namespace
} // namespace morvent
