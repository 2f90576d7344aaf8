// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/controls.h"

#include "calendar/nationalholidays.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QLayout>
#include <QMouseEvent>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>
#include <string>

#include <algorithm>

namespace morvent {

TClickLabel::TClickLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {}

void TClickLabel::mousePressEvent(QMouseEvent* event)
{
    m_pressed = event->button() == Qt::LeftButton;
    QLabel::mousePressEvent(event);
}

void TClickLabel::mouseReleaseEvent(QMouseEvent* event)
{
    const bool click = m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    QLabel::mouseReleaseEvent(event);
    if (click)
        emit clicked();
}

TRadioGroup::TRadioGroup(const QString& title, const QStringList& items, QWidget* parent)
    : QGroupBox(title, parent), m_group(new QButtonGroup(this))
{
    auto* layout = new QVBoxLayout(this);
    for (int i = 0; i < items.size(); ++i) {
        auto* button = new QRadioButton(items.at(i), this);
        m_group->addButton(button, i);
        m_items.push_back(button);
        layout->addWidget(button);
    }
    layout->addStretch();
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
    m_items.at(std::size_t(std::min(index, count() - 1)))->setChecked(true);
}

void AddNationalHolidayItems(QListWidget& list, const std::vector<NamedHoliday>& holidays)
{
    for (const NamedHoliday& holiday : holidays) {
        // The names are Japanese as the law writes them; shown in the window's language.
        const QString name = QCoreApplication::translate("NationalHolidays", std::string(holiday.name).c_str());
        auto* item = new QListWidgetItem(QString::number(holiday.day) + QLatin1Char(' ') + name, &list);
        QFont font = item->font();
        font.setItalic(true);
        item->setFont(font);
        item->setFlags(Qt::ItemIsEnabled);
        item->setToolTip(QCoreApplication::translate("TListBox", "日本的國定假日：%1（不能刪除）").arg(name));
    }
}

TShapedBox::TShapedBox(QWidget* parent) : QWidget(parent)
{
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void TShapedBox::setShape(int width, int height)
{
    if (width <= 0 || height <= 0)
        return;
    m_ratio = std::clamp(double(height) / width, 0.35, 1.4);
    updateGeometry();
}

int TShapedBox::heightForWidth(int width) const
{
    const int minimum = layout() ? layout()->minimumSize().height() : 0;
    return std::max(int(width * m_ratio + 0.5), minimum);
}

QSize TShapedBox::sizeHint() const
{
    const int width = layout() ? layout()->sizeHint().width() : 100;
    return {width, heightForWidth(width)};
}

} // namespace morvent
