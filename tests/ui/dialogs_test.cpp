// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/version.h"
#include "settings/store.h"
#include "support/casename.h"
#include "support/sessionfixture.h"
#include "support/widgets.h"
#include "ui/aboutbox.h"
#include "ui/checkform.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace morvent {
namespace {

// A store that counts the reads, to show that nothing was asked.
class CountingStore : public test::MemoryStore {
public:
    std::optional<std::string> value(std::string_view name) const override
    {
        // Counts before looking up, so a read of a missing key counts too.
        ++reads;
        return MemoryStore::value(name);
    }
    // Mutable because value() is const.
    mutable int reads = 0;
};

// The session on a store that counts its reads.
class CheckDialogTest : public test::SessionFixture {
protected:
    CheckDialogTest() : SessionFixture(Date{2024, 1, 15}) {}

    // Hides the base class's session(), which is not virtual. The base's makeSession() and
    // create() still use the plain store, so tests that look at the counts have to get their
    // session here.
    MorventSession& session()
    {
        if (!m_session)
            m_session = std::make_unique<MorventSession>(services(counted, prompts, desktop));
        return *m_session;
    }

    // Declared before m_session, so it is destroyed after the session that works on it.
    CountingStore counted;

private:
    std::unique_ptr<MorventSession> m_session;
};

struct CheckCase {
    // One row gives the stored text before the call, the scripted answer, and what has to follow:
    // whether a dialog appears, what is returned and what is stored.
    const char* name;
    CheckDialogMode mode;
    const char* storedBefore; // nullptr: missing
    CheckDialogResult answer;
    bool shown;
    bool result;
    const char* storedAfter; // nullptr: still missing
};

void PrintTo(const CheckCase& c, std::ostream* os)
{
    *os << c.name;
}

class ShowCheckDialogTest : public CheckDialogTest, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(ShowCheckDialogTest, ShowsAsksAndRemembers)
{
    const auto& c = GetParam();
    if (c.storedBefore)
        WriteSetting(counted, "StartupCheck", c.storedBefore);
    // Queued even for the row that expects no dialog; there the answer just stays in the queue.
    prompts.checkAnswers.push_back(c.answer);

    const bool result = session().ShowCheckDialog(c.mode, "StartupCheck", "確認", "要登錄嗎？");

