#include "ui/controls.h"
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

using test::WindowTest;

QColor TextColor(const QWidget* widget, QPalette::ColorRole role)
{
    return widget->palette().color(QPalette::Active, role);
}

// --- Colours -------------------------------------------------------------------

struct PaletteCase {
    const char* name;
    void (TMorventForm::*click)();
    std::array<Color, 8> colors; // Sunday, Weekday, Saturday, Holiday, Today, YearMonth, Shadow, Daybox
};

void PrintTo(const PaletteCase& c, std::ostream* os)
{
    *os << c.name;
}

class PaletteTest : public WindowTest, public ::testing::WithParamInterface<PaletteCase> {};

TEST_P(PaletteTest, SetsAllEightColoursStoresThemAtOnceAndColoursTheButtons)
{
    auto& form = window();
    const auto& c = GetParam();
    (form.*c.click)();

    const std::array<std::tuple<const char*, ColorSetting, QPushButton*>, 8> colors{{
        {"SundayColor", ColorSetting::Sunday, form.SundayColorButton},
        {"WeekdayColor", ColorSetting::Weekday, form.WeekdayColorButton},
        {"SaturdayColor", ColorSetting::Saturday, form.SaturdayColorButton},
        {"HolidayColor", ColorSetting::Holiday, form.HolidayColorButton},
        {"TodayColor", ColorSetting::Today, form.TodayColorButton},
        {"YearMonthColor", ColorSetting::YearMonth, form.YearMonthColorButton},
        {"ShadowColor", ColorSetting::Shadow, form.ShadowColorButton},
        {"DayboxColor", ColorSetting::Daybox, form.DayboxColorButton},
    }};
    for (std::size_t i = 0; i < colors.size(); ++i) {
        const auto& [key, which, button] = colors[i];
        const Color expected = c.colors[i];
        EXPECT_EQ(session().ColorOf(which), expected) << key;
        EXPECT_EQ(stored(key), ColorToText(expected)) << key;
        EXPECT_EQ(TextColor(button, QPalette::ButtonText),
                  QColor(RedOf(expected), GreenOf(expected), BlueOf(expected)))
            << key;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Palettes, PaletteTest,
    ::testing::Values(PaletteCase{"bright", &TMorventForm::LightDefaultColorButtonClick,
                                  {Rgb(255, 0, 0), Rgb(128, 128, 128), Rgb(0, 0, 255), Rgb(255, 0, 255),
                                   Rgb(0, 255, 0), Rgb(0, 255, 255), Rgb(0, 0, 0), Rgb(255, 255, 255)}},
                      PaletteCase{"dark", &TMorventForm::DarkDefaultColorButtonClick,
                                  {Rgb(128, 0, 0), Rgb(0, 0, 0), Rgb(0, 0, 128), Rgb(128, 0, 128), Rgb(0, 128, 0),
                                   Rgb(0, 128, 128), Rgb(192, 192, 192), Rgb(128, 128, 128)}}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(WindowTest, ColourDialogStartsFromTheButtonsColourAndACancelStillRewritesAllEight)
{
    auto& form = window();
    // Values changed behind the window's back come back from the window's state.
    WriteSetting(store, "WeekdayColor", "$00123456");
    WriteSetting(store, "DayboxColor", "clYellow");
    prompts.colors.push_back(std::nullopt);
    form.SundayColorButton->click();

    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].kind, "color");
    EXPECT_EQ(session().settings.SundayColor, Rgb(255, 0, 0));
    EXPECT_EQ(stored("SundayColor"), "clRed");
    EXPECT_EQ(stored("WeekdayColor"), "clGray");
    EXPECT_EQ(stored("DayboxColor"), "clBlack") << "a missing DayboxColor loaded as black";
}

TEST_F(WindowTest, ChosenColourLosesItsTopByte)
{
    auto& form = window();
    prompts.colors.push_back(Color(0xFF00A0B0u));
    form.HolidayColorButton->click();
    EXPECT_EQ(session().settings.HolidayColor, Color(0x00A0B0u));
    EXPECT_EQ(stored("HolidayColor"), ColorToText(0x00A0B0u));
    EXPECT_EQ(TextColor(form.HolidayColorButton, QPalette::ButtonText), QColor(0xB0, 0xA0, 0x00));
}

TEST_F(WindowTest, ShadowAndBoxColourButtonsFollowTheirCheckBoxesWhichAreStoredAtOnce)
{
    auto& form = window();
    ASSERT_TRUE(form.ShadowCheckBox->isChecked()); // first-run value
    EXPECT_TRUE(form.ShadowColorButton->isEnabled());
    EXPECT_FALSE(form.DayBoxCheckBox->isChecked());
    EXPECT_FALSE(form.DayboxColorButton->isEnabled());

    form.ShadowCheckBox->click();
    EXPECT_FALSE(form.ShadowColorButton->isEnabled());
    EXPECT_EQ(stored("Shadow"), "0");
    EXPECT_FALSE(session().settings.Shadow);

    form.DayBoxCheckBox->click();
    EXPECT_TRUE(form.DayboxColorButton->isEnabled());
    EXPECT_EQ(stored("DayBox"), "1");
    EXPECT_TRUE(session().settings.DayBox);

    form.EquinoxCheckBox->click();
    EXPECT_EQ(stored("AutoCalcEquinox"), "1");
    EXPECT_TRUE(prompts.shown.empty());
}

// --- Fonts -----------------------------------------------------------------------

TEST_F(WindowTest, PartPanelsCoverTheFontButtonOutsideSameFontMode)
{
    auto& form = window();
    ASSERT_TRUE(form.SameFontCheckBox->isChecked()); // first-run value
    EXPECT_TRUE(form.FontTestPanel->isVisible());
    EXPECT_FALSE(form.FontDayofWeekPanel->isVisible());
    EXPECT_TRUE(form.FontButton->isEnabled());

    form.SameFontCheckBox->click();
    EXPECT_FALSE(session().settings.SameFont);
    EXPECT_FALSE(form.FontTestPanel->isVisible());
    for (QWidget* panel : {static_cast<QWidget*>(form.FontYearMonthPanel), static_cast<QWidget*>(form.FontDayPanel),
                           static_cast<QWidget*>(form.FontDayofWeekPanel)})
        EXPECT_TRUE(panel->isVisible());
    QApplication::processEvents(); // the layout places the panels just shown
    EXPECT_TRUE(form.FontDayofWeekPanel->geometry().contains(form.FontButton->geometry()));
    EXPECT_EQ(form.FontButton->parentWidget()->childAt(form.FontButton->geometry().center()),
              form.FontDayofWeekPanel);
    EXPECT_EQ(stored("SameFont"), "1") << "stored only at draw";
}

TEST_F(WindowTest, CommonFontChosenStaysWhenAPartFontDialogIsCancelled)
{
    auto& form = window();
    const TFontSetting chosen{"DejaVu Serif", 14, true, false};
    prompts.fonts.push_back(chosen);
    form.FontButton->click();
    EXPECT_EQ(session().settings.Font, chosen);
    EXPECT_EQ(form.FontTestPanel->font().family(), QStringLiteral("DejaVu Serif"));
    EXPECT_EQ(form.FontTestPanel->font().pointSize(), 14);

    form.SameFontCheckBox->click();
    const TFontSetting dayFont = session().settings.Font0;
    prompts.fonts.push_back(std::nullopt);
    QTest::mouseClick(form.FontDayPanel, Qt::LeftButton);
    EXPECT_EQ(prompts.shown.back().kind, "font");
    EXPECT_EQ(session().settings.Font, chosen);
    EXPECT_EQ(session().settings.Font0, dayFont);

    const TFontSetting weekday{"Liberation Serif", 9, false, true};
    prompts.fonts.push_back(weekday);
    QTest::mouseClick(form.FontDayofWeekPanel, Qt::LeftButton);
    EXPECT_EQ(session().settings.Font2, weekday);
    EXPECT_TRUE(form.FontDayofWeekPanel->font().bold());
    EXPECT_EQ(session().settings.Font, chosen);
}

// --- The smaller weekday box ----------------------------------------------------

TEST_F(WindowTest, DayCheckBoxIsEnabledExactlyInSameFontModeWithWeekdayNames)
{
    WriteSetting(store, "DayDraw", "3");
    WriteSetting(store, "SmallDayName", "1");
    auto& form = window();
    EXPECT_TRUE(form.DayCheckBox->isEnabled());
    EXPECT_TRUE(form.DayCheckBox->isChecked());

    form.SameFontCheckBox->click(); // off
    EXPECT_FALSE(form.DayCheckBox->isEnabled());
    EXPECT_TRUE(form.DayCheckBox->isChecked()) << "the tick stays";
    form.SameFontCheckBox->click(); // on again
    EXPECT_TRUE(form.DayCheckBox->isEnabled());

    PickItem(form.DayDrawGroupBox, 0);
    EXPECT_FALSE(form.DayCheckBox->isEnabled());
    form.SameFontCheckBox->click(); // off
    PickItem(form.DayDrawGroupBox, 2);
    EXPECT_FALSE(form.DayCheckBox->isEnabled()) << "weekday names alone do not enable it";
    form.SameFontCheckBox->click(); // on
    EXPECT_TRUE(form.DayCheckBox->isEnabled());
    EXPECT_TRUE(form.DayCheckBox->isChecked());
    EXPECT_TRUE(checks().empty());
}

// Records what the store held when the confirmation dialog was asked for.
class StoreWatchingPrompts : public test::ScriptedPrompts {
public:
    explicit StoreWatchingPrompts(const SettingsStore& store) : m_store(store) {}
    CheckDialogResult showCheckDialog(bool yesNo, const std::string& title, const std::string& message) override
    {
        smallDayNameAtPrompt = ReadSetting(m_store, "SmallDayName");
        return ScriptedPrompts::showCheckDialog(yesNo, title, message);
    }
    std::string smallDayNameAtPrompt;

private:
    const SettingsStore& m_store;
};

TEST_F(WindowTest, TickingSmallWeekdaysStoresItBeforeTheTrueTypeMessageAndUntickingShowsNothing)
{
    test::MemoryStore watchedStore;
    InitialiseSettings(watchedStore, prompts);
    WriteSetting(watchedStore, "DayDraw", "3");
    StoreWatchingPrompts watching(watchedStore);
    MorventSession s({watchedStore, watching, desktop, clock, home.tmpDir(), {}, {}, {}});
    ASSERT_TRUE(s.FormCreate());
    TMorventForm form(s);
    form.show();
    ASSERT_TRUE(form.DayCheckBox->isEnabled());

    form.DayCheckBox->click();
    ASSERT_EQ(watching.shown.size(), 1u);
    EXPECT_EQ(watching.smallDayNameAtPrompt, "1");
    EXPECT_EQ(watching.shown[0].request.caption, "確認");
    EXPECT_EQ(watching.shown[0].request.text, "將星期變小表示時請使用True Type字形");
    EXPECT_FALSE(watching.shown[0].yesNo);

    form.DayCheckBox->click();
    EXPECT_EQ(ReadSetting(watchedStore, "SmallDayName"), "0");
    EXPECT_EQ(watching.shown.size(), 1u);
}

TEST_F(WindowTest, LoadingATickedSmallWeekdaySettingShowsNoMessage)
{
    WriteSetting(store, "SmallDayName", "1");
    WriteSetting(store, "DayDraw", "5");
    auto& form = window();
    EXPECT_TRUE(form.DayCheckBox->isChecked());
    EXPECT_TRUE(prompts.shown.empty());
    EXPECT_EQ(prompts.beeps, 0);
}

// --- Label formats ----------------------------------------------------------------

struct FormatCase {
    const char* name;
    QComboBox* TMorventForm::*list;
    int item;
    const char* message; // nullptr: no message
    const char* key;
};

void PrintTo(const FormatCase& c, std::ostream* os)
{
    *os << c.name;
}

class FormatWarningTest : public WindowTest, public ::testing::WithParamInterface<FormatCase> {};

TEST_P(FormatWarningTest, WarnsOnlyForItsItems)
{
    auto& form = window();
    const auto& c = GetParam();
    PickItem(form.*c.list, c.item);
    if (!c.message) {
        EXPECT_TRUE(checks().empty());
        return;
    }
    ASSERT_EQ(checks(), std::vector<std::string>{c.message});
    EXPECT_EQ(prompts.shown.back().request.caption, "確認");
    EXPECT_FALSE(prompts.shown.back().yesNo);
    EXPECT_EQ(prompts.beeps, 1);
    EXPECT_EQ(stored(c.key), "0") << "nothing ticked, nothing remembered";
}

constexpr const char* kEra = "使用民國時請設定中文字形";
constexpr const char* kMonth = "使用「月」表示時請設定中文字形";
constexpr const char* kWeekday = "使用中國話表示時請設定中文字形";

INSTANTIATE_TEST_SUITE_P(
    Formats, FormatWarningTest,
    ::testing::Values(FormatCase{"year_1997", &TMorventForm::YearDrawGroupBox, 3, nullptr, "EmperorCheck"},
                      FormatCase{"year_era", &TMorventForm::YearDrawGroupBox, 4, kEra, "EmperorCheck"},
                      FormatCase{"year_97nen", &TMorventForm::YearDrawGroupBox, 5, kEra, "EmperorCheck"},
                      FormatCase{"year_last", &TMorventForm::YearDrawGroupBox, 12, kEra, "EmperorCheck"},
                      FormatCase{"month_numbers", &TMorventForm::MonthDrawGroupBox, 3, nullptr, "MonthCheck"},
                      FormatCase{"month_tsuki", &TMorventForm::MonthDrawGroupBox, 4, kMonth, "MonthCheck"},
                      FormatCase{"month_old_names", &TMorventForm::MonthDrawGroupBox, 5, nullptr, "MonthCheck"},
                      FormatCase{"weekday_full", &TMorventForm::DayDrawGroupBox, 4, nullptr, "DayDrawCheck"},
                      FormatCase{"weekday_chinese", &TMorventForm::DayDrawGroupBox, 5, kWeekday, "DayDrawCheck"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(WindowTest, EraWarningComesBackEachTimeUntilTheNeverAgainBoxIsTicked)
{
    auto& form = window();
    prompts.checkAnswers = {{false, false}, {false, true}};
    PickItem(form.YearDrawGroupBox, 4);
    PickItem(form.YearDrawGroupBox, 7);
    EXPECT_EQ(stored("EmperorCheck"), "1");
    PickItem(form.YearDrawGroupBox, 9);
    EXPECT_EQ(checks().size(), 2u);
    EXPECT_EQ(session().settings.YearDraw, 9);
    EXPECT_EQ(stored("YearDraw"), "0") << "the format itself is stored at draw";
}

// --- Layout picker, positions and steps -----------------------------------------

TEST_F(WindowTest, LayoutClicksSetRangesCaptionsAndEnabledControlsAndStoreAtOnce)
{
    WriteSetting(store, "MondayStart", "1");
    auto& form = window();
    ASSERT_EQ(session().settings.CalendarType, 4);
    EXPECT_TRUE(form.MondayStartCheckBox->isEnabled());
    EXPECT_TRUE(form.YearDrawStyleComboBox->isEnabled());
    EXPECT_EQ(form.PosXLabel->text(), QStringLiteral("Ｘ座標"));
    EXPECT_EQ(form.CharStep2Label->text(), QStringLiteral("縱方向的文字間"));

    QTest::mouseClick(form.LineDrawTop, Qt::LeftButton);
    EXPECT_EQ(stored("CalendarType"), "0");
    EXPECT_EQ(form.PosXScrollBar->minimum(), 0);
    EXPECT_EQ(form.PosXScrollBar->maximum(), 768);
    EXPECT_EQ(form.PosYScrollBar->maximum(), 1024);
    EXPECT_FALSE(form.MondayStartCheckBox->isEnabled());
    EXPECT_TRUE(form.MondayStartCheckBox->isChecked()) << "values stay";
    EXPECT_FALSE(form.YearDrawStyleComboBox->isEnabled());
    EXPECT_EQ(form.PosXLabel->text(), QStringLiteral("從端來的距離"));
    EXPECT_EQ(form.PosYLabel->text(), QStringLiteral("從左端來的距離"));
    EXPECT_EQ(form.CharStepLabel->text(), QStringLiteral("文字間"));
    EXPECT_EQ(form.CharStep2Label->text(), QStringLiteral("和年月的文字間"));
    const QColor chosen = form.palette().color(QPalette::Active, QPalette::ButtonText);
    const QColor grey = form.palette().color(QPalette::Disabled, QPalette::WindowText);
    EXPECT_EQ(TextColor(form.LineDrawTop, QPalette::WindowText), chosen);
    EXPECT_EQ(TextColor(form.LineDrawCenter, QPalette::WindowText), grey);

    QTest::mouseClick(form.LineDrawLeft, Qt::LeftButton);
    EXPECT_EQ(stored("CalendarType"), "1");
    EXPECT_EQ(form.PosXScrollBar->maximum(), 1024);
    EXPECT_EQ(form.PosYScrollBar->maximum(), 768);
    EXPECT_EQ(form.PosYLabel->text(), QStringLiteral("從上端來的距離"));
    EXPECT_EQ(TextColor(form.LineDrawLeft, QPalette::WindowText), chosen);
    EXPECT_EQ(TextColor(form.LineDrawTop, QPalette::WindowText), grey);

    // The same layout again is stored again.
    WriteSetting(store, "CalendarType", "3");
    QTest::mouseClick(form.LineDrawLeft, Qt::LeftButton);
    EXPECT_EQ(stored("CalendarType"), "1");

    // The panel around a side preview does not answer.
    QTest::mouseClick(form.LineDrawRightPanel, Qt::LeftButton, {}, QPoint(1, 1));
    EXPECT_EQ(session().settings.CalendarType, 1);
    QTest::mouseClick(form.LineDrawCenter, Qt::LeftButton);
    EXPECT_TRUE(form.MondayStartCheckBox->isEnabled());
}

TEST_F(WindowTest, PositionBeyondTheNewRangeTakesItsEndAndShowsIt)
{
    WriteSetting(store, "CalendarType", "1");
    WriteSetting(store, "PositionX", "1000");
    auto& form = window();
    ASSERT_EQ(form.PosXScrollBar->value(), 1000);
    EXPECT_EQ(form.PosXValueLabel->text(), QStringLiteral("1000"));

    QTest::mouseClick(form.LineDrawTop, Qt::LeftButton);
    EXPECT_EQ(form.PosXScrollBar->value(), 768);
    EXPECT_EQ(form.PosXValueLabel->text(), QStringLiteral("768"));
    EXPECT_EQ(session().settings.PositionX, 768);
    EXPECT_EQ(stored("PositionX"), "1000") << "stored at draw";

    form.PosYScrollBar->setValue(321);
    EXPECT_EQ(form.PosYValueLabel->text(), QStringLiteral("321"));
    EXPECT_EQ(session().settings.PositionY, 321);
}

struct StepCase {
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
    const bool columns = std::string(c.layout) == "4";
    EXPECT_EQ(form.PosXScrollBar->pageStep(), 30);
    EXPECT_EQ(form.PosYScrollBar->pageStep(), columns ? 20 : 30);

    form.CharStep2Spin->setValue(7);
    EXPECT_EQ(form.PosXScrollBar->pageStep(), c.xStepAfterCharStep2);
    EXPECT_EQ(form.PosYScrollBar->pageStep(), c.yStepAfterCharStep2);
    form.CharStepSpin->setValue(9);
    EXPECT_EQ(form.PosXScrollBar->pageStep(), c.xStepAfterCharStep);
    EXPECT_EQ(form.PosYScrollBar->pageStep(), c.yStepAfterCharStep);
    EXPECT_EQ(session().settings.CharStep, 9);
    EXPECT_EQ(session().settings.CharStep2, 7);

    // A change of layout alone leaves the steps.
    QTest::mouseClick(columns ? form.LineDrawTop : form.LineDrawCenter, Qt::LeftButton);
    EXPECT_EQ(form.PosXScrollBar->pageStep(), c.xStepAfterCharStep);
    EXPECT_EQ(form.PosYScrollBar->pageStep(), c.yStepAfterCharStep);
}

INSTANTIATE_TEST_SUITE_P(Layouts, LargeStepTest,
                         ::testing::Values(StepCase{"top_row", "0", 30, 30, 9, 9},
                                           StepCase{"left_column", "1", 30, 30, 9, 9},
                                           StepCase{"seven_columns", "4", 30, 7, 9, 7}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(WindowTest, StyleChangeIsKeptForTheNextDrawingOnly)
{
    auto& form = window();
    form.CalendarStyleComboBox->setCurrentIndex(11);
    EXPECT_EQ(session().settings.CalendarStyle, 11);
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
    ASSERT_TRUE(created);
    EXPECT_EQ(form.CalendarStyleComboBox->currentIndex(), -1);
    EXPECT_EQ(form.TilePatternGroupBox->itemIndex(), 2);
    EXPECT_EQ(form.CharStepSpin->value(), 255);
    EXPECT_EQ(form.CharStep2Spin->value(), 1);
    EXPECT_EQ(form.TabbedNotebook1->currentIndex(), 0);
    EXPECT_EQ(form.YearDrawGroupBox->currentIndex(), -1);
    EXPECT_EQ(form.LeanSpinEdit->value(), -40000);
}

TEST_F(WindowTest, AValueThatIsNoNumberStopsTheLoadingAndTheWindowStillOpens)
{
    WriteSetting(store, "MondayStart", "1");
    WriteSetting(store, "PositionX", "abc");
    WriteSetting(store, "SameFont", "0");
    WriteSetting(store, "LastModifiedPage", "1");
    auto& form = window();
    EXPECT_FALSE(created);
    ASSERT_EQ(prompts.errors().size(), 1u);
    EXPECT_TRUE(form.isVisible());
    EXPECT_TRUE(form.MondayStartCheckBox->isChecked()) << "loaded before the position";
    EXPECT_EQ(form.CharStepSpin->value(), 30);
    EXPECT_EQ(form.TabbedNotebook1->currentIndex(), 0) << "not loaded";
    EXPECT_EQ(session().settings.Font, TFontSetting{}) << "not loaded";
}

TEST_F(WindowTest, OpensOnTheStoredPageWithTheStoredChoices)
{
    WriteSetting(store, "LastModifiedPage", "2");
    WriteSetting(store, "TilePattern", "-1");
    WriteSetting(store, "TodayDrawMethod", "5");
    WriteSetting(store, "AutoCalcEquinox", "1");
    auto& form = window();
    EXPECT_EQ(form.TabbedNotebook1->currentIndex(), 2);
    EXPECT_EQ(form.TilePatternGroupBox->itemIndex(), -1);
    EXPECT_EQ(form.TodayDrawMethodComboBox->currentIndex(), 5);
    EXPECT_TRUE(form.EquinoxCheckBox->isChecked());

    form.TilePatternGroupBox->item(1)->click();
    EXPECT_EQ(session().settings.TilePattern, 1);
    EXPECT_EQ(stored("TilePattern"), "-1") << "stored when the page is left or at draw";
}

// Every control lies inside its parent and has the room its caption or items need.
TEST_F(WindowTest, NothingIsClippedOnAnyPage)
{
    WriteSetting(store, "DayDraw", "5");
    auto& form = window();
    for (const bool sameFont : {true, false}) {
        if (form.SameFontCheckBox->isChecked() != sameFont)
            form.SameFontCheckBox->click();
        for (int page = 0; page < 3; ++page) {
            form.TabbedNotebook1->setCurrentIndex(page);
            QApplication::processEvents();
            for (QWidget* widget : form.findChildren<QWidget*>()) {
                const QString name = widget->objectName();
                if (!widget->isVisible() || name.startsWith(QLatin1String("qt_")))
                    continue;
                const std::string where = name.toStdString() + " (" + widget->metaObject()->className() + ") on page " +
                                          std::to_string(page);
                EXPECT_TRUE(widget->parentWidget()->rect().contains(widget->geometry())) << where;
                // Font samples show fonts of any size and may cut them off; the slope box is
                // narrower than the widest number it takes.
                const bool sample = name.startsWith(QLatin1String("Font")) && name.endsWith(QLatin1String("Panel"));
                const bool sized = qobject_cast<QAbstractButton*>(widget) || qobject_cast<QComboBox*>(widget) ||
                                   (qobject_cast<QLabel*>(widget) && !sample) ||
                                   (qobject_cast<QAbstractSpinBox*>(widget) && widget != form.LeanSpinEdit);
                if (!sized)
                    continue;
                EXPECT_GE(widget->width(), widget->sizeHint().width()) << where;
                EXPECT_GE(widget->height(), widget->minimumSizeHint().height()) << where;
            }
        }
    }
}

TEST_F(WindowTest, DrawIsTheDefaultButtonAndHasTheFocus)
{
    auto& form = window();
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Morvent"));
    EXPECT_TRUE(form.DrawButton->isDefault());
    EXPECT_EQ(form.focusWidget(), form.DrawButton);
    EXPECT_EQ(form.TabbedNotebook1->tabText(0), QStringLiteral("主畫面（&M）"));
    EXPECT_EQ(form.TabbedNotebook1->tabText(1), QStringLiteral("附加項目  （&O）"));
    EXPECT_EQ(form.TabbedNotebook1->tabText(2), QStringLiteral("其他  （&E）"));
}

// --- Drawing from the window ---------------------------------------------------------

TEST_F(WindowTest, EnterInAControlDrawsOnceAndTheRightButtonDrawsOverThePreviousCalendar)
{
    auto& form = window();
    form.TabbedNotebook1->setCurrentIndex(1);
    form.ShadowCheckBox->setFocus();
    QTest::keyClick(form.ShadowCheckBox, Qt::Key_Return);
    ASSERT_EQ(desktop.applied.size(), 1u);
    EXPECT_TRUE(prompts.errors().empty());

    form.TabbedNotebook1->setCurrentIndex(0);
    form.CharStepSpin->setFocus();
    QTest::keyClick(form.CharStepSpin, Qt::Key_Enter);
    EXPECT_EQ(desktop.applied.size(), 2u);

    QTest::mouseClick(form.DrawButton, Qt::RightButton);
    EXPECT_EQ(desktop.applied.size(), 3u);
    QTest::mouseClick(form.DrawButton, Qt::LeftButton);
    EXPECT_EQ(desktop.applied.size(), 4u);
    EXPECT_TRUE(desktop.applied.back().persist);

    // Right-button restore shows the plain base, the left button the user's own.
    QTest::mouseClick(form.DefaultReturnButton, Qt::RightButton);
    ASSERT_EQ(desktop.applied.size(), 5u);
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
        QHelpEvent tip(QEvent::ToolTip, QPoint(2, 2), form.DrawButton->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(form.DrawButton, &tip);
    };
    form.setHintsEnabled(false);
    askForTip();
    EXPECT_FALSE(QToolTip::isVisible());
    form.setHintsEnabled(true);
    askForTip();
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), form.DrawButton->toolTip());
    QToolTip::hideText();
}

} // namespace
} // namespace morvent
