// SPDX-License-Identifier: GPL-3.0-or-later
// The unattended drawing of a new store colours Japan's national holidays of
// every day's own year, found where the layout puts each day in the picture.
#include "render/blocklayout.h"
#include "render/qtcanvas.h"
#include "settings/store.h"
#include "settings/windowsettings.h"
#include "support/drawndays.h"
#include "support/sessionfixture.h"

#include <QDir>
#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

namespace morvent {

// Dates in failure messages as year-month-day.
void PrintTo(const Date& d, std::ostream* os)
{
    *os << d.year << "-" << d.month << "-" << d.day;
}

namespace {

// Every national holiday of 2026 with its substitute and citizens' holidays, and
// those of the months beside it.
const std::set<Date> kHolidays{
    {2026, 1, 1},  {2026, 1, 12},  {2026, 2, 11}, {2026, 2, 23},  {2026, 3, 20}, {2026, 4, 29}, {2026, 5, 3},
    {2026, 5, 4},  {2026, 5, 5},   {2026, 5, 6},  {2026, 7, 20},  {2026, 8, 11}, {2026, 9, 21}, {2026, 9, 22},
    {2026, 9, 23}, {2026, 10, 12}, {2026, 11, 3}, {2026, 11, 23}, {2027, 1, 1},  {2027, 1, 11},
};

class HolidayDrawingTest : public test::SessionFixture {
protected:
    HolidayDrawingTest()
    {
        desktop.rect = {0, 0, 1024, 768};
        desktop.background = Rgb(0, 0, 0);
        firstRun();
        // Three months across, the one of today in the middle.
        WriteSetting(store, "CalendarStyle", "11");
    }

    // The days of the drawing done for today that show the holiday colour.
    std::set<Date> holidayColoured(const Date& today)
    {
        clock.set({today, 9, 0, 0});
        EXPECT_TRUE(create(true));
        const MorventSession& s = session();
        const QImage& picture = s.workingBitmap;
        // The pictures for a look at them, with MORVENT_SCREENSHOT_DIR set.
        if (const QString folder = qEnvironmentVariable("MORVENT_SCREENSHOT_DIR"); !folder.isEmpty())
            picture.save(QDir(folder).filePath(
                QStringLiteral("holidays-%1-%2-%3.png").arg(today.year).arg(today.month).arg(today.day)));
        EXPECT_EQ(s.settings.HolidayColor, Rgb(255, 0, 255));

        return test::DaysShowing(s, today, Rgb(255, 0, 255));
    }

    static std::set<Date> Expected(int year, int firstMonth, int lastMonth)
    {
        std::set<Date> days;
        for (const Date& d : kHolidays) {
            const int index = d.year * 12 + d.month;
            if (index >= year * 12 + firstMonth && index <= year * 12 + lastMonth)
                days.insert(d);
        }
        return days;
    }
};

TEST_F(HolidayDrawingTest, NewStoreColoursTheNationalHolidaysOf2026)
{
    // Today, the 15th, is in the today colour; no 15th is a holiday in 2026.
    EXPECT_EQ(holidayColoured({2026, 2, 15}), Expected(2026, 1, 3));
    EXPECT_EQ(holidayColoured({2026, 5, 15}), Expected(2026, 4, 6));
    EXPECT_EQ(holidayColoured({2026, 8, 15}), Expected(2026, 7, 9));
    EXPECT_EQ(holidayColoured({2026, 11, 15}), Expected(2026, 10, 12));
}

TEST_F(HolidayDrawingTest, DecemberWithJanuaryTakesEachDaysOwnYear)
{
    // December 2026 has no holiday (23 December no longer is one); January 2027
    // has New Year's Day and Coming of Age Day on its second Monday.
    EXPECT_EQ(holidayColoured({2026, 12, 15}), Expected(2026, 11, 13));
    EXPECT_EQ(holidayColoured({2026, 1, 15}), Expected(2025, 12, 14));
}

TEST_F(HolidayDrawingTest, StoreOlderThanTheSettingDrawsItsListsAlone)
{
    store.removeValue("NationalHolidays");
    WriteSetting(store, "Holiday9", "15 23");
    const auto coloured = holidayColoured({2026, 8, 20});
    EXPECT_EQ(coloured, (std::set<Date>{{2026, 9, 15}, {2026, 9, 23}}));
}

} // namespace
} // namespace morvent
