// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/specialdayform.h"

#include "base/prompts.h"
#include "calendar/styles.h"
#include "platform/clock.h"
#include "platform/qtconvert.h"
#include "ui/addspecialdayform.h"
#include "ui/dialoglayout.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeySequence>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QSpinBox>

namespace morvent {
namespace {

// Edits the yearly special days on a working copy, so the caller's table changes only when OK is
// pressed. Showing the form copies the table into m_model and fills the name list, whose line
// numbers double as the model's slots. Selecting a name loads its record into the editors;
// SpecialComboBoxEnter writes the editors back, and it has to run before another record is loaded
// over them. Adding, renaming and OK call it first for that reason. Tag carries the wanted slot in
// and the result out.
constexpr Color kNewRecordColor = 0x00FFFF; // yellow
// Index of the radio button that gives a day its own colour; the colour button is enabled only for
// this choice.
constexpr int kChoiceOwnColor = 1;

// Month first and without padding: 2 and 29 give "2/29".
std::string DateText(int month, int day)
{
    return std::to_string(month) + "/" + std::to_string(day);
}

// Names are compared as the name list compares its items.
bool SameIgnoringCase(std::string_view a, std::string_view b)
{
    // The sizes are passed because a string_view need not end in a null. Decoding to QString first
    // makes the case folding work on characters beyond ASCII.
    return QString::fromUtf8(a.data(), qsizetype(a.size()))
               .compare(QString::fromUtf8(b.data(), qsizetype(b.size())), Qt::CaseInsensitive) == 0;
}

MessageRequest WarningMessage(const QString& text)
{
    return Message(TSpecialdayForm::tr("Error"), text, MessageIcon::Warning);
}

} // namespace

// The model starts empty and the editors disabled; FormShow supplies the records each time the
// form is shown.
TSpecialdayForm::TSpecialdayForm(TSpecialDayTable& table, Prompts& prompts, const Clock& clock, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      m_table(table), m_prompts(prompts), m_clock(clock), m_model({}, SameIgnoringCase)
{
    setObjectName(QStringLiteral("SpecialdayForm"));
    setWindowTitle(tr("特別日的設定"));
    setFont(DialogFont(13));
    CreateControls(*this, {[this] { SpecialComboBoxEnter(); }, [this] { SpecialComboBoxDropDown(); },
                           [this] { AddButtonClick(); }});
    setSpecialColor(kNewRecordColor);
    // Connected only after the controls have been made and given their first values, so none of
    // those changes runs a handler.
    connectHandlers();
    AddSpecialdayForm = new TAddSpecialdayForm(this);
    setEditorsEnabled(false);
    // F1 here and in the name box shows the special days' help.
    for (QWidget* dialog : std::initializer_list<QWidget*>{this, AddSpecialdayForm})
        connect(new QShortcut(QKeySequence::HelpContents, dialog), &QShortcut::activated, this,
                [this] { HelpButtonClick(); });
}

TSpecialdayForm::~TSpecialdayForm() = default;

void TSpecialdayForm::connectHandlers()
{
    connect(AddButton, &QPushButton::clicked, this, [this] { AddButtonClick(); });
    connect(NameChangeButton, &QPushButton::clicked, this, [this] { NameChangeButtonClick(); });
    connect(DelButton, &QPushButton::clicked, this, [this] { DelButtonClick(); });
    // activated fires only for a choice by the user. Code that moves the selection with
    // setCurrentIndex must therefore call SpecialComboBoxChange itself.
    connect(SpecialComboBox, &QComboBox::activated, this, [this] { SpecialComboBoxChange(); });
    connect(MonthEdit, &QSpinBox::valueChanged, this, [this] { DayEditChange(); });
    connect(DayEdit, &QSpinBox::valueChanged, this, [this] { DayEditChange(); });
    // Switching the choice toggles two buttons, one off and one on; only the one going on is
    // handled.
    connect(ColorChoices, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked)
            ColorRadioGroupClick();
    });
    connect(SpecialColorButton, &QPushButton::clicked, this, [this] { SpecialColorButtonClick(); });
    connect(DialogCheckBox, &QCheckBox::toggled, this, [this] { DialogCheckBoxClick(); });
    connect(DialogTestButton, &QPushButton::clicked, this, [this] { DialogTestButtonClick(); });
    connect(OKButton, &QPushButton::clicked, this, [this] { OKButtonClick(); });
    connect(CancelButton, &QPushButton::clicked, this, [this] { CancelButtonClick(); });
    connect(HelpButton, &QPushButton::clicked, this, [this] { HelpButtonClick(); });
}

