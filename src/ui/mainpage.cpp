// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/mainpage.h"

#include "platform/qtconvert.h"
#include "render/blocklayout.h"
#include "ui/controls.h"
#include "ui/controlsetters.h"
#include "ui/fontsamples.h"
#include "ui/pagebuilder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

namespace morvent {
namespace {

// Builds the page where the calendar's layout, style, position, spacing and fonts are chosen, and
// keeps its controls in step with the session's settings. The constructor creates and arranges the
// controls and connects their signals last. From then on an edit runs from a signal to a handler,
// which writes a setting or calls the session and then refreshes what depends on it. ShowState
// goes the other way, from the settings to the controls, by way of UpdateLayoutPicker and
// ShowPositions. The click handlers, the arrow keys and the colouring share m_previews, which is
// indexed by layout number.
QStringList CalendarStyleItems()
{
    // The order matters: CalendarStyleComboBoxChange passes the bare index to the session, and
    // ShowState selects by the index the session returns. An entry put in the middle would shift
    // the meaning of those after it; index 6, for example, is the first of the two-month entries.
    return {TMainPage::tr("一月表示(通常)"),
            TMainPage::tr("前1星期起一個月"),
            TMainPage::tr("前2星期起一個月"),
            TMainPage::tr("前3星期起一個月"),
            TMainPage::tr("後1個月"),
            TMainPage::tr("每半個月"),
            TMainPage::tr("2個月橫(前,今)"),
            TMainPage::tr("2個月橫(今,來)"),
            TMainPage::tr("2個月縱(前,今)"),
            TMainPage::tr("2個月縱(今,來)"),
            TMainPage::tr("3個月橫(前前,前,今)"),
            TMainPage::tr("3個月橫(前,今,來)"),
            TMainPage::tr("3個月橫(今,來,下下)"),
            TMainPage::tr("3個月縱(前前,前,今)"),
            TMainPage::tr("3個月縱(前,今,來)"),
            TMainPage::tr("3個月縱(今,來,下下)")};
}

// The index of the chosen entry is stored unchanged in settings.YearMonthDrawStyle, so reordering
// the entries would change what a stored number means.
QStringList YearMonthDrawStyleItems()
{
    return {TMainPage::tr("將年月靠中央"), TMainPage::tr("將年月靠左"), TMainPage::tr("將年月靠右"),
            TMainPage::tr("將年靠左，月靠右")};
}

// The captions beside the position and spacing controls, by layout.
struct LayoutCaptions {
    QString posX;
    QString posY;
    QString charStep;
    QString charStep2;
};

// Picks the captions by layout, because the same two bars and two spin boxes serve every layout
// and only their wording changes.
LayoutCaptions CaptionsFor(int layout)
{
    switch (layout) {
    case LeftColumnLayout:
    case RightColumnLayout:
        return {TMainPage::tr("從端來的距離"), TMainPage::tr("從上端來的距離"), TMainPage::tr("文字間"),
                TMainPage::tr("和年月的文字間")};
    case SevenColumnLayout:
        return {TMainPage::tr("Ｘ座標"), TMainPage::tr("Ｙ座標"), TMainPage::tr("橫方向的文字間"),
                TMainPage::tr("縱方向的文字間")};
    // The top and bottom rows, and any number not listed above. Here the X caption speaks of the
    // distance from the edge and the Y caption of the distance from the left, so PositionX is not
    // a horizontal coordinate in these layouts.
    default:
        return {TMainPage::tr("從端來的距離"), TMainPage::tr("從左端來的距離"), TMainPage::tr("文字間"),
                TMainPage::tr("和年月的文字間")};
    }
}

} // namespace

TMainPage::TMainPage(MorventSession& session, const TPageBuilder& build) : m_session(session)
{
    // Comes first because the page's grid below places LineDrawGroupBox, which this call creates.
    CreateLayoutPicker(build);

    PosXLabel = build.Named(new QLabel(this), "PosXLabel");
    PosXValueLabel = build.Named(new QLabel(QStringLiteral("0"), this), "PosXValueLabel");
    PosXValueLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    PosXScrollBar = build.Named(new TFocusScrollBar(Qt::Horizontal, this), "PosXScrollBar",
                                tr("這最大值是依畫面的大小而不同"));
    PosYLabel = build.Named(new QLabel(this), "PosYLabel");
    PosYValueLabel = build.Named(new QLabel(QStringLiteral("0"), this), "PosYValueLabel");
    PosYValueLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    PosYScrollBar = build.Named(new TFocusScrollBar(Qt::Horizontal, this), "PosYScrollBar",
                                tr("這最大值是依畫面的大小而不同"));
    for (QScrollBar* bar : {PosXScrollBar, PosYScrollBar}) {
        bar->setMinimumWidth(build.Scaled(145));
        bar->setSingleStep(1);
    }
    // Room for the widest position the labels show.
    PosXValueLabel->setMinimumWidth(build.fontMetrics().horizontalAdvance(QStringLiteral("-88888")));
    PosYValueLabel->setMinimumWidth(PosXValueLabel->minimumWidth());

    CharStepLabel = build.Named(new QLabel(this), "CharStepLabel");
    CharStep2Label = build.Named(new QLabel(this), "CharStep2Label");
    CharStepSpin = build.Named(new QSpinBox(this), "CharStepSpin", tr("文字間隔的指定"));
    CharStep2Spin = build.Named(new QSpinBox(this), "CharStep2Spin", tr("文字間隔的指定"));
    for (QSpinBox* spin : {CharStepSpin, CharStep2Spin}) {
        // The spin box clamps to this range whatever it is given: 0 becomes 1 and 300 becomes 255.
        // The 16 is only a starting value, until ShowState puts in the stored spacing.
        spin->setRange(1, 255);
        spin->setValue(16);
        spin->setMinimumWidth(build.Scaled(49));
    }
    for (QLabel* label : {CharStepLabel, CharStep2Label})
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The captions name their controls for a screen reader.
    PosXLabel->setBuddy(PosXScrollBar);
    PosYLabel->setBuddy(PosYScrollBar);
    CharStepLabel->setBuddy(CharStepSpin);
    CharStep2Label->setBuddy(CharStep2Spin);

    SameFontCheckBox = build.Named(new QCheckBox(tr("全部是同樣字形"), this), "SameFontCheckBox",
                                   tr("全部使用同一字形"));

    // Rows 0 and 1 hold the X controls, rows 3 and 4 the Y controls, with row 2 as a fixed gap.
    // Rows 5 and 7 take the spare height on either side of the spacing controls, which leaves the
    // check box at the bottom.
    auto* right = new QGridLayout;
    right->setVerticalSpacing(build.Scaled(2));
    right->addWidget(PosXLabel, 0, 0);
    right->addWidget(PosXValueLabel, 0, 1);
    right->addWidget(PosXScrollBar, 1, 0, 1, 2);
    right->setRowMinimumHeight(2, build.Scaled(6));
    right->addWidget(PosYLabel, 3, 0);
    right->addWidget(PosYValueLabel, 3, 1);
    right->addWidget(PosYScrollBar, 4, 0, 1, 2);
    right->setRowStretch(5, 1);
    right->setRowMinimumHeight(5, build.Scaled(12));
    auto* steps = new QGridLayout;
    steps->setVerticalSpacing(build.Scaled(6));
    steps->addWidget(CharStepLabel, 0, 0);
    steps->addWidget(CharStepSpin, 0, 1);
    steps->addWidget(CharStep2Label, 1, 0);
    steps->addWidget(CharStep2Spin, 1, 1);
    steps->setColumnStretch(0, 1);
    right->addLayout(steps, 6, 0, 1, 2);
    right->setRowStretch(7, 1);
    right->addWidget(SameFontCheckBox, 8, 0, 1, 2, Qt::AlignRight);
    right->setColumnStretch(0, 1);

    // Must exist before the grid below is filled, which takes over its SampleRow.
    FontSamples = new TFontSamples(session, build, *this);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(build.Scaled(8), build.Scaled(6), build.Scaled(8), build.Scaled(8));
    grid->setHorizontalSpacing(build.Scaled(7));
    grid->setVerticalSpacing(build.Scaled(7));
    grid->addWidget(LineDrawGroupBox, 0, 0);
    grid->addLayout(right, 0, 1);
    grid->addLayout(FontSamples->SampleRow, 1, 0, 1, 2);
    // The stretch factors repeat the unscaled minimum widths of the group box (153) and the scroll
    // bars (145), so both columns grow in proportion.
    grid->setColumnStretch(0, 153);
    grid->setColumnStretch(1, 145);

    // Connected last, so that the starting values set above, such as the spacing of 16, do not run
    // the handlers and overwrite the session's settings.
    ConnectHandlers();
}

// Creates the group box and everything inside it, and fills m_previews. ConnectHandlers and
// UpdateLayoutPicker dereference each entry of that array, so they can run only after this.
void TMainPage::CreateLayoutPicker(const TPageBuilder& build)
{
    LineDrawGroupBox = build.Named(new QGroupBox(tr("表示形式"), this), "LineDrawGroupBox");
    LineDrawTop = build.Named(build.NewPanel(QStringLiteral("１２３‥"), QFrame::Raised, LineDrawGroupBox),
                              "LineDrawTop", tr("將月曆顯示在上端"));
    LineDrawBottom = build.Named(build.NewPanel(QStringLiteral("１２３‥"), QFrame::Raised, LineDrawGroupBox),
                                 "LineDrawBottom", tr("將月曆顯示在下端"));
    // The side and middle previews answer clicks on their captions only.
    const auto framedLabel = [&](QFrame*& panel, TClickLabel*& label, const char* panelName, const char* name,
                                 const QString& hint) {
        // Both panel and label are references to the member pointers, so the three calls below set
        // the members themselves.
        panel = build.Named(new QFrame(LineDrawGroupBox), panelName);
        panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
        panel->setAutoFillBackground(true);
        label = build.Named(new TClickLabel(QString(), panel), name, hint);
        label->setAlignment(Qt::AlignCenter);
        auto* inner = new QVBoxLayout(panel);
        inner->setContentsMargins(2, 2, 2, 2);
        inner->addWidget(label, 0, Qt::AlignCenter);
    };
    framedLabel(LineDrawLeftPanel, LineDrawLeft, "LineDrawLeftPanel", "LineDrawLeft", tr("顯示月曆在左端"));
    framedLabel(LineDrawCenterPanel, LineDrawCenter, "LineDrawCenterPanel", "LineDrawCenter", tr("將月曆顯示為７欄"));
    framedLabel(LineDrawRightPanel, LineDrawRight, "LineDrawRightPanel", "LineDrawRight", tr("顯示月曆在右端"));
    LineDrawLeft->setText(QStringLiteral("1\n2\n3\n:"));
    LineDrawRight->setText(QStringLiteral("1\n2\n3\n:"));
    LineDrawCenter->setText(QStringLiteral("１２３‥\n８９１０"));
    // Each preview goes into the slot of its layout number, not of its place on the page, since
    // the index is later handed to LineDrawClick as the layout. A slot left empty would stay null
    // and fail in the loop below.
    m_previews[TopRowLayout] = LineDrawTop;
    m_previews[LeftColumnLayout] = LineDrawLeft;
    m_previews[RightColumnLayout] = LineDrawRight;
    m_previews[BottomRowLayout] = LineDrawBottom;
    m_previews[SevenColumnLayout] = LineDrawCenter;
    for (TClickLabel* preview : m_previews) {
        // A screen reader reads what the preview stands for, not its digits.
        preview->setAccessibleName(preview->toolTip());
        preview->setKeyboardChoosable();
        // Lets the page see a preview's key presses before the preview does, which is how
        // eventFilter can turn an arrow key into a move of the focus.
        preview->installEventFilter(this);
    }

    CalendarStyleComboBox = build.Named(build.NewList(CalendarStyleItems(), 16, LineDrawGroupBox),
                                        "CalendarStyleComboBox", tr("月曆的表示方法"));
    YearDrawStyleComboBox = build.Named(build.NewList(YearMonthDrawStyleItems(), 8, LineDrawGroupBox),
                                        "YearDrawStyleComboBox", tr("年月的表示方法的選擇(７列表示時)"));
    MondayStartCheckBox = build.Named(new QCheckBox(tr("從星期一開始"), LineDrawGroupBox), "MondayStartCheckBox",
                                      tr("７列表示時，從星期一開始一星期"));
    WeekNumbersCheckBox = build.Named(new QCheckBox(tr("顯示週數"), LineDrawGroupBox), "WeekNumbersCheckBox",
                                      tr("７列表示時，在每一行前面顯示週數（從星期一開始時依 ISO 8601，"
                                         "從星期天開始時含1月1日的那一週為第1週）"));

    LineDrawShape = build.Named(new TShapedBox(LineDrawGroupBox), "LineDrawShape");
    // The layout belongs to the shaped box, so adding the previews and panels to it makes that box
    // their parent in place of the group box they were created in.
    auto* picker = new QGridLayout(LineDrawShape);
    picker->setContentsMargins(0, 0, 0, 0);
    picker->setSpacing(build.Scaled(4));
    picker->addWidget(LineDrawTop, 0, 0, 1, 3);
    picker->addWidget(LineDrawLeftPanel, 1, 0);
    picker->addWidget(LineDrawCenterPanel, 1, 1);
    picker->addWidget(LineDrawRightPanel, 1, 2);
    picker->addWidget(LineDrawBottom, 2, 0, 1, 3);
    // The middle cell takes all the spare width and height; the side panels and the two strips
    // stay near their own size.
    picker->setColumnStretch(1, 1);
    picker->setRowStretch(1, 1);
    LineDrawLeftPanel->setMinimumWidth(build.Scaled(24));
    LineDrawRightPanel->setMinimumWidth(build.Scaled(24));

    auto* group = new QVBoxLayout(LineDrawGroupBox);
    group->setSpacing(build.Scaled(4));
    group->addWidget(LineDrawShape);
    group->addWidget(CalendarStyleComboBox);
    group->addWidget(YearDrawStyleComboBox);
    group->addWidget(MondayStartCheckBox, 0, Qt::AlignRight);
    group->addWidget(WeekNumbersCheckBox, 0, Qt::AlignRight);
    LineDrawGroupBox->setMinimumWidth(build.Scaled(153));
}

void TMainPage::ConnectHandlers()
{
    // The index is captured by value, so each preview keeps its own layout number after the loop
    // has moved on.
    for (int layout = 0; layout < int(m_previews.size()); ++layout)
        connect(m_previews[std::size_t(layout)], &TClickLabel::clicked, this,
                [this, layout] { LineDrawClick(layout); });
    connect(CalendarStyleComboBox, &QComboBox::currentIndexChanged, this, &TMainPage::CalendarStyleComboBoxChange);
    connect(YearDrawStyleComboBox, &QComboBox::currentIndexChanged, this,
            [this](int item) { m_session.settings.YearMonthDrawStyle = item; });
    connect(MondayStartCheckBox, &QCheckBox::toggled, this, [this](bool on) { m_session.settings.MondayStart = on; });
    // Unlike toggled, clicked is not emitted when setChecked changes the box, so ShowState cannot
    // set off the session's handler through this connection.
    connect(WeekNumbersCheckBox, &QCheckBox::clicked, this,
            [this](bool on) { m_session.WeekNumbersCheckBoxClick(on); });
    connect(PosXScrollBar, &QScrollBar::valueChanged, this, &TMainPage::PosXScrollBarChange);
    connect(PosYScrollBar, &QScrollBar::valueChanged, this, &TMainPage::PosYScrollBarChange);
    connect(CharStepSpin, &QSpinBox::valueChanged, this, &TMainPage::CharStepSpinChange);
    connect(CharStep2Spin, &QSpinBox::valueChanged, this, &TMainPage::CharStep2SpinChange);
    connect(SameFontCheckBox, &QCheckBox::toggled, this, &TMainPage::SameFontCheckBoxClick);
}

// Moves only the focus; the chosen layout stays as it is until a preview is clicked. Events other
// than key presses, and objects that are not previews, go on to the base class.
bool TMainPage::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const auto from = std::find(m_previews.begin(), m_previews.end(), watched);
    if (from == m_previews.end())
        return QWidget::eventFilter(watched, event);
    // The arrow keys move between the previews as they lie on the page.
    struct Neighbours {
        int left, right, up, down;
    };
    // The rows must stand in the order of the layout numbers, because the preview's index in
    // m_previews picks the row. An entry that names its own layout means there is nothing further
    // that way, and the focus stays put. The moves are not all reversible: Down from the left
    // preview reaches the bottom one, but Up from there goes to the seven columns.
    static constexpr std::array<Neighbours, 5> neighbours{{
        /* top */ {LeftColumnLayout, RightColumnLayout, TopRowLayout, SevenColumnLayout},
        /* left */ {LeftColumnLayout, SevenColumnLayout, TopRowLayout, BottomRowLayout},
        /* right */ {SevenColumnLayout, RightColumnLayout, TopRowLayout, BottomRowLayout},
        /* bottom */ {LeftColumnLayout, RightColumnLayout, SevenColumnLayout, BottomRowLayout},
        /* seven columns */ {LeftColumnLayout, RightColumnLayout, TopRowLayout, BottomRowLayout},
    }};
    const Neighbours& next = neighbours[std::size_t(from - m_previews.begin())];
    // Each arrow case replaces the -1 and the default case returns, so it is never used as an
    // index.
    int to = -1;
    switch (static_cast<QKeyEvent*>(event)->key()) {
    case Qt::Key_Left:
        to = next.left;
        break;
    case Qt::Key_Right:
        to = next.right;
        break;
    case Qt::Key_Up:
        to = next.up;
        break;
    case Qt::Key_Down:
        to = next.down;
        break;
    default:
        return QWidget::eventFilter(watched, event);
    }
    m_previews[std::size_t(to)]->setFocus(Qt::OtherFocusReason);
    // The arrow key is used up here, even when the focus stayed where it was.
    return true;
}