    EXPECT_EQ(result, c.result);
    // Fatal, because the checks below index shown[0].
    ASSERT_EQ(prompts.shown.size(), c.shown ? 1u : 0u);
    EXPECT_EQ(prompts.beeps, c.shown ? 1 : 0);
    if (c.shown) {
        EXPECT_EQ(prompts.shown[0].kind, "check");
        // Every mode but Ok asks with Yes and No.
        EXPECT_EQ(prompts.shown[0].yesNo, c.mode != CheckDialogMode::Ok);
        EXPECT_EQ(prompts.shown[0].request.caption, "確認");
        EXPECT_EQ(prompts.shown[0].request.text, "要登錄嗎？");
    }
    // The qualified call goes past the counting override and reads the stored text directly.
    const auto after = counted.MemoryStore::value("StartupCheck");
    if (c.storedAfter)
        EXPECT_EQ(after, std::optional<std::string>(c.storedAfter));
    else
        EXPECT_FALSE(after.has_value());
}

// Only the exact text "1" keeps the dialog away: with "yes" stored it is still shown, and without
// a tick "yes" stays. A tick stores "1" whichever button was pressed, as the "no" row shows, and
// in Ok mode it replaces "0" while the result remains false.
INSTANTIATE_TEST_SUITE_P(
    Answers, ShowCheckDialogTest,
    ::testing::Values(
        CheckCase{"key_at_1_shows_nothing", CheckDialogMode::YesNo, "1", {true, false}, false, false, "1"},
        CheckCase{"key_at_other_text_shows", CheckDialogMode::YesNo, "yes", {true, false}, true, true, "yes"},
        CheckCase{"yes_without_tick", CheckDialogMode::YesNo, nullptr, {true, false}, true, true, nullptr},
        CheckCase{"no_with_tick_remembers", CheckDialogMode::YesNo, nullptr, {false, true}, true, false, "1"},
        CheckCase{"yes_with_tick_remembers", CheckDialogMode::YesNo, nullptr, {true, true}, true, true, "1"},
        CheckCase{"ok_mode_is_never_yes", CheckDialogMode::Ok, nullptr, {true, false}, true, false, nullptr},
        CheckCase{"ok_mode_with_tick", CheckDialogMode::Ok, "0", {false, true}, true, false, "1"}),
    test::CaseName{});

TEST_F(CheckDialogTest, WhilePromptsAreSuppressedNothingIsShownReadOrWritten)
{
    // The session is made before the counts are taken, so whatever its construction reads or
    // writes does not matter.
    auto& s = session();
    s.SuppressPrompts = true;
    const int writes = counted.writes();
    counted.reads = 0;
    // A yes with a tick is the telling answer: a dialog shown by mistake would return true and
    // write the key.
    prompts.checkAnswers.push_back({true, true});
    EXPECT_FALSE(s.ShowCheckDialog(CheckDialogMode::YesNo, "StartupCheck", "確認", "要登錄嗎？"));
    EXPECT_TRUE(prompts.shown.empty());
    EXPECT_EQ(prompts.beeps, 0);
    EXPECT_EQ(counted.reads, 0);
    EXPECT_EQ(counted.writes(), writes);
}

// --- The dialog itself ------------------------------------------------------------

// Runs ShowCheckForm and acts on the dialog once it is up.
template <typename Act>
CheckDialogResult RunCheckForm(bool yesNo, Act act)
{
    // The zero timer is set before ShowCheckForm blocks and fires inside the dialog's own event
    // loop. The action has to close the dialog, or the call below does not return.
    QTimer::singleShot(0, [act] {
        auto* form = qobject_cast<TCheckForm*>(QApplication::activeModalWidget());
        ASSERT_NE(form, nullptr);
        act(*form);
    });
    return ShowCheckForm(nullptr, yesNo, "確認", "將星期變小表示時請使用True Type字形");
}

TEST(CheckFormTest, ShowingResetsTheTagAndPicksTheButtons)
{
    TCheckForm form;
    // The tick and the tag are set beforehand to show that neither survives the next showing.
    form.NeverCheckBox->setChecked(true);
    // Tag works in both directions: before show() it selects the buttons, 1 for Yes and No, 0 for
    // OK alone; afterwards it starts at 0 and holds the answer, 1 for yes.
    form.Tag = 1;
    form.show();
    EXPECT_EQ(form.Tag, 0);
    EXPECT_FALSE(form.NeverCheckBox->isChecked());
    EXPECT_FALSE(form.OKButton->isVisible());
    EXPECT_TRUE(form.YesButton->isVisible());
    EXPECT_TRUE(form.NoButton->isVisible());
    EXPECT_EQ(form.focusWidget(), form.YesButton);
    form.YesButton->click();
    EXPECT_EQ(form.Tag, 1);
    EXPECT_FALSE(form.isVisible());

    // The same form is shown again in the other mode, so the buttons have to be chosen at each
    // showing, not once at construction.
    form.Tag = 0;
    form.show();
    EXPECT_TRUE(form.OKButton->isVisible());
    EXPECT_FALSE(form.YesButton->isVisible());
    EXPECT_EQ(form.focusWidget(), form.OKButton);
    EXPECT_EQ(form.NeverCheckBox->text(), QStringLiteral("下回，不要顯示這訊息"));
    EXPECT_EQ(form.windowTitle(), QStringLiteral("確認"));
    form.OKButton->click();
    // OK leaves the tag at 0, the same value as no.
    EXPECT_EQ(form.Tag, 0);
}

TEST(CheckFormTest, AnswersOfTheModalDialog)
{
    auto answer = RunCheckForm(true, [](TCheckForm& f) {
        EXPECT_EQ(f.MessageLabel->text(), QStringLiteral("將星期變小表示時請使用True Type字形"));
        f.NeverCheckBox->click();
        f.NoButton->click();
    });
    EXPECT_FALSE(answer.yes);
    EXPECT_TRUE(answer.neverAgain);

    answer = RunCheckForm(true, [](TCheckForm& f) { f.YesButton->click(); });
    EXPECT_TRUE(answer.yes);
    EXPECT_FALSE(answer.neverAgain);

    // The close box answers no and still reports the tick.
    answer = RunCheckForm(true, [](TCheckForm& f) {
        // Ticked and then closed without a button: the tick has to be read from the box, not from
        // a button's handler.
        f.NeverCheckBox->click();
        f.close();
    });
    EXPECT_FALSE(answer.yes);
    EXPECT_TRUE(answer.neverAgain);

    // Enter goes to the form itself and has to close it through its only button; OK still counts
    // as not yes.
    answer = RunCheckForm(false, [](TCheckForm& f) { QTest::keyClick(&f, Qt::Key_Return); });
    EXPECT_FALSE(answer.yes);
}

// Every button of the real dialog pressed as a user does, the box ticked by a
// click first: the answer is the button pressed, and the tick is reported.
struct CheckPress {
    const char* description;
    bool yesNo;
    // A pointer to member, because the table is built before any dialog exists; the test applies
    // it to the form once that is up.
    QPushButton* TCheckForm::*button;
    test::Press how;
    bool yes;
};

class CheckFormPressTest : public ::testing::TestWithParam<CheckPress> {};

TEST_P(CheckFormPressTest, AnswerIsTheButtonPressed)
{
    const auto& c = GetParam();
    // Capturing c by reference is fine, as RunCheckForm returns only after the dialog has closed.
    const CheckDialogResult answer = RunCheckForm(c.yesNo, [&c](TCheckForm& f) {
        // This click can leave the focus on the check box, and PressButton sends Enter and Esc to
        // whatever has the focus. Those rows therefore also show that the keys get from there to
        // the dialog.
        QTest::mouseClick(f.NeverCheckBox, Qt::LeftButton, Qt::NoModifier, f.NeverCheckBox->rect().center());
        test::PressButton(&f, f.*c.button, c.how);
    });
    EXPECT_EQ(answer.yes, c.yes);
    EXPECT_TRUE(answer.neverAgain);
}

// Escape and Enter ignore the button named in the row: "yes no escape" answers no through the
// dialog's own handling. That is why No has no Enter row, since Enter here gives yes.
INSTANTIATE_TEST_SUITE_P(
    Presses, CheckFormPressTest,
    ::testing::Values(CheckPress{"ok by mouse", false, &TCheckForm::OKButton, test::Press::Mouse, false},
                      CheckPress{"ok by enter", false, &TCheckForm::OKButton, test::Press::Enter, false},
                      CheckPress{"ok by space", false, &TCheckForm::OKButton, test::Press::Space, false},
                      CheckPress{"ok mode escape", false, &TCheckForm::OKButton, test::Press::Escape, false},
                      CheckPress{"yes by mouse", true, &TCheckForm::YesButton, test::Press::Mouse, true},
                      CheckPress{"yes by enter", true, &TCheckForm::YesButton, test::Press::Enter, true},
                      CheckPress{"yes by space", true, &TCheckForm::YesButton, test::Press::Space, true},
                      CheckPress{"no by mouse", true, &TCheckForm::NoButton, test::Press::Mouse, false},
                      CheckPress{"no by space", true, &TCheckForm::NoButton, test::Press::Space, false},
                      CheckPress{"yes no escape", true, &TCheckForm::NoButton, test::Press::Escape, false}),
    test::CaseName{});

// --- About box -------------------------------------------------------------------

TEST(AboutBoxTest, ShowsTheProgramAndOpensItsAddresses)
{
    std::vector<QUrl> opened;
    // The opener passed in only records each address, so the test can compare them.
    TAboutBox box(nullptr, [&](const QUrl& url) { opened.push_back(url); });
    box.show();
    EXPECT_EQ(box.windowTitle(), QStringLiteral("版本訊息"));
    EXPECT_EQ(box.ProductName->text(), QStringLiteral("Morvent"));
    EXPECT_TRUE(box.Version->text().contains(QLatin1String(kVersion)));
    EXPECT_TRUE(box.Version->text().contains(QLatin1String(kVersionDate)));
    EXPECT_TRUE(box.Copyright->text().contains(QString::number(kFirstYear)));
    EXPECT_TRUE(box.Comments->text().contains(QStringLiteral("-OnlyDraw")));
    EXPECT_EQ(box.LicenceLabel->palette().color(QPalette::WindowText), QColor(Qt::blue));
    EXPECT_TRUE(box.LicenceLabel->font().underline());
    EXPECT_EQ(box.LicenceLabel->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_TRUE(box.Licence->text().contains(QStringLiteral("GNU")));
    EXPECT_TRUE(box.Licence->text().contains(QStringLiteral("3")));

    QTest::mouseClick(box.LicenceLabel, Qt::LeftButton);
    ASSERT_EQ(opened.size(), 1u);
    // Either address will do, because the local licence file is found only on some systems.
    EXPECT_TRUE(opened[0] == QUrl::fromLocalFile(QStringLiteral("/usr/share/common-licenses/GPL-3")) ||
                opened[0] == QUrl(QStringLiteral("https://www.gnu.org/licenses/gpl-3.0.html")))
        << opened[0].toString().toStdString();
    // The keyboard opens it too: Tab reaches it, Space and Enter open it.
    EXPECT_TRUE(box.LicenceLabel->focusPolicy() & Qt::TabFocus);
    // One mouse click and two keys make three openings, all of the same address.
    box.LicenceLabel->setFocus();
    QTest::keyClick(box.LicenceLabel, Qt::Key_Space);
    QTest::keyClick(box.LicenceLabel, Qt::Key_Return);
    ASSERT_EQ(opened.size(), 3u);
    EXPECT_EQ(opened[1], opened[0]);
    EXPECT_EQ(opened[2], opened[0]);
    EXPECT_TRUE(box.isVisible()) << "Enter on the link opens it, not closes the box";
    // Takes the focus off the link before the Enter that closes the box further down.
    box.OKButton->setFocus();
    // No placeholder addresses: a contact or site only where the build names one.
    EXPECT_EQ(box.MailLabel->isVisibleTo(&box), std::string_view(kMailAddress).size() > 0);
    EXPECT_EQ(box.WebLabel->isVisibleTo(&box), std::string_view(kWebAddress).size() > 0);
    for (const QLabel* label : box.findChildren<QLabel*>())
        EXPECT_FALSE(label->text().contains(QStringLiteral("example."))) << label->text().toStdString();

    // The caption uses full-width letters; a plain ASCII "OK" would not be equal.
    EXPECT_EQ(box.OKButton->text(), QStringLiteral("ＯＫ"));
    QTest::keyClick(&box, Qt::Key_Return);
    EXPECT_FALSE(box.isVisible());
    // Closing by Enter has to count as accepting, which a hidden box alone would not prove.
    EXPECT_EQ(box.result(), QDialog::Accepted);
}

} // namespace
} // namespace morvent
