// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/appicon.h"

#include <QPainter>

namespace morvent {

QPixmap MorventIconPixmap(int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal u = size / 32.0;
    const QRectF page(2 * u, 4 * u, 28 * u, 26 * u);
    p.setPen(QPen(QColor(60, 60, 60), qMax<qreal>(1.0, u)));
    p.setBrush(Qt::white);
    p.drawRoundedRect(page, 2 * u, 2 * u);
    // The month band across the top.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 30, 30));
    p.drawRect(QRectF(page.left() + 0.5 * u, page.top() + 0.5 * u, page.width() - u, 7 * u));
    // Days in a grid, Sundays in red.
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 5; ++col) {
            p.setBrush(col == 0 ? QColor(200, 30, 30) : QColor(70, 70, 70));
            p.drawRect(QRectF(page.left() + (3 + col * 5) * u, page.top() + (11 + row * 5) * u, 3 * u, 3 * u));
        }
    }
    // The rings the calendar hangs from.
    p.setBrush(QColor(90, 90, 90));
    p.drawRect(QRectF(8 * u, 1 * u, 2 * u, 6 * u));
    p.drawRect(QRectF(22 * u, 1 * u, 2 * u, 6 * u));
    return pixmap;
}

QIcon MorventIcon()
{
    QIcon drawn;
    for (int size : {16, 24, 32, 48, 64, 128})
        drawn.addPixmap(MorventIconPixmap(size));
    // The installed icon where the icon theme has it.
    return QIcon::fromTheme(QStringLiteral("morvent"), drawn);
}

QPixmap MorventIconOrDrawn(int size)
{
    const QPixmap themed = QIcon::fromTheme(QStringLiteral("morvent")).pixmap(size);
    return themed.isNull() ? MorventIconPixmap(size) : themed;
}

} // namespace morvent
