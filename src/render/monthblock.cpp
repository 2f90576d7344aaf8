// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/monthblock.h"

#include "render/labels.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace morvent {
namespace {

// TodayDrawMethod values.
constexpr int TodayColored = 1;
constexpr int TodayDisc = 2;
constexpr int TodayCircle = 3;
constexpr int TodayBlock = 4;
constexpr int TodayFrame = 5;
constexpr int TodayUnderline = 6;

std::string Flag(bool on)
{
    return on ? "1" : "0";
}

// Widened by the shadow and by italic or bold day numbers; U is the italic
// overhang to the left.
struct TextExtras {
    int E = 0;
    int U = 0;
};

// Shadow adds 1 to E, italic 2 and bold 1, so a shadowed bold italic day font gives E = 4 and U =
// 1.
TextExtras ExtrasOf(const TCalendarSettings& s, const TFontSetting& dayFont)
{
    TextExtras extras;
    extras.E = (s.Shadow ? 1 : 0) + (dayFont.Italic ? 2 : 0) + (dayFont.Bold ? 1 : 0);
    extras.U = dayFont.Italic ? 1 : 0;
    return extras;
}

// Paints one finished layout: positions come from BlockLayout, while colours, fonts and marks are
// settled here. It keeps references to the canvas, context, request and layout, so all of them
// must outlive it; DrawMonthBlock uses it as a temporary within one statement.
class BlockPainter {
public:
    BlockPainter(Canvas& canvas, const TBlockContext& context, const TMonthBlockRequest& block,
                 const BlockLayout& layout)
        : m_canvas(canvas), m_context(context), m_s(context.Settings), m_block(block), m_layout(layout),
          m_fonts(FontsForBlock(context.Settings))
    {
    }

    // The order of the steps is the stacking order. The today mark comes first so that a filled
    // disc or block lies behind the number, and m_extras must be set before it, because the mark
    // and the day boxes read it.
    void run()
    {
        m_canvas.selectFont(m_fonts.Day);
        m_extras = ExtrasOf(m_s, m_fonts.Day);
        if (m_block.IsCurrent)
            drawTodayMark();

        if (!m_layout.YearMonth.empty()) {
            m_canvas.selectFont(m_fonts.YearMonth);
            for (const auto& text : m_layout.YearMonth)
                DrawShadowedText(m_canvas, m_s, text.Text, m_s.YearMonthColor, text.X, text.Y);
        }
        if (!m_layout.Header.empty()) {
            m_canvas.selectFont(m_fonts.Weekday);
            for (std::size_t column = 0; column < m_layout.Header.size(); ++column) {
                const auto& text = m_layout.Header[column];
                // The colour follows the weekday, not the column: with a Monday start, column 5 is
                // Saturday (6) and column 6 is Sunday (7 % 7 = 0).
                const int weekday = HeaderWeekday(int(column), m_s.MondayStart);
                DrawShadowedText(m_canvas, m_s, text.Text, WeekdayTextColor(weekday, m_s), text.X, text.Y);
            }
        }
        if (!m_layout.WeekNumbers.empty()) {
            m_canvas.selectFont(m_fonts.Weekday);
            for (const auto& text : m_layout.WeekNumbers)
                DrawShadowedText(m_canvas, m_s, text.Text, m_s.WeekdayColor, text.X, text.Y);
        }

        // BlockDate counts as today only in the current block; elsewhere the empty optional keeps
        // DayTextColor from applying the today colour.
        const std::optional<Date> today = m_block.IsCurrent ? std::optional(m_block.BlockDate) : std::nullopt;
        const auto& days = m_layout.Days;
        for (std::size_t i = 0; i < days.size(); ++i) {
            const DayPlace& day = days[i];
            const Color color = DayTextColor(day.Day, today, m_context);
            drawDayText(day, color);
            if (day.Weekday) {
                m_canvas.selectFont(m_fonts.Weekday);
                DrawShadowedText(m_canvas, m_s, day.Weekday->Text, WeekdayTextColor(DayOfWeek(day.Day), m_s),
                                 day.Weekday->X, day.Weekday->Y);
            }
            if (m_s.DayBox)
                drawDayBox(day);
            // The slash needs the next day's place, so the layout may set this flag only on a day
            // that has a successor in Days. The day is drawn again afterwards to lie on top of the
            // slash; the next day follows in its own turn.
            if (day.MonthChangesAfter) {
                drawSlash(days[i + 1]);
                drawDayText(day, color);
            }
        }
    }

private:
    bool rowLayout() const { return m_layout.CalendarType == TopRowLayout || m_layout.CalendarType == BottomRowLayout; }
    bool columnLayout() const
    {
        return m_layout.CalendarType == LeftColumnLayout || m_layout.CalendarType == RightColumnLayout;
    }

    // Measures in the day font, which stays selected afterwards.
    TextSize dayExtent(std::string_view text)
    {
        m_canvas.selectFont(m_fonts.Day);
        return m_canvas.textExtent(text);
    }

