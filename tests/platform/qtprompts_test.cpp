#include "platform/qtprompts.h"
#include "platform/systemclock.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <ctime>
#include <functional>

namespace morvent {
namespace {

// Acts on the next modal message box once it is shown.
void WhenBoxShows(std::function<void(QMessageBox*)> act)
{
    QTimer::singleShot(0, [act] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        act(box);
    });
}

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

    WhenBoxShows([](QMessageBox* box) { box->button(QMessageBox::Yes)->click(); });
    EXPECT_EQ(prompts.showMessage({"確認", "?", MessageIcon::Question, MessageButtons::YesNo}), Answer::Yes);
}

TEST(QtPrompts, ChosenDefaultButtonIsWhatEnterPresses)
{
    QtPrompts prompts;
    WhenBoxShows([](QMessageBox* box) {
        ASSERT_NE(box->defaultButton(), nullptr);
        box->defaultButton()->click();
    });
    MessageRequest request{"確認", "刪除好嗎？", MessageIcon::None, MessageButtons::OkCancel};
    request.defaultAnswer = Answer::Cancel;
    EXPECT_EQ(prompts.showMessage(request), Answer::Cancel);
}

TEST(QtPrompts, PlainCheckDialog)
{
    QtPrompts prompts;
    WhenBoxShows([](QMessageBox* box) {
        box->checkBox()->setChecked(true);
        ButtonWithText(box, QStringLiteral("要"))->click();
    });
    CheckDialogResult result = prompts.showCheckDialog(true, "確認", "要登錄嗎？");
    EXPECT_TRUE(result.yes);
    EXPECT_TRUE(result.neverAgain);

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
    prompts.setCheckDialog([&](QWidget*, bool yesNo, const std::string& title, const std::string& message) {
        seen = title + "|" + message;
        return CheckDialogResult{yesNo, true};
    });
    const CheckDialogResult result = prompts.showCheckDialog(true, "確認", "訊息");
    EXPECT_EQ(seen, "確認|訊息");
    EXPECT_TRUE(result.yes);
    EXPECT_TRUE(result.neverAgain);
}

TEST(SystemClock, LocalTime)
{
    const std::time_t before = std::time(nullptr);
    const DateTime now = SystemClock().now();
    std::tm local{};
    localtime_r(&before, &local);
    EXPECT_EQ(now.date.year, local.tm_year + 1900);
    EXPECT_EQ(now.date.month, local.tm_mon + 1);
    EXPECT_FALSE(SystemClock().shortDate(Date{2026, 12, 24}).empty());
}

} // namespace
} // namespace morvent