// The previews are listed as they are read on the page, which is not their order in m_previews.
// Disabled controls are listed too, since Qt passes over them when tabbing.
std::vector<QWidget*> TMainPage::tabOrder() const
{
    return {LineDrawTop,
            LineDrawLeft,
            LineDrawCenter,
            LineDrawRight,
            LineDrawBottom,
            CalendarStyleComboBox,
            YearDrawStyleComboBox,
            MondayStartCheckBox,
            WeekNumbersCheckBox,
            PosXScrollBar,
            PosYScrollBar,
            CharStepSpin,
            CharStep2Spin,
            SameFontCheckBox,
            FontSamples->FontYearMonthPanel,
            FontSamples->FontDayPanel,
            FontSamples->FontDayofWeekPanel,
            FontSamples->FontButton};
}

// Not a pure read of the settings: UpdateLayoutPicker ends in ShowPositions, which may write a
// clamped position back.
void TMainPage::ShowState()
{
    const auto& s = m_session.settings;
    SetChecked(MondayStartCheckBox, s.MondayStart);
    SetChecked(WeekNumbersCheckBox, s.WeekNumbers);
    SetChecked(SameFontCheckBox, s.SameFont);
    SetItem(CalendarStyleComboBox, m_session.CalendarStyleItem());
    SetItem(YearDrawStyleComboBox, s.YearMonthDrawStyle);
    SetValue(CharStepSpin, s.CharStep);
    SetValue(CharStep2Spin, s.CharStep2);
    UpdateLayoutPicker(s.CalendarType);
    FontSamples->ShowFonts();
}

