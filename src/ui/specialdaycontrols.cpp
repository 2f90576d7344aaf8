// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/specialdaycontrols.h"

#include "ui/dialoglayout.h"

#include <QAbstractItemView>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFocusEvent>
#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStyleHints>
#include <QTimer>

#include <array>
#include <initializer_list>
#include <optional>
#include <utility>

namespace morvent {
namespace {

// The colour choices in index order, as the radio group lists them.
constexpr std::array<const char*, 10> kColorChoiceCaptions{
    QT_TRANSLATE_NOOP("TSpecialdayControls", "不設定"),   QT_TRANSLATE_NOOP("TSpecialdayControls", "設定"),
    QT_TRANSLATE_NOOP("TSpecialdayControls", "星期天"),   QT_TRANSLATE_NOOP("TSpecialdayControls", "星期一～五"),
    QT_TRANSLATE_NOOP("TSpecialdayControls", "星期六"),   QT_TRANSLATE_NOOP("TSpecialdayControls", "假日"),
    QT_TRANSLATE_NOOP("TSpecialdayControls", "今天"),     QT_TRANSLATE_NOOP("TSpecialdayControls", "年,月"),
    QT_TRANSLATE_NOOP("TSpecialdayControls", "文字的影"), QT_TRANSLATE_NOOP("TSpecialdayControls", "加框"),
};

// The name list: its focus commits the record shown before another can be picked,
// and on an empty list dropping down offers to add one instead.
class NameComboBox : public QComboBox {
public:
    explicit NameComboBox(QWidget* parent) : QComboBox(parent)
    {
        // Styles such as Fusion drop every name down over the box, ignoring the
        // number of lines; this drops five lines below it, with a scroll bar.
        setStyleSheet(QStringLiteral("QComboBox { combobox-popup: 0; }"));
        setMaxVisibleItems(5);
        view()->window()->installEventFilter(this);
        view()->viewport()->installEventFilter(this);
    }

    std::function<void()> onEnter;
    std::function<void()> onDropDown;
    std::function<void()> onDoubleClick;

    void showPopup() override
    {
        const bool empty = count() == 0;
        if (onDropDown)
            onDropDown();
        if (!empty)
            QComboBox::showPopup();
    }

protected:
    void focusInEvent(QFocusEvent* event) override
    {
        QComboBox::focusInEvent(event);
        // Focus coming back from the list's own popup or from another window is no
        // arrival from another control (and a message box closing would loop).
        const auto reason = event->reason();
        if (onEnter && reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason)
            onEnter();
    }
    void mousePressEvent(QMouseEvent* event) override
    {
        m_firstPress = event->timestamp();
        QComboBox::mousePressEvent(event);
    }
    // The first click of a double click drops the list down, so the second one
    // lands on the list: a press there, soon after and over the box, is the
    // double click.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const auto type = event->type();
        if ((type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick) && m_firstPress) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            const bool soon = mouse->timestamp() - *m_firstPress <=
                              quint64(QGuiApplication::styleHints()->mouseDoubleClickInterval());
            if (soon && rect().contains(mapFromGlobal(mouse->globalPosition().toPoint()))) {
                m_firstPress.reset();
                m_doubleClickTaken = true;
                // The press must not drop the list down again once it is closed.
                view()->window()->setAttribute(Qt::WA_NoMouseReplay);
                hidePopup();
                doubleClicked();
                return true;
            }
        }
        return QComboBox::eventFilter(watched, event);
    }
    void mouseDoubleClickEvent(QMouseEvent*) override
    {
        // Not a press that drops the list down again.
        if (!std::exchange(m_doubleClickTaken, false))
            doubleClicked();
    }

private:
    // After the mouse's events, so that a dialog the handler opens gets none.
    void doubleClicked()
    {
        if (onDoubleClick)
            QTimer::singleShot(0, this, onDoubleClick);
    }

    std::optional<quint64> m_firstPress;
    bool m_doubleClickTaken = false;
};

} // namespace

