// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/optionspage.h"

#include "platform/qtconvert.h"
#include "ui/controlsetters.h"
#include "ui/daylistcontrols.h"
#include "ui/pagebuilder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>

namespace morvent {
namespace {

// Builds the options page, hands edits to the session and copies the session's settings back into
// the controls. The constructor makes the colour buttons, the drawing options and the day lists,
// lays them out, and connects the signals last. From then on a handler passes its control's new
// value to the session and, where the edit can change which controls are usable, calls
// ShowEnabledStates. ShowState carries values the other way. A choice is kept as its position in
// the list, so the order of the entries below is part of the settings: here entry 4 is the 平成 year
// alone.
QStringList YearDrawItems()
{
    return {TOptionsPage::tr("不表示"),           QStringLiteral("97,98,…"),
            QStringLiteral("'97,'98,…"),          QStringLiteral("1997,1998,…"),
            QStringLiteral("平成9年,平成10年,…"), QStringLiteral("97年,98年,…"),
            QStringLiteral("1997年,1998年,…"),    QStringLiteral("97年(平成9),…"),
            QStringLiteral("'97年(平成9),…"),     QStringLiteral("1997年(平成9),…"),
            QStringLiteral("97(平成9年),…"),      QStringLiteral("'97(平成9年),…"),
            QStringLiteral("1997(平成9年),…")};
}

// The position of an entry is the number that MonthDrawGroupBoxClick gives the session and that
// ShowState selects again. "January,February,…" is 2, for instance, and an entry put in before it
// would turn a stored 2 into another format.
QStringList MonthDrawItems()
{
    return {TOptionsPage::tr("不表示"), QStringLiteral("Jan,Feb,…"),    QStringLiteral("January,February,…"),
            QStringLiteral("1,2,3,…"),  QStringLiteral("1月,2月,3月…"), QStringLiteral("睦月,如月,彌生,…")};
}

// Entry 0 shows no weekday and entry 5 is the Chinese-character form. The examples stay
// untranslated because they show what is drawn, while the "do not show" entry follows the
// program's language.
QStringList DayDrawItems()
{
    return {TOptionsPage::tr("不表示"),      QStringLiteral("S,M,T,…"),         QStringLiteral("Su,Mo,Tu,…"),
            QStringLiteral("Sun,Mon,Tue,…"), QStringLiteral("Sunday,Monday,…"), QStringLiteral("日,一,二,…")};
}

// ConnectHandlers writes the chosen position straight into settings.TodayDrawMethod, so the seven
// entries stand for 0 to 6; the filled circle is 2. A new method belongs at the end, where it
// leaves the existing numbers alone.
QStringList TodayDrawMethodItems()
{
    return {TOptionsPage::tr("不表示"),     TOptionsPage::tr("文字加色"),     TOptionsPage::tr("背景是實圓"),
            TOptionsPage::tr("背景是圓圈"), TOptionsPage::tr("背景是四角形"), TOptionsPage::tr("背景是四角線"),
            TOptionsPage::tr("文字加下線")};
}

// The colour buttons, in the order of ColorSetting.
struct ColorButtonRow {
    // Source text, as is the hint: CreateColorButtons looks up both translations when it makes the
    // button.
    const char* caption;
    // Handed to the page builder untranslated, so the name is the same in whatever language the
    // window is shown.
    const char* name;
    const char* hint;
};

// A row's index is cast to ColorSetting, so row 3, the holidays, must match the enumerator with
// value 3. The size must also stay equal to that of ColorButtons: a longer table would write past
// its end, and a shorter one would leave null buttons that later loops use. The macro marks the
// texts for translation without translating them, and its context must name this class for tr to
// find them.
constexpr std::array<ColorButtonRow, 8> kColorButtons{{
    {QT_TRANSLATE_NOOP("morvent::TOptionsPage", "星期天"), "SundayColorButton",
     QT_TRANSLATE_NOOP("morvent::TOptionsPage", "星期天的色")},
    {QT_TRANSLATE_NOOP("morvent::TOptionsPage", "星期一～五"), "WeekdayColorButton",
     QT_TRANSLATE_NOOP("morvent::TOptionsPage", "星期一～五的色")},
    {QT_TRANSLATE_NOOP("morvent::TOptionsPage", "星期六"), "SaturdayColorButton",
     QT_TRANSLATE_NOOP("morvent::TOptionsPage", "星期六的色")},
    {QT_TRANSLATE_NOOP("morvent::TOptionsPage", "假日"), "HolidayColorButton",
     QT_TRANSLATE_NOOP("morvent::TOptionsPage", "假日的色")},
    {QT_TRANSLATE_NOOP("morvent::TOptionsPage", "今天"), "TodayColorButton",
     QT_TRANSLATE_NOOP("morvent::TOptionsPage", "今天的顏色")},
    {QT_TRANSLATE_NOOP("morvent::TOptionsPage", "年,月"), "YearMonthColorButton",
     QT_TRANSLATE_NOOP("morvent::TOptionsPage", "年跟月的色")},
    {QT_TRANSLATE_NOOP("morvent::TOptionsPage", "文字影子"), "ShadowColorButton",
     QT_TRANSLATE_NOOP("morvent::TOptionsPage", "文字影子的色")},
    {QT_TRANSLATE_NOOP("morvent::TOptionsPage", "加框"), "DayboxColorButton",
     QT_TRANSLATE_NOOP("morvent::TOptionsPage", "加框日期的色")},
}};

} // namespace

TOptionsPage::TOptionsPage(MorventSession& session, const TPageBuilder& build, QWidget& window) : m_session(session)
{
    CreateColorButtons(build);
    CreateDrawOptions(build);
    // Made before the grid, which places the two buttons and two lists that this object holds.
    DayLists = new TDayListControls(session, build, *this, window);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(build.Scaled(8), build.Scaled(6), build.Scaled(8), build.Scaled(8));
    grid->setHorizontalSpacing(build.Scaled(7));
    grid->setVerticalSpacing(build.Scaled(3));
    // The colour group fills column 0 over three rows. Beside it the drawing options span columns
    // 1 and 2, with the day-list buttons in row 1 and the lists themselves in row 2.
    grid->addWidget(DayColorGroupBox, 0, 0, 3, 1);
    grid->addWidget(DrawOptionGroupBox, 0, 1, 1, 2);
    grid->addWidget(DayLists->SpecialButton, 1, 1);
    grid->addWidget(DayLists->HolidayButton, 1, 2);
    grid->addWidget(DayLists->SpecialDayListBox, 2, 1);
    grid->addWidget(DayLists->HolidayListBox, 2, 2);
    // The two list columns share the width at about 129 to 73, which gives the special days nearly
    // two thirds (129 of 202). Column 0 has no stretch, and extra height goes to row 2, so the
    // lists grow rather than the buttons.
    grid->setColumnStretch(1, 129);
    grid->setColumnStretch(2, 73);
    grid->setRowStretch(2, 1);

    // Connected after the controls are filled. Putting the first entry into a combo box moves its
    // current index to 0, and a handler already listening to currentIndexChanged would store that
    // as the user's choice.
    ConnectHandlers();
}

void TOptionsPage::CreateColorButtons(const TPageBuilder& build)
{
    DayColorGroupBox = build.Named(new QGroupBox(tr("表示色"), this), "DayColorGroupBox");
    for (std::size_t i = 0; i < kColorButtons.size(); ++i) {
        const ColorButtonRow& row = kColorButtons[i];
        ColorButtons[i] = build.Named(new QPushButton(tr(row.caption), DayColorGroupBox), row.name, tr(row.hint));
        ColorButtons[i]->setMinimumWidth(build.Scaled(73));
    }

    DefaultColorsFrame = build.Named(new QFrame(DayColorGroupBox), "DefaultColorsFrame");
    DefaultColorsFrame->setFrameStyle(QFrame::Box | QFrame::Sunken);
    LightDefaultColorButton = build.Named(new QPushButton(tr("明亮的色"), DefaultColorsFrame),
                                          "LightDefaultColorButton", tr("自動設定明亮的配色"));
    DarkDefaultColorButton = build.Named(new QPushButton(tr("暗的色"), DefaultColorsFrame), "DarkDefaultColorButton",
                                         tr("自動設定暗的配色"));
    auto* defaults = new QVBoxLayout(DefaultColorsFrame);
    defaults->setContentsMargins(build.Scaled(6), build.Scaled(4), build.Scaled(6), build.Scaled(4));
    defaults->setSpacing(build.Scaled(4));
    defaults->addWidget(LightDefaultColorButton);
    defaults->addWidget(DarkDefaultColorButton);

    // This group is as tall as the three grid rows beside it, and the stretch at the end takes up
    // the surplus so that the buttons stay together at the top.
    auto* colors = new QVBoxLayout(DayColorGroupBox);
    colors->setSpacing(build.Scaled(2));
    for (QPushButton* button : ColorButtons)
        colors->addWidget(button);
    colors->addSpacing(build.Scaled(2));
    colors->addWidget(DefaultColorsFrame);
    colors->addStretch();
}

void TOptionsPage::CreateDrawOptions(const TPageBuilder& build)
{
    DrawOptionGroupBox = build.Named(new QGroupBox(tr("顯示時附加項目"), this), "DrawOptionGroupBox");
    YearDrawComboBox = build.Named(build.NewList(YearDrawItems(), 5, DrawOptionGroupBox), "YearDrawComboBox",
                                   tr("選擇年的表示方法"));
    MonthDrawComboBox = build.Named(build.NewList(MonthDrawItems(), 5, DrawOptionGroupBox), "MonthDrawComboBox",
                                    tr("選擇月的表示方法"));
    DayDrawComboBox = build.Named(build.NewList(DayDrawItems(), 6, DrawOptionGroupBox), "DayDrawComboBox",
                                  tr("選擇星期的表示方法"));
    TodayDrawMethodComboBox = build.Named(build.NewList(TodayDrawMethodItems(), 6, DrawOptionGroupBox),
                                          "TodayDrawMethodComboBox", tr("選擇今天的表示方法"));
    ShadowCheckBox = build.Named(new QCheckBox(tr("文字影子"), DrawOptionGroupBox), "ShadowCheckBox",
                                 tr("是否加上文字的影子"));
    DayCheckBox = build.Named(new QCheckBox(tr("星期變小點"), DrawOptionGroupBox), "DayCheckBox",
                              tr("將星期顯示小點（約60％）"));
    DayBoxCheckBox = build.Named(new QCheckBox(tr("日加框"), DrawOptionGroupBox), "DayBoxCheckBox", tr("將日加四角框"));
    LeanLabel = build.Named(new QLabel(tr("傾斜"), DrawOptionGroupBox), "LeanLabel");
    LeanLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    LeanSpinEdit = build.Named(new QSpinBox(DrawOptionGroupBox), "LeanSpinEdit",
                               tr("月跟月銜接時的斜線的傾斜度（顯示方法唯一個月時是沒有意義）"));
    // A spin box starts with the range 0 to 99, which would turn a slope of -5 into 0. The full
    // range of int lets a stored slope show unchanged.
    LeanSpinEdit->setRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    LeanSpinEdit->setValue(0);
    // Wide enough for the slopes anyone uses, not for every number the box takes.
    LeanSpinEdit->setMinimumWidth(build.Scaled(41));
    // Takes the larger of the usual width and the room for a five-character number. With scaled
    // values of 41 and 30 and a text 35 pixels wide, this is max(41, 65) = 65.
    LeanSpinEdit->setMaximumWidth(
        std::max(build.Scaled(41), build.fontMetrics().horizontalAdvance(QStringLiteral("-8888")) + build.Scaled(30)));
    LeanSpinEdit->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Sets the minimum to the maximum just computed. The box would otherwise ask for a width based
    // on the ends of its range, which are eleven characters long at the negative end.
    LeanSpinEdit->setFixedWidth(LeanSpinEdit->maximumWidth());

    auto* options = new QGridLayout(DrawOptionGroupBox);
    options->setVerticalSpacing(build.Scaled(3));
    const std::array<std::pair<QString, QComboBox*>, 4> rows{{{tr("年"), YearDrawComboBox},
                                                              {tr("月"), MonthDrawComboBox},
                                                              {tr("星期"), DayDrawComboBox},
                                                              {tr("今天"), TodayDrawMethodComboBox}}};
    // The array index is the grid row, giving rows 0 to 3. The check boxes below sit at fixed rows
    // 4 and 5, so a fifth pair here needs those moved down.
    for (int row = 0; row < int(rows.size()); ++row) {
        const auto& [caption, box] = rows[std::size_t(row)];
        auto* label = new QLabel(caption, DrawOptionGroupBox);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Ties the caption to its box, so that assistive tools can name the box and a mnemonic in
        // a translation can move the focus to it.
        label->setBuddy(box);
        options->addWidget(label, row, 0);
        options->addWidget(box, row, 1, 1, 3);
        box->setMinimumWidth(build.Scaled(169));
    }
    options->addWidget(ShadowCheckBox, 4, 0, 1, 2);
    options->addWidget(DayCheckBox, 4, 2, 1, 2);
    options->addWidget(DayBoxCheckBox, 5, 0, 1, 2);
    options->addWidget(LeanLabel, 5, 2);
    options->addWidget(LeanSpinEdit, 5, 3);
    options->setColumnStretch(1, 1);
    options->setColumnStretch(2, 1);
}

// The year and month boxes use activated, which reports the user's choice even if the same entry
// is picked again and stays silent when code changes the index. The other signals here that report
// a value also fire for changes made by code unless they are blocked, so their handlers must cope
// with a value that came from the session.
void TOptionsPage::ConnectHandlers()
{
    for (std::size_t i = 0; i < ColorButtons.size(); ++i) {
        // Captured by value, because the loop variable is gone by the time a button is clicked.
        const auto which = ColorSetting(i);
        connect(ColorButtons[i], &QPushButton::clicked, this, [this, which] { ColorButtonClick(which); });
    }
    connect(LightDefaultColorButton, &QPushButton::clicked, this, &TOptionsPage::LightDefaultColorButtonClick);
    connect(DarkDefaultColorButton, &QPushButton::clicked, this, &TOptionsPage::DarkDefaultColorButtonClick);
    connect(YearDrawComboBox, &QComboBox::activated, this, &TOptionsPage::YearDrawGroupBoxClick);
    connect(MonthDrawComboBox, &QComboBox::activated, this, &TOptionsPage::MonthDrawGroupBoxClick);
    connect(DayDrawComboBox, &QComboBox::currentIndexChanged, this, &TOptionsPage::DayDrawGroupBoxChange);
    connect(TodayDrawMethodComboBox, &QComboBox::currentIndexChanged, this,
            [this](int item) { m_session.settings.TodayDrawMethod = item; });
    connect(ShadowCheckBox, &QCheckBox::toggled, this, &TOptionsPage::ShadowCheckBoxClick);
    connect(DayBoxCheckBox, &QCheckBox::toggled, this, &TOptionsPage::DayBoxCheckBoxClick);
    connect(DayCheckBox, &QCheckBox::toggled, this, &TOptionsPage::DayCheckBoxClick);
    connect(LeanSpinEdit, &QSpinBox::valueChanged, this, [this](int lean) { m_session.settings.SlashLean = lean; });
}

// Valid once the constructor has run, since it reads DayLists. Each day-list button is followed by
// its own list, so the focus goes down one column and then the next, unlike the row order of the
// grid. Labels and frames are left out.
std::vector<QWidget*> TOptionsPage::tabOrder() const
{
    std::vector<QWidget*> order(ColorButtons.begin(), ColorButtons.end());
    order.insert(order.end(), {LightDefaultColorButton, DarkDefaultColorButton, YearDrawComboBox, MonthDrawComboBox,
                               DayDrawComboBox, TodayDrawMethodComboBox, ShadowCheckBox, DayCheckBox, DayBoxCheckBox,
                               LeanSpinEdit, DayLists->SpecialButton, DayLists->SpecialDayListBox,
                               DayLists->HolidayButton, DayLists->HolidayListBox});
    return order;
}

// Passes false to ApplyColors because the colours have just come from the session and need no
// writing back. The contents of DayLists are not filled here, and ShowEnabledStates is not called
// directly.
void TOptionsPage::ShowState()
{
    const auto& s = m_session.settings;
    ApplyColors(false);
    SetChecked(ShadowCheckBox, s.Shadow);
    SetChecked(DayBoxCheckBox, s.DayBox);
    SetChecked(DayCheckBox, s.SmallDayName);
    SetItem(YearDrawComboBox, s.YearDraw);
    SetItem(MonthDrawComboBox, s.MonthDraw);
    SetItem(DayDrawComboBox, s.DayDraw);
    SetItem(TodayDrawMethodComboBox, s.TodayDrawMethod);
    SetValue(LeanSpinEdit, s.SlashLean);
}

// Reads the session and not the check boxes, so a handler must pass its edit on before calling
// this. The shadow and box colours can be changed just while their marks are switched on.
void TOptionsPage::ShowEnabledStates()
{
    ColorButton(ColorSetting::Shadow)->setEnabled(m_session.settings.Shadow);
    ColorButton(ColorSetting::Daybox)->setEnabled(m_session.settings.DayBox);
    DayCheckBox->setEnabled(m_session.DayCheckBoxEnabled());
}

// The buttons are recoloured in both cases, and the session is asked to write the colours after
// that when store is true.
void TOptionsPage::ApplyColors(bool store)
{
    for (std::size_t i = 0; i < ColorButtons.size(); ++i)
        SetTextColor(ColorButtons[i], QPalette::ButtonText, ToQColor(m_session.ColorOf(ColorSetting(i))));
    if (store)
        m_session.ApplyColors(true);
}

// Rereads the eight colours whatever the session did with the click; if none changed, the buttons
// get the same colours again.
void TOptionsPage::ColorButtonClick(ColorSetting which)
{
    m_session.ColorButtonClick(which);
    ApplyColors(false);
}

// The page holds no colour scheme of its own: the session applies the light one, and the buttons
// then show what it reports.
void TOptionsPage::LightDefaultColorButtonClick()
{
    m_session.LightDefaultColorButtonClick();
    ApplyColors(false);
}

void TOptionsPage::DarkDefaultColorButtonClick()
{
    m_session.DarkDefaultColorButtonClick();
    ApplyColors(false);
}

// The session must have the new value first, because the state of the shadow colour button is
// taken from its settings.
void TOptionsPage::ShadowCheckBoxClick()
{
    m_session.ShadowCheckBoxClick(ShadowCheckBox->isChecked());
    ShowEnabledStates();
}

void TOptionsPage::DayBoxCheckBoxClick()
{
    m_session.DayBoxCheckBoxClick(DayBoxCheckBox->isChecked());
    ShowEnabledStates();
}

void TOptionsPage::DayCheckBoxClick()
{
    m_session.DayCheckBoxClick(DayCheckBox->isChecked());
}

// The index is read from the box, which already holds the new choice when activated is sent.
// Picking "1997,1998,…" passes 3.
void TOptionsPage::YearDrawGroupBoxClick()
{
    m_session.YearDrawGroupBoxClick(YearDrawComboBox->currentIndex());
}

void TOptionsPage::MonthDrawGroupBoxClick()
{
    m_session.MonthDrawGroupBoxClick(MonthDrawComboBox->currentIndex());
}

// The session decides from the weekday format whether the small-weekday check box is usable, so it
// is told the format before the states are refreshed.
void TOptionsPage::DayDrawGroupBoxChange()
{
    m_session.DayDrawGroupBoxChange(DayDrawComboBox->currentIndex());
    ShowEnabledStates();
}

} // namespace morvent
