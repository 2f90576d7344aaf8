#include "ui/mainwindow.h"

#include "ui/aboutbox.h"
#include "ui/appicon.h"
#include "ui/controls.h"
#include "ui/holidayform.h"
#include "ui/specialdayform.h"
#include "ui/uiconvert.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolTip>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <limits>

namespace morvent {
namespace {

// The items of the drop-down lists, by index.
const QStringList kCalendarStyleItems{
    QStringLiteral("一月表示(通常)"),      QStringLiteral("前1星期起一個月"),     QStringLiteral("前2星期起一個月"),
    QStringLiteral("前3星期起一個月"),     QStringLiteral("後1個月"),             QStringLiteral("每半個月"),
    QStringLiteral("2個月橫(前,今)"),      QStringLiteral("2個月橫(今,來)"),      QStringLiteral("2個月縱(前,今)"),
    QStringLiteral("2個月縱(今,來)"),      QStringLiteral("3個月橫(前前,前,今)"), QStringLiteral("3個月橫(前,今,來)"),
    QStringLiteral("3個月橫(今,來,下下)"), QStringLiteral("3個月縱(前前,前,今)"), QStringLiteral("3個月縱(前,今,來)"),
    QStringLiteral("3個月縱(今,來,下下)")};

const QStringList kYearDrawItems{
    QStringLiteral("不表示"),          QStringLiteral("97,98,…"),         QStringLiteral("'97,'98,…"),
    QStringLiteral("1997,1998,…"),     QStringLiteral("平成9年,平成10年,…"), QStringLiteral("97年,98年,…"),
    QStringLiteral("1997年,1998年,…"), QStringLiteral("97年(平成9),…"),    QStringLiteral("'97年(平成9),…"),
    QStringLiteral("1997年(平成9),…"), QStringLiteral("97(平成9年),…"),    QStringLiteral("'97(平成9年),…"),
    QStringLiteral("1997(平成9年),…")};

const QStringList kMonthDrawItems{QStringLiteral("不表示"),  QStringLiteral("Jan,Feb,…"),
                                  QStringLiteral("January,February,…"), QStringLiteral("1,2,3,…"),
                                  QStringLiteral("1月,2月,3月…"),      QStringLiteral("睦月,如月,彌生,…")};

const QStringList kDayDrawItems{QStringLiteral("不表示"),        QStringLiteral("S,M,T,…"),
                                QStringLiteral("Su,Mo,Tu,…"),    QStringLiteral("Sun,Mon,Tue,…"),
                                QStringLiteral("Sunday,Monday,…"), QStringLiteral("日,一,二,…")};

const QStringList kTodayDrawMethodItems{QStringLiteral("不表示"),     QStringLiteral("文字加色"),
                                        QStringLiteral("背景是實圓"), QStringLiteral("背景是圓圈"),
                                        QStringLiteral("背景是四角形"), QStringLiteral("背景是四角線"),
                                        QStringLiteral("文字加下線")};

const QStringList kYearMonthDrawStyleItems{QStringLiteral("將年月靠中央"), QStringLiteral("將年月靠左"),
                                           QStringLiteral("將年月靠右"), QStringLiteral("將年靠左，月靠右")};

const QStringList kTilePatternItems{QStringLiteral("正常樣"), QStringLiteral("橫向交互連接"),
                                    QStringLiteral("縱向交互連接")};

// The captions beside the position and spacing controls, by layout.
struct LayoutCaptions {
    const char* posX;
    const char* posY;
    const char* charStep;
    const char* charStep2;
};

LayoutCaptions CaptionsFor(int layout)
{
    switch (layout) {
    case 1:
    case 2:
        return {"從端來的距離", "從上端來的距離", "文字間", "和年月的文字間"};
    case 4:
        return {"Ｘ座標", "Ｙ座標", "橫方向的文字間", "縱方向的文字間"};
    default:
        return {"從端來的距離", "從左端來的距離", "文字間", "和年月的文字間"};
    }
}

constexpr int kEnterKey = 13;

// Controls change only when their value differs, so that the user's typing and
// the signals of a control are left alone.
void SetChecked(QCheckBox* box, bool on)
{
    if (box->isChecked() != on) {
        const QSignalBlocker block(box);
        box->setChecked(on);
    }
}

void SetItem(QComboBox* box, int item)
{
    const int shown = item >= 0 && item < box->count() ? item : -1;
    if (box->currentIndex() != shown) {
        const QSignalBlocker block(box);
        box->setCurrentIndex(shown);
    }
}

void SetValue(QSpinBox* spin, int value)
{
    if (spin->value() != value) {
        const QSignalBlocker block(spin);
        spin->setValue(value);
    }
}

void SetText(QLabel* label, const QString& text)
{
    if (label->text() != text)
        label->setText(text);
}

void SetTextColor(QWidget* widget, QPalette::ColorRole role, const QColor& color)
{
    QPalette palette = widget->palette();
    if (palette.color(QPalette::Active, role) == color && palette.color(QPalette::Inactive, role) == color)
        return;
    palette.setColor(QPalette::Active, role, color);
    palette.setColor(QPalette::Inactive, role, color);
    widget->setPalette(palette);
}

QComboBox* NewList(const QStringList& items, int visibleLines, QWidget* parent)
{
    auto* box = new QComboBox(parent);
    box->addItems(items);
    box->setMaxVisibleItems(visibleLines);
    return box;
}

TClickLabel* NewPanel(const QString& text, QFrame::Shadow shadow, QWidget* parent)
{
    auto* panel = new TClickLabel(text, parent);
    panel->setFrameStyle(QFrame::Panel | shadow);
    panel->setAlignment(Qt::AlignCenter);
    panel->setAutoFillBackground(true);
    return panel;
}

template <typename Widget>
Widget* Named(Widget* widget, const char* name, const char* hint = nullptr)
{
    widget->setObjectName(QLatin1String(name));
    if (hint)
        widget->setToolTip(QString::fromUtf8(hint));
    return widget;
}

} // namespace

TMorventForm::TMorventForm(MorventSession& session, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      m_session(session)
{
    setObjectName(QStringLiteral("MorventForm"));
    setWindowTitle(QStringLiteral("Morvent"));
    setWindowIcon(MorventIcon());
    // The window was laid out for a 13-pixel font; a larger one gets room in proportion.
    m_scale = std::max(1.0, fontMetrics().height() / 13.0);

    TabbedNotebook1 = Named(new QTabWidget(this), "TabbedNotebook1");
    TabbedNotebook1->addTab(CreateMainPage(), QStringLiteral("主畫面（&M）"));
    TabbedNotebook1->addTab(CreateOptionsPage(), QStringLiteral("附加項目  （&O）"));
    TabbedNotebook1->addTab(CreateOtherPage(), QStringLiteral("其他  （&E）"));
    CreateButtonRow();

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(Scaled(7));
    buttons->addWidget(DrawButton, 89);
    buttons->addWidget(DefaultReturnButton, 89);
    buttons->addWidget(HelpButton, 65);
    buttons->addWidget(QuitButton, 65);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(Scaled(7));
    layout->addWidget(TabbedNotebook1);
    layout->addLayout(buttons);
    // A fixed border: the window is as large as its contents need, no more.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    ConnectHandlers();
    ConnectHolidayEditor();
    ConnectSpecialDayEditor();
    SetTabOrder();
    ShowState();
    TabbedNotebook1->setCurrentIndex(m_session.settings.LastModifiedPage);
    ConnectLifecycle();
    DrawButton->setFocus();

    // The window sees key presses before its controls, and its tooltips can be
    // switched off during a drawing.
    qApp->installEventFilter(this);
}

int TMorventForm::Scaled(int pixels) const
{
    return int(pixels * m_scale + 0.5);
}

QWidget* TMorventForm::CreateMainPage()
{
    auto* page = new QWidget;

    LineDrawGroupBox = Named(new QGroupBox(QStringLiteral("表示形式"), page), "LineDrawGroupBox");
    LineDrawTop = Named(NewPanel(QStringLiteral("１２３‥"), QFrame::Raised, LineDrawGroupBox), "LineDrawTop",
                        "將月曆顯示在上端");
    LineDrawBottom = Named(NewPanel(QStringLiteral("１２３‥"), QFrame::Raised, LineDrawGroupBox), "LineDrawBottom",
                           "將月曆顯示在下端");
    // The side and middle previews answer clicks on their captions only.
    const auto framedLabel = [&](QFrame*& panel, TClickLabel*& label, const char* panelName, const char* name,
                                 const char* hint) {
        panel = Named(new QFrame(LineDrawGroupBox), panelName);
        panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
        panel->setAutoFillBackground(true);
        label = Named(new TClickLabel(QString(), panel), name, hint);
        label->setAlignment(Qt::AlignCenter);
        auto* inner = new QVBoxLayout(panel);
        inner->setContentsMargins(2, 2, 2, 2);
        inner->addWidget(label, 0, Qt::AlignCenter);
    };
    framedLabel(LineDrawLeftPanel, LineDrawLeft, "LineDrawLeftPanel", "LineDrawLeft", "顯示月曆在左端");
    framedLabel(LineDrawCenterPanel, LineDrawCenter, "LineDrawCenterPanel", "LineDrawCenter", "將月曆顯示為７欄");
    framedLabel(LineDrawRightPanel, LineDrawRight, "LineDrawRightPanel", "LineDrawRight", "顯示月曆在右端");
    LineDrawLeft->setText(QStringLiteral("1\n2\n3\n:"));
    LineDrawRight->setText(QStringLiteral("1\n2\n3\n:"));
    LineDrawCenter->setText(QStringLiteral("１２３‥\n８９１０"));

    CalendarStyleComboBox = Named(NewList(kCalendarStyleItems, 16, LineDrawGroupBox), "CalendarStyleComboBox",
                                  "月曆的表示方法");
    YearDrawStyleComboBox = Named(NewList(kYearMonthDrawStyleItems, 8, LineDrawGroupBox), "YearDrawStyleComboBox",
                                  "年月的表示方法的選擇(７列表示時)");
    MondayStartCheckBox = Named(new QCheckBox(QStringLiteral("從星期一開始"), LineDrawGroupBox),
                                "MondayStartCheckBox", "７列表示時，從星期一開始一星期");

    auto* picker = new QGridLayout;
    picker->setSpacing(Scaled(4));
    picker->addWidget(LineDrawTop, 0, 0, 1, 3);
    picker->addWidget(LineDrawLeftPanel, 1, 0);
    picker->addWidget(LineDrawCenterPanel, 1, 1);
    picker->addWidget(LineDrawRightPanel, 1, 2);
    picker->addWidget(LineDrawBottom, 2, 0, 1, 3);
    picker->setColumnStretch(1, 1);
    LineDrawLeftPanel->setMinimumWidth(Scaled(24));
    LineDrawRightPanel->setMinimumWidth(Scaled(24));

    auto* group = new QVBoxLayout(LineDrawGroupBox);
    group->setSpacing(Scaled(4));
    group->addLayout(picker);
    group->addWidget(CalendarStyleComboBox);
    group->addWidget(YearDrawStyleComboBox);
    group->addWidget(MondayStartCheckBox, 0, Qt::AlignRight);
    LineDrawGroupBox->setMinimumWidth(Scaled(153));

    PosXLabel = Named(new QLabel(page), "PosXLabel");
    PosXValueLabel = Named(new QLabel(QStringLiteral("0"), page), "PosXValueLabel");
    PosXValueLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    PosXScrollBar = Named(new QScrollBar(Qt::Horizontal, page), "PosXScrollBar", "這最大值是依畫面的大小而不同");
    PosYLabel = Named(new QLabel(page), "PosYLabel");
    PosYValueLabel = Named(new QLabel(QStringLiteral("0"), page), "PosYValueLabel");
    PosYValueLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    PosYScrollBar = Named(new QScrollBar(Qt::Horizontal, page), "PosYScrollBar", "這最大值是依畫面的大小而不同");
    for (QScrollBar* bar : {PosXScrollBar, PosYScrollBar}) {
        bar->setMinimumWidth(Scaled(145));
        bar->setSingleStep(1);
    }
    // Room for the widest position the labels show.
    PosXValueLabel->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("-88888")));
    PosYValueLabel->setMinimumWidth(PosXValueLabel->minimumWidth());

