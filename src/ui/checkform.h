// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/prompts.h"

#include <QDialog>

#include <string>

class QCheckBox;
class QLabel;
class QPushButton;

namespace morvent {

// The confirmation dialog: a message, OK or Yes and No, and a box to never show
// the message again. Tag carries the mode in (0 for OK, else Yes and No) and the
// answer out (1 only after Yes); showing the dialog resets it to 0.
class TCheckForm : public QDialog {
    Q_OBJECT

public:
    explicit TCheckForm(QWidget* parent = nullptr);

    int Tag = 0;

    QLabel* MessageLabel;
    QCheckBox* NeverCheckBox;
    QPushButton* OKButton;
    QPushButton* YesButton;
    QPushButton* NoButton;

    void FormShow();
    void OKButtonClick();
    void YesButtonClick();
    void NoButtonClick();

protected:
    void showEvent(QShowEvent* event) override;
};

// Shows a TCheckForm modally over owner: the confirmation dialog of the prompts.
CheckDialogResult ShowCheckForm(QWidget* owner, bool yesNo, const std::string& title, const std::string& message);

} // namespace morvent
