// SPDX-License-Identifier: GPL-3.0-or-later
// The settings window used with the keyboard alone.
#include "ui/controls.h"
#include "ui/fontsamples.h"
#include "ui/helpviewer.h"
#include "ui/holidayform.h"
#include "ui/specialdayform.h"
#include "windowfixture.h"

#include <QPushButton>

#include <QCheckBox>
#include <QImage>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <set>

namespace morvent {
namespace {

using test::WhenModalShows;
using test::WindowTest;

// Presses Tab until the widget has the focus, as a keyboard user reaches it.
void TabTo(TMorventForm& form, QWidget* target)
{
    // The limit ends the loop when the target is not in the tab chain, so the test fails at the
    // check below instead of hanging.
    for (int press = 0; press < 200 && form.focusWidget() != target; ++press)
        QTest::keyClick(form.focusWidget(), Qt::Key_Tab);
    // A failed ASSERT leaves only this function, so callers wrap the call in
    // ASSERT_NO_FATAL_FAILURE to stop as well.
    ASSERT_EQ(form.focusWidget(), target) << target->objectName().toStdString();
    // focusWidget() names the window's focus widget even while the window is inactive; hasFocus()
    // also needs the window to be the active one.
    ASSERT_TRUE(target->hasFocus());
}

// Presses Tab from the notebook's tabs until the focus comes back to them.
std::set<QWidget*> TabAround(TMorventForm& form)
{
    std::set<QWidget*> reached;
    form.activateWindow();
    // EXPECT and not ASSERT, because ASSERT can be used only in functions that return nothing.
    EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
    form.Notebook->tabBar()->setFocus(Qt::TabFocusReason);
    // Walks the tab chain once round, adding each widget where the focus lands. The limit covers a
    // chain that does not lead back to the tabs.
    for (int press = 0; press < 200; ++press) {
        QWidget* focus = form.focusWidget();
        QTest::keyClick(focus, Qt::Key_Tab);
        focus = form.focusWidget();
        // Back at the start, so the round is complete. The tab bar itself is therefore not in the
        // returned set.
        if (focus == form.Notebook->tabBar())
            break;
        reached.insert(focus);
    }
    return reached;
}

TEST_F(WindowTest, TabReachesEveryControlOfEveryPage)
{
    auto& form = window();
    for (int page = 0; page < form.Notebook->count(); ++page) {
        form.Notebook->setCurrentIndex(page);
        const std::set<QWidget*> reached = TabAround(form);
        // These buttons stand outside the pages and have to be reachable whichever page is open.
        std::vector<QWidget*> expected = {form.DrawButton, form.DefaultReturnButton, form.HelpButton, form.QuitButton};
        for (QWidget* widget : form.Notebook->widget(page)->findChildren<QWidget*>()) {
            // A widget with a focus proxy passes its focus on, so focusWidget() would report the
            // proxy and the widget itself would look unreached.
            const bool proxy = widget->focusProxy() != nullptr;
            // The policy is tested by its Tab bit, since stronger policies such as Qt::StrongFocus
            // contain that bit too. Hidden and disabled widgets are left out because Tab skips
            // them.
            if (widget->isVisible() && widget->isEnabled() && (widget->focusPolicy() & Qt::TabFocus) && !proxy)
                expected.push_back(widget);
        }
        // Named one by one because the filter above trusts each widget's own focus policy: a
        // preview or bar that lost its Tab focus would drop out of the expectation unnoticed.
        if (page == 0) {
            auto& main = *form.MainPage;
            for (QWidget* widget : std::initializer_list<QWidget*>{
                     main.LineDrawTop, main.LineDrawLeft, main.LineDrawCenter, main.LineDrawRight, main.LineDrawBottom,
                     main.PosXScrollBar, main.PosYScrollBar})
                expected.push_back(widget);
        }
        // Only missing widgets fail the test; extra stops in the tab chain are accepted.
        for (QWidget* widget : expected)
            EXPECT_TRUE(reached.count(widget)) << widget->objectName().toStdString() << " ("
                                               << widget->metaObject()->className() << ") on page " << page;
    }
}

TEST_F(WindowTest, PartFontSamplesAreReachedAndChosenByKeyboardOutsideSameFontMode)
{
    auto& form = window();
    form.Notebook->setCurrentIndex(0);
    // The part samples come into view only when the common font is switched off, so this has to
    // happen before the tab round.
    QTest::mouseClick(form.MainPage->SameFontCheckBox, Qt::LeftButton);
    ASSERT_FALSE(session().settings.SameFont);
    const std::set<QWidget*> reached = TabAround(form);
    auto& samples = *form.MainPage->FontSamples;
    for (QWidget* panel :
         std::initializer_list<QWidget*>{samples.FontYearMonthPanel, samples.FontDayPanel, samples.FontDayofWeekPanel})
        EXPECT_TRUE(reached.count(panel)) << panel->objectName().toStdString();

    ASSERT_NO_FATAL_FAILURE(TabTo(form, samples.FontDayPanel));
    QTest::keyClick(samples.FontDayPanel, Qt::Key_Space);
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].kind, "font");
    EXPECT_TRUE(desktop.applied.empty()) << "Enter or Space on a sample chooses its font, it does not draw";
}