    CharStepLabel = Named(new QLabel(page), "CharStepLabel");
    CharStep2Label = Named(new QLabel(page), "CharStep2Label");
    CharStepSpin = Named(new QSpinBox(page), "CharStepSpin", "文字間隔的指定");
    CharStep2Spin = Named(new QSpinBox(page), "CharStep2Spin", "文字間隔的指定");
    for (QSpinBox* spin : {CharStepSpin, CharStep2Spin}) {
        spin->setRange(1, 255);
        spin->setValue(16);
        spin->setMinimumWidth(Scaled(49));
    }
    for (QLabel* label : {CharStepLabel, CharStep2Label})
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    SameFontCheckBox = Named(new QCheckBox(QStringLiteral("全部是同樣字形"), page), "SameFontCheckBox",
                             "全部使用同一字形");

    auto* right = new QGridLayout;
    right->setVerticalSpacing(Scaled(2));
    right->addWidget(PosXLabel, 0, 0);
    right->addWidget(PosXValueLabel, 0, 1);
    right->addWidget(PosXScrollBar, 1, 0, 1, 2);
    right->setRowMinimumHeight(2, Scaled(6));
    right->addWidget(PosYLabel, 3, 0);
    right->addWidget(PosYValueLabel, 3, 1);
    right->addWidget(PosYScrollBar, 4, 0, 1, 2);
    right->setRowStretch(5, 1);
    right->setRowMinimumHeight(5, Scaled(12));
    auto* steps = new QGridLayout;
    steps->setVerticalSpacing(Scaled(6));
    steps->addWidget(CharStepLabel, 0, 0);
    steps->addWidget(CharStepSpin, 0, 1);
    steps->addWidget(CharStep2Label, 1, 0);
    steps->addWidget(CharStep2Spin, 1, 1);
    steps->setColumnStretch(0, 1);
    right->addLayout(steps, 6, 0, 1, 2);
    right->setRowStretch(7, 1);
    right->addWidget(SameFontCheckBox, 8, 0, 1, 2, Qt::AlignRight);
    right->setColumnStretch(0, 1);

