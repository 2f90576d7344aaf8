// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/scriptedprompts.h"

#include <cstdio>

namespace morvent::test {

// Records the message, then picks the answer in a fixed order: the next queued one, the request's
// default, and last Yes for a YesNo message or Ok for any other buttons.
Answer ScriptedPrompts::showMessage(const MessageRequest& request)
{
    // Recorded as the user reads it, the values in their places.
    MessageRequest read = request;
    read.text = WithArguments(request.text, request.arguments);
    shown.push_back({"message", read, false});
    // A queued answer wins over the request's default and is returned without a check against the
    // buttons offered.
    if (!answers.empty()) {
        const Answer answer = answers.front();
        answers.pop_front();
        return answer;
    }
    if (request.defaultAnswer)
        return *request.defaultAnswer;
    return request.buttons == MessageButtons::YesNo ? Answer::Yes : Answer::Ok;
}

void ScriptedPrompts::showError(const std::string& text)
{
    shown.push_back({"error", MessageRequest{"Morvent", text, MessageIcon::Error, MessageButtons::Ok}, false});
}

// With no colour queued the initial one comes back, as if the user had accepted it unchanged;
// otherwise each call uses up one queued entry.
std::optional<Color> ScriptedPrompts::pickColor(Color initial)
{
    shown.push_back({"color", {}, false});
    if (colors.empty())
        return initial;
    auto color = colors.front();
    colors.pop_front();
    return color;
}

std::optional<TFontSetting> ScriptedPrompts::pickFont(const TFontSetting& initial)
{
    shown.push_back({"font", {}, false});
    if (fonts.empty())
        return initial;
    auto font = fonts.front();
    fonts.pop_front();
    return font;
}

CheckDialogResult ScriptedPrompts::showCheckDialog(bool yesNo, const std::string& title, const std::string& message)
{
    shown.push_back(
        {"check",
         MessageRequest{title, message, MessageIcon::Question, yesNo ? MessageButtons::YesNo : MessageButtons::Ok},
         yesNo});
    // With nothing queued the result is a default CheckDialogResult, whatever yesNo says.
    if (checkAnswers.empty())
        return {};
    const auto answer = checkAnswers.front();
    checkAnswers.pop_front();
    return answer;
}

// One entry for each prompt in shown, in order, so the indexes match; colour and font prompts
// contribute the text of a default request.
std::vector<std::string> ScriptedPrompts::texts() const
{
    std::vector<std::string> result;
    for (const auto& s : shown)
        result.push_back(s.request.text);
    return result;
}

std::vector<std::string> ScriptedPrompts::errors() const
{
    std::vector<std::string> result;
    for (const auto& s : shown) {
        if (s.kind == "error")
            result.push_back(s.request.text);
    }
    return result;
}

// Fixed year/month/day form with zero padding, independent of the locale: 5 March 2024 gives
// "2024/03/05".
std::string FixedClock::shortDate(const Date& date) const
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%04d/%02d/%02d", date.year, date.month, date.day);
    return buffer;
}

} // namespace morvent::test
