// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/consoleprompts.h"
#include "support/casename.h"

#include <gtest/gtest.h>

#include <sstream>

namespace morvent {
namespace {

// One row for each set of buttons: the answer a prompt has to give by itself when there is nobody
// to press one.
struct SafeAnswerCase {
    const char* description;
    MessageButtons buttons;
    Answer answer;
    const char* said; // the answer as the line ends with it
};

class ConsoleAnswers : public ::testing::TestWithParam<SafeAnswerCase> {};

TEST_P(ConsoleAnswers, TakeTheSafeOne)
{
    std::ostringstream out;
    ConsolePrompts prompts(out);
    // The prompts write to a string stream, so both the returned answer and the printed words can
    // be checked.
    EXPECT_EQ(prompts.showMessage({"確認", "要刪除嗎？", MessageIcon::Question, GetParam().buttons}),
              GetParam().answer);
    EXPECT_NE(out.str().find("確認"), std::string::npos);
    EXPECT_NE(out.str().find("要刪除嗎？"), std::string::npos);
    // Body, answer and newline must stand next to each other. For OkOnly said is empty, so the
    // line has to end right after the question mark.
    EXPECT_NE(out.str().find(std::string("要刪除嗎？") + GetParam().said + "\n"), std::string::npos) << out.str();
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, ConsoleAnswers,
    ::testing::Values(SafeAnswerCase{"YesNo", MessageButtons::YesNo, Answer::No, " (answered: No)"},
                      SafeAnswerCase{"OkCancel", MessageButtons::OkCancel, Answer::Cancel, " (answered: Cancel)"},
                      SafeAnswerCase{"OkOnly", MessageButtons::Ok, Answer::Ok, ""}),
    test::CaseName{});

TEST(ConsolePrompts, PickersAndTheCheckDialogChangeNothing)
{
    std::ostringstream out;
    ConsolePrompts prompts(out);
    // No value means that nothing was picked; the colour handed in must not come back as if it had
    // been chosen.
    EXPECT_EQ(prompts.pickColor(0x123456), std::nullopt);
    EXPECT_EQ(prompts.pickFont(TFontSetting{}), std::nullopt);
    const CheckDialogResult result = prompts.showCheckDialog(true, "確認",
                                                             "Morvent好像沒有登錄在Startup上，要登錄嗎？");
    // Neither a yes nor a lasting refusal may be made up for the user, though the question is
    // still printed.
    EXPECT_FALSE(result.yes);
    EXPECT_FALSE(result.neverAgain);
    EXPECT_NE(out.str().find("Startup"), std::string::npos);

    prompts.showError("Cannot read the setting \"CharStep\"");
    EXPECT_NE(out.str().find("\"CharStep\""), std::string::npos);
}

} // namespace
} // namespace morvent
