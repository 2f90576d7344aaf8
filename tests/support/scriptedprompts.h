// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/prompts.h"
#include "platform/clock.h"

#include <deque>
#include <string>
#include <vector>

namespace morvent::test {

// Prompts that record what they were asked and answer from a script. A message
// with no scripted answer gets its default button (the first, OK or Yes, unless
// the request names another).
class ScriptedPrompts : public Prompts {
public:
    struct Shown {
        std::string kind; // "message", "error", "check", "color", "font"
        MessageRequest request;
        bool yesNo = false;
    };

    Answer showMessage(const MessageRequest& request) override;
    void showError(const std::string& text) override;
    void beep() override { ++beeps; }
    std::optional<Color> pickColor(Color initial) override;
    std::optional<TFontSetting> pickFont(const TFontSetting& initial) override;
    CheckDialogResult showCheckDialog(bool yesNo, const std::string& title, const std::string& message) override;

    std::deque<Answer> answers;
    std::deque<std::optional<Color>> colors;
    std::deque<std::optional<TFontSetting>> fonts;
    std::deque<CheckDialogResult> checkAnswers;

    std::vector<Shown> shown;
    int beeps = 0;

    // Texts of everything shown, in order.
    std::vector<std::string> texts() const;
    std::vector<std::string> errors() const;
};

// A clock stopped at a chosen moment; short dates as "yyyy/MM/dd".
class FixedClock : public Clock {
public:
    explicit FixedClock(DateTime moment) : m_moment(moment) {}
    explicit FixedClock(Date date) : m_moment{date, 12, 0, 0} {}
    DateTime now() const override { return m_moment; }
    std::string shortDate(const Date& date) const override;
    void set(DateTime moment) { m_moment = moment; }

private:
    DateTime m_moment;
};

} // namespace morvent::test
