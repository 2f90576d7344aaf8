// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/addholidayform.h"

#include "platform/qtconvert.h"

#include "base/prompts.h"
#include "calendar/styles.h"
#include "platform/keycodes.h"
#include "ui/dialoglayout.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QSpinBox>

namespace morvent {

TAddHolidayForm::TAddHolidayForm(Prompts& prompts, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      m_prompts(prompts)
{
    setWindowTitle(tr("假日的追加"));
    setFont(DialogFont(12));

    PromptLabel = new QLabel(tr("請輸入追加的假日的日期。"), this);
    PromptLabel->setWordWrap(true);
    PromptLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    MonthText = new QLineEdit(this);
    MonthText->setReadOnly(true);
    MonthUnitLabel = new QLabel(tr("月"), this);
    DaySpinEdit = new QSpinBox(this);
    // Two digits take any day typed, so that one that cannot be is refused with a
    // word instead of losing its last digit; no day yet shows as an empty field.
    DaySpinEdit->setRange(0, 99);
    DaySpinEdit->setSpecialValueText(QStringLiteral(" "));
    DaySpinEdit->setValue(0);
    DayUnitLabel = new QLabel(tr("日"), this);
    // Named for a screen reader, which reads the prompt as the day's description.
    MonthText->setAccessibleName(tr("月份"));
    DaySpinEdit->setAccessibleName(tr("日期"));
    DaySpinEdit->setAccessibleDescription(PromptLabel->text());
    OKButton = new QPushButton(tr("ＯＫ"), this);
    CancelButton = new QPushButton(tr("取消"), this);

    // Enter confirms and Esc cancels, wherever the focus is.
    OKButton->setAutoDefault(false);
    CancelButton->setAutoDefault(false);
    OKButton->setDefault(true);

    DesignLayout layout;
    layout.add(PromptLabel, {8, 8, 153, 25});
    layout.add(MonthText, {32, 40, 25, 20}, QStringLiteral("12"));
    layout.add(MonthUnitLabel, {64, 48, 0, 0});
    layout.add(DaySpinEdit, {88, 40, 57, 21}, QStringLiteral("31"));
    layout.add(DayUnitLabel, {152, 48, 0, 0});
    layout.add(OKButton, {8, 72, 75, 25});
    layout.add(CancelButton, {88, 72, 75, 25});
    layout.apply(*this, {170, 106});
    CentreOnField(*MonthText, {MonthUnitLabel});
    CentreOnField(*DaySpinEdit, {DayUnitLabel});

    new EnterKeyPreview(*this, [this](int key) { FormKeyDown(key); });

    connect(OKButton, &QPushButton::clicked, this, [this] { OKButtonClick(); });
    connect(CancelButton, &QPushButton::clicked, this, [this] { CancelButtonClick(); });
}

void TAddHolidayForm::showEvent(QShowEvent* event)
{
    if (!event->spontaneous()) {
        FormShow();
        DaySpinEdit->setFocus();
        DaySpinEdit->selectAll();
    }
    QDialog::showEvent(event);
}

void TAddHolidayForm::FormShow()
{
    // A fresh day each time, so that Enter cannot add the last one again.
    Day = 0;
    DaySpinEdit->setValue(0);
}

void TAddHolidayForm::OKButtonClick()
{
    const int day = DaySpinEdit->value();
    if (IsYearlyDate(Month, day)) {
        Day = static_cast<std::uint16_t>(day);
        done(Accepted);
        return;
    }
    // The box stays open with the day as typed, for the user to correct it.
    Day = 0;
    m_prompts.beep();
    m_prompts.showMessage(Message(QStringLiteral("Morvent"), tr("この日付は無効です！")));
    DaySpinEdit->setFocus();
}

void TAddHolidayForm::CancelButtonClick()
{
    done(Rejected);
}

void TAddHolidayForm::FormKeyDown(int key)
{
    if (key == KeyEnter)
        OKButtonClick();
}

} // namespace morvent