    // The common font's sample and button, and the three part samples that lie over
    // them: the weekday sample covers the font button.
    FontTestPanel = Named(NewPanel(QStringLiteral("'96 Jan 1 2 3"), QFrame::Sunken, page), "FontTestPanel",
                          "已設定好的字形的樣本");
    FontButton = Named(new QPushButton(QStringLiteral("字形    (&F)"), page), "FontButton", "字形的指定");
    FontYearMonthPanel = Named(NewPanel(QStringLiteral("'97"), QFrame::Sunken, page), "FontYearMonthPanel",
                               "設定好的年月字形樣本（用按鈕設定）");
    FontDayPanel = Named(NewPanel(QStringLiteral("1 2 3"), QFrame::Sunken, page), "FontDayPanel",
                         "設定好的日的字形樣本（用按鈕設定）");
    FontDayofWeekPanel = Named(NewPanel(QStringLiteral("Sun"), QFrame::Sunken, page), "FontDayofWeekPanel",
                               "設定好的星期字形樣本（用按鈕設定）");
    FontYearMonthPanel->Tag = 1;
    FontDayPanel->Tag = 0;
    FontDayofWeekPanel->Tag = 2;
    for (QWidget* sample : std::initializer_list<QWidget*>{FontTestPanel, FontButton, FontYearMonthPanel,
                                                            FontDayPanel, FontDayofWeekPanel}) {
        // A large sample font shows cut off inside its panel instead of growing the window.
        sample->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        sample->setFixedHeight(std::max(Scaled(41), FontButton->sizeHint().height()));
    }
    FontDayofWeekPanel->raise();

    auto* fonts = new QGridLayout;
    fonts->setHorizontalSpacing(Scaled(7));
    fonts->addWidget(FontTestPanel, 0, 0, 1, 2);
    fonts->addWidget(FontButton, 0, 2);
    fonts->addWidget(FontYearMonthPanel, 0, 0);
    fonts->addWidget(FontDayPanel, 0, 1);
    fonts->addWidget(FontDayofWeekPanel, 0, 2);
    for (int column = 0; column < 3; ++column) {
        fonts->setColumnStretch(column, 1);
        fonts->setColumnMinimumWidth(column, std::max(Scaled(97), FontButton->sizeHint().width()));
    }

    auto* grid = new QGridLayout(page);
    grid->setContentsMargins(Scaled(8), Scaled(6), Scaled(8), Scaled(8));
    grid->setHorizontalSpacing(Scaled(7));
    grid->setVerticalSpacing(Scaled(7));
    grid->addWidget(LineDrawGroupBox, 0, 0);
    grid->addLayout(right, 0, 1);
    grid->addLayout(fonts, 1, 0, 1, 2);
    grid->setColumnStretch(0, 153);
    grid->setColumnStretch(1, 145);
    return page;
}