void TSpecialdayForm::setSpecialColor(Color color)
{
    m_specialColor = color & 0xFFFFFFu;
    QPalette palette = SpecialColorButton->palette();
    const QColor text(RedOf(m_specialColor), GreenOf(m_specialColor), BlueOf(m_specialColor));
    // The disabled colour group is left alone, so the caption shows the day's colour only while
    // the button can be used.
    palette.setColor(QPalette::Active, QPalette::ButtonText, text);
    palette.setColor(QPalette::Inactive, QPalette::ButtonText, text);
    SpecialColorButton->setPalette(palette);
}

int TSpecialdayForm::colorChoice() const
{
    for (std::size_t i = 0; i < ColorRadioButtons.size(); ++i) {
        if (ColorRadioButtons[i]->isChecked())
            return int(i);
    }
    // No button is checked.
    return -1;
}

void TSpecialdayForm::setColorChoice(int item)
{
    // An index outside the group is ignored and leaves the previous choice checked.
    if (item >= 0 && item < int(ColorRadioButtons.size()))
        ColorRadioButtons[std::size_t(item)]->setChecked(true);
}

void TSpecialdayForm::setEditorsEnabled(bool enabled)
{
    for (QWidget* editor : std::initializer_list<QWidget*>{MonthEdit, DayEdit, ColorRadioGroup, SpecialColorButton,
                                                           CommentEdit, DialogCheckBox, DialogTestButton})
        editor->setEnabled(enabled);
}

// Set Tag to the slot to select before each call: it is overwritten with the result, which is
// returned here. A hook, when set, runs in place of the modal loop.
int TSpecialdayForm::ShowModal()
{
    FormShow();
    OKButton->setFocus();
    if (m_modalHook)
        m_modalHook(*this);
    else
        ExecBesideHelp(*this);
    return Tag;
}

void TSpecialdayForm::FormShow()
{
    m_model = TSpecialDayModel(m_table, SameIgnoringCase);
    SpecialComboBox->clear();
    const int count = m_model.count();
    for (int slot = 0; slot < count; ++slot)
        SpecialComboBox->addItem(ToQString(m_model.name(slot)));
    // With five records a Tag of 2 selects the third; a Tag of 7 or a negative one selects
    // nothing.
    SpecialComboBox->setCurrentIndex(Tag >= 0 && Tag < count ? Tag : -1);
    // Cancelled is the result until OK says otherwise. This must follow the line above, which
    // still reads Tag as a slot.
    Tag = SpecialdayCancelled;
    SpecialComboBoxChange();
}

// Loads the selected record into the editors, replacing what they hold; edits not yet stored are
// lost. With nothing selected the editors are only disabled and keep their values.
void TSpecialdayForm::SpecialComboBoxChange()
{
    const int index = SpecialComboBox->currentIndex();
    if (index < 0) {
        setEditorsEnabled(false);
        return;
    }
    setEditorsEnabled(true);

    // What is put into the editors here is no entry of the user's: a passing pair
    // (the next month with the previous day) must not raise the date check.
    m_loading = true;
    // A slot without a name gets neutral values, and its colour and test controls stay off.
    if (m_model.name(index).empty()) {
        MonthEdit->setValue(1);
        DayEdit->setValue(1);
        ColorRadioGroup->setEnabled(false);
        SpecialColorButton->setEnabled(false);
        CommentEdit->clear();
        DialogCheckBox->setChecked(false);
        DialogTestButton->setEnabled(false);
        m_loading = false;
        return;
    }
    const TSpecialDayEntry entry = m_model.entry(index);
    // Going from 3/31 to 4/5 leaves 4/31 in the boxes between these two calls; DayEditChange runs
    // for it and returns because m_loading is set.
    MonthEdit->setValue(entry.month);
    DayEdit->setValue(entry.day);
    setColorChoice(entry.colorChoice);
    setSpecialColor(entry.specialColor);
    // Set here as well as in the click handler, since no toggle is signalled when the new record
    // has the same choice as the last one.
    SpecialColorButton->setEnabled(colorChoice() == kChoiceOwnColor);
    CommentEdit->setText(ToQString(entry.comment));
    DialogCheckBox->setChecked(entry.remind);
    DialogTestButton->setEnabled(DialogCheckBox->isChecked());
    m_loading = false;
}

