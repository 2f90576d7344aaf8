#pragma once

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QListWidget>
#include <QSignalBlocker>
#include <QStringList>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace morvent::test {

// Sends a key press straight to a widget, without its release, as a dialog's
// key handling sees it.
inline void PressKey(QWidget* target, int key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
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

} // namespace morvent::test
