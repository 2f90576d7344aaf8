// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QScrollBar>
#include <QStringList>

#include <vector>

class QButtonGroup;
class QRadioButton;

namespace morvent {

struct NamedHoliday;

// A label or panel that answers a left click on its own area, and, once made
// choosable by keyboard, Space or Enter while it has the focus.
class TClickLabel : public QLabel {
    Q_OBJECT

public:
    explicit TClickLabel(const QString& text = {}, QWidget* parent = nullptr);

    // Takes the focus by Tab and click, shows it, and answers Space and Enter.
    void setKeyboardChoosable();

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_pressed = false;
};

// A scroll bar that takes the focus by Tab and click and shows it, so that the
// arrow and page keys move it.
class TFocusScrollBar : public QScrollBar {
    Q_OBJECT

public:
    explicit TFocusScrollBar(Qt::Orientation orientation, QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

// A list box as small as its minimum size unless the layout gives it more room.
class TListBox : public QListWidget {
    Q_OBJECT

public:
    using QListWidget::QListWidget;
    QSize sizeHint() const override { return minimumSize(); }
};

// A group of radio buttons that has one chosen item, or none (-1).
// A box whose height follows its width in a given shape (a monitor's), for
// previews laid out like the desktop.
class TShapedBox : public QWidget {
public:
    explicit TShapedBox(QWidget* parent = nullptr);
    // width by height; kept within sensible bounds so the page stays usable.
    void setShape(int width, int height);
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

private:
    double m_ratio = 0.75;
};

class TRadioGroup : public QGroupBox {
    Q_OBJECT

public:
    TRadioGroup(const QString& title, const QStringList& items, QWidget* parent = nullptr);

    int itemIndex() const;
    // Any number below 0 chooses no item, one beyond the last the last one.
    void setItemIndex(int index);
    QRadioButton* item(int index) const { return m_items.at(std::size_t(index)); }
    int count() const { return int(m_items.size()); }

signals:
    // A new item was chosen by the user.
    void itemChosen(int index);

private:
    QButtonGroup* m_group;
    std::vector<QRadioButton*> m_items;
};

// A national holiday's line of a list: "day name" in italics, not selectable
// (there is nothing to delete), its name in the hover text.
QListWidgetItem* NewNationalHolidayItem(const NamedHoliday& holiday);

// Adds a month's national holidays to a list, one line each.
void AddNationalHolidayItems(QListWidget& list, const std::vector<NamedHoliday>& holidays);

// The width a list needs to show its longest line whole, with its frame and a
// vertical scroll bar.
int WidthForLongestLine(const QListWidget& list);

} // namespace morvent