void TSpecialdayControls::CreateControls(QDialog& dialog, NameListHooks hooks)
{
    QDialog* const parent = &dialog;
    const auto button = [parent](const QString& caption, const QString& hint) {
        auto* b = new QPushButton(caption, parent);
        b->setToolTip(hint);
        b->setAutoDefault(false);
        return b;
    };

    NameCaptionLabel = new QLabel(tr("登錄名"), parent);
    AddButton = button(tr("新追加"), tr("新追加登錄"));
    NameChangeButton = button(tr("登錄名變更"), tr("變更登錄名"));
    DelButton = button(tr("刪除"), tr("刪除顯示在左邊的特別日"));

    auto* combo = new NameComboBox(parent);
    combo->setToolTip(tr("登錄的特別日的名字"));
    combo->onEnter = std::move(hooks.enter);
    combo->onDropDown = std::move(hooks.dropDown);
    combo->onDoubleClick = std::move(hooks.doubleClick);
    SpecialComboBox = combo;

    DateFrame = new QFrame(parent);
    DateFrame->setFrameShape(QFrame::Box);
    DateFrame->setFrameShadow(QFrame::Sunken);

    DateCaptionLabel = new QLabel(tr("登錄日"), parent);
    MonthEdit = new QSpinBox(parent);
    MonthEdit->setRange(1, 12);
    MonthEdit->setValue(1);
    MonthEdit->setToolTip(tr("登錄的月"));
    MonthLabel = new QLabel(tr("月"), parent);
    DayEdit = new QSpinBox(parent);
    // Two digits, so that a day that cannot be is typed whole and refused with a word.
    DayEdit->setRange(1, 99);
    DayEdit->setValue(1);
    DayEdit->setToolTip(tr("登錄的日"));
    DayLabel = new QLabel(tr("日"), parent);

    ColorRadioGroup = new QGroupBox(tr("表示色的設定"), parent);
    ColorRadioGroup->setToolTip(tr("顯示在月曆時的顏色"));
    ColorChoices = new QButtonGroup(parent);
    for (std::size_t i = 0; i < kColorChoiceCaptions.size(); ++i) {
        auto* radio = new QRadioButton(tr(kColorChoiceCaptions[i]), ColorRadioGroup);
        ColorChoices->addButton(radio, int(i));
        ColorRadioButtons.push_back(radio);
    }
    ColorRadioButtons[0]->setChecked(true);

    SpecialColorButton = button(tr("特別日"), tr("特別日的色(表示色的設定＝只在指定時)"));
    SpecialColorButton->raise();

    CommentCaptionLabel = new QLabel(tr("附註"), parent);
    CommentEdit = new QLineEdit(parent);
    CommentEdit->setToolTip(tr("對話方塊的附註"));
    // The captions name their fields for a screen reader.
    NameCaptionLabel->setBuddy(SpecialComboBox);
    MonthLabel->setBuddy(MonthEdit);
    DayLabel->setBuddy(DayEdit);
    CommentCaptionLabel->setBuddy(CommentEdit);
    DialogCheckBox = new QCheckBox(tr("在特別日當日顯示對話方塊"), parent);
    DialogCheckBox->setToolTip(tr("打鉤後在特別日附註的內容會以對話方塊顯示出來"));
    DialogTestButton = button(tr("試驗顯示"), tr("試驗顯示特別日對話方塊"));

    OKButton = button(tr("ＯＫ"), tr("反應設定然後關閉"));
    OKButton->setDefault(true);
    CancelButton = button(tr("取消"), tr("不管設定然後關閉"));
    HelpButton = button(tr("註解  (&H)"), tr("顯示註解"));

    PlaceControls(dialog);

    const std::initializer_list<QWidget*> tabOrder{AddButton,
                                                   NameChangeButton,
                                                   DelButton,
                                                   SpecialComboBox,
                                                   MonthEdit,
                                                   DayEdit,
                                                   ColorRadioButtons[0],
                                                   SpecialColorButton,
                                                   CommentEdit,
                                                   DialogCheckBox,
                                                   DialogTestButton,
                                                   OKButton,
                                                   CancelButton,
                                                   HelpButton};
    for (auto it = tabOrder.begin(); it + 1 != tabOrder.end(); ++it)
        QWidget::setTabOrder(*it, *(it + 1));
}

void TSpecialdayControls::PlaceControls(QDialog& dialog)
{
    DesignLayout layout;
    layout.add(NameCaptionLabel, {8, 16, 0, 0});
    layout.add(AddButton, {64, 8, 73, 17});
    layout.add(NameChangeButton, {144, 8, 73, 17});
    layout.add(DelButton, {224, 8, 57, 17});
    layout.add(SpecialComboBox, {8, 32, 273, 21});
    layout.add(DateFrame, {8, 56, 273, 193});
    layout.add(DateCaptionLabel, {40, 64, 0, 0});
    layout.add(MonthEdit, {96, 64, 41, 22});
    layout.add(MonthLabel, {144, 72, 0, 0});
    layout.add(DayEdit, {168, 64, 41, 22});
    layout.add(DayLabel, {216, 72, 0, 0});
    layout.add(ColorRadioGroup, {16, 88, 257, 73});
    // The group's items in three columns, filled column by column below its title.
    const int perColumn = 4;
    const int itemWidth = (257 - 10) / 3;
    const int itemArea = 73 - 13 - 5;
    const int itemHeight = itemArea / perColumn;
    const int itemTop = 13 + 1 + (itemArea % perColumn) / 2;
    for (int i = 0; i < int(ColorRadioButtons.size()); ++i) {
        layout.add(ColorRadioButtons[std::size_t(i)],
                   {(i / perColumn) * itemWidth + 8, (i % perColumn) * itemHeight + itemTop, itemWidth, itemHeight});
    }
    layout.add(SpecialColorButton, {192, 136, 65, 17});
    layout.add(CommentCaptionLabel, {16, 168, 0, 0});
    layout.add(CommentEdit, {16, 184, 257, 21});
    layout.add(DialogCheckBox, {16, 208, 257, 17});
    layout.add(DialogTestButton, {200, 224, 75, 17});
    layout.add(OKButton, {8, 256, 97, 25});
    layout.add(CancelButton, {112, 256, 97, 25});
    layout.add(HelpButton, {216, 256, 65, 25});
    layout.apply(dialog, {289, 289});
    CentreOnField(*MonthEdit, {DateCaptionLabel, MonthLabel, DayLabel});
}

} // namespace morvent
