// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/blocklayout.h"

#include "calendar/weeknumbers.h"
#include "render/labels.h"

#include <algorithm>

namespace morvent {

// Works out where the texts of one month block go, without drawing them; the canvas is used only
// to measure. Layouter settles the origin and the list of days in its constructor, and run() then
// lays them out as a row, a column or seven columns. Each layout also leaves the step to the next
// block in Placement, which the caller passes in again for the block that follows. Measuring
// changes the canvas's selected font, so drawing code must select its own.
BlockFonts FontsForBlock(const TCalendarSettings& s)
{
    if (!s.SameFont)
        return {s.Font0, s.Font1, s.Font2};
    TFontSetting weekday = s.Font;
    // Applies only to the shared font: size 15 gives weekday names of size 9.
    if (s.SmallDayName)
        weekday.Size = (weekday.Size * 3) / 5;
    return {s.Font, s.Font, weekday};
}

// In columns a single digit gets a leading blank, " 7", to stand under the units of two-digit
// days. Rows go without it, as their single digits have narrower cells.
std::string DayText(int day, int calendarType)
{
    const bool row = calendarType == TopRowLayout || calendarType == BottomRowLayout;
    return (!row && day < 10 ? " " : "") + std::to_string(day);
}

// The pointer leads into Days and holds only until that vector changes; null means the day is not
// in this block.
const DayPlace* BlockLayout::find(const Date& day) const
{
    const auto it = std::find_if(Days.begin(), Days.end(), [&](const DayPlace& place) { return place.Day == day; });
    return it == Days.end() ? nullptr : &*it;
}

namespace {

class Layouter {
public:
    Layouter(Canvas& canvas, const TCalendarSettings& settings, const TMonthBlockRequest& block,
             const TBlockPlacement& placement, const Rect& monitorRect)
        : m_canvas(canvas), m_s(settings), m_block(block), m_fonts(FontsForBlock(settings)),
          m_labelsOn(WeekdayLabelsOn(settings.DayDraw))
    {
        // Must be set before placeOrigin(), which chooses the edge to measure from by this type.
        m_out.CalendarType = ClampCalendarType(settings.CalendarType);
        m_out.Placement = placement;
        placeOrigin(placement, monitorRect);
        const TBlockDayRange range = BlockDayRange(settings.CalendarStyle, block.BlockDate);
        m_days = BlockDays(range);
    }

    // Good for one call, since the result is moved out of the object.
    BlockLayout run()
    {
        switch (m_out.CalendarType) {
        case TopRowLayout:
        case BottomRowLayout:
            layoutRow();
            break;
        case LeftColumnLayout:
        case RightColumnLayout:
            layoutColumn();
            break;
        default:
            layoutSevenColumns();
            break;
        }
        // The next block adds its step to this origin.
        m_out.Placement.PrevOriginX = m_out.OriginX;
        m_out.Placement.PrevOriginY = m_out.OriginY;
        return std::move(m_out);
    }

private:
    TextSize extent(const TFontSetting& font, std::string_view text)
    {
        m_canvas.selectFont(font);
        return m_canvas.textExtent(text);
    }
    int tw(const TFontSetting& font, std::string_view text) { return extent(font, text).width; }
    int th(const TFontSetting& font, std::string_view text) { return extent(font, text).height; }

    // A later block in an across or down arrangement starts one step from the previous block. The
    // first block, and every block of other arrangements, starts from the settings.
    void placeOrigin(const TBlockPlacement& p, const Rect& desktop)
    {
        const TBlockArrangement arrangement = BlockArrangement(m_s.CalendarStyle);
        if (m_block.Index > 0 && arrangement == TBlockArrangement::baAcross) {
            m_out.OriginX = p.PrevOriginX + p.StepX;
            m_out.OriginY = p.PrevOriginY;
            return;
        }
        if (m_block.Index > 0 && arrangement == TBlockArrangement::baDown) {
            m_out.OriginX = p.PrevOriginX;
            m_out.OriginY = p.PrevOriginY + p.StepY;
            return;
        }
        switch (m_out.CalendarType) {
        // The two positions swap roles in the row layouts: PositionX is the distance from the
        // screen edge and PositionY the distance along it. With the bottom at 1080 and PositionX
        // 40, a bottom row starts at 1040.
        case TopRowLayout:
            m_out.OriginX = m_s.PositionY;
            m_out.OriginY = m_s.PositionX;
            break;
        case RightColumnLayout:
            m_out.OriginX = desktop.right - m_s.PositionX;
            m_out.OriginY = m_s.PositionY;
            break;
        case BottomRowLayout:
            m_out.OriginX = m_s.PositionY;
            m_out.OriginY = desktop.bottom - m_s.PositionX;
            break;
        default:
            m_out.OriginX = m_s.PositionX;
            m_out.OriginY = m_s.PositionY;
            break;
        }
    }

