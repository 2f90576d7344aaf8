// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "render/monthblock.h"
#include "support/recordingcanvas.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace morvent::test {

// Gives tests of month blocks a fixed desktop, known settings, and a canvas and sink that record
// instead of showing or saving. A test adjusts the fixture's members first, then lays out or
// draws; both ways walk the blocks of the current style in order with one placement that starts
// fresh on each call.
constexpr Rect Desktop{0, 0, 1024, 768};

// Each role has a colour value of its own, so a recorded colour tells which setting it came from.
constexpr Color Sunday = 0x000001;
constexpr Color Weekday = 0x000002;
constexpr Color Saturday = 0x000003;
constexpr Color Holiday = 0x000004;
constexpr Color Today = 0x000005;
constexpr Color YearMonth = 0x000006;
constexpr Color Shadow = 0x000007;
constexpr Color Daybox = 0x000008;

// One common font of 20 points, S and S2 30, nothing optional on: on the
// recording canvas every character is 10 wide and every line 20 high.
inline TCalendarSettings BaseSettings()
{
    TCalendarSettings s;
    s.CharStep = 30;
    s.CharStep2 = 30;
    s.SameFont = true;
    s.Font = {"Arial", 20, false, false};
    // These three differ from Font in name and size, so text drawn with one of them can be told
    // from text in the common font.
    s.Font0 = {"Day", 24, false, false};
    s.Font1 = {"YearMonth", 28, false, false};
    s.Font2 = {"Weekday", 16, false, false};
    s.SundayColor = Sunday;
    s.WeekdayColor = Weekday;
    s.SaturdayColor = Saturday;
    s.HolidayColor = Holiday;
    s.TodayColor = Today;
    s.YearMonthColor = YearMonth;
    s.ShadowColor = Shadow;
    s.DayboxColor = Daybox;
    return s;
}

class RecordingSink : public BlockSettingsSink {
public:
    void writeSetting(std::string_view key, std::string_view text) override
    {
        // Copies both texts, because the views need not outlive the call. Repeated keys are kept,
        // in the order written.
        written.emplace_back(std::string(key), std::string(text));
    }
    std::vector<std::pair<std::string, std::string>> written;
};

// Draws every block of the settings' style for today, as a drawing does.
class BlockTest : public ::testing::Test {
protected:
    std::vector<BlockLayout> layoutAll(const Date& today)
    {
        std::vector<BlockLayout> layouts;
        TBlockPlacement placement;
        for (const auto& block : MonthBlocksForStyle(settings.CalendarStyle, today)) {
            layouts.push_back(LayoutMonthBlock(canvas, settings, block, placement, Desktop));
            // Hands this block's resulting placement to the next one, so the blocks must be laid
            // out in the order the style lists them.
            placement = layouts.back().Placement;
        }
        return layouts;
    }

    // Lays out all the blocks and keeps the first; the style must yield at least one, since
    // front() on an empty list is undefined.
    BlockLayout layoutCurrent(const Date& today) { return layoutAll(today).front(); }

    void drawAll(const Date& today)
    {
        // The placement is new for each call, while canvas and sink are members and keep what
        // earlier calls recorded.
        TBlockPlacement placement;
        const TBlockContext context{settings, holidays, specialDays, Desktop};
        for (const auto& block : MonthBlocksForStyle(settings.CalendarStyle, today))
            DrawMonthBlock(canvas, context, placement, sink, block);
    }

    TCalendarSettings settings = BaseSettings();
    THolidayTable holidays;
    TSpecialDayTable specialDays;
    RecordingCanvas canvas;
    RecordingSink sink;
};

} // namespace morvent::test
