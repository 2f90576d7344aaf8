// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/prompts.h"

#include <QPointer>
#include <QWidget>

#include <functional>

namespace morvent {

// Prompts as real dialogs: message boxes, the colour and font dialogs and the
// confirmation dialog, each owned by the main window (or, before there is one,
// by the active window).
class QtPrompts : public Prompts {
public:
    // Shows the confirmation dialog with its never-show-again box.
    using CheckDialog = std::function<CheckDialogResult(QWidget* owner, bool yesNo, const std::string& title,
                                                        const std::string& message)>;

    QtPrompts();

    void setOwner(QWidget* owner) { m_owner = owner; }
    // Replaces the plain stand-in for the confirmation dialog.
    void setCheckDialog(CheckDialog dialog) { m_checkDialog = std::move(dialog); }

    Answer showMessage(const MessageRequest& request) override;
    void showError(const std::string& text) override;
    void showErrorText(const std::string& text, const std::vector<std::string>& arguments) override;
    void beep() override;
    std::optional<Color> pickColor(Color initial) override;
    std::optional<TFontSetting> pickFont(const TFontSetting& initial) override;
    CheckDialogResult showCheckDialog(bool yesNo, const std::string& title, const std::string& message) override;

    QWidget* owner() const;

private:
    QPointer<QWidget> m_owner;
    CheckDialog m_checkDialog;
};

// The stand-in confirmation dialog: a message box with the never-show-again box.
CheckDialogResult ShowPlainCheckDialog(QWidget* owner, bool yesNo, const std::string& title,
                                       const std::string& message);

} // namespace morvent
