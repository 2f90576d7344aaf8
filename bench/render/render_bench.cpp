// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing the calendar onto a 4K wallpaper: three month blocks with every text
// shadowed and every day boxed, the heaviest drawing a user can ask for.
#include "render/monthblock.h"
#include "render/qtcanvas.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

namespace morvent {
namespace {

// Times DrawMonthBlock on an in-memory 3840x2160 image with Google Benchmark. Each benchmark
// passes a calendar type and a style to DrawBlocks, which builds the settings, holidays and block
// list once, outside the timed loop, then draws the same blocks in every iteration. Settings
// written during drawing go to a sink that drops them, so storing them is not part of the measured
// time.
class NullSink : public BlockSettingsSink {
public:
    void writeSetting(std::string_view, std::string_view) override {}
};

TCalendarSettings HeavySettings(int calendarType, int style)
{
    TCalendarSettings s;
    s.CalendarType = calendarType;
    s.CalendarStyle = style;
    s.CharStep = 60;
    s.CharStep2 = 60;
    s.PositionX = 200;
    s.PositionY = 200;
    s.YearDraw = 9;
    s.MonthDraw = 5;
    s.DayDraw = 3;
    s.TodayDrawMethod = 2;
    s.SlashLean = 6;
    s.Shadow = true;
    s.DayBox = true;
    s.SameFont = true;
    s.Font = {"Arial", 36, true, true};
    s.SundayColor = Rgb(255, 0, 0);
    s.SaturdayColor = Rgb(0, 0, 255);
    s.WeekdayColor = Rgb(128, 128, 128);
    s.TodayColor = Rgb(0, 255, 0);
    s.YearMonthColor = Rgb(0, 255, 255);
    s.HolidayColor = Rgb(255, 0, 255);
    s.DayboxColor = Rgb(255, 255, 255);
    return s;
}

void DrawBlocks(benchmark::State& state, int calendarType, int style)
{
    const TCalendarSettings settings = HeavySettings(calendarType, style);
    THolidayTable holidays;
    const std::uint16_t january[] = {1, 12};
    holidays.assign(1, january);
    const TSpecialDayTable specialDays;
    const Rect desktop{0, 0, 3840, 2160};
    const TBlockContext context{settings, holidays, specialDays, desktop};
    // A fixed date keeps the block list, and so the work measured, the same on whatever day the
    // benchmark runs.
    const Date today{2026, 2, 10};
    const auto blocks = MonthBlocksForStyle(settings.CalendarStyle, today);
    NullSink sink;

    QImage image(3840, 2160, QImage::Format_RGB32);
    image.fill(QColor(40, 60, 90));
    for (auto _ : state) {
        // Canvas and placement are made anew in each pass, while the blocks of one pass share a
        // placement. The image is not refilled, so later passes draw over the pixels of earlier
        // ones.
        QtCanvas canvas(image);
        TBlockPlacement placement;
        for (const auto& block : blocks)
            DrawMonthBlock(canvas, context, placement, sink, block);
    }
    // Makes the pixels count as used, so the compiler cannot drop the drawing as having no effect.
    benchmark::DoNotOptimize(image.constBits());
}

// Three months side by side in the seven-column grid.
void BM_ThreeMonthGrid4K(benchmark::State& state)
{
    DrawBlocks(state, 4, 11);
}
BENCHMARK(BM_ThreeMonthGrid4K)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

// Three months as three rows along the top edge.
void BM_ThreeMonthRows4K(benchmark::State& state)
{
    DrawBlocks(state, 0, 14);
}
BENCHMARK(BM_ThreeMonthRows4K)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

} // namespace
} // namespace morvent

int main(int argc, char** argv)
{
    // Has to come before the QGuiApplication, whose constructor picks the platform plugin;
    // offscreen needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    // Initialize has taken the flags it knows out of argv, so anything left after the program name
    // is a mistyped flag.
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
