#pragma once

#include <QIcon>
#include <QPixmap>

namespace morvent {

// The program's icon, a small wall calendar, drawn at the size asked for.
QPixmap MorventIconPixmap(int size);
QIcon MorventIcon();

} // namespace morvent
