// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/erroredge.h"
#include "platform/qtprompts.h"
#include "platform/qttranslations.h"
#include "support/casename.h"
#include "support/scriptedprompts.h"
#include "support/widgets.h"

#include <QApplication>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QMessageBox>
#include <QPushButton>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

namespace morvent {
namespace {

// Qt's texts in Traditional Chinese beside the program's own, once for the binary
// as the program does once at start.
class Language : public ::testing::Test {
protected:
    // gtest runs this once before the first test of a suite. The parameterized suite below
    // inherits it, so the installation runs for each of the two suites and the result is kept in
    // the shared flag.
    static void SetUpTestSuite() { installed = InstallQtTranslations(morvent::Language::Chinese); }
    static inline bool installed = false;
};

// The captions as shown, in order, one string.
std::string Shown(QStringList texts)
{
    // Mnemonic marks are dropped and the captions sorted, because button order depends on the
    // platform's layout. "是(&Y)" becomes "是(Y)" on both sides of a comparison, so neither the mark
    // nor the order can fail a test.
    texts.replaceInStrings(QStringLiteral("&"), QString());
    texts.sort();
    return texts.join(QLatin1Char(' ')).toStdString();
}

// Copies the captions out while the buttons exist. The callers compare them after the dialog has
// closed.
QStringList ButtonTexts(const QList<QAbstractButton*>& buttons)
{
    QStringList texts;
    for (const QAbstractButton* button : buttons)
        texts << button->text();
    return texts;
}

// Each button set of a real message box, pressed by mouse: Chinese captions and
// still the answer pressed.
struct BoxCase {
    const char* description;
    MessageButtons buttons;
    // The yes/no row presses No, so an answer that merely echoed the first button would be
    // noticed.
    QMessageBox::StandardButton pressed;
    QStringList texts;
    Answer answer;
};

// Joins the language setup with gtest's parameter interface. TestWithParam would not do, as it
// brings in ::testing::Test a second time.
class MessageBoxLanguageTest : public Language, public ::testing::WithParamInterface<BoxCase> {};

TEST_P(MessageBoxLanguageTest, StandardButtonsReadChinese)
{
    const auto& c = GetParam();
    // Without the translation files the captions would stay English, so the test stops here with
    // the package to install.
    ASSERT_TRUE(installed) << "qt6-translations-l10n (scripts/setup.sh) is missing";
    QtPrompts prompts;
    QStringList texts;
    // The handler is registered before showMessage, because that call does not return until the
    // box is closed. The handler reads the captions first and then presses the button that ends
    // the call.
    test::WhenModalShows<QMessageBox>([&](QMessageBox* box) {
        texts = ButtonTexts(box->buttons());
        test::PressButton(box, box->button(c.pressed), test::Press::Mouse);
    });
    EXPECT_EQ(prompts.showMessage({"假日的刪除的確認", "1月1日的假日設定刪除\n好嗎？", MessageIcon::None, c.buttons}),
              c.answer);
    EXPECT_EQ(Shown(texts), Shown(c.texts));
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, MessageBoxLanguageTest,
    ::testing::Values(BoxCase{"ok", MessageButtons::Ok, QMessageBox::Ok, {QStringLiteral("確定")}, Answer::Ok},
                      BoxCase{"ok cancel",
                              MessageButtons::OkCancel,
                              QMessageBox::Ok,
                              {QStringLiteral("確定"), QStringLiteral("取消")},
                              Answer::Ok},
                      BoxCase{"yes no",
                              MessageButtons::YesNo,
                              QMessageBox::No,
                              {QStringLiteral("是(&Y)"), QStringLiteral("否(&N)")},
                              Answer::No}),
    test::CaseName{});

TEST_F(Language, FontAndColourDialogsReadChinese)
{
    ASSERT_TRUE(installed);
    QtPrompts prompts;
    QString fontTitle;
    QStringList fontButtons;
    // Title and captions are read inside the handler, while the dialog is open. Rejecting it
    // afterwards lets pickFont return.
    test::WhenModalShows<QFontDialog>([&](QFontDialog* dialog) {
        fontTitle = dialog->windowTitle();
        fontButtons = ButtonTexts(dialog->findChild<QDialogButtonBox*>()->buttons());
        dialog->reject();
    });
    prompts.pickFont(TFontSetting{});
    EXPECT_EQ(fontTitle, QStringLiteral("選擇字型"));
    EXPECT_EQ(Shown(fontButtons), Shown({QStringLiteral("確定"), QStringLiteral("取消")}));

    QString colourTitle;
    test::WhenModalShows<QColorDialog>([&](QColorDialog* dialog) {
        colourTitle = dialog->windowTitle();
        dialog->reject();
    });
    // The starting colour does not matter here, since the dialog is rejected and just its title is
    // compared.
    prompts.pickColor(0);
    EXPECT_EQ(colourTitle, QStringLiteral("選擇顏色"));
}

TEST(ProgramsOwnMessages, UnexpectedErrorIsInTheWindowsLanguage)
{
    test::ScriptedPrompts prompts;
    // An int is not derived from std::exception, so this reaches the handling for unknown errors.
    // RunGuarded must return false and show exactly one message, in Chinese.
    EXPECT_FALSE(RunGuarded(prompts, [] { throw 42; }));
    EXPECT_THAT(prompts.errors(), ::testing::ElementsAre("發生了無法預期的錯誤。"));
}

} // namespace
} // namespace morvent
