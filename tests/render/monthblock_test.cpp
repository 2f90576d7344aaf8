// SPDX-License-Identifier: GPL-3.0-or-later
#include "blockfixture.h"

#include "render/labels.h"
#include "support/casename.h"

#include <vector>

namespace morvent::test {
namespace {

using Kind = CanvasCall::Kind;

// Draws month blocks on a recording canvas and checks the calls: order, text, colour, font and the
// coordinates of shapes. The block tests change the fixture's settings, run drawAll or
// DrawMonthBlock and read the calls back; the place of a call in the list is its drawing order, so
// a later one lies over an earlier one. Tests that draw more than once clear the canvas in
// between, so that their indexes start at the first call of the new run. Shadowed text, the
// holiday rules and the colour of a day are tested directly, without drawing a block.
constexpr Date Jan2026{2026, 1, 14};

// Keeps the recorded order, so the first result is the first call of that kind. Its indexes do not
// match those of the list passed in.
std::vector<CanvasCall> Of(const std::vector<CanvasCall>& calls, Kind kind)
{
    std::vector<CanvasCall> result;
    for (const auto& call : calls) {
        if (call.kind == kind)
            result.push_back(call);
    }
    return result;
}

// Indexes of the drawn calls that put `text` on the canvas in `color`.
std::vector<std::size_t> Find(const std::vector<CanvasCall>& drawn, const std::string& text, Color color)
{
    std::vector<std::size_t> result;
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        // Text and colour must both match. That is how a test tells today's number from the same
        // number in another month or colour.
        if (drawn[i].kind == Kind::TextOut && drawn[i].text == text && drawn[i].color == color)
            result.push_back(i);
    }
    return result;
}

// The order matters because a shadow drawn after the text would cover it. The three copies are
// moved by 1 to the right, down and both ways, and the text comes last at the point that was
// passed in.
TEST(ShadowedText, ThreeShadowsThenTheText)
{
    TCalendarSettings s = BaseSettings();
    s.Shadow = true;
    RecordingCanvas canvas;
    DrawShadowedText(canvas, s, "28", Weekday, 10, 20);
    const auto texts = canvas.texts();
    ASSERT_EQ(texts.size(), 4u);
    const std::vector<std::tuple<int, int, Color>> expected{
        {11, 20, Shadow}, {10, 21, Shadow}, {11, 21, Shadow}, {10, 20, Weekday}};
    for (std::size_t i = 0; i < texts.size(); ++i) {
        EXPECT_EQ(std::tuple(texts[i].x1, texts[i].y1, texts[i].color), expected[i]) << i;
        EXPECT_EQ(texts[i].text, "28");
    }

    // The recording has to be cleared here, or the four texts of the first half would be counted
    // as well.
    s.Shadow = false;
    canvas.clear();
    DrawShadowedText(canvas, s, "28", Weekday, 10, 20);
    ASSERT_EQ(canvas.texts().size(), 1u);
    EXPECT_EQ(canvas.texts()[0].color, Weekday);
}

// The list keeps the order in which it is written. That matters, because the rule for a day
// between two holidays looks at entries that follow each other: 3 and 5 make the 4th a holiday,
// while 3, 20, 5 and 5, 3 do not.
struct HolidayCase {
    const char* description;
    std::vector<std::uint16_t> list; // of the date's month
    Date date;
    bool holiday;
};

void PrintTo(const HolidayCase& c, std::ostream* os)
{
    *os << c.description;
}

class HolidayRules : public ::testing::TestWithParam<HolidayCase> {};

TEST_P(HolidayRules, IsHolidayDate)
{
    const auto& c = GetParam();
    // Only the month of the tested date is filled, so a hit cannot come from another month.
    THolidayTable table;
    table.assign(c.date.month, c.list);
    EXPECT_EQ(IsHolidayDate(table, c.date), c.holiday);
}

// In April 2026 the 5th is a Sunday; 1 June 2026 is a Monday.
INSTANTIATE_TEST_SUITE_P(
    Table, HolidayRules,
    ::testing::Values(HolidayCase{"listed", {3, 4, 5}, {2026, 4, 4}, true},
                      HolidayCase{"Monday after a listed Sunday", {3, 4, 5}, {2026, 4, 6}, true},
                      HolidayCase{"Tuesday after it is not", {3, 4, 5}, {2026, 4, 7}, false},
                      HolidayCase{"day after a listed weekday is not", {3}, {2026, 4, 4}, false},
                      HolidayCase{"between two adjacent entries", {3, 5}, {2026, 4, 4}, true},
                      HolidayCase{"between entries not adjacent in the list", {3, 20, 5}, {2026, 4, 4}, false},
                      HolidayCase{"descending list: no day between", {5, 3}, {2026, 4, 4}, false},
                      HolidayCase{"unlisted", {3, 5}, {2026, 4, 10}, false},
                      HolidayCase{"the 1st never follows a listed day", {}, {2026, 6, 1}, false}),
    test::CaseName{});

// The rule for a Monday after a holiday stops at the start of the month. The table above is
// registered as Table/HolidayRules, so this plain test can use the same suite name.
TEST(HolidayRules, OnlyTheDatesOwnMonthCounts)
{
    THolidayTable table;
    const std::uint16_t may[] = {31};
    table.assign(5, may);
    EXPECT_FALSE(IsHolidayDate(table, {2026, 6, 1})); // a Monday after a listed Sunday of May
}

// Asks DayTextColor for one date at a time. The fixture supplies the settings, the holidays and
// the special days, and this class adds the events.
class DayColors : public BlockTest {
protected:
    // The context is put together anew on each call, so a test may change settings or lists
    // between two expectations. Without a second argument no date counts as today.
    Color color(const Date& date, std::optional<Date> today = std::nullopt)
    {
        return DayTextColor(date, today, TBlockContext{settings, holidays, specialDays, Desktop, &events});
    }