QWidget* TMorventForm::CreateOptionsPage()
{
    auto* page = new QWidget;

    DayColorGroupBox = Named(new QGroupBox(QStringLiteral("表示色"), page), "DayColorGroupBox");
    const auto colorButton = [&](const char* caption, const char* name, const char* hint) {
        auto* button = Named(new QPushButton(QString::fromUtf8(caption), DayColorGroupBox), name, hint);
        button->setMinimumWidth(Scaled(73));
        return button;
    };
    SundayColorButton = colorButton("星期天", "SundayColorButton", "星期天的色");
    WeekdayColorButton = colorButton("星期一～五", "WeekdayColorButton", "星期一～五的色");
    SaturdayColorButton = colorButton("星期六", "SaturdayColorButton", "星期六的色");
    HolidayColorButton = colorButton("假日", "HolidayColorButton", "假日的色");
    TodayColorButton = colorButton("今天", "TodayColorButton", "今天的顏色");
    YearMonthColorButton = colorButton("年,月", "YearMonthColorButton", "年跟月的色");
    ShadowColorButton = colorButton("文字影子", "ShadowColorButton", "文字影子的色");
    DayboxColorButton = colorButton("加框", "DayboxColorButton", "加框日期的色");

    Bevel1 = Named(new QFrame(DayColorGroupBox), "Bevel1");
    Bevel1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    LightDefaultColorButton = Named(new QPushButton(QStringLiteral("明亮的色"), Bevel1), "LightDefaultColorButton",
                                    "自動設定明亮的配色");
    DarkDefaultColorButton =
        Named(new QPushButton(QStringLiteral("暗的色"), Bevel1), "DarkDefaultColorButton", "自動設定暗的配色");
    auto* bevel = new QVBoxLayout(Bevel1);
    bevel->setContentsMargins(Scaled(6), Scaled(4), Scaled(6), Scaled(4));
    bevel->setSpacing(Scaled(4));
    bevel->addWidget(LightDefaultColorButton);
    bevel->addWidget(DarkDefaultColorButton);

    auto* colors = new QVBoxLayout(DayColorGroupBox);
    colors->setSpacing(Scaled(2));
    for (QPushButton* button : {SundayColorButton, WeekdayColorButton, SaturdayColorButton, HolidayColorButton,
                                TodayColorButton, YearMonthColorButton, ShadowColorButton, DayboxColorButton})
        colors->addWidget(button);
    colors->addSpacing(Scaled(2));
    colors->addWidget(Bevel1);
    colors->addStretch();

    DrawOptionGroupBox = Named(new QGroupBox(QStringLiteral("顯示時附加項目"), page), "DrawOptionGroupBox");
    YearDrawGroupBox = Named(NewList(kYearDrawItems, 5, DrawOptionGroupBox), "YearDrawGroupBox", "選擇年的表示方法");
    MonthDrawGroupBox =
        Named(NewList(kMonthDrawItems, 5, DrawOptionGroupBox), "MonthDrawGroupBox", "選擇月的表示方法");
    DayDrawGroupBox = Named(NewList(kDayDrawItems, 6, DrawOptionGroupBox), "DayDrawGroupBox", "選擇星期的表示方法");
    TodayDrawMethodComboBox = Named(NewList(kTodayDrawMethodItems, 6, DrawOptionGroupBox), "TodayDrawMethodComboBox",
                                    "選擇今天的表示方法");
    ShadowCheckBox = Named(new QCheckBox(QStringLiteral("文字影子"), DrawOptionGroupBox), "ShadowCheckBox",
                           "是否加上文字的影子");
    DayCheckBox = Named(new QCheckBox(QStringLiteral("星期變小點"), DrawOptionGroupBox), "DayCheckBox",
                        "將星期顯示小點（約60％）");
    DayBoxCheckBox =
        Named(new QCheckBox(QStringLiteral("日加框"), DrawOptionGroupBox), "DayBoxCheckBox", "將日加四角框");
    LeanLabel = Named(new QLabel(QStringLiteral("傾斜"), DrawOptionGroupBox), "LeanLabel");
    LeanLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    LeanSpinEdit = Named(new QSpinBox(DrawOptionGroupBox), "LeanSpinEdit",
                         "月跟月銜接時的斜線的傾斜度（顯示方法唯一個月時是沒有意義）");
    LeanSpinEdit->setRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    LeanSpinEdit->setValue(0);
    // Wide enough for the slopes anyone uses, not for every number the box takes.
    LeanSpinEdit->setMinimumWidth(Scaled(41));
    LeanSpinEdit->setMaximumWidth(std::max(Scaled(41), fontMetrics().horizontalAdvance(QStringLiteral("-8888")) +
                                                             Scaled(30)));
    LeanSpinEdit->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    LeanSpinEdit->setFixedWidth(LeanSpinEdit->maximumWidth());

    auto* options = new QGridLayout(DrawOptionGroupBox);
    options->setVerticalSpacing(Scaled(3));
    const std::array<std::pair<const char*, QComboBox*>, 4> rows{{{"年", YearDrawGroupBox},
                                                                  {"月", MonthDrawGroupBox},
                                                                  {"星期", DayDrawGroupBox},
                                                                  {"今天", TodayDrawMethodComboBox}}};
    for (int row = 0; row < int(rows.size()); ++row) {
        auto* label = new QLabel(QString::fromUtf8(rows[std::size_t(row)].first), DrawOptionGroupBox);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label->setBuddy(rows[std::size_t(row)].second);
        options->addWidget(label, row, 0);
        options->addWidget(rows[std::size_t(row)].second, row, 1, 1, 3);
        rows[std::size_t(row)].second->setMinimumWidth(Scaled(169));
    }
    options->addWidget(ShadowCheckBox, 4, 0, 1, 2);
    options->addWidget(DayCheckBox, 4, 2, 1, 2);
    options->addWidget(DayBoxCheckBox, 5, 0, 1, 2);
    options->addWidget(LeanLabel, 5, 2);
    options->addWidget(LeanSpinEdit, 5, 3);
    options->setColumnStretch(1, 1);
    options->setColumnStretch(2, 1);

    SpecialButton = Named(new QPushButton(QStringLiteral("特別日的設定"), page), "SpecialButton", "設定特別日");
    SpecialDayListBox = Named(new TListBox(page), "SpecialDayListBox", "登錄的特別日（按右鈕來設定）");
    HolidayButton = Named(new QPushButton(QStringLiteral("假日的設定"), page), "HolidayButton", "設定假日");
    HolidayListBox = Named(new TListBox(page), "HolidayListBox", "登錄在這個月的假日（按右鈕來設定）");
    for (QListWidget* list : {SpecialDayListBox, HolidayListBox}) {
        list->setUniformItemSizes(true);
        list->setMinimumHeight(Scaled(57));
        list->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    }
    SpecialDayListBox->setMinimumWidth(Scaled(129));
    HolidayListBox->setMinimumWidth(Scaled(73));

    auto* grid = new QGridLayout(page);
    grid->setContentsMargins(Scaled(8), Scaled(6), Scaled(8), Scaled(8));
    grid->setHorizontalSpacing(Scaled(7));
    grid->setVerticalSpacing(Scaled(3));
    grid->addWidget(DayColorGroupBox, 0, 0, 3, 1);
    grid->addWidget(DrawOptionGroupBox, 0, 1, 1, 2);
    grid->addWidget(SpecialButton, 1, 1);
    grid->addWidget(HolidayButton, 1, 2);
    grid->addWidget(SpecialDayListBox, 2, 1);
    grid->addWidget(HolidayListBox, 2, 2);
    grid->setColumnStretch(1, 129);
    grid->setColumnStretch(2, 73);
    grid->setRowStretch(2, 1);
    return page;
}

QWidget* TMorventForm::CreateOtherPage()
{
    auto* page = new QWidget;

    TilePatternGroupBox = Named(new TRadioGroup(QStringLiteral("壁紙貼瓷磚樣格式"), kTilePatternItems, page),
                                "TilePatternGroupBox", "將小壁紙顯示呈貼瓷磚樣時能發揮效果");
    TilePatternGroupBox->setItemIndex(0);
    TilePatternGroupBox->setMinimumSize(Scaled(143), Scaled(105));

    ShorcutGroupBox = Named(new QGroupBox(QStringLiteral("捷徑"), page), "ShorcutGroupBox");
    ShorcutGroupBox->setMinimumSize(Scaled(145), Scaled(105));
    StartUpButton = Named(new QPushButton(QStringLiteral("Startup"), ShorcutGroupBox), "StartUpButton",
                          "加上 -OnlyDraw附加項，自動登錄到Startup上");
    DesktopButton = Named(new QPushButton(QStringLiteral("桌面"), ShorcutGroupBox), "DesktopButton", "在桌面上作捷徑");
    auto* shortcuts = new QVBoxLayout(ShorcutGroupBox);
    shortcuts->setContentsMargins(Scaled(16), Scaled(8), Scaled(16), Scaled(8));
    shortcuts->addWidget(StartUpButton);
    shortcuts->addStretch();
    shortcuts->addWidget(DesktopButton);
    for (QPushButton* button : {StartUpButton, DesktopButton})
        button->setMinimumSize(Scaled(113), Scaled(25));

    EquinoxCheckBox = Named(new QCheckBox(QStringLiteral("不進行春分，秋分的自動計算"), page), "EquinoxCheckBox",
                            "打鉤後就不會自動計算春分．秋分");
    AboutButton = Named(new QPushButton(QStringLiteral("版本訊息      (&A)"), page), "AboutButton",
                        "顯示有關此軟體的概要");
    AboutButton->setMinimumSize(Scaled(145), Scaled(33));

    auto* grid = new QGridLayout(page);
    grid->setContentsMargins(Scaled(8), Scaled(8), Scaled(8), Scaled(8));
    grid->setHorizontalSpacing(Scaled(16));
    grid->setVerticalSpacing(Scaled(16));
    grid->addWidget(TilePatternGroupBox, 0, 0);
    grid->addWidget(ShorcutGroupBox, 0, 1);
    grid->addWidget(EquinoxCheckBox, 1, 0, 1, 2, Qt::AlignHCenter);
    grid->addWidget(AboutButton, 2, 0, 1, 2, Qt::AlignHCenter);
    grid->setRowStretch(3, 1);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    return page;
}

