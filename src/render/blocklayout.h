// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calendar/styles.h"
#include "render/canvas.h"
#include "settings/calendarsettings.h"

#include <optional>
#include <string>
#include <vector>

namespace morvent {

// Where the next block of a drawing goes. A drawing starts from a value-initialised
// placement; every block reads it and leaves its own origin and steps in it.
struct TBlockPlacement {
    int PrevOriginX = 0;
    int PrevOriginY = 0;
    int StepX = 0;
    int StepY = 0;
    bool operator==(const TBlockPlacement&) const = default;
};

// The three fonts of a block by SameFont and SmallDayName.
struct BlockFonts {
    TFontSetting Day;
    TFontSetting YearMonth;
    TFontSetting Weekday;
};
BlockFonts FontsForBlock(const TCalendarSettings& settings);

// A day number as the layout writes it: with a leading blank below the 10th in
// the column and seven-column layouts.
std::string DayText(int day, int calendarType);

struct PlacedText {
    std::string Text;
    int X = 0;
    int Y = 0;
    bool operator==(const PlacedText&) const = default;
};

struct DayPlace {
    Date Day;
    std::string Text;
    int X = 0;
    int Y = 0;
    int CellWidth = 0;                 // row layouts: the width the day takes
    std::optional<PlacedText> Weekday; // the label beside it, row and column layouts
    bool MonthChangesAfter = false;    // the next day of the block begins a new month
};

// Every place of one block, top-left corners of the texts, in drawing order.
struct BlockLayout {
    int CalendarType = 0; // clamped
    int OriginX = 0;
    int OriginY = 0;
    std::vector<PlacedText> YearMonth; // the label, or its year and month parts; only what is drawn
    std::vector<PlacedText> Header;    // the seven-column header, by column
    // The seven-column rows' week numbers, top to bottom, in a column before
    // the first weekday; none unless the settings ask for them.
    std::vector<PlacedText> WeekNumbers;
    std::vector<DayPlace> Days;
    TBlockPlacement Placement; // as this block leaves it

    // The place of a day of the block, or nullptr.
    const DayPlace* find(const Date& day) const;
};

// Lays one block out, measuring texts on the canvas in the fonts they are drawn in.
BlockLayout LayoutMonthBlock(Canvas& canvas, const TCalendarSettings& settings, const TMonthBlockRequest& block,
                             const TBlockPlacement& placement, const Rect& monitorRect);

} // namespace morvent