TEST_F(WindowTest, ArrowAndPageKeysMoveThePositionBarsWhichShowTheirFocus)
{
    auto& form = window();
    auto& main = *form.MainPage;
    form.Notebook->setCurrentIndex(0);
    // Without an active window the bars would not really have the focus, and the check in TabTo
    // would fail.
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    for (QScrollBar* bar : {main.PosXScrollBar, main.PosYScrollBar}) {
        SCOPED_TRACE(bar->objectName().toStdString());
        // The value is set before the first picture, so that both pictures show the same position
        // and can differ only by the focus. Starting at the minimum also leaves room for the steps
        // up.
        bar->setValue(bar->minimum());
        const QImage unfocused = bar->grab().toImage();
        ASSERT_NO_FATAL_FAILURE(TabTo(form, bar));
        EXPECT_NE(bar->grab().toImage(), unfocused) << "the focus is seen";

        // With a minimum of 0, a page step of 30 and a long enough range, the value runs 0, 1, 31,
        // 30 and back to 0. The min and max in the checks cover a bar that reaches its end sooner.
        const int start = bar->value();
        QTest::keyClick(bar, Qt::Key_Right);
        EXPECT_EQ(bar->value(), start + 1);
        QTest::keyClick(bar, Qt::Key_PageDown);
        EXPECT_EQ(bar->value(), std::min(bar->maximum(), start + 1 + bar->pageStep()));
        QTest::keyClick(bar, Qt::Key_Left);
        EXPECT_EQ(bar->value(), std::min(bar->maximum(), start + 1 + bar->pageStep()) - 1);
        const int before = bar->value();
        QTest::keyClick(bar, Qt::Key_PageUp);
        EXPECT_EQ(bar->value(), std::max(bar->minimum(), before - bar->pageStep()));
    }
    // Moving a bar by key has to reach the session and the number beside the bar, just as dragging
    // would.
    EXPECT_EQ(session().settings.PositionX, main.PosXScrollBar->value());
    EXPECT_EQ(session().settings.PositionY, main.PosYScrollBar->value());
    EXPECT_EQ(main.PosXValueLabel->text(), QString::number(main.PosXScrollBar->value()));
    EXPECT_TRUE(desktop.applied.empty());
}

TEST_F(WindowTest, ArrowKeysMoveBetweenTheLayoutPreviewsAndSpaceOrEnterChoosesOne)
{
    auto& form = window();
    auto& main = *form.MainPage;
    form.Notebook->setCurrentIndex(0);
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    ASSERT_NO_FATAL_FAILURE(TabTo(form, main.LineDrawTop));

    // One key press with the state expected after it. An arrow moves the focus and leaves the
    // layout; Space, Return or Enter changes the layout and leaves the focus.
    struct Step {
        Qt::Key key;
        TClickLabel* focus;
        int layout; // after the key
    };
    const int start = session().settings.CalendarType;
    // The previews form a cross around the centre one, so each walk between two outer previews
    // passes through it. The layout column lags behind the focus until a choosing key is pressed.
    const std::vector<Step> steps{
        {Qt::Key_Down, main.LineDrawCenter, start},
        {Qt::Key_Space, main.LineDrawCenter, SevenColumnLayout},
        {Qt::Key_Left, main.LineDrawLeft, SevenColumnLayout},
        {Qt::Key_Return, main.LineDrawLeft, LeftColumnLayout},
        {Qt::Key_Right, main.LineDrawCenter, LeftColumnLayout},
        {Qt::Key_Right, main.LineDrawRight, LeftColumnLayout},
        {Qt::Key_Enter, main.LineDrawRight, RightColumnLayout},
        {Qt::Key_Down, main.LineDrawBottom, RightColumnLayout},
        {Qt::Key_Space, main.LineDrawBottom, BottomRowLayout},
        {Qt::Key_Up, main.LineDrawCenter, BottomRowLayout},
        {Qt::Key_Up, main.LineDrawTop, BottomRowLayout},
        {Qt::Key_Space, main.LineDrawTop, TopRowLayout},
    };
    for (const Step& step : steps) {
        // The key goes to whatever has the focus, so each step builds on the one before and the
        // order of the table matters.
        QTest::keyClick(form.focusWidget(), step.key);
        EXPECT_EQ(form.focusWidget(), step.focus) << "key " << std::hex << int(step.key);
        EXPECT_EQ(session().settings.CalendarType, step.layout);
    }
    EXPECT_TRUE(desktop.applied.empty()) << "Enter on a preview chooses it, it does not draw";
    // Taken while the focus is still on the top preview, where the last step left it.
    const QImage unfocused = main.LineDrawBottom->grab().toImage();
    ASSERT_NO_FATAL_FAILURE(TabTo(form, main.LineDrawBottom));
    EXPECT_NE(main.LineDrawBottom->grab().toImage(), unfocused) << "the focus is seen";
}