void TMorventForm::CreateButtonRow()
{
    DrawButton = Named(new QPushButton(QStringLiteral("描畫(&D)"), this), "DrawButton",
                       "在桌面上描畫出月曆（用右鈕來畫）");
    DrawButton->setDefault(true);
    DefaultReturnButton = Named(new QPushButton(QStringLiteral("返回原處(&R)"), this), "DefaultReturnButton",
                                "將桌面返回原來狀況。按右鈕利用附加機能來返回");
    HelpButton =
        Named(new QPushButton(QStringLiteral("註解  (&H)"), this), "HelpButton", "顯示註解（用右鈕能檢索項目）");
    QuitButton = Named(new QPushButton(QStringLiteral("結束(&Q)"), this), "QuitButton", "結束Morvent");
    const std::array<std::pair<QPushButton*, int>, 4> widths{
        {{DrawButton, 89}, {DefaultReturnButton, 89}, {HelpButton, 65}, {QuitButton, 65}}};
    for (const auto& [button, width] : widths) {
        button->setMinimumSize(std::max(Scaled(width), button->sizeHint().width()), Scaled(33));
        button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    }
}

void TMorventForm::ConnectHandlers()
{
    connect(LineDrawTop, &TClickLabel::clicked, this, &TMorventForm::LineDrawTopClick);
    connect(LineDrawLeft, &TClickLabel::clicked, this, &TMorventForm::LineDrawLeftClick);
    connect(LineDrawRight, &TClickLabel::clicked, this, &TMorventForm::LineDrawRightClick);
    connect(LineDrawBottom, &TClickLabel::clicked, this, &TMorventForm::LineDrawBottomClick);
    connect(LineDrawCenter, &TClickLabel::clicked, this, &TMorventForm::LineDrawCenterClick);
    connect(CalendarStyleComboBox, &QComboBox::currentIndexChanged, this,
            &TMorventForm::CalendarStyleComboBoxChange);
    connect(YearDrawStyleComboBox, &QComboBox::currentIndexChanged, this,
            [this](int item) { m_session.settings.YearMonthDrawStyle = item; });
    connect(MondayStartCheckBox, &QCheckBox::toggled, this, [this](bool on) { m_session.settings.MondayStart = on; });
    connect(PosXScrollBar, &QScrollBar::valueChanged, this, &TMorventForm::PosXScrollBarChange);
    connect(PosYScrollBar, &QScrollBar::valueChanged, this, &TMorventForm::PosYScrollBarChange);
    connect(CharStepSpin, &QSpinBox::valueChanged, this, &TMorventForm::CharStepSpinChange);
    connect(CharStep2Spin, &QSpinBox::valueChanged, this, &TMorventForm::CharStep2SpinChange);
    connect(SameFontCheckBox, &QCheckBox::toggled, this, &TMorventForm::SameFontCheckBoxClick);
    connect(FontButton, &QPushButton::clicked, this, &TMorventForm::FontButtonClick);
    for (TClickLabel* panel : {FontYearMonthPanel, FontDayPanel, FontDayofWeekPanel})
        connect(panel, &TClickLabel::clicked, this, [this, panel] { FontPanelClick(panel); });

    connect(SundayColorButton, &QPushButton::clicked, this, &TMorventForm::SundayColorButtonClick);
    connect(WeekdayColorButton, &QPushButton::clicked, this, &TMorventForm::WeekdayColorButtonClick);
    connect(SaturdayColorButton, &QPushButton::clicked, this, &TMorventForm::SaturdayColorButtonClick);
    connect(HolidayColorButton, &QPushButton::clicked, this, &TMorventForm::HolidayColorButtonClick);
    connect(TodayColorButton, &QPushButton::clicked, this, &TMorventForm::TodayColorButtonClick);
    connect(YearMonthColorButton, &QPushButton::clicked, this, &TMorventForm::YearMonthColorButtonClick);
    connect(ShadowColorButton, &QPushButton::clicked, this, &TMorventForm::ShadowColorButtonClick);
    connect(DayboxColorButton, &QPushButton::clicked, this, &TMorventForm::DayboxColorButtonClick);
    connect(LightDefaultColorButton, &QPushButton::clicked, this, &TMorventForm::LightDefaultColorButtonClick);
    connect(DarkDefaultColorButton, &QPushButton::clicked, this, &TMorventForm::DarkDefaultColorButtonClick);
    connect(YearDrawGroupBox, &QComboBox::activated, this, &TMorventForm::YearDrawGroupBoxClick);
    connect(MonthDrawGroupBox, &QComboBox::activated, this, &TMorventForm::MonthDrawGroupBoxClick);
    connect(DayDrawGroupBox, &QComboBox::currentIndexChanged, this, &TMorventForm::DayDrawGroupBoxChange);
    connect(TodayDrawMethodComboBox, &QComboBox::currentIndexChanged, this,
            [this](int item) { m_session.settings.TodayDrawMethod = item; });
    connect(ShadowCheckBox, &QCheckBox::toggled, this, &TMorventForm::ShadowCheckBoxClick);
    connect(DayBoxCheckBox, &QCheckBox::toggled, this, &TMorventForm::DayBoxCheckBoxClick);
    connect(DayCheckBox, &QCheckBox::toggled, this, &TMorventForm::DayCheckBoxClick);
    connect(LeanSpinEdit, &QSpinBox::valueChanged, this, [this](int lean) { m_session.settings.SlashLean = lean; });

    connect(TilePatternGroupBox, &TRadioGroup::itemChosen, this,
            [this](int item) { m_session.settings.TilePattern = item; });
    connect(EquinoxCheckBox, &QCheckBox::toggled, this, &TMorventForm::EquinoxCheckBoxClick);
    connect(AboutButton, &QPushButton::clicked, this, &TMorventForm::AboutButtonClick);

    connect(TabbedNotebook1, &QTabWidget::currentChanged, this,
            [this](int page) { m_session.settings.LastModifiedPage = page; });
    connect(DrawButton, &QPushButton::clicked, this, &TMorventForm::DrawButtonClick);
    connect(DefaultReturnButton, &QPushButton::clicked, this, &TMorventForm::DefaultReturnButtonClick);
    connect(QuitButton, &QPushButton::clicked, this, &TMorventForm::QuitButtonClick);
}

