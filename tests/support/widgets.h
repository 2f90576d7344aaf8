// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QListWidget>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

namespace morvent::test {

// Sends a key press straight to a widget, without its release, as a dialog's
// key handling sees it.
inline void PressKey(QWidget* target, int key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
}

// Acts on the next modal dialog of type D once the event loop shows it.
template <typename D>
void WhenModalShows(std::function<void(D*)> act)
{
    QTimer::singleShot(0, [act] {
        auto* dialog = qobject_cast<D*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        act(dialog);
    });
}

// How a user presses a dialog's button.
enum class Press { Mouse, Enter, Space, Escape };

inline const char* PressName(Press how)
{
    switch (how) {
    case Press::Mouse:
        return "mouse";
    case Press::Enter:
        return "enter";
    case Press::Space:
        return "space";
    case Press::Escape:
        return "escape";
    }
    return "?";
}

// Presses a button of a dialog with real input events: a click on it, Space on
// it focused, or Enter or Esc where the dialog's focus is (those two press the
// dialog's default and escape buttons, whatever button is named).
inline void PressButton(QWidget* dialog, QAbstractButton* button, Press how)
{
    QWidget* focus = dialog->focusWidget() ? dialog->focusWidget() : dialog;
    switch (how) {
    case Press::Mouse:
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
        break;
    case Press::Enter:
        QTest::keyClick(focus, Qt::Key_Return);
        break;
    case Press::Space:
        button->setFocus();
        QTest::keyClick(button, Qt::Key_Space);
        break;
    case Press::Escape:
        QTest::keyClick(focus, Qt::Key_Escape);
        break;
    }
}

// Picks an item of a drop-down list as a user does, with the keyboard.
inline void PickItem(QComboBox* box, int item)
{
    {
        const QSignalBlocker block(box);
        box->setCurrentIndex(item > 0 ? item - 1 : 1);
    }
    QTest::keyClick(box, item > 0 ? Qt::Key_Down : Qt::Key_Up);
    ASSERT_EQ(box->currentIndex(), item);
}

// The lines a list box shows, top to bottom.
inline QStringList Lines(const QListWidget* list)
{
    QStringList lines;
    for (int i = 0; i < list->count(); ++i)
        lines << list->item(i)->text();
    return lines;
}

// Every line of a list box fits its visible area beside a vertical scroll bar.
inline void ExpectLinesWhole(const QListWidget* list)
{
    const int room = list->viewport()->width() -
                     (list->verticalScrollBar()->isVisible() ? 0 : list->verticalScrollBar()->sizeHint().width());
    for (int i = 0; i < list->count(); ++i) {
        const QListWidgetItem* item = list->item(i);
        const int width = QFontMetrics(item->font().resolve(list->font())).horizontalAdvance(item->text());
        EXPECT_LE(width, room) << item->text().toStdString();
    }
}

} // namespace morvent::test
