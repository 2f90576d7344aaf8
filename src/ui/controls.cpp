// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/controls.h"

#include "calendar/nationalholidays.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QVBoxLayout>

#include <algorithm>
#include <string>

namespace morvent {

namespace {

// The style's focus frame just inside a control's border.
void PaintFocusFrame(QWidget& widget, int inset)
{
    QPainter painter(&widget);
    QStyleOptionFocusRect option;
    option.initFrom(&widget);
    option.rect = widget.rect().adjusted(inset, inset, -inset, -inset);
    option.backgroundColor = widget.palette().color(QPalette::Window);
    widget.style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, &widget);
}

} // namespace

TClickLabel::TClickLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {}

void TClickLabel::setKeyboardChoosable()
{
    setFocusPolicy(Qt::StrongFocus);
}

void TClickLabel::keyPressEvent(QKeyEvent* event)
{
    // Auto-repeat is left out so that a key held down gives one click, not a stream of them. A
    // label that never had setKeyboardChoosable called passes its keys on.
    const bool choose = focusPolicy() != Qt::NoFocus && !event->isAutoRepeat() &&
                        (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return ||
                         event->key() == Qt::Key_Enter || event->key() == Qt::Key_Select);
    if (!choose) {
        QLabel::keyPressEvent(event);
        return;
    }
    // An accepted key stops here, so Enter does not travel on to the default button of a dialog
    // around the label.
    event->accept();
    emit clicked();
}

void TClickLabel::paintEvent(QPaintEvent* event)
{
    // The label paints first; the focus frame would otherwise be covered by its contents.
    QLabel::paintEvent(event);
    if (hasFocus())
        PaintFocusFrame(*this, frameWidth());
}

TFocusScrollBar::TFocusScrollBar(Qt::Orientation orientation, QWidget* parent) : QScrollBar(orientation, parent)
{
    setFocusPolicy(Qt::StrongFocus);
}

void TFocusScrollBar::keyPressEvent(QKeyEvent* event)
{
    // A scroll bar's controls are inverted for the wheel, which turns the left and
    // right arrows round on a horizontal bar; they move the way they point.
    const bool left = event->key() == Qt::Key_Left, right = event->key() == Qt::Key_Right;
    if (orientation() != Qt::Horizontal || !(left || right)) {
        QScrollBar::keyPressEvent(event);
        return;
    }
    event->accept();
    // Right leads to the maximum in a left-to-right layout, left in a right-to-left one. With
    // right-to-left on, Right gives true != true, so a step down, and Left gives false != true, so
    // a step up.
    const bool towardsMaximum = right != isRightToLeft();
    triggerAction(towardsMaximum ? SliderSingleStepAdd : SliderSingleStepSub);
}

void TFocusScrollBar::paintEvent(QPaintEvent* event)
{
    QScrollBar::paintEvent(event);
    if (hasFocus())
        PaintFocusFrame(*this, 0);
}

void TClickLabel::mousePressEvent(QMouseEvent* event)
{
    // A press of another button while the left one is held clears this, which calls off the click.
    m_pressed = event->button() == Qt::LeftButton;
    QLabel::mousePressEvent(event);
}

void TClickLabel::mouseReleaseEvent(QMouseEvent* event)
{
    // The release must also fall inside the label, so dragging off it before letting go cancels
    // the click.
    const bool click = m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    QLabel::mouseReleaseEvent(event);
    // Emitted last, once the pressed state is reset and the base class is done with the event.
    if (click)
        emit clicked();
}

TRadioGroup::TRadioGroup(const QString& title, const QStringList& items, QWidget* parent)
    : QGroupBox(title, parent), m_group(new QButtonGroup(this))
{
    auto* layout = new QVBoxLayout(this);
    for (int i = 0; i < items.size(); ++i) {
        auto* button = new QRadioButton(items.at(i), this);
        // The button's id is its index, so checkedId() gives the item's index directly, and -1
        // when none is ticked.
        m_group->addButton(button, i);
        m_items.push_back(button);
        layout->addWidget(button);
    }
    layout->addStretch();
    // idClicked follows clicks, not setChecked(), so setItemIndex does not emit itemChosen.
    connect(m_group, &QButtonGroup::idClicked, this, &TRadioGroup::itemChosen);
}

