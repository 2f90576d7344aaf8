// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/encodings.h"
#include "base/fontsetting.h"
#include "base/translatable.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace morvent {

enum class MessageIcon { None, Information, Warning, Error, Question };
enum class MessageButtons { Ok, OkCancel, YesNo };
enum class Answer { Ok, Cancel, Yes, No };

struct MessageRequest {
    // A constructor rather than aggregate initialisation, so that fields can be
    // added without touching every message.
    MessageRequest() = default;
    MessageRequest(std::string caption_, std::string text_, MessageIcon icon_ = MessageIcon::None,
                   MessageButtons buttons_ = MessageButtons::Ok, std::optional<Answer> defaultAnswer_ = std::nullopt)
        : caption(std::move(caption_)), text(std::move(text_)), icon(icon_), buttons(buttons_),
          defaultAnswer(defaultAnswer_)
    {
    }

    std::string caption;
    std::string text;
    MessageIcon icon = MessageIcon::None;
    MessageButtons buttons = MessageButtons::Ok;
    // The button Enter gives; nullopt for the first one (OK, or Yes).
    std::optional<Answer> defaultAnswer;
    // What stands for %1, %2, ... in text. Kept apart, so that the text is
    // translated whole where it is shown and the values keep their place.
    std::vector<std::string> arguments;
    // The text is shown as it is, never read as markup: for texts that hold
    // what the user or a file wrote.
    bool plainText = false;
};

// error in the standard error box, translated where shown.
// What the confirmation dialog with the never-show-again box reports.
struct CheckDialogResult {
    bool yes = false;        // Yes was clicked (Yes/No mode only)
    bool neverAgain = false; // the never-show-again box was ticked
};

// Everything that would open a modal box goes through here, so that the program
// can be driven by tests (scripted answers) and by headless runs (standard error,
// safe answers) as well as by a user.
class Prompts {
public:
    virtual ~Prompts() = default;

    virtual Answer showMessage(const MessageRequest& request) = 0;
    // The platform's standard error box for an unexpected error.
    virtual void showError(const std::string& text) = 0;
    // The same box for a marked text (base/translatable.h) and its values; the
    // prompts that show it translate it.
    virtual void showErrorText(const std::string& text, const std::vector<std::string>& arguments)
    {
        showError(WithArguments(text, arguments));
    }
    virtual void beep() = 0;
    // nullopt when the user cancels.
    virtual std::optional<Color> pickColor(Color initial) = 0;
    virtual std::optional<TFontSetting> pickFont(const TFontSetting& initial) = 0;
    // yesNo false: an OK button only.
    virtual CheckDialogResult showCheckDialog(bool yesNo, const std::string& title, const std::string& message) = 0;
};

// error in the standard error box, translated where shown.
inline void ShowError(Prompts& prompts, const TranslatableError& error)
{
    if (error.text().empty())
        prompts.showError(error.what());
    else
        prompts.showErrorText(error.text(), error.arguments());
}

// Any error in the standard error box; one of ours translated where shown.
inline void ShowError(Prompts& prompts, const std::exception& error)
{
    if (const auto* translatable = dynamic_cast<const TranslatableError*>(&error))
        ShowError(prompts, *translatable);
    else
        prompts.showError(error.what());
}

} // namespace morvent
