// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/prompts.h"

#include <iosfwd>

namespace morvent {

// Prompts for a run without a display: every message goes to standard error
// (or the given stream) and every question takes its safe answer: No or Cancel,
// never one that resets, deletes or overwrites anything. Pickers are cancelled.
class ConsolePrompts : public Prompts {
public:
    ConsolePrompts();
    explicit ConsolePrompts(std::ostream& out);

    Answer showMessage(const MessageRequest& request) override;
    void showError(const std::string& text) override;
    void showErrorText(const std::string& text, const std::vector<std::string>& arguments) override;
    void beep() override {}
    std::optional<Color> pickColor(Color initial) override;
    std::optional<TFontSetting> pickFont(const TFontSetting& initial) override;
    CheckDialogResult showCheckDialog(bool yesNo, const std::string& title, const std::string& message) override;

private:
    // answer: the answer taken, a marked text; nullptr for none.
    void print(const std::string& caption, const std::string& text, const char* answer,
               const std::vector<std::string>& arguments = {});

    std::ostream& m_out;
};

} // namespace morvent