    std::string label() const { return YearMonthLabel(m_block.BlockDate, m_s.YearDraw, m_s.MonthDraw); }

    void addLabel(std::string text, int x, int y)
    {
        if (!text.empty())
            m_out.YearMonth.push_back({std::move(text), x, y});
    }

    // The reference is into a growing vector, so it must be used before the next call.
    DayPlace& addDay(std::size_t i, int x, int y)
    {
        DayPlace place;
        place.Day = m_days[i];
        place.Text = DayText(m_days[i].day, m_out.CalendarType);
        place.X = x;
        place.Y = y;
        // The last day is never marked, as no day follows it in the block.
        place.MonthChangesAfter = i + 1 < m_days.size() && NextCalendarDay(m_days[i]).MonthChanged;
        m_out.Days.push_back(std::move(place));
        return m_out.Days.back();
    }

    std::string weekdayOf(const Date& day) const { return WeekdayLabel(DayOfWeek(day), m_s.DayDraw); }

    void layoutRow()
    {
        const bool top = m_out.CalendarType == TopRowLayout;
        const int s = m_s.CharStep;
        const int x0 = m_out.OriginX;
        int x = x0;
        const int y = m_out.OriginY;
        TBlockPlacement& p = m_out.Placement;

        const std::string l = label();
        addLabel(l, x, y);
        x += tw(m_fonts.YearMonth, l) + m_s.CharStep2;

        const int dayHeight = th(m_fonts.Day, "28");
        // Negative for the bottom row, so that further blocks stack upwards from the edge.
        p.StepY = top ? dayHeight : -dayHeight;
        for (std::size_t i = 0; i < m_days.size(); ++i) {
            const int d = m_days[i].day;
            // Single digits take two thirds of a step: 16 where CharStep is 24.
            const int w = d >= 10 ? s : (2 * s) / 3;
            DayPlace& place = addDay(i, x, y);
            place.CellWidth = w;
            if (m_labelsOn) {
                std::string n = weekdayOf(m_days[i]);
                // Centred in the cell. A name wider than the cell sticks out on both sides: 30 in
                // a cell of 24 starts 3 to the left.
                const int nx = x + (w - tw(m_fonts.Weekday, n)) / 2;
                // Names go on the side away from the screen edge: below the numbers in a top row,
                // above them in a bottom row.
                const int ny = top ? y + dayHeight : y - th(m_fonts.Weekday, "28");
                p.StepY = top ? th(m_fonts.Weekday, n) + dayHeight : -(dayHeight + th(m_fonts.Weekday, "28"));
                place.Weekday = PlacedText{std::move(n), nx, ny};
            }
            x += w;
        }
        p.StepX = x - x0;
    }

    void layoutColumn()
    {
        const bool left = m_out.CalendarType == LeftColumnLayout;
        const int x = m_out.OriginX;
        const int y0 = m_out.OriginY;
        int y = y0;
        TBlockPlacement& p = m_out.Placement;

        const std::string l = label();
        // Blocks stacked downwards each show their label; in other arrangements only the current
        // month does.
        const bool shown = m_block.IsCurrent || BlockArrangement(m_s.CalendarStyle) == TBlockArrangement::baDown;
        if (shown) {
            // In a right column the label ends where a two-digit day number ends and grows to the
            // left.
            const int lx = left ? x : x + tw(m_fonts.Day, "28") - tw(m_fonts.YearMonth, l);
            addLabel(l, lx, y);
        }
        // Also when not drawn, so that the days of blocks side by side stay level.
        if (!l.empty())
            y += m_s.CharStep2;

        const int besideNumber = tw(m_fonts.Day, "28 ");
        // Negative in a right column, so that the next block goes further left.
        p.StepX = left ? besideNumber : -tw(m_fonts.Day, " 28");
        // Lowers the smaller weekday name towards the foot of the number: sizes 20 and 12 give 5.
        const int dy = ((m_fonts.Day.Size - m_fonts.Weekday.Size) * 2) / 3;
        for (std::size_t i = 0; i < m_days.size(); ++i) {
            DayPlace& place = addDay(i, x, y);
            if (m_labelsOn) {
                std::string n = weekdayOf(m_days[i]);
                if (left) {
                    place.Weekday = PlacedText{n, x + besideNumber, y + dy};
                    // Names differ in width, so the widest one sets the step. The right column
                    // takes the minimum instead, because its steps are negative.
                    p.StepX = std::max(p.StepX, besideNumber + tw(m_fonts.Weekday, n + " "));
                } else {
                    place.Weekday = PlacedText{n, x - tw(m_fonts.Weekday, n + " "), y + dy};
                    p.StepX = std::min(p.StepX, -tw(m_fonts.Day, "28") - tw(m_fonts.Weekday, n + "  "));
                }
            }
            y += m_s.CharStep;
        }
        p.StepY = y - y0;
    }

