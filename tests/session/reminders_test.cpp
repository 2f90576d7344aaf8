// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/reminders.h"

#include "support/scriptedprompts.h"
#include "support/specialdayrecords.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace morvent {
namespace {

using ::testing::ElementsAre;

using test::Record;
using test::Table;

// Of six records two are due. The flag is compared as exact text, so "1 " with a blank does not
// count, and "4-8" is passed over without a message. The last record has an unusable third field
// and colour and no text, yet is still reminded, its message ending after the line break.
TEST(SpecialDayRemindersTest, OneMessagePerRecordDueToday)
{
    const auto table = Table({
        Record("first", "4/8", "0", "$00FFFF", "Birthday", "1"),
        Record("tomorrow", "4/9", "0", "$00FFFF", "no", "1"),
        Record("not flagged", "4/8", "0", "$00FFFF", "no", "0"),
        Record("flag must be exactly 1", "4/8", "0", "$00FFFF", "no", "1 "),
        Record("broken date", "4-8", "0", "$00FFFF", "no", "1"),
        Record("second", "4/8", "x", "nonsense", "", "1"),
    });
    test::ScriptedPrompts prompts;
    const test::FixedClock clock(Date{2024, 4, 8});

    ShowSpecialDayReminders(table, prompts, clock);

    // The order of the table is kept, and month and day are padded to two digits.
    EXPECT_THAT(prompts.texts(), ElementsAre("今日 2024/04/08 は、\nBirthday", "今日 2024/04/08 は、\n"));
    for (const auto& shown : prompts.shown) {
        EXPECT_EQ(shown.request.caption, "今日は何の日？");
        EXPECT_EQ(shown.request.icon, MessageIcon::Information);
        EXPECT_EQ(shown.request.buttons, MessageButtons::Ok);
    }
}

} // namespace
} // namespace morvent
