// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/addspecialdayform.h"

#include "ui/dialoglayout.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <limits>

namespace morvent {

// Asks for one name in a modal dialog and reports through Tag whether it was confirmed. ShowModal
// prepares the field, runs the hook or the modal loop, and returns Tag, which the two button
// handlers set before closing. The text stays in NameEdit for the caller to read.
TAddSpecialdayForm::TAddSpecialdayForm(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("AddSpecialdayForm"));
    setFont(DialogFont(12));

    NameCaptionLabel = new QLabel(tr("登錄名"), this);
    NameEdit = new QLineEdit(this);
    // Lifts QLineEdit's default limit of 32767 characters.
    NameEdit->setMaxLength(std::numeric_limits<int>::max());
    NameEdit->setToolTip(tr("特別日的登錄名"));
    // The caption names the field for a screen reader.
    NameCaptionLabel->setBuddy(NameEdit);
    OKButton = new QPushButton(tr("ＯＫ"), this);
    OKButton->setDefault(true);
    CancelButton = new QPushButton(tr("取消"), this);
    // An auto-default button takes over Enter when it has the focus; with this off, OK remains the
    // default.
    CancelButton->setAutoDefault(false);
    OKButton->setAutoDefault(false);

    DesignLayout layout;
    layout.add(NameCaptionLabel, {8, 8, 0, 0});
    layout.add(NameEdit, {48, 8, 201, 20});
    layout.add(OKButton, {32, 32, 89, 25});
    layout.add(CancelButton, {128, 32, 89, 25});
    layout.apply(*this, {257, 66});
    // The label sits on the edit box's line.
    NameCaptionLabel->move(NameCaptionLabel->x(),
                           NameEdit->y() + (NameEdit->height() - NameCaptionLabel->height()) / 2);

    connect(OKButton, &QPushButton::clicked, this, [this] { OKButtonClick(); });
    connect(CancelButton, &QPushButton::clicked, this, [this] { CancelButtonClick(); });
}

int TAddSpecialdayForm::ShowModal()
{
    FormShow();
    if (m_modalHook)
        m_modalHook(*this);
    else
        ExecBesideHelp(*this);
    // Esc or the title bar closes the dialog without CancelButtonClick, so Tag then keeps the
    // value it had before.
    return Tag;
}

void TAddSpecialdayForm::FormShow()
{
    NameEdit->setFocus();
    // With the old name selected, typing replaces it.
    NameEdit->selectAll();
}

void TAddSpecialdayForm::OKButtonClick()
{
    Tag = 1;
    accept();
}

void TAddSpecialdayForm::CancelButtonClick()
{
    Tag = 0;
    reject();
}

} // namespace morvent
