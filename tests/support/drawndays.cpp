// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/drawndays.h"

#include "render/blocklayout.h"
#include "render/qtcanvas.h"

#include <QColor>
#include <QImage>

namespace morvent::test {

std::set<Date> DaysShowing(const MorventSession& session, const Date& today, Color colour)
{
    const QImage& picture = session.workingBitmap;
    const QColor wanted(RedOf(colour), GreenOf(colour), BlueOf(colour));
    // Text is measured on this spare image of the same size, so the session's picture is only
    // read.
    QImage probe(picture.size(), QImage::Format_RGB32);
    QtCanvas canvas(probe);
    TBlockPlacement placement;
    std::set<Date> days;
    for (const auto& block : MonthBlocksForStyle(CalendarStyleItem(session.settings), today)) {
        const BlockLayout layout = LayoutMonthBlock(canvas, session.settings, block, placement,
                                                    session.wallpaper.calendarMonitorRect);
        // Each layout starts from the placement the one before gave back, so the blocks must be
        // gone through in order.
        placement = layout.Placement;
        // The day font must be selected before textExtent below, or the cells would be measured in
        // another font.
        canvas.selectFont(FontsForBlock(session.settings).Day);
        for (const DayPlace& place : layout.Days) {
            const TextSize size = canvas.textExtent(place.Text);
            // Clipped because pixelColor is valid only inside the image; a number wholly outside
            // leaves an empty cell and is not found.
            const QRect cell = QRect(place.X, place.Y, size.width, size.height).intersected(picture.rect());
            bool found = false;
            for (int y = cell.top(); y <= cell.bottom() && !found; ++y)
                for (int x = cell.left(); x <= cell.right() && !found; ++x)
                    found = picture.pixelColor(x, y) == wanted;
            if (found)
                days.insert(place.Day);
        }
    }
    return days;
}

} // namespace morvent::test
