// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/checkform.h"

#include "platform/qtconvert.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace morvent {

// Shows a message in a modal dialog with either one button or a yes/no pair, and reports how it
// was answered. ShowCheckForm fills in the texts and the mode and runs the form; the show event
// leads to FormShow, which sets up the buttons for that mode, and the click handlers record the
// answer and close. Mode and answer share one field, so the mode must be set before the form is
// shown and the answer read after exec() returns.
TCheckForm::TCheckForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("CheckForm"));
    setWindowTitle(tr("確認"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);

    const int unit = fontMetrics().height();

    MessageLabel = new QLabel(this);
    MessageLabel->setObjectName(QStringLiteral("MessageLabel"));
    MessageLabel->setWordWrap(true);
    MessageLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QFont bold = MessageLabel->font();
    bold.setBold(true);
    MessageLabel->setFont(bold);
    // Room for two lines of a short message at the width the dialog was made for.
    MessageLabel->setMinimumWidth(qMax(257, unit * 19));
    MessageLabel->setMinimumHeight(qMax(41, unit * 3));

    NeverCheckBox = new QCheckBox(tr("下回，不要顯示這訊息"), this);
    NeverCheckBox->setObjectName(QStringLiteral("NeverCheckBox"));

    OKButton = new QPushButton(tr("ＯＫ"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setDefault(true);
    YesButton = new QPushButton(tr("要"), this);
    YesButton->setObjectName(QStringLiteral("YesButton"));
    NoButton = new QPushButton(tr("不要"), this);
    NoButton->setObjectName(QStringLiteral("NoButton"));
    for (QPushButton* button : {OKButton, YesButton, NoButton})
        button->setMinimumWidth(qMax(75, unit * 5));

    auto* never = new QHBoxLayout;
    never->addSpacing(qMax(32, unit * 2));
    never->addWidget(NeverCheckBox);
    never->addStretch();

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(OKButton);
    buttons->addWidget(YesButton);
    buttons->addSpacing(unit);
    buttons->addWidget(NoButton);
    buttons->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(MessageLabel);
    layout->addLayout(never);
    layout->addLayout(buttons);
    // The dialog keeps to its layout's size hint, so it fits itself again when FormShow hides
    // buttons, and the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(OKButton, &QPushButton::clicked, this, &TCheckForm::OKButtonClick);
    connect(YesButton, &QPushButton::clicked, this, &TCheckForm::YesButtonClick);
    connect(NoButton, &QPushButton::clicked, this, &TCheckForm::NoButtonClick);
}

void TCheckForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Spontaneous shows come from the window system, as when a minimised window is restored. Tag
    // is already 0 by then, so FormShow would untick the box and turn a Yes/No question into an OK
    // one.
    if (!event->spontaneous())
        FormShow();
}

void TCheckForm::FormShow()
{
    NeverCheckBox->setChecked(false);
    const bool okMode = Tag == 0;
    OKButton->setVisible(okMode);
    YesButton->setVisible(!okMode);
    NoButton->setVisible(!okMode);
    if (okMode) {
        OKButton->setDefault(true);
        OKButton->setFocus();
    } else {
        YesButton->setDefault(true);
        YesButton->setFocus();
    }
    // Yes/No mode arrives as 1, the same number that means Yes; without this reset, Esc or the
    // close button would read as Yes.
    Tag = 0;
}

void TCheckForm::OKButtonClick()
{
    accept();
}

void TCheckForm::YesButtonClick()
{
    Tag = 1;
    accept();
}

void TCheckForm::NoButtonClick()
{
    Tag = 0;
    reject();
}

CheckDialogResult ShowCheckForm(QWidget* owner, bool yesNo, const std::string& title, const std::string& message)
{
    TCheckForm form(owner);
    form.setWindowTitle(ToQString(title));
    form.MessageLabel->setText(ToQString(message));
    form.Tag = yesNo ? 1 : 0;
    form.exec();
    // The box counts however the dialog was closed, after No or Esc too. OK leaves Tag at 0, so
    // its first field is false.
    return CheckDialogResult{form.Tag == 1, form.NeverCheckBox->isChecked()};
}

} // namespace morvent