void TMorventForm::SetTabOrder()
{
    const std::initializer_list<QWidget*> order{
        TabbedNotebook1->tabBar(),
        CalendarStyleComboBox,
        YearDrawStyleComboBox,
        MondayStartCheckBox,
        PosXScrollBar,
        PosYScrollBar,
        CharStepSpin,
        CharStep2Spin,
        SameFontCheckBox,
        FontButton,
        SundayColorButton,
        WeekdayColorButton,
        SaturdayColorButton,
        HolidayColorButton,
        TodayColorButton,
        YearMonthColorButton,
        ShadowColorButton,
        DayboxColorButton,
        LightDefaultColorButton,
        DarkDefaultColorButton,
        YearDrawGroupBox,
        MonthDrawGroupBox,
        DayDrawGroupBox,
        TodayDrawMethodComboBox,
        ShadowCheckBox,
        DayCheckBox,
        DayBoxCheckBox,
        LeanSpinEdit,
        SpecialButton,
        SpecialDayListBox,
        HolidayButton,
        HolidayListBox,
        TilePatternGroupBox->item(0),
        TilePatternGroupBox->item(1),
        TilePatternGroupBox->item(2),
        StartUpButton,
        DesktopButton,
        EquinoxCheckBox,
        AboutButton,
        DrawButton,
        DefaultReturnButton,
        HelpButton,
        QuitButton,
    };
    QWidget* previous = nullptr;
    for (QWidget* widget : order) {
        if (previous)
            setTabOrder(previous, widget);
        previous = widget;
    }
}

void TMorventForm::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (m_shown)
        return;
    m_shown = true;
    if (QScreen* screen = this->screen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
    DrawButton->setFocus();
    // Once the window is up, so that a question about the Startup shortcut
    // appears over it.
    QTimer::singleShot(0, this, &TMorventForm::FormShow);
}

void TMorventForm::setHintsEnabled(bool on)
{
    m_hintsEnabled = on;
    if (!on)
        QToolTip::hideText();
}

bool TMorventForm::eventFilter(QObject* watched, QEvent* event)
{
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->window() != this)
        return QWidget::eventFilter(watched, event);

    switch (event->type()) {
    case QEvent::ToolTip:
        if (!m_hintsEnabled)
            return true;
        break;
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
            break;
        // The key goes first to the focused control and then up its parents; act once.
        QWidget* focus = focusWidget();
        if (widget != (focus ? focus : this))
            break;
        if (key->isAutoRepeat())
            return true;
        // A focused button takes Enter as its own click, as on any dialog.
        if (auto* button = qobject_cast<QPushButton*>(widget)) {
            button->click();
            return true;
        }
        FormKeyDown(kEnterKey);
        break;
    }
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        const MouseButton button = mouse->button() == Qt::RightButton    ? MouseButton::Right
                                   : mouse->button() == Qt::MiddleButton ? MouseButton::Middle
                                                                         : MouseButton::Left;
        if (watched == DrawButton)
            DrawButtonMouseDown(button);
        else if (watched == DefaultReturnButton)
            DefaultReturnButtonMouseDown(button);
        else if (watched == HolidayListBox->viewport()) {
            HolidayListBoxMouseDown(button);
            // The right button has opened the editor; the list has nothing to do with it.
            if (button == MouseButton::Right)
                return true;
        }
        else if (watched == SpecialDayListBox->viewport()) {
            SpecialDayListBoxMouseDown(button);
            // The editor has opened on the selected line; the press selects nothing.
            if (button == MouseButton::Right)
                return true;
        }
        else if (watched == HelpButton)
            HelpButtonMouseDown(button);
        break;
    }
    case QEvent::MouseButtonDblClick:
        if (watched == HolidayListBox->viewport() && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            HolidayButtonClick();
            return true;
        }
        if (watched == SpecialDayListBox->viewport() && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            SpecialDayListBoxDblClick();
            return true;
        }
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void TMorventForm::ShowState()
{
    const auto& s = m_session.settings;
    ApplyColors(false);

    SetChecked(ShadowCheckBox, s.Shadow);
    SetChecked(DayBoxCheckBox, s.DayBox);
    SetChecked(DayCheckBox, s.SmallDayName);
    SetChecked(MondayStartCheckBox, s.MondayStart);
    SetChecked(SameFontCheckBox, s.SameFont);
    SetChecked(EquinoxCheckBox, s.AutoCalcEquinox);

    SetItem(CalendarStyleComboBox, m_session.CalendarStyleItem());
    SetItem(YearDrawStyleComboBox, s.YearMonthDrawStyle);
    SetItem(YearDrawGroupBox, s.YearDraw);
    SetItem(MonthDrawGroupBox, s.MonthDraw);
    SetItem(DayDrawGroupBox, s.DayDraw);
    SetItem(TodayDrawMethodComboBox, s.TodayDrawMethod);

    SetValue(CharStepSpin, s.CharStep);
    SetValue(CharStep2Spin, s.CharStep2);
    SetValue(LeanSpinEdit, s.SlashLean);
    if (TilePatternGroupBox->itemIndex() != s.TilePattern)
        TilePatternGroupBox->setItemIndex(s.TilePattern);

    UpdateLayoutPicker(s.CalendarType);
    ShowFonts();
    ShowEnabledStates();
}

void TMorventForm::ShowFonts()
{
    const auto& s = m_session.settings;
    const auto show = [](QWidget* panel, const TFontSetting& setting) {
        const QFont font = ToQFont(setting);
        if (panel->font() != font)
            panel->setFont(font);
    };
    show(FontTestPanel, s.Font);
    show(FontDayPanel, s.Font0);
    show(FontYearMonthPanel, s.Font1);
    show(FontDayofWeekPanel, s.Font2);
    // Same-font mode shows the common sample; otherwise the part samples, the
    // weekday one lying over the font button.
    FontTestPanel->setVisible(s.SameFont);
    FontYearMonthPanel->setVisible(!s.SameFont);
    FontDayPanel->setVisible(!s.SameFont);
    FontDayofWeekPanel->setVisible(!s.SameFont);
    // A covered button takes neither the focus nor its shortcut.
    FontButton->setEnabled(s.SameFont);
}

