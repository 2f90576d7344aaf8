// SPDX-License-Identifier: GPL-3.0-or-later
// The daily refresh check box on the third page, pressed with real events.
#include "shortcuts/refreshtimer.h"
#include "windowfixture.h"

#include <QCheckBox>
#include <QTabWidget>
#include <QTest>

namespace morvent {
namespace {

namespace fs = std::filesystem;

class RefreshCheckBoxTest : public test::WindowTest {};

TEST_F(RefreshCheckBoxTest, ShowsTheStoreAndSwitchesTheTimer)
{
    auto& form = window();
    // The path lies under the test's own home and is set before the box is pressed.
    session().shortcuts.executablePath = home.root() / "bin" / "morvent";
    form.Notebook->setCurrentIndex(2);
    QCheckBox* box = form.OtherPage->RefreshCheckBox;
    EXPECT_EQ(box->text(), QStringLiteral("每天午夜更新"));
    ASSERT_TRUE(box->isChecked()) << "on for a new store";
    // systemd treats a timer as enabled when the wants directory of timers.target holds a link to
    // its unit, so this link shows whether the refresh is on.
    const fs::path link = home.configHome() / "systemd" / "user" / "timers.target.wants" / kRefreshTimerName;

    QTest::mouseClick(box, Qt::LeftButton);
    EXPECT_FALSE(box->isChecked());
    EXPECT_EQ(stored("RefreshDaily"), "0");
    // symlink_status() looks at the link itself. Plain exists() would follow it and also report
    // false for a link left behind with its target gone.
    EXPECT_FALSE(fs::exists(fs::symlink_status(link)));

    box->setFocus();
    QTest::keyClick(box, Qt::Key_Space);
    EXPECT_EQ(stored("RefreshDaily"), "1");
    // The link must hold the full path of the unit file; read_symlink() throws if there is no
    // link.
    EXPECT_EQ(fs::read_symlink(link), home.configHome() / "systemd" / "user" / kRefreshTimerName);
    EXPECT_TRUE(prompts.shown.empty());
}

TEST_F(RefreshCheckBoxTest, HintSaysWhenTheCalendarIsRedrawnAndThatWithoutAUserManagerOnlyAtLogon)
{
    // No systemd user manager runs for the tests.
    EXPECT_EQ(window().OtherPage->RefreshCheckBox->toolTip(),
              QStringLiteral("登錄到Startup後，月曆會在登入時重新描繪。沒有執行中的systemd使用者管理程式，"
                             "所以過了午夜後及從休眠恢復後不會重新描繪"));
}

} // namespace
} // namespace morvent
