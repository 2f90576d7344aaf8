// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/windowsettings.h"
#include "support/casename.h"
#include "ui/controls.h"
#include "ui/fontsamples.h"
#include "windowfixture.h"

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolTip>

#include <array>

namespace morvent {
namespace {

using test::PickItem;
using test::WindowTest;

// Reads the Active group explicitly, so the answer is the same for a disabled button or an
// inactive window. The box colour's button is in fact disabled after a first run.
QColor TextColor(const QWidget* widget, QPalette::ColorRole role)
{
    return widget->palette().color(QPalette::Active, role);
}

// --- Colours -------------------------------------------------------------------

struct PaletteCase {
    // Also used as the test's name, through PrintTo and test::CaseName.
    const char* name;
    // The handler is called directly on the page, so a case does not depend on where its button
    // stands or what it is called.
    void (TOptionsPage::*click)();
    std::array<Color, 8> colors; // Sunday, Weekday, Saturday, Holiday, Today, YearMonth, Shadow, Daybox
};

// GoogleTest finds this function by argument type, so it must stay in the same namespace as the
// struct. Without it a failing case would be printed as raw bytes.
void PrintTo(const PaletteCase& c, std::ostream* os)
{
    *os << c.name;
}

class PaletteTest : public WindowTest, public ::testing::WithParamInterface<PaletteCase> {};

TEST_P(PaletteTest, SetsAllEightColoursStoresThemAtOnceAndColoursTheButtons)
{
    auto& form = window();
    const auto& c = GetParam();
    (form.OptionsPage->*c.click)();

    // The order has to match PaletteCase::colors, because one index reads from both arrays;
    // swapping two rows here would compare the wrong colours.
    const std::array<std::pair<const char*, ColorSetting>, 8> colors{{
        {"SundayColor", ColorSetting::Sunday},
        {"WeekdayColor", ColorSetting::Weekday},
        {"SaturdayColor", ColorSetting::Saturday},
        {"HolidayColor", ColorSetting::Holiday},
        {"TodayColor", ColorSetting::Today},
        {"YearMonthColor", ColorSetting::YearMonth},
        {"ShadowColor", ColorSetting::Shadow},
        {"DayboxColor", ColorSetting::Daybox},
    }};
    for (std::size_t i = 0; i < colors.size(); ++i) {
        const auto& [key, which] = colors[i];
        QPushButton* button = form.OptionsPage->ColorButton(which);
        const Color expected = c.colors[i];
        // Each colour is checked in three places: the session, the store, which keeps it as text,
        // and the button's own text colour.
        EXPECT_EQ(session().ColorOf(which), expected) << key;
        EXPECT_EQ(stored(key), ColorToText(expected)) << key;
        // Red is the lowest byte of a Color while QColor takes red first, so the value is taken
        // apart byte by byte instead of being passed on whole.
        EXPECT_EQ(TextColor(button, QPalette::ButtonText), QColor(RedOf(expected), GreenOf(expected), BlueOf(expected)))
            << key;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Palettes, PaletteTest,
    ::testing::Values(PaletteCase{"bright",
                                  &TOptionsPage::LightDefaultColorButtonClick,
                                  {Rgb(255, 0, 0), Rgb(128, 128, 128), Rgb(0, 0, 255), Rgb(255, 0, 255), Rgb(0, 255, 0),
                                   Rgb(0, 255, 255), Rgb(0, 0, 0), Rgb(255, 255, 255)}},
                      PaletteCase{"dark",
                                  &TOptionsPage::DarkDefaultColorButtonClick,
                                  {Rgb(128, 0, 0), Rgb(0, 0, 0), Rgb(0, 0, 128), Rgb(128, 0, 128), Rgb(0, 128, 0),
                                   Rgb(0, 128, 128), Rgb(192, 192, 192), Rgb(128, 128, 128)}}),
    test::CaseName{});

TEST_F(WindowTest, ColourDialogStartsFromTheButtonsColourAndACancelStillRewritesAllEight)
{
    auto& form = window();
    // Values changed behind the window's back come back from the window's state.
    WriteSetting(store, "WeekdayColor", "$00123456");
    WriteSetting(store, "DayboxColor", "clYellow");
    // An empty entry stands for a dialog the user cancelled.
    prompts.colors.push_back(std::nullopt);
    form.OptionsPage->ColorButton(ColorSetting::Sunday)->click();

    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].kind, "color");
    EXPECT_EQ(session().settings.SundayColor, Rgb(255, 0, 0));
    EXPECT_EQ(stored("SundayColor"), "clRed");
    // The value written behind the window is gone although nothing was chosen: after the dialog
    // the session's eight colours are written back, and the session still held grey.
    EXPECT_EQ(stored("WeekdayColor"), "clGray");
    EXPECT_EQ(stored("DayboxColor"), "clBlack") << "a missing DayboxColor loaded as black";
}

TEST_F(WindowTest, ChosenColourLosesItsTopByte)
{
    auto& form = window();
    // With the top byte dropped this is 0x00A0B0. Read from the lowest byte up, that is red B0,
    // green A0 and blue 00, which is the QColor expected below.
    prompts.colors.push_back(Color(0xFF00A0B0u));
    form.OptionsPage->ColorButton(ColorSetting::Holiday)->click();
    EXPECT_EQ(session().settings.HolidayColor, Color(0x00A0B0u));
    EXPECT_EQ(stored("HolidayColor"), ColorToText(0x00A0B0u));
    EXPECT_EQ(TextColor(form.OptionsPage->ColorButton(ColorSetting::Holiday), QPalette::ButtonText),
              QColor(0xB0, 0xA0, 0x00));
}

// Each colour button edits its own colour and leaves the other seven alone.
struct ColorButtonCase {
    // The key in the store that has to receive the chosen colour.
    const char* key;
    const char* button; // the object name, which comes with the caption
    ColorSetting which;
};

void PrintTo(const ColorButtonCase& c, std::ostream* os)
{
    *os << c.key;
}

class ColorButtonTest : public WindowTest, public ::testing::WithParamInterface<ColorButtonCase> {};

TEST_P(ColorButtonTest, EditsItsOwnColourOnly)
{
    // Written before window(), so that the window loads it and starts with the box colour's button
    // enabled; click() does nothing on a disabled button.
    WriteSetting(store, "DayBox", "1"); // the box colour's button is enabled only with boxes
    auto& form = window();
    const auto& c = GetParam();
    std::array<Color, 8> before{};
    // Both loops rely on the values 0 to 7 of ColorSetting standing for the eight colours.
    for (std::size_t i = 0; i < before.size(); ++i)
        before[i] = session().ColorOf(ColorSetting(i));

    // Its top byte is zero, so the value comes through unchanged and can be compared as it is.
    const Color chosen = 0x00010203u;
    prompts.colors.push_back(chosen);
    // Looked up by object name and not through ColorButton(), so the name, the setting and the
    // store key are tied together independently of that method.
    auto* button = form.findChild<QPushButton*>(QLatin1String(c.button));
    ASSERT_NE(button, nullptr);
    button->click();
    // The edited colour must have the new value and the other seven the value noted before the
    // click, so a button wired to the wrong setting fails twice.
    for (std::size_t i = 0; i < before.size(); ++i)
        EXPECT_EQ(session().ColorOf(ColorSetting(i)), ColorSetting(i) == c.which ? chosen : before[i]) << i;
    EXPECT_EQ(stored(c.key), ColorToText(chosen));
}

// The key becomes the test's name. GoogleTest wants such names unique and made of letters, digits
// or underscores, which the keys are.
INSTANTIATE_TEST_SUITE_P(
    Buttons, ColorButtonTest,
    ::testing::Values(ColorButtonCase{"SundayColor", "SundayColorButton", ColorSetting::Sunday},
                      ColorButtonCase{"WeekdayColor", "WeekdayColorButton", ColorSetting::Weekday},
                      ColorButtonCase{"SaturdayColor", "SaturdayColorButton", ColorSetting::Saturday},
                      ColorButtonCase{"HolidayColor", "HolidayColorButton", ColorSetting::Holiday},
                      ColorButtonCase{"TodayColor", "TodayColorButton", ColorSetting::Today},
                      ColorButtonCase{"YearMonthColor", "YearMonthColorButton", ColorSetting::YearMonth},
                      ColorButtonCase{"ShadowColor", "ShadowColorButton", ColorSetting::Shadow},
                      ColorButtonCase{"DayboxColor", "DayboxColorButton", ColorSetting::Daybox}),
    [](const auto& row) { return std::string(row.param.key); });

TEST_F(WindowTest, ShadowAndBoxColourButtonsFollowTheirCheckBoxesWhichAreStoredAtOnce)
{
    auto& form = window();
    ASSERT_TRUE(form.OptionsPage->ShadowCheckBox->isChecked()); // first-run value
    EXPECT_TRUE(form.OptionsPage->ColorButton(ColorSetting::Shadow)->isEnabled());
    EXPECT_FALSE(form.OptionsPage->DayBoxCheckBox->isChecked());
    EXPECT_FALSE(form.OptionsPage->ColorButton(ColorSetting::Daybox)->isEnabled());

    // One click has to do three things: disable the colour's button, write the store and update
    // the session. The box colour below is checked in the opposite direction, from off to on.
    form.OptionsPage->ShadowCheckBox->click();
    EXPECT_FALSE(form.OptionsPage->ColorButton(ColorSetting::Shadow)->isEnabled());
    EXPECT_EQ(stored("Shadow"), "0");
    EXPECT_FALSE(session().settings.Shadow);

    form.OptionsPage->DayBoxCheckBox->click();
    EXPECT_TRUE(form.OptionsPage->ColorButton(ColorSetting::Daybox)->isEnabled());
    EXPECT_EQ(stored("DayBox"), "1");
    EXPECT_TRUE(session().settings.DayBox);

    // A box on another page is stored at the click as well, and like the two above it raises no
    // message.
    form.OtherPage->EquinoxCheckBox->click();
    EXPECT_EQ(stored("AutoCalcEquinox"), "1");
    EXPECT_TRUE(prompts.shown.empty());
}

// --- Fonts -----------------------------------------------------------------------

TEST_F(WindowTest, PartPanelsCoverTheFontButtonOutsideSameFontMode)
{
    auto& form = window();
    TFontSamples& samples = *form.MainPage->FontSamples;
    ASSERT_TRUE(form.MainPage->SameFontCheckBox->isChecked()); // first-run value
    EXPECT_TRUE(samples.FontTestPanel->isVisible());
    EXPECT_FALSE(samples.FontDayofWeekPanel->isVisible());
    EXPECT_TRUE(samples.FontButton->isEnabled());

    // Switching the common font off swaps the single sample for the three part samples.
    form.MainPage->SameFontCheckBox->click();
    EXPECT_FALSE(session().settings.SameFont);
    EXPECT_FALSE(samples.FontTestPanel->isVisible());
    for (QWidget* panel :
         {static_cast<QWidget*>(samples.FontYearMonthPanel), static_cast<QWidget*>(samples.FontDayPanel),
          static_cast<QWidget*>(samples.FontDayofWeekPanel)})
        EXPECT_TRUE(panel->isVisible());
    QApplication::processEvents(); // the layout places the panels just shown
    // Both geometries are relative to the same parent, so they can be compared directly.
    EXPECT_TRUE(samples.FontDayofWeekPanel->geometry().contains(samples.FontButton->geometry()));
    // childAt() returns the topmost child at a point. This proves that the panel lies above the
    // button, where overlapping rectangles alone would not.
    EXPECT_EQ(samples.FontButton->parentWidget()->childAt(samples.FontButton->geometry().center()),
              samples.FontDayofWeekPanel);
    EXPECT_EQ(stored("SameFont"), "1") << "stored only at draw";
}

TEST_F(WindowTest, CommonFontChosenStaysWhenAPartFontDialogIsCancelled)
{
    auto& form = window();
    TFontSamples& samples = *form.MainPage->FontSamples;
    const TFontSetting chosen{"DejaVu Serif", 14, true, false};
    // Queued before the click, since the font dialog takes its answer while the click is running.
    prompts.fonts.push_back(chosen);
    samples.FontButton->click();
    EXPECT_EQ(session().settings.Font, chosen);
    EXPECT_EQ(samples.FontTestPanel->font().family(), QStringLiteral("DejaVu Serif"));
    EXPECT_EQ(samples.FontTestPanel->font().pointSize(), 14);

    form.MainPage->SameFontCheckBox->click();
    // Noted after the common font was chosen and before the cancelled dialog, so the check below
    // sees only what that dialog did.
    const TFontSetting dayFont = session().settings.Font0;
    // An empty entry is a cancelled font dialog, which must leave both the common font and the
    // day's font alone.
    prompts.fonts.push_back(std::nullopt);
    QTest::mouseClick(samples.FontDayPanel, Qt::LeftButton);
    EXPECT_EQ(prompts.shown.back().kind, "font");
    EXPECT_EQ(session().settings.Font, chosen);
    EXPECT_EQ(session().settings.Font0, dayFont);

    // The last flag is the bold one, as the sample's font shows below.
    const TFontSetting weekday{"Liberation Serif", 9, false, true};
    prompts.fonts.push_back(weekday);
    QTest::mouseClick(samples.FontDayofWeekPanel, Qt::LeftButton);
    EXPECT_EQ(session().settings.Font2, weekday);
    EXPECT_TRUE(samples.FontDayofWeekPanel->font().bold());
    // Choosing a part's font does not touch the common font.
    EXPECT_EQ(session().settings.Font, chosen);
}

// Each part sample picks the font of its own part and leaves the other parts alone.
struct FontPanelCase {
    const char* name;
    // Pointers to members, so one test body can serve the three panels and compare which font each
    // has changed.
    TClickLabel* TFontSamples::*panel;
    TFontSetting TCalendarSettings::*font;
};

void PrintTo(const FontPanelCase& c, std::ostream* os)
{
    *os << c.name;
}

class FontPanelTest : public WindowTest, public ::testing::WithParamInterface<FontPanelCase> {};

TEST_P(FontPanelTest, PicksItsOwnPartsFont)
{
    // Written before window(), so the part samples are there from the start and can be clicked.
    WriteSetting(store, "SameFont", "0");
    auto& form = window();
    TFontSamples& samples = *form.MainPage->FontSamples;
    const auto& c = GetParam();
    // A full copy and not a reference, because the click changes the session's settings.
    const TCalendarSettings before = session().settings;

    const TFontSetting chosen{"Liberation Mono", 11, true, false};
    prompts.fonts.push_back(chosen);
    QTest::mouseClick(samples.*c.panel, Qt::LeftButton);
    // Compares the pointers to members: the case's own font must equal the chosen one, and the
    // other two must still equal the copy.
    for (TFontSetting TCalendarSettings::*font :
         {&TCalendarSettings::Font0, &TCalendarSettings::Font1, &TCalendarSettings::Font2})
        EXPECT_EQ(session().settings.*font, font == c.font ? chosen : before.*font);
    EXPECT_EQ((samples.*c.panel)->font().family(), QStringLiteral("Liberation Mono"));
}

// The numbering of the fonts is easy to mix up: Font0 belongs to the days, Font1 to year and
// month, Font2 to the weekday names.
INSTANTIATE_TEST_SUITE_P(
    Panels, FontPanelTest,
    ::testing::Values(FontPanelCase{"day", &TFontSamples::FontDayPanel, &TCalendarSettings::Font0},
                      FontPanelCase{"year_month", &TFontSamples::FontYearMonthPanel, &TCalendarSettings::Font1},
                      FontPanelCase{"weekday", &TFontSamples::FontDayofWeekPanel, &TCalendarSettings::Font2}),
    test::CaseName{});

// --- The smaller weekday box ----------------------------------------------------

TEST_F(WindowTest, DayCheckBoxIsEnabledExactlyInSameFontModeWithWeekdayNames)
{
    // Both conditions hold at the start: weekday names are drawn, and the first-run value for the
    // common font is on.
    WriteSetting(store, "DayDraw", "3");
    WriteSetting(store, "SmallDayName", "1");
    auto& form = window();
    EXPECT_TRUE(form.OptionsPage->DayCheckBox->isEnabled());
    EXPECT_TRUE(form.OptionsPage->DayCheckBox->isChecked());

    form.MainPage->SameFontCheckBox->click(); // off
    EXPECT_FALSE(form.OptionsPage->DayCheckBox->isEnabled());
    EXPECT_TRUE(form.OptionsPage->DayCheckBox->isChecked()) << "the tick stays";
    form.MainPage->SameFontCheckBox->click(); // on again
    EXPECT_TRUE(form.OptionsPage->DayCheckBox->isEnabled());

    // Now the other condition fails alone: the common font is on again, but item 0 leaves the box
    // disabled.
    PickItem(form.OptionsPage->DayDrawComboBox, 0);
    EXPECT_FALSE(form.OptionsPage->DayCheckBox->isEnabled());
    // Takes the common font away before weekday names return, so that the next check sees names
    // without the common font. The click after it restores both, and only then is the box enabled
    // again.
    form.MainPage->SameFontCheckBox->click(); // off
    PickItem(form.OptionsPage->DayDrawComboBox, 2);
    EXPECT_FALSE(form.OptionsPage->DayCheckBox->isEnabled()) << "weekday names alone do not enable it";
    form.MainPage->SameFontCheckBox->click(); // on
    EXPECT_TRUE(form.OptionsPage->DayCheckBox->isEnabled());
    EXPECT_TRUE(form.OptionsPage->DayCheckBox->isChecked());
    // The box was ticked throughout, yet switching it between enabled and disabled raised no
    // message.
    EXPECT_TRUE(checks().empty());
}

// Records what the store held when the confirmation dialog was asked for.
class StoreWatchingPrompts : public test::ScriptedPrompts {
public:
    explicit StoreWatchingPrompts(const SettingsStore& store) : m_store(store) {}
    CheckDialogResult showCheckDialog(bool yesNo, const std::string& title, const std::string& message) override
    {
        // Read before the call is passed on, so this is the value at the moment of asking and not
        // after the answer.
        smallDayNameAtPrompt = ReadSetting(m_store, "SmallDayName");
        return ScriptedPrompts::showCheckDialog(yesNo, title, message);
    }
    std::string smallDayNameAtPrompt;

private:
    // Only a reference is kept, so the store has to outlive these prompts.
    const SettingsStore& m_store;
};

TEST_F(WindowTest, TickingSmallWeekdaysStoresItBeforeTheTrueTypeMessageAndUntickingShowsNothing)
{
    // A store and session of its own, because the session is given its prompts when it is built.
    // The store comes first, as the prompts, the session and the form below all depend on it and
    // are destroyed before it.
    test::MemoryStore watchedStore;
    // Uses the fixture's prompts, so anything asked here is not counted in watching.shown.
    InitialiseSettings(watchedStore, prompts);
    // Weekday names have to be drawn, or the box under test would be disabled and the clicks would
    // do nothing.
    WriteSetting(watchedStore, "DayDraw", "3");
    StoreWatchingPrompts watching(watchedStore);
    MorventSession s(services(watchedStore, watching, desktop));
    ASSERT_TRUE(s.FormCreate());
    TMorventForm form(s);
    form.show();
    ASSERT_TRUE(form.OptionsPage->DayCheckBox->isEnabled());

    form.OptionsPage->DayCheckBox->click();
    ASSERT_EQ(watching.shown.size(), 1u);
    // The store already held 1 when the message came up, so the tick is written first and does not
    // depend on how the message is closed.
    EXPECT_EQ(watching.smallDayNameAtPrompt, "1");
    EXPECT_EQ(watching.shown[0].request.caption, "確認");
    EXPECT_EQ(watching.shown[0].request.text, "將星期變小表示時請使用True Type字形");
    EXPECT_FALSE(watching.shown[0].yesNo);

    form.OptionsPage->DayCheckBox->click();
    EXPECT_EQ(ReadSetting(watchedStore, "SmallDayName"), "0");
    // Still the one message from ticking.
    EXPECT_EQ(watching.shown.size(), 1u);
}

TEST_F(WindowTest, LoadingATickedSmallWeekdaySettingShowsNoMessage)
{
    // The window ticks the box itself while loading. That must not count as the user ticking it,
    // or the message would come at each start.
    WriteSetting(store, "SmallDayName", "1");
    WriteSetting(store, "DayDraw", "5");
    auto& form = window();
    EXPECT_TRUE(form.OptionsPage->DayCheckBox->isChecked());
    EXPECT_TRUE(prompts.shown.empty());
    EXPECT_EQ(prompts.beeps, 0);
}

// --- Label formats ----------------------------------------------------------------

struct FormatCase {
    const char* name;
    QComboBox* TOptionsPage::*list;
    // Counted from 0, like the index in the combo box.
    int item;
    const char* message; // nullptr: no message
    // Remembers a ticked never-again box for this kind of warning.
    const char* key;
};

void PrintTo(const FormatCase& c, std::ostream* os)
{
    *os << c.name;
}

class FormatWarningTest : public WindowTest, public ::testing::WithParamInterface<FormatCase> {};

// Opens the window, picks one item and checks what was asked. The year, month and weekday lists
// share this body, and each row names the list it is for.
TEST_P(FormatWarningTest, WarnsOnlyForItsItems)
{
    auto& form = window();
    const auto& c = GetParam();
    PickItem(form.OptionsPage->*c.list, c.item);
    if (!c.message) {
        EXPECT_TRUE(checks().empty());
        // A silent item is done here; the checks below read the last prompt, which would not
        // exist.
        return;
    }
    ASSERT_EQ(checks(), std::vector<std::string>{c.message});
    EXPECT_EQ(prompts.shown.back().request.caption, "確認");
    EXPECT_FALSE(prompts.shown.back().yesNo);
    EXPECT_EQ(prompts.beeps, 1);
    EXPECT_EQ(stored(c.key), "0") << "nothing ticked, nothing remembered";
}

// The three texts are compared whole, so they have to match the window's wording exactly.
constexpr const char* kEra = "使用民國時請設定中文字形";
constexpr const char* kMonth = "使用「月」表示時請設定中文字形";
constexpr const char* kWeekday = "使用中國話表示時請設定中文字形";

// The rows sit on both sides of each boundary. Year item 3 is silent while 4, 5 and the last one,
// 12, warn. For months only item 4 of the three warns, and for weekdays item 5 does while 4 does
// not.
INSTANTIATE_TEST_SUITE_P(
    Formats, FormatWarningTest,
    ::testing::Values(FormatCase{"year_1997", &TOptionsPage::YearDrawComboBox, 3, nullptr, "EmperorCheck"},
                      FormatCase{"year_era", &TOptionsPage::YearDrawComboBox, 4, kEra, "EmperorCheck"},
                      FormatCase{"year_97nen", &TOptionsPage::YearDrawComboBox, 5, kEra, "EmperorCheck"},
                      FormatCase{"year_last", &TOptionsPage::YearDrawComboBox, 12, kEra, "EmperorCheck"},
                      FormatCase{"month_numbers", &TOptionsPage::MonthDrawComboBox, 3, nullptr, "MonthCheck"},
                      FormatCase{"month_tsuki", &TOptionsPage::MonthDrawComboBox, 4, kMonth, "MonthCheck"},
                      FormatCase{"month_old_names", &TOptionsPage::MonthDrawComboBox, 5, nullptr, "MonthCheck"},
                      FormatCase{"weekday_full", &TOptionsPage::DayDrawComboBox, 4, nullptr, "DayDrawCheck"},
                      FormatCase{"weekday_chinese", &TOptionsPage::DayDrawComboBox, 5, kWeekday, "DayDrawCheck"}),
    test::CaseName{});

TEST_F(WindowTest, EraWarningComesBackEachTimeUntilTheNeverAgainBoxIsTicked)
{
    auto& form = window();
    // The first answer only closes the message; the second closes it with the never-again box
    // ticked.
    prompts.checkAnswers = {{false, false}, {false, true}};
    PickItem(form.OptionsPage->YearDrawComboBox, 4);
    PickItem(form.OptionsPage->YearDrawComboBox, 7);
    EXPECT_EQ(stored("EmperorCheck"), "1");
    // After items 4 and 7 have each brought a warning, the tick from the second one keeps this
    // pick silent, so the count stays at 2. The format is still taken over by the session.
    PickItem(form.OptionsPage->YearDrawComboBox, 9);
    EXPECT_EQ(checks().size(), 2u);
    EXPECT_EQ(session().settings.YearDraw, 9);
    EXPECT_EQ(stored("YearDraw"), "0") << "the format itself is stored at draw";
}

// --- Layout picker, positions and steps -----------------------------------------

// Week numbers: off without a stored value (a new store has none), stored at
// the click, offered for the seven-column layout only; the drawing shows them.
TEST_F(WindowTest, WeekNumbersAreOffUntilTickedAndStoredAtTheClick)
{
    EXPECT_FALSE(store.has("WeekNumbers")) << "a new store has no value";
    auto& form = window();
    QCheckBox* box = form.MainPage->WeekNumbersCheckBox;
    // The box depends on the layout, so the test first makes sure that it starts in the one that
    // offers it.
    ASSERT_EQ(session().settings.CalendarType, SevenColumnLayout);
    EXPECT_FALSE(box->isChecked());
    EXPECT_TRUE(box->isEnabled());
    ASSERT_TRUE(session().DrawButtonClick(false));
    EXPECT_FALSE(store.has("WeekNumbers")) << "drawing writes no value the user did not choose";

    QTest::mouseClick(box, Qt::LeftButton);
    EXPECT_TRUE(session().settings.WeekNumbers);
    EXPECT_EQ(stored("WeekNumbers"), "1");
    QTest::mouseClick(box, Qt::LeftButton);
    EXPECT_EQ(stored("WeekNumbers"), "0");
    // A third click leaves the box ticked. The layout change below needs a tick that can survive,
    // and the reload at the end needs a stored 1.
    QTest::mouseClick(box, Qt::LeftButton);

    QTest::mouseClick(form.MainPage->LineDrawTop, Qt::LeftButton);
    EXPECT_FALSE(box->isEnabled());
    EXPECT_TRUE(box->isChecked()) << "the value stays";
    QTest::mouseClick(form.MainPage->LineDrawCenter, Qt::LeftButton);
    EXPECT_TRUE(box->isEnabled());

    // Read back by the next start.
    TCalendarSettings loaded;
    // Loads into fresh settings, so the value can only have come from the store and not from the
    // open window.
    LoadWindowSettings(store, {}, loaded, [] {});
    EXPECT_TRUE(loaded.WeekNumbers);
}

TEST_F(WindowTest, LayoutClicksSetRangesCaptionsAndEnabledControlsAndStoreAtOnce)
{
    // Ticked beforehand, so it can be seen below that a layout which disables the box keeps its
    // tick.
    WriteSetting(store, "MondayStart", "1");
    auto& form = window();
    ASSERT_EQ(session().settings.CalendarType, 4);
    EXPECT_TRUE(form.MainPage->MondayStartCheckBox->isEnabled());
    EXPECT_TRUE(form.MainPage->YearDrawStyleComboBox->isEnabled());
    EXPECT_EQ(form.MainPage->PosXLabel->text(), QStringLiteral("Ｘ座標"));
    EXPECT_EQ(form.MainPage->CharStep2Label->text(), QStringLiteral("縱方向的文字間"));

    QTest::mouseClick(form.MainPage->LineDrawTop, Qt::LeftButton);
    EXPECT_EQ(stored("CalendarType"), "0");
    EXPECT_EQ(form.MainPage->PosXScrollBar->minimum(), 0);
    // The bars swap their ranges between the layouts. In the top row X is the distance from the
    // edge and ends at 768, while Y runs from the left end up to 1024; in the left column X ends
    // at 1024 and Y at 768.
    EXPECT_EQ(form.MainPage->PosXScrollBar->maximum(), 768);
    EXPECT_EQ(form.MainPage->PosYScrollBar->maximum(), 1024);
    EXPECT_FALSE(form.MainPage->MondayStartCheckBox->isEnabled());
    EXPECT_TRUE(form.MainPage->MondayStartCheckBox->isChecked()) << "values stay";
    EXPECT_FALSE(form.MainPage->YearDrawStyleComboBox->isEnabled());
    EXPECT_EQ(form.MainPage->PosXLabel->text(), QStringLiteral("從端來的距離"));
    EXPECT_EQ(form.MainPage->PosYLabel->text(), QStringLiteral("從左端來的距離"));
    EXPECT_EQ(form.MainPage->CharStepLabel->text(), QStringLiteral("文字間"));
    EXPECT_EQ(form.MainPage->CharStep2Label->text(), QStringLiteral("和年月的文字間"));
    // The chosen preview is marked by its text colour alone: the normal button text for the chosen
    // one, the palette's disabled grey for another.
    const QColor chosen = form.palette().color(QPalette::Active, QPalette::ButtonText);
    const QColor grey = form.palette().color(QPalette::Disabled, QPalette::WindowText);
    EXPECT_EQ(TextColor(form.MainPage->LineDrawTop, QPalette::WindowText), chosen);
    EXPECT_EQ(TextColor(form.MainPage->LineDrawCenter, QPalette::WindowText), grey);

    QTest::mouseClick(form.MainPage->LineDrawLeft, Qt::LeftButton);
    EXPECT_EQ(stored("CalendarType"), "1");
    EXPECT_EQ(form.MainPage->PosXScrollBar->maximum(), 1024);
    EXPECT_EQ(form.MainPage->PosYScrollBar->maximum(), 768);
    EXPECT_EQ(form.MainPage->PosYLabel->text(), QStringLiteral("從上端來的距離"));
    EXPECT_EQ(TextColor(form.MainPage->LineDrawLeft, QPalette::WindowText), chosen);
    // The earlier choice has to turn grey again, or two previews would look chosen.
    EXPECT_EQ(TextColor(form.MainPage->LineDrawTop, QPalette::WindowText), grey);

    // The same layout again is stored again.
    WriteSetting(store, "CalendarType", "3");
    // The 3 was written behind the window's back. Finding 1 afterwards shows that the click writes
    // even when the layout does not change.
    QTest::mouseClick(form.MainPage->LineDrawLeft, Qt::LeftButton);
    EXPECT_EQ(stored("CalendarType"), "1");

    // The panel around a side preview does not answer.
    QTest::mouseClick(form.MainPage->LineDrawRightPanel, Qt::LeftButton, {}, QPoint(1, 1));
    EXPECT_EQ(session().settings.CalendarType, 1);
    QTest::mouseClick(form.MainPage->LineDrawCenter, Qt::LeftButton);
    EXPECT_TRUE(form.MainPage->MondayStartCheckBox->isEnabled());
}

TEST_F(WindowTest, PositionBeyondTheNewRangeTakesItsEndAndShowsIt)
{
    // In layout 1 X goes up to 1024, so 1000 is a valid position until the layout changes.
    WriteSetting(store, "CalendarType", "1");
    WriteSetting(store, "PositionX", "1000");
    auto& form = window();
    ASSERT_EQ(form.MainPage->PosXScrollBar->value(), 1000);
    EXPECT_EQ(form.MainPage->PosXValueLabel->text(), QStringLiteral("1000"));

    // The top row ends X at 768, so 1000 is cut to 768, and the bar, the label and the session all
    // have to follow.
    QTest::mouseClick(form.MainPage->LineDrawTop, Qt::LeftButton);
    EXPECT_EQ(form.MainPage->PosXScrollBar->value(), 768);
    EXPECT_EQ(form.MainPage->PosXValueLabel->text(), QStringLiteral("768"));
    EXPECT_EQ(session().settings.PositionX, 768);
    EXPECT_EQ(stored("PositionX"), "1000") << "stored at draw";

    // A value set by code travels the same way to the label and the session as one set by the
    // user.
    form.MainPage->PosYScrollBar->setValue(321);
    EXPECT_EQ(form.MainPage->PosYValueLabel->text(), QStringLiteral("321"));
    EXPECT_EQ(session().settings.PositionY, 321);
}

struct StepCase {
    // The name of the case; the layout beside it is kept as the text written to the store.
    const char* name;
    const char* layout;
    int xStepAfterCharStep2, yStepAfterCharStep2; // CharStep2Spin set to 7
    int xStepAfterCharStep, yStepAfterCharStep;   // then CharStepSpin set to 9
};

void PrintTo(const StepCase& c, std::ostream* os)
{
    *os << c.name;
}

class LargeStepTest : public WindowTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(LargeStepTest, SpacingsSetThePageStepsOfThePositionBars)
{
    const auto& c = GetParam();
    WriteSetting(store, "CalendarType", c.layout);
    WriteSetting(store, "CharStep", "30");
    WriteSetting(store, "CharStep2", "20");
    auto& form = window();
    // Layout 4 is the one with seven columns. There the Y bar pages by CharStep2; in the other two
    // layouts both bars page by CharStep.
    const bool columns = std::string(c.layout) == "4";
    EXPECT_EQ(form.MainPage->PosXScrollBar->pageStep(), 30);
    EXPECT_EQ(form.MainPage->PosYScrollBar->pageStep(), columns ? 20 : 30);

