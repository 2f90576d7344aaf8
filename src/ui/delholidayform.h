// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace morvent {

class Prompts;

// Lets the user pick one of a month's holidays and confirm its deletion. The
// dialog's result is Accepted when the deletion was confirmed.
class TDelHolidayForm : public QDialog {
    Q_OBJECT

public:
    explicit TDelHolidayForm(Prompts& prompts, QWidget* parent = nullptr);

    QLabel* PromptLabel;
    QLineEdit* MonthText;
    QLabel* MonthUnitLabel;
    QComboBox* DayComboBox;
    QLabel* DayUnitLabel;
    QPushButton* OKButton;
    QPushButton* CancelButton;

    void OKButtonClick();
    void CancelButtonClick();
    void FormKeyDown(int key);

protected:
    void showEvent(QShowEvent* event) override;

private:
    Prompts& m_prompts;
};

} // namespace morvent