int TRadioGroup::itemIndex() const
{
    return m_group->checkedId();
}

void TRadioGroup::setItemIndex(int index)
{
    if (m_items.empty())
        return;
    if (index < 0) {
        // An exclusive group cannot clear its last ticked button.
        m_group->setExclusive(false);
        for (auto* button : m_items)
            button->setChecked(false);
        m_group->setExclusive(true);
        return;
    }
    // Too large an index falls back to the last button: with 3 items, 7 becomes 2. The empty group
    // has returned above, so count() - 1 is at least 0.
    m_items.at(std::size_t(std::min(index, count() - 1)))->setChecked(true);
}

// The item is made without a list; the caller owns it until a list takes it through addItem.
QListWidgetItem* NewNationalHolidayItem(const NamedHoliday& holiday)
{
    // The names are Japanese as the law writes them; shown in the window's language.
    const QString name = QCoreApplication::translate("NationalHolidays", std::string(holiday.name).c_str());
    auto* item = new QListWidgetItem(QString::number(holiday.day) + QLatin1Char(' ') + name);
    QFont font = item->font();
    font.setItalic(true);
    item->setFont(font);
    item->setFlags(Qt::ItemIsEnabled);
    item->setToolTip(QCoreApplication::translate("TListBox", "日本的國定假日：%1（不能刪除）").arg(name));
    return item;
}

void AddNationalHolidayItems(QListWidget& list, const std::vector<NamedHoliday>& holidays)
{
    for (const NamedHoliday& holiday : holidays)
        list.addItem(NewNationalHolidayItem(holiday));
}

int WidthForLongestLine(const QListWidget& list)
{
    int widest = 0;
    for (int row = 0; row < list.count(); ++row) {
        const QListWidgetItem* item = list.item(row);
        QFont font = item->font();
        // What the item's font leaves unset comes from the list's font, while its own italics
        // stay, so each line is measured in the font it is drawn in.
        font = font.resolve(list.font());
        widest = std::max(widest, QFontMetrics(font).horizontalAdvance(item->text()));
    }
    // The item's own margins are a few pixels each side in every style.
    const int itemMargins = 2 * list.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &list) + 4;
    // The scroll bar's width is counted even while no bar shows, so that its appearance does not
    // cover the end of a line. A text of 80 with margins of 8, a bar of 16 and a frame of 1 gives
    // 80 + 8 + 16 + 2 = 106.
    const int scrollBar = list.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &list);
    return widest + itemMargins + scrollBar + 2 * list.frameWidth();
}

TShapedBox::TShapedBox(QWidget* parent) : QWidget(parent)
{
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void TShapedBox::setShape(int width, int height)
{
    // A size of zero or less leaves the earlier shape in place and keeps the division below from a
    // zero width.
    if (width <= 0 || height <= 0)
        return;
    // 1920 by 1080 gives 0.5625; an upright 1080 by 1920 would give about 1.78 and is held at 1.4.
    m_ratio = std::clamp(double(height) / width, 0.35, 1.4);
    updateGeometry();
}

int TShapedBox::heightForWidth(int width) const
{
    const int minimum = layout() ? layout()->minimumSize().height() : 0;
    // Rounded to the nearest pixel: a width of 201 at 0.75 is 150.75, so 151. The contents'
    // minimum height wins over the shape when the box is narrow.
    return std::max(int(width * m_ratio + 0.5), minimum);
}

QSize TShapedBox::sizeHint() const
{
    // Without a layout the hint starts from a width of 100, which at the initial ratio makes 100
    // by 75.
    const int width = layout() ? layout()->sizeHint().width() : 100;
    return {width, heightForWidth(width)};
}

} // namespace morvent
