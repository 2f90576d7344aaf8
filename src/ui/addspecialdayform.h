// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace morvent {

// The small dialog that asks for a special day's name when one is added or renamed.
// The caller sets Tag to 0 and the caption, shows it, and reads Tag afterwards:
// 1 means OK.
class TAddSpecialdayForm : public QDialog {
    Q_OBJECT
public:
    explicit TAddSpecialdayForm(QWidget* parent = nullptr);

    QLabel* NameCaptionLabel = nullptr;
    QLineEdit* NameEdit = nullptr;
    QPushButton* OKButton = nullptr;
    QPushButton* CancelButton = nullptr;

    int Tag = 0;

    // Replaces the modal loop, so tests can drive the dialog while it is "shown":
    // the hook types into NameEdit and clicks OK or Cancel.
    using ModalHook = std::function<void(TAddSpecialdayForm&)>;
    void setModalHook(ModalHook hook) { m_modalHook = std::move(hook); }

    // Shows the dialog modally and returns Tag.
    int ShowModal();

    void FormShow();
    void OKButtonClick();
    void CancelButtonClick();

private:
    ModalHook m_modalHook;
};

} // namespace morvent
