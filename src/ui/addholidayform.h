// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

#include <cstdint>

class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace morvent {

class Prompts;

// Asks for the day of a holiday to add to a month. Day is the answer, 0 for none.
class TAddHolidayForm : public QDialog {
    Q_OBJECT

public:
    explicit TAddHolidayForm(Prompts& prompts, QWidget* parent = nullptr);

    QLabel* PromptLabel;
    QLineEdit* MonthText;
    QLabel* MonthUnitLabel;
    QSpinBox* DaySpinEdit;
    QLabel* DayUnitLabel;
    QPushButton* OKButton;
    QPushButton* CancelButton;

    // Set by the caller before showing: 1 to 12.
    std::uint16_t Month = 1;
    // The day to add, or 0 for nothing.
    std::uint16_t Day = 0;

    void FormShow();
    void OKButtonClick();
    void CancelButtonClick();
    void FormKeyDown(int key);

protected:
    void showEvent(QShowEvent* event) override;

private:
    Prompts& m_prompts;
};

} // namespace morvent
