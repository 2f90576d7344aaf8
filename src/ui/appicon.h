// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QPixmap>

namespace morvent {

// The program's icon, a small wall calendar, drawn at the size asked for.
QPixmap MorventIconPixmap(int size);
// The installed icon when the icon theme has it, else the drawn one.
QIcon MorventIcon();
QPixmap MorventIconOrDrawn(int size);

} // namespace morvent
