// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/helpviewer.h"
#include "ui/holidayform.h"
#include "ui/specialdayform.h"

#include "settings/calendarstore.h"
#include "settings/catalogue.h"
#include "support/casename.h"
#include "support/sessionfixture.h"

#include <QApplication>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace morvent {
namespace {

// Checks that the help window still takes clicks and keys while the modal editor that opened it is
// running. Each parameter builds an editor with the help hook installed and runs it in a call that
// blocks. The checks therefore sit in a zero timer queued before that call and run inside the
// editor's event loop: they open help by its button, page through the topic, show the contents and
// reject the editor to end the run. Buttons are found by their exact text, ampersands included.
QPushButton* ButtonCalled(QWidget& window, const QString& text)
{
    for (auto* button : window.findChildren<QPushButton*>()) {
        if (button->text() == text)
            return button;
    }
    return nullptr;
}

// A click through the window, as the display server delivers it: a window that
// a modal dialog blocks never gets it.
void ClickThroughWindow(QWidget& window, QWidget* target)
{
    // A failed assertion here leaves only this helper; the caller goes on and fails at its next
    // check of what the click should have done.
    ASSERT_NE(target, nullptr);
    // The target's centre is mapped into window coordinates because the event goes to the window
    // handle, so the target must be a descendant of the window.
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      target->mapTo(&window, target->rect().center()));
}

// An editor of the settings window that opens help with its 註解 button.
struct EditorCase {
    const char* description;
    std::function<QDialog*(MorventSession&, QWidget& owner, HelpHook help)> make;
    // Must not return before the editor closes, and its cast must name the type that make built,
    // since static_cast checks nothing.
    std::function<void(QDialog&)> run;
    int context;
};

class HelpBesideModalTest : public test::SessionFixture, public ::testing::WithParamInterface<EditorCase> {
protected:
    HelpBesideModalTest() : SessionFixture(Date{2024, 3, 20}) {}

    MorventSession& session = makeSession();
};

TEST_P(HelpBesideModalTest, HelpTakesMouseAndKeysWhileTheEditorIsOpen)
{
    const auto& c = GetParam();
    QWidget owner;
    owner.show();
    HelpViewer help;
    // Declared last, so it is destroyed first, while the owner and the viewer behind its hook
    // still exist.
    std::unique_ptr<QDialog> editor(c.make(session, owner, help.hook()));
    // A failed ASSERT in the lambda returns from the lambda alone, so this flag, set after the
    // last check, tells the test whether every step was reached.
    bool checked = false;
    QTimer::singleShot(0, [&] {
        ASSERT_EQ(QApplication::activeModalWidget(), editor.get());
        ClickThroughWindow(*editor, ButtonCalled(*editor, QStringLiteral("註解  (&H)")));
        ASSERT_TRUE(help.isVisible());
        EXPECT_EQ(help.currentContext(), c.context);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&help));

        // The topic scrolls from the keyboard, page by page to its end.
        QScrollBar* bar = help.topicView()->verticalScrollBar();
        help.topicView()->setFocus();
        // The limit of 20 pages ends the loop when the keys are not taken; the check below then
        // fails instead of the test hanging.
        for (int page = 0; page < 20 && bar->value() < bar->maximum(); ++page)
            QTest::keyClick(help.windowHandle(), Qt::Key_PageDown);
        EXPECT_EQ(bar->value(), bar->maximum());

        // Its buttons take clicks: the contents open.
        ClickThroughWindow(help, ButtonCalled(help, QStringLiteral("目錄（&C）")));
        EXPECT_TRUE(help.contentsShown());
        checked = true;
        editor->reject();
    });
    c.run(*editor);
    EXPECT_TRUE(checked);
}

INSTANTIATE_TEST_SUITE_P(
    Editors, HelpBesideModalTest,
    ::testing::Values(EditorCase{"SpecialDays",
                                 [](MorventSession& session, QWidget& owner, HelpHook help) -> QDialog* {
                                     auto* form = new TSpecialdayForm(session.specialDays, session.prompts(),
                                                                      session.clock(), &owner);
                                     form->setHelpHook(std::move(help));
                                     return form;
                                 },
                                 [](QDialog& editor) { static_cast<TSpecialdayForm&>(editor).ShowModal(); }, 14},
                      EditorCase{"Holidays",
                                 [](MorventSession& session, QWidget& owner, HelpHook help) -> QDialog* {
                                     InitialiseSettings(session.store(), session.prompts());
                                     LoadHolidays(session.store(), session.prompts(), session.holidays, {}, {});
                                     auto* form = new THolidayForm(session, &owner);
                                     form->setHelpHook(std::move(help));
                                     return form;
                                 },
                                 [](QDialog& editor) { static_cast<THolidayForm&>(editor).Execute(); }, 16}),
    test::CaseName{});

// The special-day topic is longer than the window it opens in.
TEST(HelpViewer, SpecialDayTopicScrolls)
{
    HelpViewer help;
    help.showContext(14);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&help));
    // A maximum above 0 means there is something to scroll; otherwise the paging loop above would
    // end at once for context 14 and prove nothing.
    EXPECT_GT(help.topicView()->verticalScrollBar()->maximum(), 0);
}

} // namespace
} // namespace morvent