void TMorventForm::ShowEnabledStates()
{
    const auto& s = m_session.settings;
    ShadowColorButton->setEnabled(s.Shadow);
    DayboxColorButton->setEnabled(s.DayBox);
    DayCheckBox->setEnabled(m_session.DayCheckBoxEnabled());
    MondayStartCheckBox->setEnabled(s.CalendarType == 4);
    YearDrawStyleComboBox->setEnabled(s.CalendarType == 4);
}

void TMorventForm::ShowPositions()
{
    auto& s = m_session.settings;
    const auto place = [](QScrollBar* bar, ScrollRange range, int position, int largeStep) {
        const QSignalBlocker block(bar);
        if (bar->minimum() != range.min || bar->maximum() != std::max(range.min, range.max))
            bar->setRange(range.min, std::max(range.min, range.max));
        if (bar->value() != position)
            bar->setValue(position);
        if (bar->pageStep() != largeStep)
            bar->setPageStep(largeStep);
    };
    place(PosXScrollBar, m_session.PosXRange(s.CalendarType), s.PositionX, m_session.PosXLargeStep);
    place(PosYScrollBar, m_session.PosYRange(s.CalendarType), s.PositionY, m_session.PosYLargeStep);
    // The bars keep a position inside their ranges.
    s.PositionX = PosXScrollBar->value();
    s.PositionY = PosYScrollBar->value();
    SetText(PosXValueLabel, QString::number(s.PositionX));
    SetText(PosYValueLabel, QString::number(s.PositionY));
}

// Colours.

void TMorventForm::ApplyColors(bool store)
{
    const std::array<std::pair<QPushButton*, ColorSetting>, 8> buttons{{
        {SundayColorButton, ColorSetting::Sunday},
        {WeekdayColorButton, ColorSetting::Weekday},
        {SaturdayColorButton, ColorSetting::Saturday},
        {HolidayColorButton, ColorSetting::Holiday},
        {TodayColorButton, ColorSetting::Today},
        {YearMonthColorButton, ColorSetting::YearMonth},
        {ShadowColorButton, ColorSetting::Shadow},
        {DayboxColorButton, ColorSetting::Daybox},
    }};
    for (const auto& [button, which] : buttons)
        SetTextColor(button, QPalette::ButtonText, ToQColor(m_session.ColorOf(which)));
    if (store)
        m_session.ApplyColors(true);
}

void TMorventForm::ColorButtonClick(ColorSetting which)
{
    m_session.ColorButtonClick(which);
    ApplyColors(false);
}

void TMorventForm::SundayColorButtonClick()
{
    ColorButtonClick(ColorSetting::Sunday);
}

void TMorventForm::WeekdayColorButtonClick()
{
    ColorButtonClick(ColorSetting::Weekday);
}

void TMorventForm::SaturdayColorButtonClick()
{
    ColorButtonClick(ColorSetting::Saturday);
}

void TMorventForm::HolidayColorButtonClick()
{
    ColorButtonClick(ColorSetting::Holiday);
}

void TMorventForm::TodayColorButtonClick()
{
    ColorButtonClick(ColorSetting::Today);
}

void TMorventForm::YearMonthColorButtonClick()
{
    ColorButtonClick(ColorSetting::YearMonth);
}

void TMorventForm::ShadowColorButtonClick()
{
    ColorButtonClick(ColorSetting::Shadow);
}

void TMorventForm::DayboxColorButtonClick()
{
    ColorButtonClick(ColorSetting::Daybox);
}

void TMorventForm::LightDefaultColorButtonClick()
{
    m_session.LightDefaultColorButtonClick();
    ApplyColors(false);
}

void TMorventForm::DarkDefaultColorButtonClick()
{
    m_session.DarkDefaultColorButtonClick();
    ApplyColors(false);
}

// Fonts.

void TMorventForm::FontButtonClick()
{
    if (m_session.FontButtonClick())
        ShowFonts();
}

void TMorventForm::FontPanelClick(TClickLabel* sender)
{
    if (m_session.FontPanelClick(static_cast<FontPanel>(sender->Tag)))
        ShowFonts();
}

void TMorventForm::SameFontCheckBoxClick()
{
    m_session.SameFontCheckBoxClick(SameFontCheckBox->isChecked());
    ShowFonts();
    ShowEnabledStates();
}

// Check boxes.

void TMorventForm::ShadowCheckBoxClick()
{
    m_session.ShadowCheckBoxClick(ShadowCheckBox->isChecked());
    ShowEnabledStates();
}

void TMorventForm::DayBoxCheckBoxClick()
{
    m_session.DayBoxCheckBoxClick(DayBoxCheckBox->isChecked());
    ShowEnabledStates();
}

void TMorventForm::DayCheckBoxClick()
{
    m_session.DayCheckBoxClick(DayCheckBox->isChecked());
}

void TMorventForm::EquinoxCheckBoxClick()
{
    m_session.EquinoxCheckBoxClick(EquinoxCheckBox->isChecked());
}

// Spacing and position.

void TMorventForm::CharStepSpinChange()
{
    m_session.CharStepSpinChange(CharStepSpin->value());
    ShowPositions();
}

void TMorventForm::CharStep2SpinChange()
{
    m_session.CharStep2SpinChange(CharStep2Spin->value());
    ShowPositions();
}

void TMorventForm::PosXScrollBarChange()
{
    m_session.settings.PositionX = PosXScrollBar->value();
    SetText(PosXValueLabel, QString::number(PosXScrollBar->value()));
}

void TMorventForm::PosYScrollBarChange()
{
    m_session.settings.PositionY = PosYScrollBar->value();
    SetText(PosYValueLabel, QString::number(PosYScrollBar->value()));
}

// Label formats.

void TMorventForm::YearDrawGroupBoxClick()
{
    m_session.YearDrawGroupBoxClick(YearDrawGroupBox->currentIndex());
}

void TMorventForm::MonthDrawGroupBoxClick()
{
    m_session.MonthDrawGroupBoxClick(MonthDrawGroupBox->currentIndex());
}

void TMorventForm::DayDrawGroupBoxChange()
{
    m_session.DayDrawGroupBoxChange(DayDrawGroupBox->currentIndex());
    ShowEnabledStates();
}

void TMorventForm::AboutButtonClick()
{
    TAboutBox box(this);
    box.exec();
}

// Layout picker.

void TMorventForm::LineDrawTopClick()
{
    LineDrawClick(0);
}

void TMorventForm::LineDrawLeftClick()
{
    LineDrawClick(1);
}

void TMorventForm::LineDrawRightClick()
{
    LineDrawClick(2);
}

void TMorventForm::LineDrawBottomClick()
{
    LineDrawClick(3);
}