    // Selects the day font itself, because a weekday label drawn in between leaves another font
    // selected.
    void drawDayText(const DayPlace& day, Color color)
    {
        m_canvas.selectFont(m_fonts.Day);
        DrawShadowedText(m_canvas, m_s, day.Text, color, day.X, day.Y);
    }

    // Handles the methods that draw a shape. TodayColored is left to DayTextColor, and a date
    // without a place in the layout gets no mark.
    void drawTodayMark()
    {
        const int method = m_s.TodayDrawMethod;
        if (method < TodayDisc || method > TodayUnderline)
            return;
        const DayPlace* place = m_layout.find(m_block.BlockDate);
        if (place == nullptr)
            return;
        const std::string& t = place->Text;
        // DayText pads numbers below 10 with a leading blank in some layouts. The mark then has to
        // start after that blank to sit around the visible digit.
        const bool blank = !t.empty() && t.front() == ' ';
        const int x = place->X;
        const int y = place->Y;
        const TextSize size = dayExtent(t);
        const int blankWidth = dayExtent(" ").width;
        const int e = m_extras.E;
        const int u = m_extras.U;
        // For " 5" at (100, 50), measuring 14 by 16 with a blank 4 wide and no extras, the box is
        // 104, 51, 115, 66. U moves the left edge out for the italic overhang and E moves the
        // right edge out.
        const Rect box = blank ? Rect{x + blankWidth - u, y + 1, x + size.width + e + 1, y + size.height}
                               : Rect{x - u, y, x + size.width + e, y + size.height};

        m_canvas.setPen(m_s.TodayColor, 1);
        switch (method) {
        case TodayDisc:
        case TodayBlock:
            m_canvas.setBrush(m_s.TodayColor);
            break;
        case TodayCircle:
        case TodayFrame:
            m_canvas.setBrush(std::nullopt);
            break;
        default:
            break;
        }
        switch (method) {
        case TodayDisc:
        case TodayCircle:
            m_canvas.ellipse(box.left, box.top, box.right, box.bottom);
            // The clear brush is restored so that a filled mark does not leave its colour selected
            // for later shapes.
            m_canvas.setBrush(std::nullopt);
            break;
        case TodayBlock:
        case TodayFrame:
            m_canvas.rectangle(box.left, box.top, box.right, box.bottom);
            m_canvas.setBrush(std::nullopt);
            break;
        default:
            // The underline runs on the row just below the measured text height and skips the
            // leading blank. Unlike the box, it ignores the extras.
            m_canvas.line(blank ? x + blankWidth : x, y + size.height, x + size.width, y + size.height);
            break;
        }
    }

    // The canvas leaves right and bottom edges unpainted, so boxes one step apart share a border.
    // With CharStep 30 in the seven-column layout, a day at x = 100 is painted from 98 to 128, and
    // a day at 130 starts its box at 128.
    void drawDayBox(const DayPlace& day)
    {
        const int x = day.X;
        const int y = day.Y;
        Rect box;
        if (rowLayout()) {
            box = {x - 2, y - 1, x + day.CellWidth - 1, y + dayExtent("8").height + 1};
        } else if (columnLayout()) {
            // The width comes from the fixed sample "28" rather than the day's own text, so the
            // boxes of a column are equally wide.
            box = {x - 2, y - 2, x + dayExtent("28").width + m_extras.E + m_extras.U + 2, y + m_s.CharStep - 1};
        } else {
            box = {x - 2, y - 2, x + m_s.CharStep - 1, y + m_s.CharStep2 - 1};
        }
        m_canvas.setPen(m_s.DayboxColor, 1);
        m_canvas.setBrush(std::nullopt);
        m_canvas.rectangle(box.left, box.top, box.right, box.bottom);
    }

    // Before the first day of the new month, at that day's place.
    void drawSlash(const DayPlace& first)
    {
        const int x = first.X;
        const int y = first.Y;
        // With a positive lean the slash rises to the right. At lean 3 and y = 200, a column
        // layout draws from 203 to 197; the other layouts shift x instead, by +3 at the top and -3
        // at the bottom.
        const int lean = m_s.SlashLean;
        // Any stored lean is drawn: the ends saturate instead of wrapping round.
        const auto leaned = [](int at, std::int64_t by) {
            return int(std::clamp<std::int64_t>(at + by, INT_MIN, INT_MAX));
        };
        m_canvas.setPen(m_s.YearMonthColor, 2);
        if (columnLayout()) {
            const int width = dayExtent("28").width;
            // The lean is widened before it is negated, because the negative of INT_MIN does not
            // fit in an int.
            m_canvas.line(x, leaned(y, lean), x + width, leaned(y, -std::int64_t(lean)));
        } else {
            const int height = dayExtent("8").height;
            m_canvas.line(leaned(x, lean), y, leaned(x, -std::int64_t(lean)), y + height);
        }
    }

