// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/controlsetters.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QSignalBlocker>
#include <QSpinBox>

namespace morvent {

// Each setter here compares the control's present state with the wanted one and writes only on a
// difference, blocking the signals of check, combo and spin boxes just for the write.
void SetChecked(QCheckBox* box, bool on)
{
    if (box->isChecked() != on) {
        const QSignalBlocker block(box);
        box->setChecked(on);
    }
}

void SetItem(QComboBox* box, int item)
{
    // With 3 entries, both 3 and -5 become -1. Mapping before the comparison leaves a box that
    // already shows nothing untouched.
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
    // Both groups must match before the write is skipped; the disabled colour is not looked at or
    // changed.
    if (palette.color(QPalette::Active, role) == color && palette.color(QPalette::Inactive, role) == color)
        return;
    palette.setColor(QPalette::Active, role, color);
    palette.setColor(QPalette::Inactive, role, color);
    widget->setPalette(palette);
}

} // namespace morvent