    // Traced for the seven columns: 30 and 20 become 30 and 7. In the row and column layouts
    // CharStep2 moves neither bar, so both stay at 30.
    form.MainPage->CharStep2Spin->setValue(7);
    EXPECT_EQ(form.MainPage->PosXScrollBar->pageStep(), c.xStepAfterCharStep2);
    EXPECT_EQ(form.MainPage->PosYScrollBar->pageStep(), c.yStepAfterCharStep2);
    // Now X follows CharStep to 9 in each layout. Y becomes 9 in the row and column layouts and
    // stays at 7 with seven columns.
    form.MainPage->CharStepSpin->setValue(9);
    EXPECT_EQ(form.MainPage->PosXScrollBar->pageStep(), c.xStepAfterCharStep);
    EXPECT_EQ(form.MainPage->PosYScrollBar->pageStep(), c.yStepAfterCharStep);
    EXPECT_EQ(session().settings.CharStep, 9);
    EXPECT_EQ(session().settings.CharStep2, 7);

    // A change of layout alone leaves the steps.
    QTest::mouseClick(columns ? form.MainPage->LineDrawTop : form.MainPage->LineDrawCenter, Qt::LeftButton);
    // Going from the top row to seven columns would give Y a step of 7 if the steps were worked
    // out again; it stays at 9 until a spacing is changed.
    EXPECT_EQ(form.MainPage->PosXScrollBar->pageStep(), c.xStepAfterCharStep);
    EXPECT_EQ(form.MainPage->PosYScrollBar->pageStep(), c.yStepAfterCharStep);
}

INSTANTIATE_TEST_SUITE_P(Layouts, LargeStepTest,
                         ::testing::Values(StepCase{"top_row", "0", 30, 30, 9, 9},
                                           StepCase{"left_column", "1", 30, 30, 9, 9},
                                           StepCase{"seven_columns", "4", 30, 7, 9, 7}),
                         test::CaseName{});

TEST_F(WindowTest, StyleChangeIsKeptForTheNextDrawingOnly)
{
    auto& form = window();
    form.MainPage->CalendarStyleComboBox->setCurrentIndex(11);
    EXPECT_EQ(session().settings.CalendarStyle, 11);
    // Only the session takes the new style here; the store keeps its first-run value.
    EXPECT_EQ(stored("CalendarStyle"), "0");
}

// --- Loading ------------------------------------------------------------------------

TEST_F(WindowTest, OutOfRangeValuesShowAsTheControlsTakeThem)
{
    WriteSetting(store, "CalendarStyle", "99");
    WriteSetting(store, "TilePattern", "7");
    WriteSetting(store, "CharStep", "300");
    WriteSetting(store, "CharStep2", "0");
    WriteSetting(store, "LastModifiedPage", "5");
    WriteSetting(store, "YearDraw", "13");
    WriteSetting(store, "SlashLean", "-40000");
    auto& form = window();
    // A number out of range does not make the loading fail, unlike the text that is no number in
    // the next test.
    ASSERT_TRUE(created);
    // A list without an item 99 shows no choice at all, whereas the group of tile patterns below
    // turns 7 into its last item, 2.
    EXPECT_EQ(form.MainPage->CalendarStyleComboBox->currentIndex(), -1);
    EXPECT_EQ(form.OtherPage->TilePatternGroupBox->itemIndex(), 2);
    // The spin boxes clamp to their ranges: 300 becomes 255, and 0 becomes 1.
    EXPECT_EQ(form.MainPage->CharStepSpin->value(), 255);
    EXPECT_EQ(form.MainPage->CharStep2Spin->value(), 1);
    // There is no page 5, so the window opens on the first one.
    EXPECT_EQ(form.Notebook->currentIndex(), 0);
    // The last year format is item 12, so 13 is just past the end.
    EXPECT_EQ(form.OptionsPage->YearDrawComboBox->currentIndex(), -1);
    EXPECT_EQ(form.OptionsPage->LeanSpinEdit->value(), -40000);
}

TEST_F(WindowTest, AValueThatIsNoNumberStopsTheLoadingAndTheWindowStillOpens)
{
    // The rows depend on the order of loading. MondayStart is read before the position and
    // survives; what comes after the bad value is left as it was.
    WriteSetting(store, "MondayStart", "1");
    WriteSetting(store, "PositionX", "abc");
    WriteSetting(store, "SameFont", "0");
    WriteSetting(store, "LastModifiedPage", "1");
    auto& form = window();
    // The failure is reported twice: by the result of the creation and by one error message. The
    // window is still shown.
    EXPECT_FALSE(created);
    ASSERT_EQ(prompts.errors().size(), 1u);
    EXPECT_TRUE(form.isVisible());
    EXPECT_TRUE(form.MainPage->MondayStartCheckBox->isChecked()) << "loaded before the position";
    EXPECT_EQ(form.MainPage->CharStepSpin->value(), 30);
    EXPECT_EQ(form.Notebook->currentIndex(), 0) << "not loaded";
    // Equal to a default-built font setting, which shows that the fonts were not reached.
    EXPECT_EQ(session().settings.Font, TFontSetting{}) << "not loaded";
}

TEST_F(WindowTest, OpensOnTheStoredPageWithTheStoredChoices)
{
    WriteSetting(store, "LastModifiedPage", "2");
    // A value of -1 is valid here and means that no pattern is chosen; it is not clamped the way 7
    // is in the test above.
    WriteSetting(store, "TilePattern", "-1");
    WriteSetting(store, "TodayDrawMethod", "5");
    WriteSetting(store, "AutoCalcEquinox", "1");
    auto& form = window();
    EXPECT_EQ(form.Notebook->currentIndex(), 2);
    EXPECT_EQ(form.OtherPage->TilePatternGroupBox->itemIndex(), -1);
    EXPECT_EQ(form.OptionsPage->TodayDrawMethodComboBox->currentIndex(), 5);
    EXPECT_TRUE(form.OtherPage->EquinoxCheckBox->isChecked());

    form.OtherPage->TilePatternGroupBox->item(1)->click();
    EXPECT_EQ(session().settings.TilePattern, 1);
    EXPECT_EQ(stored("TilePattern"), "-1") << "stored when the page is left or at draw";
}

// Every control lies inside its parent and has the room its caption or items need.
TEST_F(WindowTest, NothingIsClippedOnAnyPage)
{
    WriteSetting(store, "DayDraw", "5");
    auto& form = window();
    // Both font modes are visited, because each shows samples that the other hides.
    for (const bool sameFont : {true, false}) {
        // Clicks only when the box differs from the wanted state; a click on each round would turn
        // the first one the wrong way.
        if (form.MainPage->SameFontCheckBox->isChecked() != sameFont)
            form.MainPage->SameFontCheckBox->click();
        for (int page = 0; page < 3; ++page) {
            form.Notebook->setCurrentIndex(page);
            // Lets the layout settle for the page just shown; the geometry read before that could
            // still be the old one.
            QApplication::processEvents();
            for (QWidget* widget : form.findChildren<QWidget*>()) {
                const QString name = widget->objectName();
                // Skips hidden widgets and the children that Qt names with its own qt_ prefix,
                // which the window does not place.
                if (!widget->isVisible() || name.startsWith(QLatin1String("qt_")))
                    continue;
                const std::string where = name.toStdString() + " (" + widget->metaObject()->className() + ") on page " +
                                          std::to_string(page);
                // geometry() is given in the parent's coordinates, so it is compared with the
                // parent's own rectangle.
                EXPECT_TRUE(widget->parentWidget()->rect().contains(widget->geometry())) << where;
                // Font samples show fonts of any size and may cut them off; the slope box is
                // narrower than the widest number it takes.
                const bool sample = name.startsWith(QLatin1String("Font")) && name.endsWith(QLatin1String("Panel"));
                // Only widgets with a caption, items or a number are measured against their size
                // hints; containers are checked for their place alone.
                const bool sized = qobject_cast<QAbstractButton*>(widget) || qobject_cast<QComboBox*>(widget) ||
                                   (qobject_cast<QLabel*>(widget) && !sample) ||
                                   (qobject_cast<QAbstractSpinBox*>(widget) &&
                                    widget != form.OptionsPage->LeanSpinEdit);
                if (!sized)
                    continue;
                EXPECT_GE(widget->width(), widget->sizeHint().width()) << where;
                // The height is held only to the minimum hint, which is looser than the full hint
                // used for the width.
                EXPECT_GE(widget->height(), widget->minimumSizeHint().height()) << where;
            }
        }
    }
}

TEST_F(WindowTest, DrawIsTheDefaultButtonAndHasTheFocus)
{
    auto& form = window();
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Morvent"));
    // Being the default button is what lets Enter in another control draw, as the next test does.
    EXPECT_TRUE(form.DrawButton->isDefault());
    EXPECT_EQ(form.focusWidget(), form.DrawButton);
    EXPECT_EQ(form.Notebook->tabText(0), QStringLiteral("主畫面（&M）"));
    EXPECT_EQ(form.Notebook->tabText(1), QStringLiteral("附加項目  （&O）"));
    EXPECT_EQ(form.Notebook->tabText(2), QStringLiteral("其他  （&E）"));
}

// --- Drawing from the window ---------------------------------------------------------

TEST_F(WindowTest, EnterInAControlDrawsOnceAndTheRightButtonDrawsOverThePreviousCalendar)
{
    auto& form = window();
    form.Notebook->setCurrentIndex(1);
    form.OptionsPage->ShadowCheckBox->setFocus();
    // Return goes to a check box, which leaves the key to the window's default button. Exactly one
    // drawing is expected, so a key handled twice would fail.
    QTest::keyClick(form.OptionsPage->ShadowCheckBox, Qt::Key_Return);
    ASSERT_EQ(desktop.applied.size(), 1u);
    EXPECT_TRUE(prompts.errors().empty());

    form.Notebook->setCurrentIndex(0);
    form.MainPage->CharStepSpin->setFocus();
    // The keypad's Enter, sent to a spin box that also reads the keyboard, has to draw just once
    // more.
    QTest::keyClick(form.MainPage->CharStepSpin, Qt::Key_Enter);
    EXPECT_EQ(desktop.applied.size(), 2u);

    QTest::mouseClick(form.DrawButton, Qt::RightButton);
    EXPECT_EQ(desktop.applied.size(), 3u);
    QTest::mouseClick(form.DrawButton, Qt::LeftButton);
    EXPECT_EQ(desktop.applied.size(), 4u);
    // A drawing is applied to last, which is how the checks tell it from the right button's
    // restore below.
    EXPECT_TRUE(desktop.applied.back().persist);

    // Right-button restore shows the plain base, the left button the user's own.
    QTest::mouseClick(form.DefaultReturnButton, Qt::RightButton);
    ASSERT_EQ(desktop.applied.size(), 5u);
    // The plain base is shown for the moment only and goes through the program's own bitmap file.
    EXPECT_FALSE(desktop.applied.back().persist);
    EXPECT_EQ(desktop.applied.back().path, (home.tmpDir() / "morvent.bmp").string());
    QTest::mouseClick(form.DefaultReturnButton, Qt::LeftButton);
    ASSERT_EQ(desktop.applied.size(), 6u);
    EXPECT_EQ(desktop.applied.back().path, "");
    EXPECT_TRUE(prompts.errors().empty());
}

TEST_F(WindowTest, EnterOnAFocusedButtonIsThatButtonsClick)
{
    auto& form = window();
    // Draw is the default button, but a focused button takes Return for itself. The one applied
    // entry is not persistent, which tells the restore from a drawing.
    form.DefaultReturnButton->setFocus();
    QTest::keyClick(form.DefaultReturnButton, Qt::Key_Return);
    ASSERT_EQ(desktop.applied.size(), 1u);
    EXPECT_FALSE(desktop.applied[0].persist) << "a restore, not a drawing";
}

TEST_F(WindowTest, HintsCanBeSwitchedOff)
{
    auto& form = window();
    EXPECT_EQ(form.DrawButton->toolTip(), QStringLiteral("在桌面上描畫出月曆（用右鈕來畫）"));
    const auto askForTip = [&] {
        // Sends the tooltip event directly, so the test neither waits for the hover delay nor
        // moves the pointer. Qt wants the spot in the button's coordinates and in screen
        // coordinates.
        QHelpEvent tip(QEvent::ToolTip, QPoint(2, 2), form.DrawButton->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(form.DrawButton, &tip);
    };
    form.setHintsEnabled(false);
    // The off state is tested first, while no tip is on screen; a tip left over from the on state
    // would spoil this check.
    askForTip();
    EXPECT_FALSE(QToolTip::isVisible());
    form.setHintsEnabled(true);
    askForTip();
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), form.DrawButton->toolTip());
    // QToolTip is shared by the whole application, so a tip left open could be seen by a later
    // test.
    QToolTip::hideText();
}

} // namespace
} // namespace morvent