// Sets the same three controls as UpdateLayoutPicker, from the stored layout, without redoing the
// captions and positions. A control added to one of the two belongs in the other as well.
void TMainPage::ShowEnabledStates()
{
    const bool sevenColumns = m_session.settings.CalendarType == SevenColumnLayout;
    MondayStartCheckBox->setEnabled(sevenColumns);
    WeekNumbersCheckBox->setEnabled(sevenColumns);
    YearDrawStyleComboBox->setEnabled(sevenColumns);
}

// Fits both bars to the ranges the session gives for the current layout, then takes the positions
// back from the bars. With a stored position of 300 and a range of 0 to 200, the bar holds 200,
// and 200 becomes both the setting and the label.
void TMainPage::ShowPositions()
{
    auto& s = m_session.settings;
    const auto place = [](QScrollBar* bar, ScrollRange range, int position, int largeStep) {
        // Changing the range can itself move the bar's value. Without the block, the change
        // handlers would run halfway through and write that intermediate value into the settings.
        const QSignalBlocker block(bar);
        // The range goes before the value, because setValue clamps to the range in force: on a bar
        // still at 0 to 100, a position of 300 would end as 100 even if the new range reached 500.
        // A maximum below the minimum is raised to it, so 0 to -20 becomes 0 to 0.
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
    // The labels are set here because the blocked signals keep the change handlers from doing it.
    SetText(PosXValueLabel, QString::number(s.PositionX));
    SetText(PosYValueLabel, QString::number(s.PositionY));
}

// The session goes first, since the font samples and the enabled states are refreshed from what it
// leaves behind. The signal makes the window refresh the enabled states on the other pages too.
void TMainPage::SameFontCheckBoxClick()
{
    m_session.SameFontCheckBoxClick(SameFontCheckBox->isChecked());
    FontSamples->ShowFonts();
    emit enabledStatesChanged();
}

// After a new spacing the session is asked for the ranges again, and a position that no longer
// fits is pulled back to the limit.
void TMainPage::CharStepSpinChange()
{
    m_session.CharStepSpinChange(CharStepSpin->value());
    ShowPositions();
}

void TMainPage::CharStep2SpinChange()
{
    m_session.CharStep2SpinChange(CharStep2Spin->value());
    ShowPositions();
}

// Writes the setting directly, with no call to ShowPositions, because the bar has already kept its
// value within the range.
void TMainPage::PosXScrollBarChange()
{
    m_session.settings.PositionX = PosXScrollBar->value();
    SetText(PosXValueLabel, QString::number(PosXScrollBar->value()));
}

void TMainPage::PosYScrollBarChange()
{
    m_session.settings.PositionY = PosYScrollBar->value();
    SetText(PosYValueLabel, QString::number(PosYScrollBar->value()));
}

void TMainPage::LineDrawClick(int layout)
{
    m_session.LineDrawClick(layout);
    // Shows the layout the session has stored, not the number clicked, so the picker follows
    // whatever the session made of the click.
    UpdateLayoutPicker(m_session.settings.CalendarType);
}

// Expects the stored CalendarType as its argument. The colours and captions follow the argument,
// but ShowPositions reads the setting, so another number would show one layout's captions over
// another's ranges.
void TMainPage::UpdateLayoutPicker(int layout)
{
    m_session.UpdateLayoutPicker(layout);
    MondayStartCheckBox->setEnabled(layout == SevenColumnLayout);
    WeekNumbersCheckBox->setEnabled(layout == SevenColumnLayout);
    YearDrawStyleComboBox->setEnabled(layout == SevenColumnLayout);

    // The chosen layout's preview in the button text colour, the others greyed.
    const QPalette& palette = window()->palette();
    // Both colours come from the window's palette, since the previews' own WindowText is what the
    // loop below changes.
    const QColor grey = palette.color(QPalette::Disabled, QPalette::WindowText);
    const QColor chosen = palette.color(QPalette::Active, QPalette::ButtonText);
    for (int i = 0; i < int(m_previews.size()); ++i)
        SetTextColor(m_previews[std::size_t(i)], QPalette::WindowText, i == layout ? chosen : grey);

    const LayoutCaptions captions = CaptionsFor(layout);
    SetText(PosXLabel, captions.posX);
    SetText(PosYLabel, captions.posY);
    SetText(CharStepLabel, captions.charStep);
    SetText(CharStep2Label, captions.charStep2);
    const Rect& monitor = m_session.wallpaper.calendarMonitorRect;
    // The shape follows the monitor the calendar is on, which is why the window calls this method
    // again when that monitor changes.
    LineDrawShape->setShape(monitor.width(), monitor.height());
    ShowPositions();
}

// Translating between the list index and the settings is left to the session; CalendarStyleItem
// gives the index back for ShowState.
void TMainPage::CalendarStyleComboBoxChange()
{
    m_session.CalendarStyleComboBoxChange(CalendarStyleComboBox->currentIndex());
}

} // namespace morvent
