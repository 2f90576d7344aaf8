// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/prompts.h"
#include "platform/qttranslations.h"
#include "platform/stopsignals.h"

#include <cstdio>

namespace morvent {

// Once the program has been asked to end, nobody is there to answer: boxes are
// no longer shown, errors go to standard error and each question gets the
// answer that changes nothing.
class StoppablePrompts : public Prompts {
public:
    // Keeps a reference and takes no ownership, so the shown prompts must outlive this object.
    explicit StoppablePrompts(Prompts& shown) : m_shown(shown) {}

    Answer showMessage(const MessageRequest& request) override
    {
        // The stop state is asked for again on every call, so a stop that arrives mid-run already
        // affects the next box.
        if (!StopRequested())
            return m_shown.showMessage(request);
        // Callers still get an answer that fits the buttons they asked for: Cancel for OkCancel,
        // No for YesNo, and Ok where Ok is the sole choice.
        switch (request.buttons) {
        case MessageButtons::OkCancel:
            return Answer::Cancel;
        case MessageButtons::YesNo:
            return Answer::No;
        case MessageButtons::Ok:
            break;
        }
        return Answer::Ok;
    }
    void showError(const std::string& text) override
    {
        // The text goes through TranslatedMessage here because the shown prompts, which get it
        // untranslated, are bypassed.
        if (StopRequested())
            std::fprintf(stderr, "morvent: %s\n", TranslatedMessage(text).toUtf8().constData());
        else
            m_shown.showError(text);
    }
    void showErrorText(const std::string& text, const std::vector<std::string>& arguments) override
    {
        if (StopRequested())
            std::fprintf(stderr, "morvent: %s\n", TranslatedMessage(text, arguments).toUtf8().constData());
        else
            m_shown.showErrorText(text, arguments);
    }
    void beep() override
    {
        if (!StopRequested())
            m_shown.beep();
    }
    std::optional<Color> pickColor(Color initial) override
    {
        // An empty result stands for no colour picked, so a caller has to handle it as well as a
        // real choice.
        return StopRequested() ? std::nullopt : m_shown.pickColor(initial);
    }
    std::optional<TFontSetting> pickFont(const TFontSetting& initial) override
    {
        return StopRequested() ? std::nullopt : m_shown.pickFont(initial);
    }
    CheckDialogResult showCheckDialog(bool yesNo, const std::string& title, const std::string& message) override
    {
        // The value-initialised result is handed back without a dialog having been opened.
        return StopRequested() ? CheckDialogResult{} : m_shown.showCheckDialog(yesNo, title, message);
    }

private:
    Prompts& m_shown;
};

} // namespace morvent
