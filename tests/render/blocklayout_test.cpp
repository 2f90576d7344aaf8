// SPDX-License-Identifier: GPL-3.0-or-later
#include "blockfixture.h"

#include "render/blocklayout.h"
#include "support/casename.h"

namespace morvent::test {
namespace {

// Checks where the parts of a month block land on the desktop: day numbers, weekday names, year
// and month label, header and week numbers. The block tests fill the fixture's settings, ask
// layoutCurrent for the current month or layoutAll for the blocks of a calendar style, and compare
// coordinates without drawing. With the common font the expected numbers build on a step of 30 and
// on text 10 wide per character and 20 high. Placement.StepX and StepY carry the distance to a
// following block, so tests with several blocks check that step and next origin agree. The last
// test covers the choice of fonts.
constexpr Date Jan2026{2026, 1, 14}; // the 1st is a Thursday, the 31st a Saturday
// With weeks starting on Sunday this month fills exactly four rows; with Monday first it needs
// five, because the 1st stands alone in the first row. That makes it a sharp test for MondayStart.
constexpr Date Feb2026{2026, 2, 10}; // the 1st is a Sunday, 28 days

// One table row: the settings that move the first day, then the X and Y expected for its number.
// The positions are the same for every row and are set in the test body.
struct FirstDayCase {
    const char* description;
    // 0 is the top row, 1 the left column, 2 the right column, 3 the bottom row and 4 the seven
    // columns. Values outside that range act like the nearest end, so 9 is drawn as 4 and -3 as 0.
    int calendarType;
    int monthDraw;
    int dayDraw;
    bool sameFont;
    // Has an effect only with the common font: the header line then takes 18 instead of 30. With
    // own fonts the line stays at 30.
    bool smallDayName;
    int x;
    int y;
};

// GoogleTest finds this overload through the namespace of the argument type, so it has to stay
// beside the struct. A failing case then prints its description instead of the raw bytes of the
// object.
void PrintTo(const FirstDayCase& c, std::ostream* os)
{
    *os << c.description;
}

// WithParamInterface adds just the parameter. TestWithParam would bring in a second test base
// class beside the one BlockTest already has.
class FirstDayPlace : public BlockTest, public ::testing::WithParamInterface<FirstDayCase> {};

// PositionX 10 and PositionY 200 on a 1024 by 768 desktop, January 2026.
TEST_P(FirstDayPlace, ByLayoutAndLabel)
{
    const auto& c = GetParam();
    settings.CalendarType = c.calendarType;
    // The row layouts read the two positions the other way round: PositionY 200 is the distance
    // from the left edge and PositionX 10 the distance from the top or bottom. In the column
    // layouts PositionX goes across and PositionY down.
    settings.PositionX = 10;
    settings.PositionY = 200;
    settings.MonthDraw = c.monthDraw;
    settings.DayDraw = c.dayDraw;
    settings.SameFont = c.sameFont;
    settings.SmallDayName = c.smallDayName;
    const BlockLayout layout = layoutCurrent(Jan2026);
    // Calling front() on an empty vector is undefined, so the test has to stop here if no day was
    // laid out.
    ASSERT_FALSE(layout.Days.empty());
    EXPECT_EQ(layout.Days.front().Day, (Date{2026, 1, 1}));
    EXPECT_EQ(layout.Days.front().X, c.x);
    EXPECT_EQ(layout.Days.front().Y, c.y);
}

// In a row the 1st follows a gap of 30, 200 + 30 = 230, and a "Jan" before it adds its width of 30
// for 260. In seven columns Thursday is four steps in: 10 + 4 * 30 = 130. The right column counts
// from the far edge: 1024 - 10 = 1014. A label line moves the days down by 30, or by 34 with own
// fonts.
INSTANTIATE_TEST_SUITE_P(
    Table, FirstDayPlace,
    ::testing::Values(FirstDayCase{"top row: 200 from the left, 10 from the top, after the gap", 0, 0, 0, true, false,
                                   230, 10},
                      FirstDayCase{"bottom row: 10 above the bottom", 3, 0, 0, true, false, 230, 758},
                      FirstDayCase{"top row after a label and the gap", 0, 1, 0, true, false, 260, 10},
                      FirstDayCase{"left column, empty label takes no height", 1, 0, 0, true, false, 10, 200},
                      FirstDayCase{"left column below the label", 1, 1, 0, true, false, 10, 230},
                      FirstDayCase{"right column 10 from the right edge", 2, 0, 0, true, false, 1014, 200},
                      FirstDayCase{"seven columns, Thursday in column 5", 4, 0, 0, true, false, 130, 200},
                      FirstDayCase{"seven columns below the label", 4, 1, 0, true, false, 130, 230},
                      FirstDayCase{"seven columns, own fonts: label line grows by the size difference", 4, 1, 0, false,
                                   false, 130, 234},
                      FirstDayCase{"seven columns below the header", 4, 0, 3, true, false, 130, 230},
                      FirstDayCase{"seven columns below a small header", 4, 0, 3, true, true, 130, 218},
                      FirstDayCase{"small names ignored with own fonts", 4, 0, 3, false, true, 130, 230},
                      FirstDayCase{"layout above 4 draws as seven columns", 9, 0, 0, true, false, 130, 200},
                      FirstDayCase{"layout below 0 draws as the top row", -3, 0, 0, true, false, 230, 10}),
    test::CaseName{});

// Single digits need less room, so the 1st to the 9th step by 30 * 2 / 3 = 20 and the days from
// the 10th on by 30. The 9th therefore stands at 230 + 8 * 20 = 390.
TEST_F(BlockTest, RowDaysBelowTheTenthTakeTwoThirdsOfTheStep)
{
    settings.CalendarType = TopRowLayout;
    settings.PositionX = 10;
    settings.PositionY = 200;
    const BlockLayout layout = layoutCurrent(Jan2026);
    ASSERT_EQ(layout.Days.size(), 31u);
    EXPECT_EQ(layout.Days[0].Text, "1");
    EXPECT_EQ(layout.Days[1].X, 250);
    EXPECT_EQ(layout.Days[8].X, 390);
    EXPECT_EQ(layout.Days[9].X, 410); // the 10th, after nine cells of 20
    EXPECT_EQ(layout.Days[10].X, 440);
    EXPECT_EQ(layout.Days[0].CellWidth, 20);
    EXPECT_EQ(layout.Days[9].CellWidth, 30);
    // The gap, nine narrow cells and 22 full ones: 30 + 180 + 660 = 870. The next month in the
    // same row starts that far to the right.
    EXPECT_EQ(layout.Placement.StepX, 30 + 9 * 20 + 22 * 30);
    EXPECT_EQ(layout.Placement.StepY, 20);
}

// A label wider than its cell sticks out evenly on both sides, so its X may lie left of the
// number. From the 10th on the cell is 30 wide, as wide as "Sat", and the two start together.
TEST_F(BlockTest, RowWeekdayLabelsAreCentredBelowOrAbove)
{
    settings.PositionX = 10;
    settings.PositionY = 200;
    settings.DayDraw = 3;

    settings.CalendarType = TopRowLayout;
    BlockLayout layout = layoutCurrent(Jan2026);
    ASSERT_TRUE(layout.Days[0].Weekday);
    EXPECT_EQ(*layout.Days[0].Weekday, (PlacedText{"Thu", 225, 30})); // (20 - 30) / 2 = -5
    EXPECT_EQ(*layout.Days[9].Weekday, (PlacedText{"Sat", 410, 30}));
    EXPECT_EQ(layout.Placement.StepY, 40);

    // At the bottom edge the names go above the numbers, 758 - 20 = 738, and the step turns
    // negative so that a further block moves up, away from the edge.
    settings.CalendarType = BottomRowLayout;
    layout = layoutCurrent(Jan2026);
    EXPECT_EQ(*layout.Days[0].Weekday, (PlacedText{"Thu", 225, 738}));
    EXPECT_EQ(layout.Placement.StepY, -40);
}

// A column pads the number to two characters, which keeps the digits aligned, and the name starts
// after the width of "28 ": 10 + 30 = 40. Days are not cut off at the desktop's height: the 31st
// stands at 1130 although the desktop ends at 768.
TEST_F(BlockTest, ColumnDaysTakeTheStepDownwards)
{
    settings.CalendarType = LeftColumnLayout;
    settings.PositionX = 10;
    settings.PositionY = 200;
    settings.MonthDraw = 1;
    settings.DayDraw = 4;
    const BlockLayout layout = layoutCurrent(Jan2026);
    EXPECT_EQ(layout.YearMonth, (std::vector<PlacedText>{{"Jan", 10, 200}}));
    EXPECT_EQ(layout.Days[0].Text, " 1");
    EXPECT_EQ(layout.Days[1].Y, 260);
    EXPECT_EQ(layout.Days[30].Y, 230 + 30 * 30);
    EXPECT_EQ(*layout.Days[0].Weekday, (PlacedText{"Thursday", 40, 230}));
    // The label line counts as well as the 31 day lines, so a block below would begin 960 further
    // down.
    EXPECT_EQ(layout.Placement.StepY, 30 + 31 * 30);
    EXPECT_EQ(layout.Placement.StepX, 30 + 100); // "28 " and "Wednesday "
}

// The smaller name is shorter than the number beside it, so with the same Y it would hang at the
// top of the line. DayDraw must be set, since Weekday is dereferenced without a check.
TEST_F(BlockTest, SmallWeekdayNamesAreLevelledWithTheNumber)
{
    settings.CalendarType = LeftColumnLayout;
    settings.DayDraw = 3;
    settings.SmallDayName = true; // 12 points beside 20
    const BlockLayout layout = layoutCurrent(Jan2026);
    EXPECT_EQ(layout.Days[0].Weekday->Y, layout.Days[0].Y + 5);
}

// The origin counts from the right edge: 1024 - 50 = 974. The name stands left of the number here,
// and "Thu" with a blank takes 40, which gives 974 - 40 = 934.
TEST_F(BlockTest, RightColumnAlignsTheLabelAndStepsLeftwards)
{
    settings.CalendarType = RightColumnLayout;
    settings.CalendarStyle = 7; // two across: this month, next month
    settings.PositionX = 50;
    settings.PositionY = 100;
    settings.MonthDraw = 1;
    settings.DayDraw = 3;
    const auto layouts = layoutAll(Jan2026);
    ASSERT_EQ(layouts.size(), 2u);

    const BlockLayout& first = layouts[0];
    EXPECT_EQ(first.OriginX, 974);
    // The label ends where "28" would: 974 + 20 - 30.
    EXPECT_EQ(first.YearMonth, (std::vector<PlacedText>{{"Jan", 964, 100}}));
    EXPECT_EQ(first.Days[0].X, 974);
    EXPECT_EQ(*first.Days[0].Weekday, (PlacedText{"Thu", 934, 130}));
    EXPECT_EQ(first.Placement.StepX, -70); // -"28" - "Thu  "

    // One step of -70 puts the next month at 974 - 70 = 904. It shows no label, yet its days still
    // start at 130, so that the lines of both months stay level.
    const BlockLayout& second = layouts[1];
    EXPECT_EQ(second.OriginX, 904);
    EXPECT_EQ(second.OriginY, 100);
    EXPECT_TRUE(second.YearMonth.empty());
    EXPECT_EQ(second.Days[0].Y, 130);
}

// Months side by side share one label line, which stays free above the month without a label. With
// no weekday names a column is as wide as "28 ", so the current month starts at 10 + 30 = 40.
TEST_F(BlockTest, ColumnsAcrossShowTheLabelOverTheCurrentMonthOnly)
{
    settings.CalendarType = LeftColumnLayout;
    settings.CalendarStyle = 6; // two across: previous, current
    settings.PositionX = 10;
    settings.PositionY = 200;
    settings.MonthDraw = 1;
    const auto layouts = layoutAll(Feb2026);
    ASSERT_EQ(layouts.size(), 2u);
    EXPECT_TRUE(layouts[0].YearMonth.empty());
    EXPECT_EQ(layouts[1].YearMonth, (std::vector<PlacedText>{{"Feb", 40, 200}}));
    EXPECT_EQ(layouts[0].Days[0].Y, 230);
    EXPECT_EQ(layouts[1].Days[0].Y, 230);
}

// The second label stands below the whole first block, so its Y comes from the 31 days of January
// and not from the 28 of its own month.
TEST_F(BlockTest, ColumnsDownShowEveryLabel)
{
    settings.CalendarType = LeftColumnLayout;
    settings.CalendarStyle = 8; // two down: previous, current
    settings.MonthDraw = 1;
    const auto layouts = layoutAll(Feb2026);
    ASSERT_EQ(layouts.size(), 2u);
    EXPECT_EQ(layouts[0].YearMonth, (std::vector<PlacedText>{{"Jan", 0, 0}}));
    EXPECT_EQ(layouts[1].YearMonth, (std::vector<PlacedText>{{"Feb", 0, 30 + 31 * 30}}));
}

// Each step depends on the length of its own month: 31 days take 870, and 28 days take 30 + 9 * 20
// + 19 * 30 = 780. A step taken from the wrong month would leave a hole or an overlap of 90.
TEST_F(BlockTest, ThreeRowsAcrossFollowEachOtherWithoutOverlap)
{
    settings.CalendarType = TopRowLayout;
    settings.CalendarStyle = 11; // previous, current, next: 31, 28 and 31 days
    settings.PositionX = 10;
    settings.PositionY = 200;
    const auto layouts = layoutAll(Feb2026);
    ASSERT_EQ(layouts.size(), 3u);
    EXPECT_EQ(layouts[0].OriginX, 200);
    EXPECT_EQ(layouts[1].OriginX, 200 + 870);
    EXPECT_EQ(layouts[2].OriginX, 200 + 870 + 780);
    // The condition adds 1 to i because size() - 1 would wrap round for an empty vector. The end
    // of the last cell equals the next origin exactly; the gap before the 1st belongs to the block
    // that follows.
    for (std::size_t i = 0; i + 1 < layouts.size(); ++i) {
        const DayPlace& last = layouts[i].Days.back();
        EXPECT_EQ(last.X + last.CellWidth, layouts[i + 1].OriginX) << "block " << i;
        EXPECT_EQ(layouts[i + 1].OriginY, 10);
    }
}

TEST_F(BlockTest, SevenColumnsWithMondayFirst)
{
    settings.CalendarType = SevenColumnLayout;
    settings.PositionX = 100;
    settings.PositionY = 50;
    settings.MondayStart = true;
    const BlockLayout layout = layoutCurrent(Feb2026);
    const auto place = [&](int day) { return std::pair(layout.Days[day - 1].X, layout.Days[day - 1].Y); };
    EXPECT_EQ(layout.Days[0].Text, " 1");
    EXPECT_EQ(place(1), std::pair(280, 50)); // a Sunday: column 7 of the first row
    EXPECT_EQ(place(2), std::pair(100, 80)); // Monday starts the second row
    // The 28th is a Saturday, column 6 of the fifth row: 100 + 5 * 30 = 250 and 50 + 4 * 30 = 170.
    EXPECT_EQ(place(28), std::pair(250, 170));
    // Seven columns of 30 and half a step more, 210 + 15, keep months side by side apart.
    EXPECT_EQ(layout.Placement.StepX, 225);
    EXPECT_EQ(layout.Placement.StepY, 150);

    // The same month again with Sunday first: the 1st moves to the first column and the 8th opens
    // the second row.
    settings.MondayStart = false;
    const BlockLayout sundayFirst = layoutCurrent(Feb2026);
    EXPECT_EQ(sundayFirst.Days[0].X, 100);
    EXPECT_EQ(sundayFirst.Days[7].X, 100);
    EXPECT_EQ(sundayFirst.Days[7].Y, 80);
}

// Each name is centred on the full step of its column. "Monday" is 60 wide, so it starts at (30 -
// 60) / 2 = -15 from the column. The header takes one line and moves the 1st from 50 to 80.
TEST_F(BlockTest, SevenColumnHeaderFollowsMondayStart)
{
    settings.CalendarType = SevenColumnLayout;
    settings.PositionX = 100;
    settings.PositionY = 50;
    settings.DayDraw = 4;
    settings.MondayStart = true;
    const BlockLayout layout = layoutCurrent(Feb2026);
    ASSERT_EQ(layout.Header.size(), 7u);
    EXPECT_EQ(layout.Header[0], (PlacedText{"Monday", 100 - 15, 50}));
    EXPECT_EQ(layout.Header[6], (PlacedText{"Sunday", 280 - 15, 50}));
    EXPECT_EQ(layout.Days[0].Y, 80);
}

// The week numbers take a column before the first weekday: the rest of the
// block moves over by one step and is otherwise as without them.
TEST_F(BlockTest, SevenColumnWeekNumbersTakeTheFirstColumn)
{
    settings.CalendarType = SevenColumnLayout;
    settings.PositionX = 100;
    settings.PositionY = 50;
    settings.DayDraw = 4;
    settings.MonthDraw = 1;
    // Both turns work on the same settings object, so WeekNumbers has to be switched off again at
    // the top of each turn. Otherwise the Sunday turn would have no plain block to compare with.
    for (const bool mondayStart : {true, false}) {
        settings.MondayStart = mondayStart;
        settings.WeekNumbers = false;
        const BlockLayout without = layoutCurrent(Feb2026);
        EXPECT_TRUE(without.WeekNumbers.empty());
        settings.WeekNumbers = true;
        const BlockLayout with = layoutCurrent(Feb2026);

        // Under the label and the header, on the lines of the day rows, ending
        // a quarter step before the first weekday. 1
        // February 2026 is a Sunday: ISO week 5 ends with it; the US count
        // starts week 6 with it.
        const std::vector<PlacedText> expected =
            mondayStart ? std::vector<PlacedText>{{"5", 112, 110},
                                                  {"6", 112, 140},
                                                  {"7", 112, 170},
                                                  {"8", 112, 200},
                                                  {"9", 112, 230}}
                        : std::vector<PlacedText>{{"6", 112, 110}, {"7", 112, 140}, {"8", 112, 170}, {"9", 112, 200}};
        // There is one number for each row that holds days: five with Monday first, four with
        // Sunday first. The first line is 50 + 30 for the label + 30 for the header = 110.
        EXPECT_EQ(with.WeekNumbers, expected) << (mondayStart ? "Monday first" : "Sunday first");

        // The loop reads both lists with the same index, so different lengths must end the test
        // here.
        ASSERT_EQ(with.Days.size(), without.Days.size());
        for (std::size_t i = 0; i < with.Days.size(); ++i) {
            EXPECT_EQ(with.Days[i].X, without.Days[i].X + 30);
            EXPECT_EQ(with.Days[i].Y, without.Days[i].Y);
        }
        ASSERT_EQ(with.Header.size(), 7u);
        for (std::size_t column = 0; column < 7; ++column)
            EXPECT_EQ(with.Header[column].X, without.Header[column].X + 30);
        ASSERT_EQ(with.YearMonth.size(), 1u);
        EXPECT_EQ(with.YearMonth[0].X, without.YearMonth[0].X + 30) << "the label stays over the weekdays";
        EXPECT_EQ(with.Placement.StepX, without.Placement.StepX + 30);
        EXPECT_EQ(with.Placement.StepY, without.Placement.StepY);
    }
}

// The smaller week number is moved down by the difference in height, 24 - 16 = 8, so that both
// texts end on the same line.
TEST_F(BlockTest, WeekNumbersStandLevelWithTheDayNumbersInTheWeekdayFont)
{
    settings.CalendarType = SevenColumnLayout;
    settings.SameFont = false; // day numbers 24 high, weekday labels 16
    settings.WeekNumbers = true;
    settings.MondayStart = true;
    settings.PositionX = 100;
    const BlockLayout layout = layoutCurrent(Jan2026);
    ASSERT_FALSE(layout.WeekNumbers.empty());
    // In ISO counting week 1 is the week with the first Thursday of the year, here the 1st itself.
    EXPECT_EQ(layout.WeekNumbers[0].Text, "1"); // 1 January 2026, a Thursday
    EXPECT_EQ(layout.WeekNumbers[0].Y, layout.Days[0].Y + 24 - 16);
}

// Sets a month that ends in the last column against one that does not. The 31st stands at 100 + 6
// * 30 = 280 with Sunday first and at 100 + 5 * 30 = 250 with Monday first.
struct DownCase {
    const char* description;
    bool mondayStart;
    int lastColumnX;
};

void PrintTo(const DownCase& c, std::ostream* os)
{
    *os << c.description;
}

class SevenColumnsDown : public BlockTest, public ::testing::WithParamInterface<DownCase> {};

// A month that ends in column 7 must not count an empty sixth row. The label line and five day
// rows take 6 * 30 = 180, so the next label stands at 50 + 180 = 230 in both cases.
TEST_P(SevenColumnsDown, NextLabelOnTheLineBelowTheLastRow)
{
    settings.CalendarType = SevenColumnLayout;
    settings.CalendarStyle = 9; // two down: current, next
    settings.PositionX = 100;
    settings.PositionY = 50;
    settings.MonthDraw = 1;
    settings.MondayStart = GetParam().mondayStart;
    const auto layouts = layoutAll(Jan2026);
    ASSERT_EQ(layouts.size(), 2u);
    const DayPlace& last = layouts[0].Days.back();
    EXPECT_EQ(last.Day, (Date{2026, 1, 31}));
    EXPECT_EQ(last.X, GetParam().lastColumnX);
    EXPECT_EQ(last.Y, 200); // fifth row
    EXPECT_EQ(layouts[0].YearMonth, (std::vector<PlacedText>{{"Jan", 190, 50}}));
    EXPECT_EQ(layouts[1].YearMonth, (std::vector<PlacedText>{{"Feb", 190, 230}}));
}

INSTANTIATE_TEST_SUITE_P(Table, SevenColumnsDown,
                         ::testing::Values(DownCase{"month ends in column 7", false, 280},
                                           DownCase{"month ends in column 6", true, 250}),
                         test::CaseName{});

// The expected texts are in layout order, the year before the month. An empty list also means that
// no line is reserved, so the days start at 50 instead of 80.
struct LabelCase {
    const char* description;
    int yearMonthDrawStyle;
    int yearDraw;
    int monthDraw;
    std::vector<PlacedText> texts;
};

void PrintTo(const LabelCase& c, std::ostream* os)
{
    *os << c.description;
}

class SevenColumnLabel : public BlockTest, public ::testing::WithParamInterface<LabelCase> {};

TEST_P(SevenColumnLabel, Placed)
{
    const auto& c = GetParam();
    settings.CalendarType = SevenColumnLayout;
    settings.PositionX = 100;
    settings.PositionY = 50;
    settings.YearMonthDrawStyle = c.yearMonthDrawStyle;
    settings.YearDraw = c.yearDraw;
    settings.MonthDraw = c.monthDraw;
    const BlockLayout layout = layoutCurrent(Jan2026);
    EXPECT_EQ(layout.YearMonth, c.texts);
    EXPECT_EQ(layout.Days[0].Y, c.texts.empty() ? 50 : 80);
}

// The grid runs from 100 to 100 + 7 * 30 = 310. "Jan" is 30 wide and starts at 190 when centred
// and at 280 at the right; "January" needs 70 and starts at 240. Style 3 puts the year at the left
// edge and the month at the right, and each keeps its side when the other is missing.
INSTANTIATE_TEST_SUITE_P(
    Table, SevenColumnLabel,
    ::testing::Values(LabelCase{"centred", 0, 0, 1, {{"Jan", 190, 50}}}, LabelCase{"left", 1, 0, 1, {{"Jan", 100, 50}}},
                      LabelCase{"right", 2, 0, 1, {{"Jan", 280, 50}}},
                      LabelCase{"unknown placement centres", 7, 0, 1, {{"Jan", 190, 50}}},
                      LabelCase{"year left, month right", 3, 3, 1, {{"2026", 100, 50}, {"Jan", 280, 50}}},
                      LabelCase{"no year: the month alone at the right", 3, 0, 2, {{"January", 240, 50}}},
                      LabelCase{"no month: the year alone at the left", 3, 3, 0, {{"2026", 100, 50}}},
                      LabelCase{"split at the slash", 3, 1, 3, {{"26", 100, 50}, {"1", 300, 50}}},
                      LabelCase{"nothing shown takes no line", 3, 0, 0, {}}),
    test::CaseName{});

// SmallDayName stays on for both halves. With the common font it reduces the weekday font from 18
// to 10; with own fonts Font2 comes back unchanged.
TEST(BlockFonts, ByCommonFontAndSmallNames)
{
    TCalendarSettings s = BaseSettings();
    s.Font.Size = 18;
    s.SmallDayName = true;
    BlockFonts fonts = FontsForBlock(s);
    EXPECT_EQ(fonts.Day, s.Font);
    EXPECT_EQ(fonts.YearMonth, s.Font);
    EXPECT_EQ(fonts.Weekday.Size, 10);
    EXPECT_EQ(fonts.Weekday.FaceName, "Arial");

    s.SameFont = false;
    fonts = FontsForBlock(s);
    EXPECT_EQ(fonts.Day, s.Font0);
    EXPECT_EQ(fonts.YearMonth, s.Font1);
    EXPECT_EQ(fonts.Weekday, s.Font2);
}

} // namespace
} // namespace morvent::test