void TMorventForm::LineDrawCenterClick()
{
    LineDrawClick(4);
}

void TMorventForm::LineDrawClick(int layout)
{
    m_session.LineDrawClick(layout);
    UpdateLayoutPicker(m_session.settings.CalendarType);
}

void TMorventForm::UpdateLayoutPicker(int layout)
{
    m_session.UpdateLayoutPicker(layout);
    MondayStartCheckBox->setEnabled(layout == 4);
    YearDrawStyleComboBox->setEnabled(layout == 4);

    const std::array<TClickLabel*, 5> previews{LineDrawTop, LineDrawLeft, LineDrawRight, LineDrawBottom,
                                               LineDrawCenter};
    const QColor grey = palette().color(QPalette::Disabled, QPalette::WindowText);
    const QColor chosen = palette().color(QPalette::Active, QPalette::ButtonText);
    for (int i = 0; i < int(previews.size()); ++i)
        SetTextColor(previews[std::size_t(i)], QPalette::WindowText, i == layout ? chosen : grey);

    const LayoutCaptions captions = CaptionsFor(layout);
    SetText(PosXLabel, QString::fromUtf8(captions.posX));
    SetText(PosYLabel, QString::fromUtf8(captions.posY));
    SetText(CharStepLabel, QString::fromUtf8(captions.charStep));
    SetText(CharStep2Label, QString::fromUtf8(captions.charStep2));
    ShowPositions();
}

void TMorventForm::CalendarStyleComboBoxChange()
{
    m_session.CalendarStyleComboBoxChange(CalendarStyleComboBox->currentIndex());
}

// Drawing and restoring.

void TMorventForm::DrawButtonClick()
{
    m_session.DrawButtonClick(false);
}

void TMorventForm::DrawButtonMouseDown(MouseButton button)
{
    m_session.DrawButtonMouseDown(button);
}

void TMorventForm::DefaultReturnButtonClick()
{
    m_session.DefaultReturnButtonClick();
}

void TMorventForm::DefaultReturnButtonMouseDown(MouseButton button)
{
    m_session.DefaultReturnButtonMouseDown(button);
}

void TMorventForm::FormKeyDown(int key)
{
    m_session.FormKeyDown(key);
}

void TMorventForm::QuitButtonClick()
{
    m_session.QuitButtonClick();
    close();
}

// --- Holidays ---------------------------------------------------------------------------

void TMorventForm::ConnectHolidayEditor()
{
    HolidayForm = new THolidayForm(m_session, this);
    m_session.setHolidayEditor([form = QPointer<THolidayForm>(HolidayForm)] { return form && form->Execute(); });
    connect(HolidayButton, &QPushButton::clicked, this, &TMorventForm::HolidayButtonClick);
    FillHolidayList();
}

void TMorventForm::FillHolidayList()
{
    HolidayListBox->clear();
    for (const std::string& line : m_session.HolidayListLines())
        HolidayListBox->addItem(QString::fromStdString(line));
}

void TMorventForm::HolidayButtonClick()
{
    if (m_session.HolidayButtonClick())
        FillHolidayList();
}

void TMorventForm::HolidayListBoxMouseDown(MouseButton button)
{
    if (m_session.HolidayListBoxMouseDown(button))
        FillHolidayList();
}

// --- Special days -----------------------------------------------------------------------

namespace {

// The selected line, -1 for none (a list can have a current line that is not selected).
int SelectedLine(const QListWidget* list)
{
    const auto selected = list->selectedItems();
    return selected.isEmpty() ? -1 : list->row(selected.front());
}

} // namespace

void TMorventForm::ConnectSpecialDayEditor()
{
    SpecialdayForm = new TSpecialdayForm(m_session.specialDays, m_session.prompts(), m_session.clock(), this);
    m_session.setSpecialDayEditor([form = QPointer<TSpecialdayForm>(SpecialdayForm)](int index) {
        if (!form)
            return 0;
        form->Tag = index;
        return form->ShowModal();
    });
    connect(SpecialButton, &QPushButton::clicked, this, &TMorventForm::SpecialDayListBoxDblClick);
    FillSpecialDayList();
}

void TMorventForm::FillSpecialDayList()
{
    SpecialDayListBox->clear();
    for (const std::string& line : m_session.SpecialDayListLines())
        SpecialDayListBox->addItem(QString::fromStdString(line));
}

void TMorventForm::SpecialDayListBoxDblClick()
{
    if (m_session.SpecialDayListBoxDblClick(SelectedLine(SpecialDayListBox)))
        FillSpecialDayList();
}

void TMorventForm::SpecialDayListBoxMouseDown(MouseButton button)
{
    if (m_session.SpecialDayListBoxMouseDown(button, SelectedLine(SpecialDayListBox)))
        FillSpecialDayList();
}

// Lifecycle.

void TMorventForm::ConnectLifecycle()
{
    // The notebook tells only the page it changed to; the page it left is kept here.
    connect(TabbedNotebook1, &QTabWidget::currentChanged, this,
            [this, left = TabbedNotebook1->currentIndex()](int page) mutable {
                TabbedNotebook1Change(left);
                left = page;
            });
    connect(HelpButton, &QPushButton::clicked, this, &TMorventForm::HelpButtonClick);
    connect(StartUpButton, &QPushButton::clicked, this, &TMorventForm::StartUpButtonClick);
    connect(DesktopButton, &QPushButton::clicked, this, &TMorventForm::DesktopButtonClick);
    const HelpHook help = [this](int context) { m_session.ShowHelp(context); };
    HolidayForm->setHelpHook(help);
    SpecialdayForm->setHelpHook(help);
}

void TMorventForm::FormShow()
{
    m_session.FormShow();
}

void TMorventForm::TabbedNotebook1Change(int leavingPage)
{
    m_session.TabbedNotebook1Change(leavingPage);
}

void TMorventForm::HelpButtonClick()
{
    m_session.HelpButtonClick(TabbedNotebook1->currentIndex());
}

void TMorventForm::HelpButtonMouseDown(MouseButton button)
{
    m_session.HelpButtonMouseDown(button);
}

void TMorventForm::StartUpButtonClick()
{
    m_session.shortcuts.StartUpButtonClick();
}

void TMorventForm::DesktopButtonClick()
{
    m_session.shortcuts.DesktopButtonClick();
}

void TMorventForm::closeEvent(QCloseEvent* event)
{
    // A window already closed is not closed twice.
    if (!isVisible()) {
        QWidget::closeEvent(event);
        return;
    }
    if (!m_session.FormCloseQuery()) {
        event->ignore();
        return;
    }
    m_session.FormClose(TabbedNotebook1->currentIndex());
    event->accept();
}

} // namespace morvent