// Stores the editors in the selected slot. It runs when the focus reaches the name list, while the
// index still belongs to the record shown. False means only that the date was refused; with
// nothing selected there is nothing to store and the result is true.
bool TSpecialdayForm::SpecialComboBoxEnter()
{
    const int index = SpecialComboBox->currentIndex();
    if (index < 0)
        return true;
    const TSpecialDayEntry entry{
        MonthEdit->value(),         DayEdit->value(), colorChoice(), m_specialColor, ToStdString(CommentEdit->text()),
        DialogCheckBox->isChecked()};
    const TEntryOutcome outcome = m_model.store(index, entry);
    if (outcome == TEntryOutcome::DateRefused) {
        m_prompts.showMessage(WarningMessage(tr("その日付は存在しません！")));
        return false;
    }
    if (outcome == TEntryOutcome::StoredWithoutBackslashes)
        m_prompts.showMessage(Message(tr("すいません"),
                                      tr("まことに申し訳ありませんが「半角￥」は使えません。\n削除させてもらいます。"),
                                      MessageIcon::Information));
    return true;
}

// Turns the model's verdict into messages and gives the name to use, or none. The notice about
// removed backslashes comes first, so one entry can bring up two messages.
std::optional<std::string> TSpecialdayForm::takeName(const TNameCheck& check, const QString& takenText)
{
    if (check.backslashesRemoved)
        m_prompts.showMessage(
            Message(tr("對不起"), tr("真對不起，不能使用「半角￥」。\n將刪除。"), MessageIcon::Information));
    switch (check.verdict) {
    case TNameVerdict::Empty:
        m_prompts.showMessage(WarningMessage(tr("請輸入名字！")));
        return std::nullopt;
    case TNameVerdict::Taken:
        m_prompts.showMessage(WarningMessage(takenText));
        return std::nullopt;
    case TNameVerdict::Accepted:
        break;
    }
    return check.name;
}

void TSpecialdayForm::AddButtonClick()
{
    if (m_model.isFull()) {
        m_prompts.showMessage(WarningMessage(tr("只能登錄３０個特別日")));
        return;
    }
    // The new record will be loaded over the editors below, so the one shown is stored first. A
    // refused date brings its warning, and adding goes on.
    SpecialComboBoxEnter();

    AddSpecialdayForm->Tag = 0;
    AddSpecialdayForm->setWindowTitle(tr("特別日的新追加"));
    AddSpecialdayForm->NameEdit->setText(ToQString(m_model.proposedName()));
    if (AddSpecialdayForm->ShowModal() == 0)
        return;

    const TNameCheck check = m_model.checkNewName(ToStdString(AddSpecialdayForm->NameEdit->text()));
    const auto name = takeName(check, tr("已經有相同的名字登錄在上面"));
    // The list gets its line only after the model has taken the record, which keeps lines and
    // slots in step.
    if (!name || !m_model.add(*name, m_clock.now().date))
        return;
    SpecialComboBox->addItem(ToQString(*name));
    // The new line is the last: with four names before, it is selected as index 4.
    SpecialComboBox->setCurrentIndex(SpecialComboBox->count() - 1);
    SpecialComboBoxChange();
    update();
}

void TSpecialdayForm::NameChangeButtonClick()
{
    const int index = SpecialComboBox->currentIndex();
    if (index < 0)
        return;
    // Stored first because the reload at the end fills the editors from the model and would
    // otherwise undo unsaved changes.
    SpecialComboBoxEnter();

    const std::string current = m_model.name(index);
    AddSpecialdayForm->Tag = 0;
    AddSpecialdayForm->setWindowTitle(tr("特別日的登錄名變更"));
    AddSpecialdayForm->NameEdit->setText(ToQString(current));
    if (AddSpecialdayForm->ShowModal() == 0)
        return;

    const TNameCheck check = m_model.checkRename(index, ToStdString(AddSpecialdayForm->NameEdit->text()));
    const auto name = takeName(check, tr("已經有相同的登錄名！"));
    if (!name)
        return;
    // List and model get the same checked name at the same index.
    SpecialComboBox->setItemText(index, ToQString(*name));
    m_model.rename(index, *name);
    SpecialComboBox->setCurrentIndex(index);
    SpecialComboBoxChange();
}

