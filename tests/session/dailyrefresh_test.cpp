// SPDX-License-Identifier: GPL-3.0-or-later
// The refresh timer's runs: one on day D, one just after midnight on D+1 and a
// second one that day, as the timer and a resume would start them.
#include "session/reminders.h"
#include "settings/calendarstore.h"
#include "settings/settingstable.h"
#include "settings/store.h"

#include "support/sessionfixture.h"
#include "support/specialdayrecords.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QImage>

#include <climits>
#include <optional>

namespace morvent {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;

constexpr Date kDayD{2024, 1, 15}; // a Monday
constexpr Date kDayAfter{2024, 1, 16};

// Where the today colour lies in a picture: its left and top edge.
std::optional<QPoint> TodayMarkCorner(const QImage& picture, Color today)
{
    const QColor wanted(int(today & 0xFF), int((today >> 8) & 0xFF), int((today >> 16) & 0xFF));
    int left = INT_MAX;
    int top = INT_MAX;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (picture.pixelColor(x, y) == wanted) {
                left = std::min(left, x);
                top = std::min(top, y);
            }
        }
    }
    if (left == INT_MAX)
        return std::nullopt;
    return QPoint(left, top);
}

class DailyRefreshTest : public test::SessionFixture {
protected:
    DailyRefreshTest()
    {
        desktop.rect = {0, 0, 400, 300};
        firstRun();
        userWallpaper(QSize(100, 60), Qt::darkBlue);
        SaveSpecialDays(store, test::Table({test::Record("D", "1/15", "0", "$00FFFF", "first", "1"),
                                            test::Record("D+1", "1/16", "0", "$00FFFF", "second", "1")}));
    }

    // One unattended run at that moment, as a new process would make it.
    QImage runAt(DateTime moment)
    {
        clock.set(moment);
        EXPECT_TRUE(create(true));
        return session().workingBitmap;
    }

    Color todayColor() const { return ReadColorSetting(store, ColorKey(ColorSetting::Today)); }
};

TEST_F(DailyRefreshTest, RunAfterMidnightMarksTheNewDayAndRemindsOncePerDay)
{
    const QImage onD = runAt({kDayD, 23, 59, 0});
    const QImage afterMidnight = runAt({kDayAfter, 0, 0, 5});
    const QImage later = runAt({kDayAfter, 7, 30, 0});

    const auto markD = TodayMarkCorner(onD, todayColor());
    const auto markAfter = TodayMarkCorner(afterMidnight, todayColor());
    ASSERT_TRUE(markD && markAfter);
    // The seven-column layout puts Tuesday the 16th right of Monday the 15th.
    EXPECT_GT(markAfter->x(), markD->x());
    EXPECT_EQ(markAfter->y(), markD->y());
    EXPECT_EQ(TodayMarkCorner(later, todayColor()), markAfter) << "a day already drawn is drawn again alike";
    EXPECT_EQ(desktop.applied.size(), 3u);

    EXPECT_THAT(prompts.texts(), ElementsAre("今日 2024/01/15 は、\nfirst", "今日 2024/01/16 は、\nsecond"));
    EXPECT_EQ(test::ReadFileText(RemindersShownFile()), "2024-01-16\n");
}

TEST_F(DailyRefreshTest, ClosingTheWindowRemindsAgainAndAnUnwritableRecordStillReminds)
{
    runAt({kDayD, 9, 0, 0});
    // A folder where the record's file should be: nothing remembered, nothing lost.
    fs::remove(RemindersShownFile());
    fs::create_directories(RemindersShownFile());
    runAt({kDayD, 10, 0, 0});
    fs::remove(RemindersShownFile());

    ASSERT_TRUE(create(false));
    session().FormClose(0);
    runAt({kDayD, 11, 0, 0});

    EXPECT_EQ(prompts.texts().size(), 3u) << "run, run without a record, closing; not the run after the closing";
    EXPECT_TRUE(prompts.errors().empty());
}

} // namespace
} // namespace morvent
