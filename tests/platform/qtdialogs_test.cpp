// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qtprompts.h"
#include "support/casename.h"
#include "support/widgets.h"

#include <QApplication>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QFontInfo>
#include <QPushButton>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>

namespace morvent {

// Declared outside the unnamed namespace so that gtest can find it by argument-dependent lookup. A
// failed comparison then prints, for example, "Arial" 18 bold italic.
void PrintTo(const TFontSetting& font, std::ostream* out)
{
    *out << '"' << font.FaceName << "\" " << font.Size << (font.Bold ? " bold" : "") << (font.Italic ? " italic" : "");
}

namespace {

// Looks the button up by its role, so the tests do not depend on the caption's language. The
// result is null if the dialog has no button box or the box lacks that button.
QAbstractButton* Button(QDialog* dialog, QDialogButtonBox::StandardButton which)
{
    auto* box = dialog->findChild<QDialogButtonBox*>();
    return box ? box->button(which) : nullptr;
}

// A button of the colour or font dialog pressed as a user does; OK answers what
// the dialog shows, Cancel and Esc nothing.
struct DialogPress {
    const char* description;
    QDialogButtonBox::StandardButton button;
    test::Press how;
    // True for the OK rows, where the value passed in must come back. False for the others, where
    // the answer must be nullopt rather than the starting value.
    bool answers;
};

// One table of presses serves both the colour and the font test, so each way of closing is tried
// on both dialogs.
class DialogPressTest : public ::testing::TestWithParam<DialogPress> {};

INSTANTIATE_TEST_SUITE_P(
    Presses, DialogPressTest,
    ::testing::Values(DialogPress{"ok by mouse", QDialogButtonBox::Ok, test::Press::Mouse, true},
                      DialogPress{"ok by enter", QDialogButtonBox::Ok, test::Press::Enter, true},
                      DialogPress{"ok by space", QDialogButtonBox::Ok, test::Press::Space, true},
                      DialogPress{"cancel by mouse", QDialogButtonBox::Cancel, test::Press::Mouse, false},
                      DialogPress{"cancel by space", QDialogButtonBox::Cancel, test::Press::Space, false},
                      DialogPress{"escape", QDialogButtonBox::Cancel, test::Press::Escape, false}),
    test::CaseName{});

TEST_P(DialogPressTest, ColourDialogAnswersTheButtonPressed)
{
    const auto& c = GetParam();
    QWidget window;
    QtPrompts prompts;
    prompts.setOwner(&window);
    // Filled in by the handler, since the dialog's state has to be read before the press closes
    // it.
    QColor shown;
    test::WhenModalShows<QColorDialog>([&](QColorDialog* dialog) {
        EXPECT_EQ(dialog->parentWidget(), &window);
        shown = dialog->currentColor();
        test::PressButton(dialog, Button(dialog, c.button), c.how);
    });
    // Blocks until the handler's press closes the dialog. The three channels differ, so a swap of
    // red and blue on the way to Qt or back would show.
    const std::optional<Color> answer = prompts.pickColor(Rgb(12, 34, 56));
    EXPECT_EQ(shown, QColor(12, 34, 56));
    EXPECT_EQ(answer, c.answers ? std::optional(Rgb(12, 34, 56)) : std::nullopt);
}

// The first-run font: Arial is no family of its own on Linux but a fontconfig
// alias, drawn with whatever family it resolves to.
const TFontSetting FirstRunFont{"Arial", 18, true, true};

TEST_P(DialogPressTest, FontDialogUnchangedAnswersTheFontStored)
{
    const auto& c = GetParam();
    QtPrompts prompts;
    QFont shown;
    test::WhenModalShows<QFontDialog>([&](QFontDialog* dialog) {
        shown = dialog->currentFont();
        test::PressButton(dialog, Button(dialog, c.button), c.how);
    });
    const std::optional<TFontSetting> answer = prompts.pickFont(FirstRunFont);
    // The stored name must come back even though the dialog displays the family it resolves to.
    // Returning the displayed family would rewrite the user's setting on a plain OK.
    EXPECT_EQ(answer, c.answers ? std::optional(FirstRunFont) : std::nullopt);
    // The dialog showed the font the calendar is drawn with.
    EXPECT_EQ(shown.family(), QFontInfo(QFont(QStringLiteral("Arial"))).family());
    EXPECT_EQ(shown.pointSize(), 18);
    EXPECT_TRUE(shown.bold());
    EXPECT_TRUE(shown.italic());
}

// What the user changes in the font dialog is stored, and only that.
struct FontChange {
    const char* description;
    TFontSetting stored;
    // Applied to the font the dialog is showing, so whatever it leaves alone keeps the displayed
    // value.
    std::function<void(QFont&)> change;
    // Attributes the change did not touch must equal the stored ones, including the family name as
    // it was stored.
    TFontSetting expected;
};

class FontChangeTest : public ::testing::TestWithParam<FontChange> {};

TEST_P(FontChangeTest, OkStoresWhatWasChanged)
{
    const auto& c = GetParam();
    QtPrompts prompts;
    test::WhenModalShows<QFontDialog>([&](QFontDialog* dialog) {
        QFont font = dialog->currentFont();
        // The dialog names the style it shows; the change is made by attribute.
        font.setStyleName(QString());
        // A style name such as "Bold Italic" takes precedence when Qt matches a font, so leaving
        // it set could override the new weight or slant.
        c.change(font);
        // The edited copy has no effect until it is handed back, which must happen before OK is
        // pressed.
        dialog->setCurrentFont(font);
        test::PressButton(dialog, Button(dialog, QDialogButtonBox::Ok), test::Press::Mouse);
    });
    EXPECT_EQ(prompts.pickFont(c.stored), std::optional(c.expected));
}

// Any family other than the stored one would do for the change. The font row expects this name
// back as a plain string.
const QString OtherFamily = QStringLiteral("Liberation Serif");

// Each row alters one aspect and expects the rest to survive. The last two cover sizes no font can
// have: a stored 0 stays 0 after an untouched OK, although the dialog must display some real size,
// while a stored -5 becomes 12 once the user picks 12.
INSTANTIATE_TEST_SUITE_P(
    Changes, FontChangeTest,
    ::testing::Values(FontChange{"size only", FirstRunFont, [](QFont& f) { f.setPointSize(24); },
                                 TFontSetting{"Arial", 24, true, true}},
                      FontChange{"styles only", FirstRunFont,
                                 [](QFont& f) {
                                     // Both styles start out true, so clearing them proves that a
                                     // switched-off style is stored too. Size 18 and the family
                                     // must stay.
                                     f.setBold(false);
                                     f.setItalic(false);
                                 },
                                 TFontSetting{"Arial", 18, false, false}},
                      FontChange{"family", FirstRunFont, [](QFont& f) { f.setFamily(OtherFamily); },
                                 TFontSetting{OtherFamily.toStdString(), 18, true, true}},
                      FontChange{"size out of range left alone", TFontSetting{"Arial", 0, false, false}, [](QFont&) {},
                                 TFontSetting{"Arial", 0, false, false}},
                      FontChange{"size out of range replaced", TFontSetting{"Arial", -5, false, false},
                                 [](QFont& f) { f.setPointSize(12); }, TFontSetting{"Arial", 12, false, false}}),
    test::CaseName{});

} // namespace
} // namespace morvent
