// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/consoleprompts.h"

#include "platform/qttranslations.h"

#include <iostream>

namespace morvent {

ConsolePrompts::ConsolePrompts() : m_out(std::cerr) {}

// Only a reference is kept, so the stream must outlive this object.
ConsolePrompts::ConsolePrompts(std::ostream& out) : m_out(out) {}

// Writes one message such as "morvent: [Caption] Text (answered: No)". Caption, text and answer
// are each translated here, so callers pass the untranslated source texts; the arguments fill in
// the text only. std::endl flushes, so the message is out before the program goes on.
void ConsolePrompts::print(const std::string& caption, const std::string& text, const char* answer,
                           const std::vector<std::string>& arguments)
{
    m_out << "morvent: [" << TranslatedMessage(caption).toStdString() << "] "
          << TranslatedMessage(text, arguments).toStdString();
    if (answer)
        m_out << " " << TranslatedMessage(answer).toStdString();
    m_out << std::endl;
}

// The answer printed and the answer returned are chosen in the same case and must stay in step. A
// plain Ok message is no question, so it is printed without an answer.
Answer ConsolePrompts::showMessage(const MessageRequest& request)
{
    switch (request.buttons) {
    case MessageButtons::YesNo:
        print(request.caption, request.text, QT_TRANSLATE_NOOP("Messages", "(answered: No)"), request.arguments);
        return Answer::No;
    case MessageButtons::OkCancel:
        print(request.caption, request.text, QT_TRANSLATE_NOOP("Messages", "(answered: Cancel)"), request.arguments);
        return Answer::Cancel;
    case MessageButtons::Ok:
        break;
    }
    print(request.caption, request.text, nullptr, request.arguments);
    return Answer::Ok;
}

void ConsolePrompts::showError(const std::string& text)
{
    print("Morvent", text, nullptr);
}

void ConsolePrompts::showErrorText(const std::string& text, const std::vector<std::string>& arguments)
{
    print("Morvent", text, nullptr, arguments);
}

// An empty result stands for a cancelled picker; the initial colour is not handed back as a
// choice.
std::optional<Color> ConsolePrompts::pickColor(Color)
{
    return std::nullopt;
}

std::optional<TFontSetting> ConsolePrompts::pickFont(const TFontSetting&)
{
    return std::nullopt;
}

// The result is the same value-initialised one for both kinds of dialog; yesNo only decides
// whether an answer is printed.
CheckDialogResult ConsolePrompts::showCheckDialog(bool yesNo, const std::string& title, const std::string& message)
{
    print(title, message, yesNo ? QT_TRANSLATE_NOOP("Messages", "(answered: No)") : nullptr);
    return {};
}

} // namespace morvent
