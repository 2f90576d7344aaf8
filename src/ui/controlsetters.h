// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPalette>

class QCheckBox;
class QColor;
class QComboBox;
class QLabel;
class QSpinBox;
class QString;
class QWidget;

namespace morvent {

// Controls change only when their value differs, so that the user's typing and
// the signals of a control are left alone. The setters emit no change signal.
void SetChecked(QCheckBox* box, bool on);
// An item outside the list shows no selection.
void SetItem(QComboBox* box, int item);
void SetValue(QSpinBox* spin, int value);
void SetText(QLabel* label, const QString& text);
// Sets a colour role for the active and the inactive window alike.
void SetTextColor(QWidget* widget, QPalette::ColorRole role, const QColor& color);

} // namespace morvent
