// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qtprompts.h"

#include "platform/qtconvert.h"
#include "platform/qttranslations.h"

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QFont>
#include <QFontDialog>
#include <QFontInfo>
#include <QMessageBox>
#include <QPushButton>

namespace morvent {
namespace {

QMessageBox::Icon ToQtIcon(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Information:
        return QMessageBox::Information;
    case MessageIcon::Warning:
        return QMessageBox::Warning;
    case MessageIcon::Error:
        return QMessageBox::Critical;
    case MessageIcon::Question:
        return QMessageBox::Question;
    case MessageIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

} // namespace

// showCheckDialog calls whatever m_checkDialog holds; the plain message box is the initial choice.
QtPrompts::QtPrompts() : m_checkDialog(ShowPlainCheckDialog) {}

// An owner that was set wins over the active window. When neither exists the result is null, and
// the dialog opens without a parent.
QWidget* QtPrompts::owner() const
{
    if (m_owner)
        return m_owner;
    return QApplication::activeWindow();
}

// Builds a modal box from the request, waits for it and maps the button pressed back to an Answer.
// Caption and text are translated here, the text together with its arguments.
Answer QtPrompts::showMessage(const MessageRequest& request)
{
    QMessageBox box(ToQtIcon(request.icon), TranslatedMessage(request.caption),
                    TranslatedMessage(request.text, request.arguments), QMessageBox::NoButton, owner());
    // By default Qt guesses whether a text is rich text; with this set, something like "<b>" in a
    // file name appears as typed.
    if (request.plainText)
        box.setTextFormat(Qt::PlainText);
    // The escape button is what Esc or closing the window counts as: No for a Yes/No question,
    // Cancel for OK/Cancel, and Ok where it is the only choice.
    switch (request.buttons) {
    case MessageButtons::Ok:
        box.setStandardButtons(QMessageBox::Ok);
        box.setEscapeButton(QMessageBox::Ok);
        break;
    case MessageButtons::OkCancel:
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        box.setEscapeButton(QMessageBox::Cancel);
        break;
    case MessageButtons::YesNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setEscapeButton(QMessageBox::No);
        break;
    }
    // Without a requested default, Qt picks the button that Enter presses.
    if (request.defaultAnswer) {
        switch (*request.defaultAnswer) {
        case Answer::Ok:
            box.setDefaultButton(QMessageBox::Ok);
            break;
        case Answer::Cancel:
            box.setDefaultButton(QMessageBox::Cancel);
            break;
        case Answer::Yes:
            box.setDefaultButton(QMessageBox::Yes);
            break;
        case Answer::No:
            box.setDefaultButton(QMessageBox::No);
            break;
        }
    }
    switch (box.exec()) {
    case QMessageBox::Ok:
        return Answer::Ok;
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    case QMessageBox::Cancel:
        return Answer::Cancel;
    // A result that is none of the four buttons becomes the declining answer of the set shown, or
    // Ok where nothing can be declined.
    default:
        return request.buttons == MessageButtons::Ok      ? Answer::Ok
               : request.buttons == MessageButtons::YesNo ? Answer::No
                                                          : Answer::Cancel;
    }
}

void QtPrompts::showError(const std::string& text)
{
    showErrorText(text, {});
}

// Both error methods end here, so every error has the same caption, icon and single button.
void QtPrompts::showErrorText(const std::string& text, const std::vector<std::string>& arguments)
{
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Morvent"), TranslatedMessage(text, arguments),
                    QMessageBox::Ok, owner());
    box.exec();
}

void QtPrompts::beep()
{
    QApplication::beep();
}

std::optional<Color> QtPrompts::pickColor(Color initial)
{
    // Qt's own dialog, which speaks the program's language whatever the desktop's.
    const QColor chosen = QColorDialog::getColor(ToQColor(initial), owner(), QString(),
                                                 QColorDialog::DontUseNativeDialog);
    // A cancelled dialog returns an invalid colour, which is told apart here from a real choice
    // such as black.
    if (!chosen.isValid())
        return std::nullopt;
    return Rgb(chosen.red(), chosen.green(), chosen.blue());
}

std::optional<TFontSetting> QtPrompts::pickFont(const TFontSetting& initial)
{
    // The dialog lists real families, never fontconfig's aliases such as Arial:
    // it opens on the family the calendar is drawn with.
    QFont drawn = ToQFont(initial);
    drawn.setFamily(QFontInfo(drawn).family());
    // On cancel, getFont returns the font it was opened with, so only this flag tells a cancelled
    // dialog from an accepted one.
    bool ok = false;
    const QFont chosen = QFontDialog::getFont(&ok, drawn, owner(), QString(), QFontDialog::DontUseNativeDialog);
    if (!ok)
        return std::nullopt;
    // What the user left as it was keeps the name and size stored.
    TFontSetting result{ToStdString(chosen.family()), chosen.pointSize(), chosen.italic(), chosen.bold()};
    // If a stored "Arial" is drawn with Liberation Sans, the dialog opens on Liberation Sans, and
    // accepting that unchanged keeps "Arial" in the setting.
    if (chosen.family() == drawn.family())
        result.FaceName = initial.FaceName;
    // The dialog worked with the size from DrawnFontSize, which may differ from the stored one.
    // Storing the drawn size would alter the setting although the user changed nothing.
    if (chosen.pointSize() == drawn.pointSize())
        result.Size = initial.Size;
    return result;
}

// The texts are translated before the call, so the function in m_checkDialog gets them ready to
// show.
CheckDialogResult QtPrompts::showCheckDialog(bool yesNo, const std::string& title, const std::string& message)
{
    return m_checkDialog(owner(), yesNo, TranslatedMessage(title).toStdString(),
                         TranslatedMessage(message).toStdString());
}

// Shows a message with a check box for not showing it again, with two buttons for a question or a
// single one otherwise.
CheckDialogResult ShowPlainCheckDialog(QWidget* owner, bool yesNo, const std::string& title, const std::string& message)
{
    QMessageBox box(QMessageBox::NoIcon, ToQString(title), ToQString(message), QMessageBox::NoButton, owner);
    // The box owns the check box and the buttons. They live until this function returns, so
    // reading them after exec() is valid.
    auto* never = new QCheckBox(QCoreApplication::translate("QtPrompts", "下回，不要顯示這訊息"), &box);
    box.setCheckBox(never);
    // Stays null without a question, so the first field of the result is then false even though
    // the user pressed the button.
    QPushButton* yes = nullptr;
    if (yesNo) {
        yes = box.addButton(QCoreApplication::translate("QtPrompts", "要"), QMessageBox::YesRole);
        QPushButton* no = box.addButton(QCoreApplication::translate("QtPrompts", "不要"), QMessageBox::NoRole);
        box.setDefaultButton(yes);
        box.setEscapeButton(no);
    } else {
        QPushButton* ok = box.addButton(QCoreApplication::translate("QtPrompts", "ＯＫ"), QMessageBox::AcceptRole);
        box.setDefaultButton(ok);
        box.setEscapeButton(ok);
    }
    box.exec();
    // Buttons added with their own text have no standard button value, so the clicked one is
    // compared by pointer. The check mark is reported whichever way the box was closed, Esc
    // included.
    return CheckDialogResult{yes && box.clickedButton() == yes, never->isChecked()};
}

} // namespace morvent
