// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/delholidayform.h"

#include "base/prompts.h"
#include "platform/keycodes.h"
#include "platform/qtconvert.h"
#include "ui/dialoglayout.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

namespace morvent {

// Asks the user to pick a day from a list and then to confirm the choice in a message box, and
// closes with the outcome as the dialog's result. It deletes nothing itself. The month field and
// the day list start empty and are public, so they have to be filled before the dialog is shown,
// and the chosen day is read from the same combo box. OK and Enter both lead through
// OKButtonClick, so neither skips the confirmation.
TDelHolidayForm::TDelHolidayForm(Prompts& prompts, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      m_prompts(prompts)
{
    setWindowTitle(tr("假日的刪除"));
    setFont(DialogFont(12));

    PromptLabel = new QLabel(tr("請選擇想刪除的假日"), this);
    PromptLabel->setWordWrap(true);
    PromptLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    MonthText = new QLineEdit(this);
    MonthText->setReadOnly(true);
    MonthUnitLabel = new QLabel(tr("月"), this);
    DayComboBox = new QComboBox(this);
    DayUnitLabel = new QLabel(tr("日"), this);
    // Named for a screen reader, which reads the prompt as the day's description.
    MonthText->setAccessibleName(tr("月份"));
    DayComboBox->setAccessibleName(tr("日期"));
    DayComboBox->setAccessibleDescription(PromptLabel->text());
    OKButton = new QPushButton(tr("ＯＫ"), this);
    CancelButton = new QPushButton(tr("取消"), this);

    // Enter confirms and Esc cancels, wherever the focus is; the deletion itself
    // is confirmed once more in a box that starts on Cancel.
    OKButton->setAutoDefault(false);
    CancelButton->setAutoDefault(false);
    OKButton->setDefault(true);

    DesignLayout layout;
    layout.add(PromptLabel, {8, 8, 153, 24});
    // The field is still empty when it is measured, so the sample stands in for the widest month.
    layout.add(MonthText, {32, 40, 33, 20}, QStringLiteral("12"));
    layout.add(MonthUnitLabel, {72, 48, 0, 0});
    // Room for any day number, whatever the list holds when the dialog is laid out.
    layout.add(DayComboBox, {96, 40, 49, 20}, QStringLiteral("31"));
    layout.add(DayUnitLabel, {152, 48, 0, 0});
    layout.add(OKButton, {8, 72, 75, 25});
    layout.add(CancelButton, {88, 72, 75, 25});
    // Measures the texts and fonts set above, so it comes after them; the centring below needs the
    // final positions and heights it gives.
    layout.apply(*this, {170, 106});
    CentreOnField(*MonthText, {MonthUnitLabel});
    CentreOnField(*DayComboBox, {DayUnitLabel});

    // Made after all the controls, because it installs itself on the children that exist at that
    // moment. It consumes Enter, so the default button does not fire a second time.
    new EnterKeyPreview(*this, [this](int key) { FormKeyDown(key); });

    connect(OKButton, &QPushButton::clicked, this, [this] { OKButtonClick(); });
    connect(CancelButton, &QPushButton::clicked, this, [this] { CancelButtonClick(); });
}

void TDelHolidayForm::showEvent(QShowEvent* event)
{
    // Starts each showing on the day list, but leaves the focus alone when the window system
    // merely restores the window.
    if (!event->spontaneous())
        DayComboBox->setFocus();
    QDialog::showEvent(event);
}

void TDelHolidayForm::OKButtonClick()
{
    const QString text = tr("%1月%2日的假日設定刪除\n好嗎？").arg(MonthText->text(), DayComboBox->currentText());
    const MessageRequest request = Message(tr("假日的刪除的確認"), text, MessageIcon::None, MessageButtons::OkCancel,
                                           Answer::Cancel);
    const bool confirmed = m_prompts.showMessage(request) == Answer::Ok;
    // Any answer but Ok closes this dialog as well, as Rejected, rather than returning to the
    // choice of day.
    done(confirmed ? Accepted : Rejected);
}

void TDelHolidayForm::CancelButtonClick()
{
    done(Rejected);
}

void TDelHolidayForm::FormKeyDown(int key)
{
    // The preview passes KeyEnter for both the main and the keypad Enter; Esc is left to QDialog,
    // which rejects.
    if (key == KeyEnter)
        OKButtonClick();
}

} // namespace morvent
