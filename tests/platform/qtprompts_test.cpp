// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qtprompts.h"
#include "platform/systemclock.h"
#include "support/casename.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <ctime>
#include <functional>
#include <optional>

namespace morvent {
namespace {

// Acts on the next modal message box once it is shown.
void WhenBoxShows(std::function<void(QMessageBox*)> act)
{
    // Must be called before the box is opened. The zero timer fires once an event loop runs, which
    // here is the one the modal box starts, so the action happens while the caller is still
    // blocked in showMessage.
    QTimer::singleShot(0, [act] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // A failed assertion returns from this lambda alone, so act is not called with a null box.
        ASSERT_NE(box, nullptr);
        act(box);
    });
}

// Finds a button by its exact caption, for boxes whose buttons carry the program's own words.
// Gives null when no caption matches.
QAbstractButton* ButtonWithText(QMessageBox* box, const QString& text)
{
    for (QAbstractButton* button : box->buttons()) {
        if (button->text() == text)
            return button;
    }
    return nullptr;
}

TEST(QtPrompts, MessageBoxOwnedByTheWindow)
{
    QWidget window;
    QtPrompts prompts;
    prompts.setOwner(&window);
    QString caption;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QWidget* parent = nullptr;
    // Everything is copied into locals here and compared after the call, when the box is closed.
    // The click comes last because it ends the box.
    WhenBoxShows([&](QMessageBox* box) {
        caption = box->windowTitle();
        text = box->text();
        icon = box->icon();
        parent = box->parentWidget();
        box->button(QMessageBox::No)->click();
    });
    EXPECT_EQ(prompts.showMessage({"確認", "要登錄嗎？", MessageIcon::Question, MessageButtons::YesNo}), Answer::No);
    EXPECT_EQ(caption, QStringLiteral("確認"));
    EXPECT_EQ(text, QStringLiteral("要登錄嗎？"));
    EXPECT_EQ(icon, QMessageBox::Question);
    EXPECT_EQ(parent, &window);

    // The timer fires once, so a second box needs its own handler. Answering Yes this time shows
    // the result follows the click.
    WhenBoxShows([](QMessageBox* box) { box->button(QMessageBox::Yes)->click(); });
    EXPECT_EQ(prompts.showMessage({"確認", "?", MessageIcon::Question, MessageButtons::YesNo}), Answer::Yes);
}

TEST(QtPrompts, PlainTextIsNeverReadAsMarkup)
{
    QtPrompts prompts;
    // Starts at a value the test does not accept, so the check below fails if the label is not
    // found.
    Qt::TextFormat format = Qt::AutoText;
    QString shown;
    WhenBoxShows([&](QMessageBox* box) {
        // This is the object name Qt gives the label holding a message box's text. Reading the
        // label itself shows the format actually used for display.
        if (auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
            format = label->textFormat();
            shown = label->text();
        }
        box->button(QMessageBox::Ok)->click();
    });
    MessageRequest request{"今日は何の日？", "%1", MessageIcon::Information};
    // The text arrives through the %1 placeholder, the way outside data would. Its tags and the
    // &amp; entity must appear literally, and the image tag must not be interpreted.
    request.arguments = {"10:00 <b>Party</b> &amp; <img src=x>"};
    request.plainText = true;
    prompts.showMessage(request);
    EXPECT_EQ(format, Qt::PlainText);
    EXPECT_EQ(shown, QStringLiteral("10:00 <b>Party</b> &amp; <img src=x>"));
}

TEST(QtPrompts, ChosenDefaultButtonIsWhatEnterPresses)
{
    QtPrompts prompts;
    WhenBoxShows([](QMessageBox* box) {
        // Checked before use, as a box without a default button returns null.
        ASSERT_NE(box->defaultButton(), nullptr);
        box->defaultButton()->click();
    });
    MessageRequest request{"確認", "刪除好嗎？", MessageIcon::None, MessageButtons::OkCancel};
    // Cancel is chosen because it is the second button of the pair, so a default left on OK would
    // give a different answer.
    request.defaultAnswer = Answer::Cancel;
    EXPECT_EQ(prompts.showMessage(request), Answer::Cancel);
}

// A real message box, pressed by mouse or keyboard, answers the button pressed.
struct PressCase {
    const char* description;
    MessageButtons buttons;
    // Left empty in the rows that do not press Enter, and then the request carries no chosen
    // default.
    std::optional<Answer> defaultAnswer;
    // The button clicked, or a key sent to the box when there is none.
    QMessageBox::StandardButton click;
    // Used when click is NoButton. Rows that click a button put 0 here.
    int key;
    Answer expected;
};

class MessageBoxPressTest : public ::testing::TestWithParam<PressCase> {};

TEST_P(MessageBoxPressTest, AnswerIsTheButtonPressed)
{
    const auto& c = GetParam();
    QtPrompts prompts;
    WhenBoxShows([&c](QMessageBox* box) {
        if (c.click != QMessageBox::NoButton) {
            // The early return keeps a row to one action, so no key is sent to a box that has just
            // been closed.
            box->button(c.click)->click();
            return;
        }
        QKeyEvent press(QEvent::KeyPress, c.key, Qt::NoModifier);
        // Sent straight to the box and handled before the call returns, so keyboard focus plays no
        // part. Return makes the dialog click its default button, and Escape its escape button.
        QApplication::sendEvent(box, &press);
    });
    MessageRequest request{"確認", "?", MessageIcon::Question, c.buttons};
    request.defaultAnswer = c.defaultAnswer;
    EXPECT_EQ(prompts.showMessage(request), c.expected);
}

// The Enter rows name a default answer, since that is what Enter triggers. The Escape rows leave
// it empty and pin the fallback: OK when it stands alone, Cancel beside OK, and No beside Yes.
INSTANTIATE_TEST_SUITE_P(
    Buttons, MessageBoxPressTest,
    ::testing::Values(
        PressCase{"ok alone clicked", MessageButtons::Ok, {}, QMessageBox::Ok, 0, Answer::Ok},
        PressCase{"ok alone escape", MessageButtons::Ok, {}, QMessageBox::NoButton, Qt::Key_Escape, Answer::Ok},
        PressCase{"ok of ok cancel clicked", MessageButtons::OkCancel, {}, QMessageBox::Ok, 0, Answer::Ok},
        PressCase{"ok of ok cancel by enter", MessageButtons::OkCancel, Answer::Ok, QMessageBox::NoButton,
                  Qt::Key_Return, Answer::Ok},
        PressCase{"cancel clicked", MessageButtons::OkCancel, {}, QMessageBox::Cancel, 0, Answer::Cancel},
        PressCase{"cancel by enter", MessageButtons::OkCancel, Answer::Cancel, QMessageBox::NoButton, Qt::Key_Return,
                  Answer::Cancel},
        PressCase{
            "ok cancel escape", MessageButtons::OkCancel, {}, QMessageBox::NoButton, Qt::Key_Escape, Answer::Cancel},
        PressCase{"yes clicked", MessageButtons::YesNo, {}, QMessageBox::Yes, 0, Answer::Yes},
        PressCase{"no clicked", MessageButtons::YesNo, {}, QMessageBox::No, 0, Answer::No},
        PressCase{"yes by enter", MessageButtons::YesNo, Answer::Yes, QMessageBox::NoButton, Qt::Key_Return,
                  Answer::Yes},
        PressCase{"yes no escape", MessageButtons::YesNo, {}, QMessageBox::NoButton, Qt::Key_Escape, Answer::No}),
    test::CaseName{});

TEST(QtPrompts, PlainCheckDialog)
{
    QtPrompts prompts;
    WhenBoxShows([](QMessageBox* box) {
        // The tick must be set before the click, because the click closes the box and the result
        // is taken from it. Button and tick are reported separately, here both as true.
        box->checkBox()->setChecked(true);
        ButtonWithText(box, QStringLiteral("要"))->click();
    });
    CheckDialogResult result = prompts.showCheckDialog(true, "確認", "要登錄嗎？");
    EXPECT_TRUE(result.yes);
    EXPECT_TRUE(result.neverAgain);

    // With false as the first argument the box offers "ＯＫ" instead of the yes/no choice. Pressing
    // it leaves yes false, as there was no question to agree to, and the unticked box leaves
    // neverAgain false.
    WhenBoxShows([](QMessageBox* box) {
        EXPECT_EQ(box->checkBox()->text(), QStringLiteral("下回，不要顯示這訊息"));
        ButtonWithText(box, QStringLiteral("ＯＫ"))->click();
    });
    result = prompts.showCheckDialog(false, "確認", "使用民國時請設定中文字形");
    EXPECT_FALSE(result.yes);
    EXPECT_FALSE(result.neverAgain);
}

TEST(QtPrompts, CheckDialogCanBeReplaced)
{
    QtPrompts prompts;
    std::string seen;
    // The replacement takes over the whole dialog, so no handler is queued and no box opens. The
    // first parameter is unnamed because the owner window is of no interest here.
    prompts.setCheckDialog([&](QWidget*, bool yesNo, const std::string& title, const std::string& message) {
        seen = title + "|" + message;
        // Passing yesNo through as the answer shows that the argument reached the replacement, and
        // the fixed true shows that its result is returned as given.
        return CheckDialogResult{yesNo, true};
    });
    const CheckDialogResult result = prompts.showCheckDialog(true, "確認", "訊息");
    EXPECT_EQ(seen, "確認|訊息");
    EXPECT_TRUE(result.yes);
    EXPECT_TRUE(result.neverAgain);
}

TEST(SystemClock, LocalTime)
{
    // Taken just before the clock is asked. Comparing year and month leaves room for the moment
    // that passes between the two readings.
    const std::time_t before = std::time(nullptr);
    const DateTime now = SystemClock().now();
    std::tm local{};
    localtime_r(&before, &local);
    // The C library counts years from 1900 and months from 0, so 126 stands for 2026 and 11 for
    // December.
    EXPECT_EQ(now.date.year, local.tm_year + 1900);
    EXPECT_EQ(now.date.month, local.tm_mon + 1);
    // The format depends on the user's locale, so the text itself is not compared, just that there
    // is some.
    EXPECT_FALSE(SystemClock().shortDate(Date{2026, 12, 24}).empty());
}

} // namespace
} // namespace morvent