    // The order of the sources matters: if two cover the same day, the first gives the colour.
    std::vector<TSourceEvents> events;
};

// The 3rd is a Sunday as well as listed, and the holiday colour wins. The 5th is listed and
// special, and the special colour wins. The today colour beats both, but only for the matching
// date and while TodayDrawMethod is 1.
TEST_F(DayColors, WeekdayHolidaySpecialDayAndToday)
{
    const std::uint16_t may[] = {3, 4, 5};
    holidays.assign(5, may); // 3 May 2026 is a Sunday
    // The fourth field gives the colour as text: "$00ABCDEF" comes back as 0xABCDEF.
    specialDays[0] = {"Kite day", "5/5", "1", "$00ABCDEF", "", "0"};
    settings.TodayDrawMethod = 1;

    EXPECT_EQ(color({2026, 5, 2}), Saturday);
    EXPECT_EQ(color({2026, 5, 10}), Sunday);
    EXPECT_EQ(color({2026, 5, 7}), Weekday);
    EXPECT_EQ(color({2026, 5, 3}), Holiday);
    EXPECT_EQ(color({2026, 5, 5}), 0xABCDEFu);
    EXPECT_EQ(color({2026, 5, 5}, Date{2026, 5, 5}), Today);
    EXPECT_EQ(color({2026, 5, 7}, Date{2026, 5, 5}), Weekday);

    settings.TodayDrawMethod = 4; // a mark, not a colour
    EXPECT_EQ(color({2026, 5, 5}, Date{2026, 5, 5}), 0xABCDEFu);
}

// Together the cases fix the ranking from strongest to weakest: today, special day, event,
// holiday, plain weekday colour.
TEST_F(DayColors, EventsWinOverHolidaysAndYieldToSpecialDaysAndToday)
{
    const std::uint16_t may[] = {3, 4, 5};
    holidays.assign(5, may);
    specialDays[0] = {"Kite day", "5/5", "1", "$00ABCDEF", "", "0"};
    settings.TodayDrawMethod = 1;
    constexpr Color first = 0x112233;
    constexpr Color second = 0x445566;
    // The last day of an event is included. The first source covers 4 to 6 May and the second 6 to
    // 8 May, so the 6th belongs to both and the 8th still to the second.
    events = {{first, false, {{{2026, 5, 4}, {2026, 5, 6}, "Trip", std::nullopt}}},
              {second, false, {{{2026, 5, 6}, {2026, 5, 8}, "Fair", std::nullopt}}}};

    EXPECT_EQ(color({2026, 5, 3}), Holiday);
    EXPECT_EQ(color({2026, 5, 4}), first) << "an event day that is a holiday";
    EXPECT_EQ(color({2026, 5, 5}), 0xABCDEFu) << "an event day that is a special day";
    EXPECT_EQ(color({2026, 5, 6}), first) << "two sources: the first in the list";
    EXPECT_EQ(color({2026, 5, 8}), second);
    EXPECT_EQ(color({2026, 5, 8}, Date{2026, 5, 8}), Today);
    EXPECT_EQ(color({2026, 5, 9}), Saturday);
}

// The lists hold days of a month without a year, while the national holidays are worked out for
// the year of the date asked for. The two add up, so neither removes days of the other.
TEST_F(DayColors, NationalHolidaysOfEachDaysOwnYearBesideTheLists)
{
    const std::uint16_t january[] = {15};
    holidays.assign(1, january);
    EXPECT_EQ(color({2026, 1, 12}), Weekday) << "off: the lists alone";

    settings.NationalHolidays = true;
    EXPECT_EQ(color({2026, 1, 12}), Holiday) << "Coming of Age Day, second Monday";
    EXPECT_EQ(color({2026, 1, 15}), Holiday) << "the user's own day stays";
    EXPECT_EQ(color({1999, 1, 15}), Holiday);
    EXPECT_EQ(color({2026, 12, 23}), Weekday) << "no Emperor's birthday in December since 2019";
    EXPECT_EQ(color({2018, 12, 23}), Holiday) << "the Emperor's birthday of 2018, a Sunday";
    EXPECT_EQ(color({2018, 12, 24}), Holiday) << "and the Monday standing in for it";
    // Respect for the Aged Day falls on Monday the 21st and the autumn equinox on the 23rd, which
    // makes the day between them a holiday as well.
    EXPECT_EQ(color({2026, 9, 22}), Holiday) << "between two holidays";
}

// The setting works by leaving out: when it is on, the computed equinox days are no holidays. The
// 22nd of September then lacks its neighbour on the 23rd and becomes a plain day, while the 21st
// stands on its own.
TEST_F(DayColors, TickedEquinoxBoxLeavesTheComputedEquinoxesOut)
{
    settings.NationalHolidays = true;
    settings.AutoCalcEquinox = true;
    EXPECT_EQ(color({2026, 3, 20}), Weekday);
    EXPECT_EQ(color({2026, 9, 22}), Weekday) << "no citizens' holiday without the equinox";
    EXPECT_EQ(color({2026, 9, 21}), Holiday);

    const std::uint16_t march[] = {20};
    holidays.assign(3, march);
    EXPECT_EQ(color({2026, 3, 20}), Holiday) << "the user's own equinox day";
}

// Switches are written as 1 or 0, and a negative lean keeps its sign. Entries the test does not
// set show the fixture's values.
TEST_F(BlockTest, WritesTheFourteenSettingsFirst)
{
    settings.PositionX = 12;
    settings.CalendarStyle = 7;
    settings.MondayStart = true;
    settings.SlashLean = -4;
    settings.YearMonthDrawStyle = 3;
    drawAll(Jan2026);
    const std::vector<std::pair<std::string, std::string>> expected{
        {"PositionX", "12"},      {"PositionY", "0"},         {"CharStep", "30"},     {"CharStep2", "30"},
        {"YearDraw", "0"},        {"MonthDraw", "0"},         {"DayDraw", "0"},       {"TilePattern", "0"},
        {"TodayDrawMethod", "0"}, {"MondayStart", "1"},       {"CalendarStyle", "7"}, {"SlashLean", "-4"},
        {"SameFont", "1"},        {"YearMonthDrawStyle", "3"}};
    // Style 7 draws two blocks, so 28 pairs are expected. The test has to stop on any other count,
    // since the iterators below go 14 places past begin().
    ASSERT_EQ(sink.written.size(), 2 * expected.size()); // once per block
    EXPECT_EQ(std::vector(sink.written.begin(), sink.written.begin() + 14), expected);
    EXPECT_EQ(std::vector(sink.written.begin() + 14, sink.written.end()), expected);
}

TEST_F(BlockTest, WeekNumbersAreDrawnInTheWeekdayColourAndFontOnlyWhenAsked)
{
    settings.CalendarType = SevenColumnLayout;
    settings.SameFont = false;
    // One letter keeps each centred header text inside its column. A long name could start further
    // left and be sorted with the week numbers below.
    settings.DayDraw = 1;
    settings.MondayStart = true;
    // A shadow would record three more texts for each label and upset the counts.
    settings.Shadow = false;
    drawAll(Jan2026);
    const std::vector<CanvasCall> without = canvas.texts();
    canvas.clear();
    settings.WeekNumbers = true;
    drawAll(Jan2026);
    const std::vector<CanvasCall> with = canvas.texts();

    // The week numbers 1 to 5 of January 2026 in their column; every other
    // text as before, one step to the right.
    std::vector<CanvasCall> weeks;
    std::vector<CanvasCall> others;
    // The week numbers take the first step from PositionX, so the X of a text is enough to sort
    // it.
    for (const CanvasCall& call : with)
        (call.x1 < settings.PositionX + settings.CharStep ? weeks : others).push_back(call);
    // With Monday first the rows are the 1st to the 4th, the 5th to the 11th, and so on to the
    // 26th to the 31st.
    ASSERT_EQ(weeks.size(), 5u);
    for (std::size_t row = 0; row < weeks.size(); ++row) {
        EXPECT_EQ(weeks[row].text, std::to_string(row + 1));
        EXPECT_EQ(weeks[row].color, Weekday);
        EXPECT_EQ(weeks[row].font, settings.Font2);
    }
    // If a week number had been sorted wrongly, or a text had been lost, the pairs compared below
    // would no longer belong together.
    ASSERT_EQ(others.size(), without.size());
    for (std::size_t i = 0; i < others.size(); ++i) {
        EXPECT_EQ(others[i].text, without[i].text);
        EXPECT_EQ(others[i].x1, without[i].x1 + settings.CharStep) << others[i].text;
        EXPECT_EQ(others[i].y1, without[i].y1);
        EXPECT_EQ(others[i].color, without[i].color);
    }
}

// The mark comes first so that the texts lie over it. The label follows at 1 and the seven header
// letters at 2 to 8, and then each day is followed at once by its box.
TEST_F(BlockTest, DrawingOrder)
{
    settings.CalendarType = SevenColumnLayout;
    settings.MonthDraw = 1;
    settings.DayDraw = 1;
    // This method draws a frame, which is a Rectangle like the day box. The two are told apart by
    // the colours Today and Daybox.
    settings.TodayDrawMethod = 5;
    settings.DayBox = true;
    drawAll(Jan2026);
    const auto drawn = canvas.drawn();
    ASSERT_GT(drawn.size(), 3u);
    EXPECT_EQ(drawn[0].kind, Kind::Rectangle); // the today mark under everything
    EXPECT_EQ(drawn[0].color, Today);
    EXPECT_EQ(drawn[1].text, "Jan");
    EXPECT_EQ(drawn[1].color, YearMonth);
    EXPECT_EQ(drawn[2].text, "S"); // the header
    EXPECT_EQ(drawn[8].text, "S");
    EXPECT_EQ(drawn[9].text, " 1");
    EXPECT_EQ(drawn[10].kind, Kind::Rectangle); // its box
    EXPECT_EQ(drawn[10].color, Daybox);
    EXPECT_EQ(drawn[11].text, " 2");
}

// A row finishes one day, with number, name and box, before it starts the next. The holiday colour
// goes to the number alone; "Thu" keeps the colour of a plain Thursday.
TEST_F(BlockTest, RowWeekdayLabelFollowsItsDayAndKeepsItsWeekdayColour)
{
    const std::uint16_t january[] = {1};
    holidays.assign(1, january);
    settings.DayDraw = 3;
    settings.DayBox = true;
    drawAll(Jan2026);
    const auto drawn = canvas.drawn();
    ASSERT_GE(drawn.size(), 4u);
    EXPECT_EQ(drawn[0].text, "1");
    EXPECT_EQ(drawn[0].color, Holiday);
    EXPECT_EQ(drawn[0].font.Size, 20);
    EXPECT_EQ(drawn[1].text, "Thu");
    EXPECT_EQ(drawn[1].color, Weekday);
    EXPECT_EQ(drawn[2].kind, Kind::Rectangle);
    EXPECT_EQ(drawn[3].text, "2");
}

TEST_F(BlockTest, HeaderColoursFollowMondayStart)
{
    settings.CalendarType = SevenColumnLayout;
    settings.DayDraw = 5;
    // The first seven texts are the header, because no year or month label is set. Such a label
    // would be drawn before them and shift the list.
    const auto headerColors = [&] {
        canvas.clear();
        drawAll(Jan2026);
        std::vector<Color> colors;
        for (const auto& text : canvas.texts()) {
            if (colors.size() < 7)
                colors.push_back(text.color);
        }
        return colors;
    };
    EXPECT_EQ(headerColors(), (std::vector<Color>{Sunday, Weekday, Weekday, Weekday, Weekday, Weekday, Saturday}));
    // The colour belongs to the weekday and not to the column, so Saturday and Sunday now take the
    // last two places.
    settings.MondayStart = true;
    EXPECT_EQ(headerColors(), (std::vector<Color>{Weekday, Weekday, Weekday, Weekday, Weekday, Saturday, Sunday}));
}

// The label, seven header names and then the days are drawn in that order, so 0, 1 and 8 are the
// first text of each role.
TEST_F(BlockTest, FontsByRole)
{
    settings.SameFont = false;
    settings.CalendarType = SevenColumnLayout;
    settings.MonthDraw = 1;
    settings.DayDraw = 3;
    drawAll(Jan2026);
    const auto texts = canvas.texts();
    EXPECT_EQ(texts[0].font, settings.Font1);
    EXPECT_EQ(texts[1].font, settings.Font2);
    EXPECT_EQ(texts[8].font, settings.Font0);
}

// brush is the fill: Today for the disc and the block, empty for the circle, the frame and the
// underline. Pen colour and width are the same in every row and are checked in the test body.
struct MarkCase {
    const char* description;
    int calendarType;
    int method;
    bool italic;
    Kind kind;
    std::optional<Color> brush;
    int x1, y1, x2, y2;
};

void PrintTo(const MarkCase& c, std::ostream* os)
{
    *os << c.description;
}

class TodayMark : public BlockTest, public ::testing::WithParamInterface<MarkCase> {};

// Today the 7th, PositionX 10, PositionY 200, shadow on (E = 1).
TEST_P(TodayMark, PlaceAndShape)
{
    const auto& c = GetParam();
    settings.CalendarType = c.calendarType;
    settings.PositionX = 10;
    settings.PositionY = 200;
    settings.Shadow = true;
    settings.Font.Italic = c.italic;
    settings.TodayDrawMethod = c.method;
    // A day of one digit is needed here: in a column it is drawn with a leading blank, and the
    // mark has to start after it.
    drawAll({2026, 1, 7});
    const auto shapes = canvas.shapes();
    ASSERT_EQ(shapes.size(), 1u);
    const CanvasCall& mark = shapes[0];
    EXPECT_EQ(mark.kind, c.kind);
    EXPECT_EQ(mark.color, Today);
    EXPECT_EQ(mark.penWidth, 1);
    EXPECT_EQ(mark.brush, c.brush);
    // In the column the blank moves the left edge from 10 to 20, and a frame ends at 32, two
    // beyond the number. In the row it starts at the number itself, 350, and ends at 361, one
    // beyond. Italic adds 1 on the left and 2 on the right, so 20 to 32 becomes 19 to 34. The
    // underline has exactly the width of the digit.
    EXPECT_EQ(std::tuple(mark.x1, mark.y1, mark.x2, mark.y2), std::tuple(c.x1, c.y1, c.x2, c.y2));
    std::optional<Color> brush;
    // Goes through the whole recording and keeps the last brush set. A fill left behind would
    // carry over into what is drawn next.
    for (const auto& call : canvas.calls()) {
        if (call.kind == Kind::SetBrush)
            brush = call.brush;
    }
    EXPECT_EQ(brush, std::nullopt);                 // left clear
    EXPECT_EQ(canvas.drawn().front().kind, c.kind); // before any text
}

// Layout 1: " 7" at (10, 200 + 6 * 30); layout 0: "7" at (230 + 6 * 20, 10).
INSTANTIATE_TEST_SUITE_P(
    Table, TodayMark,
    ::testing::Values(
        MarkCase{"disc after the blank", 1, 2, false, Kind::Ellipse, Today, 20, 381, 32, 400},
        MarkCase{"circle after the blank", 1, 3, false, Kind::Ellipse, std::nullopt, 20, 381, 32, 400},
        MarkCase{"block after the blank", 1, 4, false, Kind::Rectangle, Today, 20, 381, 32, 400},
        MarkCase{"frame after the blank", 1, 5, false, Kind::Rectangle, std::nullopt, 20, 381, 32, 400},
        MarkCase{"underline after the blank", 1, 6, false, Kind::Line, std::nullopt, 20, 400, 30, 400},
        MarkCase{"italic widens and overhangs", 1, 5, true, Kind::Rectangle, std::nullopt, 19, 381, 34, 400},
        MarkCase{"row layout: at the number", 0, 5, false, Kind::Rectangle, std::nullopt, 350, 10, 361, 30},
        MarkCase{"row layout, italic", 0, 4, true, Kind::Rectangle, Today, 349, 10, 363, 30},
        MarkCase{"row layout underline", 0, 6, false, Kind::Line, std::nullopt, 350, 30, 360, 30}),
    test::CaseName{});

TEST_F(BlockTest, TodayMarkOnlyOnTheCurrentBlock)
{
    settings.CalendarStyle = 7; // current, then next
    // Built once, while the loop below changes TodayDrawMethod. The expected counts therefore
    // depend on the context seeing the current settings.
    const TBlockContext context{settings, holidays, specialDays, Desktop};
    for (int method = 0; method <= 6; ++method) {
        settings.TodayDrawMethod = method;
        // Both blocks of one method share this placement, so the second can follow the first. A
        // new one for each method keeps an earlier run from moving the blocks.
        TBlockPlacement placement;
        std::vector<std::size_t> shapes;
        std::vector<std::size_t> todayColored;
        for (const auto& block : MonthBlocksForStyle(settings.CalendarStyle, Jan2026)) {
            canvas.clear();
            DrawMonthBlock(canvas, context, placement, sink, block);
            shapes.push_back(canvas.shapes().size());
            // January and February both have a 14th, but only January's is today, so the second
            // count must stay 0.
            todayColored.push_back(Find(canvas.drawn(), "14", Today).size());
        }
        // Methods 2 to 6 draw one shape each. Method 1 recolours the number instead, and 0 does
        // neither.
        const std::size_t marks = method >= 2 ? 1 : 0;
        EXPECT_EQ(shapes, (std::vector<std::size_t>{marks, 0})) << "method " << method;
        EXPECT_EQ(todayColored, (std::vector<std::size_t>{method == 1 ? 1u : 0u, 0})) << "method " << method;
    }
}

// One block holds the end of February and the start of March, and the slash separates them. A lean
// of 6 moves its upper end to 180 + 6 = 186 and its lower end to 180 - 6 = 174.
TEST_F(BlockTest, SlashWhereTheWindowCrossesIntoMarch)
{
    settings.CalendarStyle = 1; // from a week before today: 24 February to 23 March
    settings.SlashLean = 6;
    drawAll({2026, 3, 3});
    const auto drawn = canvas.drawn();
    const auto lines = Of(drawn, Kind::Line);
    ASSERT_EQ(lines.size(), 1u);
    // "24" to "28" take 30 each after the 30 of the gap; the 1st stands at 180.
    EXPECT_EQ(std::tuple(lines[0].x1, lines[0].y1, lines[0].x2, lines[0].y2), std::tuple(186, 0, 174, 20));
    EXPECT_EQ(lines[0].color, YearMonth);
    EXPECT_EQ(lines[0].penWidth, 2);

    // 28 February 2026 is a Saturday and the window ends on 23 March, so both hits are the same
    // day drawn twice.
    const auto twentyEighth = Find(drawn, "28", Saturday);
    ASSERT_EQ(twentyEighth.size(), 2u);
    std::size_t slash = 0;
    // The check for exactly one line guarantees that this loop ends. Without a line it would run
    // past the end of the list.
    while (drawn[slash].kind != Kind::Line)
        ++slash;
    EXPECT_EQ(twentyEighth[0] + 1, slash);
    EXPECT_EQ(twentyEighth[1], slash + 1); // drawn again over the slash
    EXPECT_EQ(drawn[twentyEighth[1]].x1, drawn[twentyEighth[0]].x1);
    EXPECT_EQ(drawn[slash + 2].text, "1");
}

// The slash marks a change of month inside a block, and here the months change between blocks. The
// today mark has to stay off, since its underline is recorded as a Line too.
TEST_F(BlockTest, WholeMonthsDrawNoSlash)
{
    settings.CalendarStyle = 11;
    drawAll(Jan2026);
    EXPECT_TRUE(Of(canvas.drawn(), Kind::Line).empty());
}

struct SlashCase {
    const char* description;
    int calendarType;
    int lean;
    int x1, y1, x2, y2;
};

void PrintTo(const SlashCase& c, std::ostream* os)
{
    *os << c.description;
}

class SlashLean : public BlockTest, public ::testing::WithParamInterface<SlashCase> {};

// Style 1 on 3 March 2026; the 1st of March stands at (180, 0) in the row,
// at (0, 150) in the left column and at (0, 30) in the seven columns, a Sunday
// after a Saturday in column 7.
TEST_P(SlashLean, Direction)
{
    const auto& c = GetParam();
    settings.CalendarStyle = 1;
    settings.CalendarType = c.calendarType;
    settings.SlashLean = c.lean;
    drawAll({2026, 3, 3});
    const auto lines = Of(canvas.drawn(), Kind::Line);
    ASSERT_EQ(lines.size(), 1u);
    // The lean moves the two ends in opposite directions, so 6 tilts the line by 12. In the row it
    // acts on X, 180 + 6 and 180 - 6. In the column it acts on Y, 150 + 6 = 156 on the left and
    // 150 - 6 = 144 on the right.
    EXPECT_EQ(std::tuple(lines[0].x1, lines[0].y1, lines[0].x2, lines[0].y2), std::tuple(c.x1, c.y1, c.x2, c.y2));
}

// In the last case 1 March opens a new week row, so the slash stands at its first column and its
// lower end reaches left of the block, to -6.
INSTANTIATE_TEST_SUITE_P(Table, SlashLean,
                         ::testing::Values(SlashCase{"row, leaning like /", 0, 6, 186, 0, 174, 20},
                                           SlashCase{"row, negative lean the other way", 0, -6, 174, 0, 186, 20},
                                           SlashCase{"row, upright", 0, 0, 180, 0, 180, 20},
                                           SlashCase{"column, rising to the right", 1, 6, 0, 156, 20, 144},
                                           SlashCase{"column, negative lean falls", 1, -6, 0, 144, 20, 156},
                                           SlashCase{"seven columns: first column of the next row", 4, 6, 6, 30, -6,
                                                     50}),
                         test::CaseName{});

// The corners expected for the 1st. At position 0 the margin around the number makes some of them
// negative.
struct BoxCase {
    const char* description;
    int calendarType;
    bool italic;
    int x1, y1, x2, y2;
};

void PrintTo(const BoxCase& c, std::ostream* os)
{
    *os << c.description;
}

// Has the name of the setting it tests. The colour of the box is the separate constant Daybox.
class DayBox : public BlockTest, public ::testing::WithParamInterface<BoxCase> {};

// The boxes of the 1st and the 10th of January 2026 at the default position.
TEST_P(DayBox, AroundTheFirstDay)
{
    const auto& c = GetParam();
    settings.CalendarType = c.calendarType;
    settings.DayBox = true;
    settings.Shadow = true;
    // Differs from CharStep, which stays at 30, so that the two steps can be told apart. In seven
    // columns the box runs across from 120 - 2 = 118 to 120 + 30 - 1 = 149, but down only to 24 -
    // 1 = 23.
    settings.CharStep2 = 24;
    settings.Font.Italic = c.italic;
    drawAll(Jan2026);
    const auto boxes = Of(canvas.drawn(), Kind::Rectangle);
    // One box for each day of January. A today mark drawn as a block or a frame would be counted
    // here as well, so the mark has to be off.
    ASSERT_EQ(boxes.size(), 31u);
    EXPECT_EQ(std::tuple(boxes[0].x1, boxes[0].y1, boxes[0].x2, boxes[0].y2), std::tuple(c.x1, c.y1, c.x2, c.y2));
    EXPECT_EQ(boxes[0].color, Daybox);
    EXPECT_EQ(boxes[0].penWidth, 1);
    EXPECT_EQ(boxes[0].brush, std::nullopt);
}

// In the column the box is as wide as "28" whatever the day: from -2 to 20 + 3 = 23, and italic
// widens it to 26.
INSTANTIATE_TEST_SUITE_P(Table, DayBox,
                         ::testing::Values(BoxCase{"row: the day's cell", 0, false, 22, -1, 43, 21},
                                           BoxCase{"column: \"28\" with the extras", 1, false, -2, -2, 23, 29},
                                           BoxCase{"column, italic", 1, true, -2, -2, 26, 29},
                                           BoxCase{"seven columns: the grid cell", 4, false, 118, -2, 149, 23}),
                         test::CaseName{});

} // namespace
} // namespace morvent::test