// F1 in the window and in its dialogs opens the help topic of what is in front;
// the help closes with Escape or its close button.
TEST_F(WindowTest, F1OpensTheTopicInFrontAndEscapeClosesTheHelp)
{
    auto& form = window();
    HelpViewer help;
    // Passes the session's help commands to a real viewer, so that a key press can be checked by
    // the topic it ends on.
    session().helpCall = [&help](HelpCommand command, int number) { help.call(command, number); };
    const auto pressF1 = [](QWidget& window) {
        // A window closed a moment ago may still hand the activation back; wait it out.
        for (int tries = 0; tries < 50 && QApplication::activeWindow() != &window; ++tries) {
            // Asked again on each try, up to 50 times with 10 ms between, about half a second in
            // total.
            window.activateWindow();
            QTest::qWait(10);
        }
        EXPECT_EQ(QApplication::activeWindow(), &window);
        // Falls back to the window itself when nothing inside it has the focus.
        QTest::keyClick(window.focusWidget() ? window.focusWidget() : &window, Qt::Key_F1);
    };
    const auto closeByEscape = [&help] {
        ASSERT_TRUE(help.isVisible());
        EXPECT_TRUE(QTest::qWaitForWindowActive(&help));
        QTest::keyClick(help.focusWidget() ? help.focusWidget() : &help, Qt::Key_Escape);
        EXPECT_FALSE(help.isVisible());
    };

    for (int page = 0; page < form.Notebook->count(); ++page) {
        form.Notebook->setCurrentIndex(page);
        pressF1(form);
        // The topic follows the page index: page 0 gives 10, page 1 gives 11.
        EXPECT_EQ(help.currentContext(), 10 + page) << "page " << page;
        closeByEscape();
    }

    // The close button of a topic.
    pressF1(form);
    auto* close = help.findChild<QPushButton*>(QStringLiteral("HelpCloseButton"));
    ASSERT_NE(close, nullptr);
    ASSERT_TRUE(close->isVisible());
    QTest::mouseClick(close, Qt::LeftButton);
    EXPECT_FALSE(help.isVisible());

    // The holiday dialog and the box it opens to add a day, the special-day dialog.
    auto& lists = *form.OptionsPage->DayLists;
    std::vector<int> topics;
    // The runner enters itself: for the holiday dialog it clicks Add, which runs it again for the
    // add box before the outer dialog is rejected. So one click on the holiday button records two
    // topics.
    lists.HolidayForm->setModalRunner([&](QDialog& dialog) {
        dialog.show();
        pressF1(dialog);
        topics.push_back(help.currentContext());
        // Closed before the next dialog comes up, so that each F1 has to open the help anew.
        help.close();
        if (&dialog == lists.HolidayForm)
            lists.HolidayForm->AddButton->click();
        dialog.reject();
    });
    form.Notebook->setCurrentWidget(form.OptionsPage);
    lists.HolidayButton->click();
    EXPECT_EQ(topics, (std::vector<int>{16, 16}));

    // Armed before the click below, since the script has to be waiting when the dialog shows
    // itself.
    WhenModalShows<TSpecialdayForm>([&](TSpecialdayForm* dialog) {
        pressF1(*dialog);
        topics.push_back(help.currentContext());
        help.close();
        dialog->reject();
    });
    lists.SpecialButton->click();
    EXPECT_EQ(topics, (std::vector<int>{16, 16, 14}));
}

} // namespace
} // namespace morvent