    void layoutSevenColumns()
    {
        const int s = m_s.CharStep;
        const int s2 = m_s.CharStep2;
        const int weekX = m_out.OriginX;
        // The week numbers take the first column; the rest moves over by one.
        int x = m_s.WeekNumbers ? weekX + s : weekX;
        const int y0 = m_out.OriginY;
        int y = y0;
        TBlockPlacement& p = m_out.Placement;

        const std::string l = label();
        bool anyLabel = false;
        if (m_s.YearMonthDrawStyle == 3) {
            YearMonthParts parts = SplitYearMonthLabel(l, m_s.YearDraw);
            anyLabel = !parts.Year.empty() || !parts.Month.empty();
            // Measured before the month's text is moved away below. The year starts at the left
            // edge of the seven columns and the month ends at their right edge.
            const int monthX = x + 7 * s - tw(m_fonts.YearMonth, parts.Month);
            addLabel(std::move(parts.Year), x, y);
            addLabel(std::move(parts.Month), monthX, y);
        } else {
            anyLabel = !l.empty();
            const int width = tw(m_fonts.YearMonth, l);
            switch (m_s.YearMonthDrawStyle) {
            case 1:
                addLabel(l, x, y);
                break;
            case 2:
                addLabel(l, x + 7 * s - width, y);
                break;
            default:
                // With CharStep 30 the columns are 210 wide, so a label of 110 starts 50 in.
                addLabel(l, x + (7 * s - width) / 2, y);
                break;
            }
        }
        // With separate fonts the line grows by as much as the label's font is larger than the day
        // font. Without a label no line is reserved.
        if (anyLabel)
            y += m_s.SameFont ? s2 : s2 + (m_fonts.YearMonth.Size - m_fonts.Day.Size);

        if (m_labelsOn) {
            for (int column = 0; column < 7; ++column) {
                std::string n = WeekdayLabel(HeaderWeekday(column, m_s.MondayStart), m_s.DayDraw);
                const int nx = x + column * s + (s - tw(m_fonts.Weekday, n)) / 2;
                m_out.Header.push_back({std::move(n), nx, y});
            }
            // The same three fifths by which FontsForBlock shrinks the names.
            y += m_s.SmallDayName && m_s.SameFont ? (s2 * 3) / 5 : s2;
        }

        int lastRowY = y;
        // WeekdayColumn counts from 1, so a block that begins in column 4 starts three steps in.
        if (!m_days.empty())
            x += (WeekdayColumn(m_days.front(), m_s.MondayStart) - 1) * s;
        // A week number stands on the line of its row's day numbers, its
        // bottom level with theirs, and ends a quarter step before the first
        // weekday so that it does not read as part of a date.
        const int weekDy = m_s.WeekNumbers ? th(m_fonts.Day, "28") - th(m_fonts.Weekday, "28") : 0;
        for (std::size_t i = 0; i < m_days.size(); ++i) {
            // The first day gets a week number even in the middle of a week; after that only the
            // days in column 1 do.
            if (m_s.WeekNumbers && (i == 0 || WeekdayColumn(m_days[i], m_s.MondayStart) == 1)) {
                std::string n = std::to_string(WeekNumber(m_days[i], m_s.MondayStart));
                // With a step of 40 and a number 12 wide this is 18. A number too wide for the
                // space starts at the block's left edge instead.
                const int nx = weekX + std::max(0, (s * 3) / 4 - tw(m_fonts.Weekday, n));
                m_out.WeekNumbers.push_back({std::move(n), nx, y + weekDy});
            }
            addDay(i, x, y);
            // Kept apart from y, which has already moved on when the block ends in column 7; the
            // height would otherwise include an empty row.
            lastRowY = y;
            if (WeekdayColumn(m_days[i], m_s.MondayStart) == 7) {
                // From column 7 back to column 1 is six steps, not seven.
                x -= 6 * s;
                y += s2;
            } else {
                x += s;
            }
        }
        // Half a step separates neighbouring blocks: a step of 40 gives 300, or 340 with week
        // numbers.
        p.StepX = columnsWidth(s) + s / 2;
        p.StepY = lastRowY + s2 - y0;
    }

    // The width of a seven-column block's columns, the week numbers' included.
    int columnsWidth(int s) const { return (m_s.WeekNumbers ? 8 : 7) * s; }

    Canvas& m_canvas;
    // Settings and request are held by reference, as is the canvas, so they must outlive the
    // Layouter; LayoutMonthBlock uses it up within one expression.
    const TCalendarSettings& m_s;
    const TMonthBlockRequest& m_block;
    const BlockFonts m_fonts;
    const bool m_labelsOn;
    std::vector<Date> m_days;
    BlockLayout m_out;
};

} // namespace

BlockLayout LayoutMonthBlock(Canvas& canvas, const TCalendarSettings& settings, const TMonthBlockRequest& block,
                             const TBlockPlacement& placement, const Rect& monitorRect)
{
    return Layouter(canvas, settings, block, placement, monitorRect).run();
}

} // namespace morvent