    Canvas& m_canvas;
    const TBlockContext& m_context;
    const TCalendarSettings& m_s;
    const TMonthBlockRequest& m_block;
    const BlockLayout& m_layout;
    const BlockFonts m_fonts;
    TextExtras m_extras;
};

} // namespace

// Turns the block's settings into text for the sink, with booleans as "1" or "0". DrawMonthBlock
// writes the pairs in the order listed here.
std::vector<std::pair<SettingKey, std::string>> BlockSettingValues(const TCalendarSettings& s)
{
    return {
        {SettingKey::PositionX, std::to_string(s.PositionX)},
        {SettingKey::PositionY, std::to_string(s.PositionY)},
        {SettingKey::CharStep, std::to_string(s.CharStep)},
        {SettingKey::CharStep2, std::to_string(s.CharStep2)},
        {SettingKey::YearDraw, std::to_string(s.YearDraw)},
        {SettingKey::MonthDraw, std::to_string(s.MonthDraw)},
        {SettingKey::DayDraw, std::to_string(s.DayDraw)},
        {SettingKey::TilePattern, std::to_string(s.TilePattern)},
        {SettingKey::TodayDrawMethod, std::to_string(s.TodayDrawMethod)},
        {SettingKey::MondayStart, Flag(s.MondayStart)},
        {SettingKey::CalendarStyle, std::to_string(s.CalendarStyle)},
        {SettingKey::SlashLean, std::to_string(s.SlashLean)},
        {SettingKey::SameFont, Flag(s.SameFont)},
        {SettingKey::YearMonthDrawStyle, std::to_string(s.YearMonthDrawStyle)},
    };
}

// Settings are written first, then the block is laid out from the incoming placement and painted.
// The placement is replaced last, so the next block continues from this one; if layout or painting
// throws, it keeps its old value.
void DrawMonthBlock(Canvas& canvas, const TBlockContext& context, TBlockPlacement& placement, BlockSettingsSink& sink,
                    const TMonthBlockRequest& block)
{
    for (const auto& [key, text] : BlockSettingValues(context.Settings))
        sink.writeSetting(KeyName(key), text);
    const BlockLayout layout = LayoutMonthBlock(canvas, context.Settings, block, placement, context.MonitorRect);
    BlockPainter(canvas, context, block, layout).run();
    placement = layout.Placement;
}

void DrawShadowedText(Canvas& canvas, const TCalendarSettings& settings, std::string_view text, Color color, int x,
                      int y)
{
    if (text.empty())
        return;
    // Three copies, offset right, down and diagonally by one pixel, form the shadow. The text
    // itself must come last to cover them.
    if (settings.Shadow) {
        canvas.textOut(x + 1, y, text, settings.ShadowColor);
        canvas.textOut(x, y + 1, text, settings.ShadowColor);
        canvas.textOut(x + 1, y + 1, text, settings.ShadowColor);
    }
    canvas.textOut(x, y, text, color);
}

// Besides listed days, a Monday after a listed day counts, as does a day between two listed ones:
// with 21 and 23 in the list, 22 is a holiday. The second check compares neighbouring entries, so
// the list must be in ascending order.
bool IsHolidayDate(const THolidayTable& holidays, const Date& date)
{
    const auto list = holidays.list(date.month);
    const int d = date.day;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i] == d)
            return true;
        if (list[i] == d - 1) {
            if (DayOfWeek(date) == 1)
                return true;
            if (i + 1 < list.size() && list[i + 1] == d + 1)
                return true;
        }
    }
    return false;
}

Color WeekdayTextColor(int weekday, const TCalendarSettings& s)
{
    switch (weekday) {
    case 0:
        return s.SundayColor;
    case 6:
        return s.SaturdayColor;
    default:
        return s.WeekdayColor;
    }
}

// Later assignments override earlier ones: weekday or holiday colour, then event, then special
// day, then today. The today colour applies only with the TodayColored method; the other methods
// leave the number's colour alone.
Color DayTextColor(const Date& date, const std::optional<Date>& today, const TBlockContext& context)
{
    const TCalendarSettings& s = context.Settings;
    // A block spanning two years takes each day's national holidays from its own year.
    const bool holiday = IsHolidayDate(context.Holidays, date) || NationalHolidayName(s, date);
    Color color = holiday ? s.HolidayColor : WeekdayTextColor(DayOfWeek(date), s);
    // An event is the user's own mark on the day: it wins over the holiday
    // colour; a special day, typed in by hand for that date, wins over it.
    if (context.Events) {
        if (const auto event = EventDayColor(*context.Events, date))
            color = *event;
    }
    if (const auto special = SpecialDayColor(context.SpecialDays, date.month, date.day, ChoiceColors(s)))
        color = *special;
    if (today && *today == date && s.TodayDrawMethod == TodayColored)
        color = s.TodayColor;
    return color;
}

} // namespace morvent