void TSpecialdayForm::DelButtonClick()
{
    const int index = SpecialComboBox->currentIndex();
    if (index < 0)
        return;
    const MessageRequest question = Message(tr("確認"), tr("「%1」刪除\n好嗎？").arg(ToQString(m_model.name(index))),
                                            MessageIcon::Question, MessageButtons::YesNo, Answer::No);
    if (m_prompts.showMessage(question) != Answer::Yes)
        return;

    // Both removals use the same index, so the later records move up together in the list and the
    // model.
    SpecialComboBox->removeItem(index);
    m_model.remove(index);

    // The record before the deleted one is selected: after index 2, index 1. Deleting the first
    // gives -1, which selects nothing and disables the editors.
    SpecialComboBox->setCurrentIndex(index - 1);
    SpecialComboBoxChange();
}

// Acts only on an empty list. The name box noted that it was empty before calling this, so its
// popup stays closed even when a record is added here.
void TSpecialdayForm::SpecialComboBoxDropDown()
{
    if (SpecialComboBox->count() != 0)
        return;
    const MessageRequest question = Message(tr("特別日的新追加"), tr("新增加特別日嗎？"), MessageIcon::Question,
                                            MessageButtons::YesNo);
    if (m_prompts.showMessage(question) == Answer::Yes)
        AddButtonClick();
}

// Runs at each change of month or day, so 4/31 is reported as soon as it stands in the boxes.
void TSpecialdayForm::DayEditChange()
{
    if (m_loading || IsYearlyDate(MonthEdit->value(), DayEdit->value()))
        return;
    // The day stays as typed for the user to correct; a refused date is not stored.
    m_prompts.showMessage(WarningMessage(tr("その日付は存在しません！")));
}

void TSpecialdayForm::ColorRadioGroupClick()
{
    SpecialColorButton->setEnabled(colorChoice() == kChoiceOwnColor);
}

void TSpecialdayForm::SpecialColorButtonClick()
{
    // A cancelled colour dialog returns nothing and the old colour stays. The new one reaches the
    // record when the editors are next stored.
    if (const auto chosen = m_prompts.pickColor(m_specialColor))
        setSpecialColor(*chosen & 0xFFFFFFu);
}

void TSpecialdayForm::DialogCheckBoxClick()
{
    DialogTestButton->setEnabled(DialogCheckBox->isChecked());
}

// Shows the reminder from the editors as they stand, stored or not.
void TSpecialdayForm::DialogTestButtonClick()
{
    const int year = m_clock.now().date.year;
    const int month = MonthEdit->value();
    const int day = DayEdit->value();
    // The test uses the current year: 2/29 is shown in 2024 but gives the error in 2023, when
    // February has 28 days. The day box starts at 1, so only the upper end needs checking.
    if (day > DaysInMonth(year, month)) {
        m_prompts.showError(ToStdString(tr("%1年沒有%2這一天。").arg(year).arg(ToQString(DateText(month, day)))));
        return;
    }
    m_prompts.showMessage(
        Message(tr("今天是什日子？"),
                tr("今天 %1 是、\n%2").arg(ToQString(m_clock.shortDate(Date{year, month, day})), CommentEdit->text()),
                MessageIcon::Information));
}

void TSpecialdayForm::OKButtonClick()
{
    // A refused date keeps the record's previous fields; OK still goes on.
    SpecialComboBoxEnter();
    Tag = SpecialdayAccepted;
    // The working copy replaces the table only here, after the shown record has been stored in it.
    m_table = m_model.table();
    done(QDialog::Accepted);
}

void TSpecialdayForm::CancelButtonClick()
{
    // done() does not pass through reject(), so the result is set here too.
    Tag = SpecialdayCancelled;
    done(QDialog::Rejected);
}

void TSpecialdayForm::reject()
{
    // Esc and the close box drop the working copy as Cancel does.
    Tag = SpecialdayCancelled;
    QDialog::reject();
}

void TSpecialdayForm::HelpButtonClick()
{
    // Without a help callback the button and F1 do nothing.
    if (m_help)
        m_help(14);
}

} // namespace morvent
