// SPDX-License-Identifier: GPL-3.0-or-later
// A new store in the user's locale: which labels the calendar starts with and
// which day its weeks begin on.
#include "app/localefirstrun.h"
#include "settings/catalogue.h"
#include "support/casename.h"
#include "support/memorystore.h"
#include "support/scriptedprompts.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace morvent {
namespace {

struct LocaleCase {
    const char* name; // the locale, as LANG names it without the encoding
    const char* monthDraw;
    const char* dayDraw;
    std::optional<std::string> mondayStart; // none: absent, weeks from Sunday
};

class LocaleFirstRun : public ::testing::TestWithParam<LocaleCase> {};

TEST_P(LocaleFirstRun, NewStoreTakesLabelsAndFirstWeekdayFromTheLocale)
{
    const LocaleCase& c = GetParam();
    const QLocale locale(QString::fromLatin1(c.name));
    test::MemoryStore store;
    test::ScriptedPrompts prompts;
    InitialiseSettings(store, prompts, FirstRunLocaleFor(locale, ChooseLanguage(locale.uiLanguages())));

    EXPECT_EQ(store.value("MonthDraw"), std::optional<std::string>(c.monthDraw));
    EXPECT_EQ(store.value("DayDraw"), std::optional<std::string>(c.dayDraw));
    EXPECT_EQ(store.value("MondayStart"), c.mondayStart);
    // The rest is the first run as it always was.
    EXPECT_EQ(store.value("YearDraw"), std::optional<std::string>("0"));
    EXPECT_EQ(store.value("CalendarType"), std::optional<std::string>("4"));
    EXPECT_EQ(store.value("CharStep"), std::optional<std::string>("30"));
}

INSTANTIATE_TEST_SUITE_P(
    Locales, LocaleFirstRun,
    ::testing::Values(LocaleCase{"en_US", "2", "1", std::nullopt}, LocaleCase{"en_GB", "2", "1", "1"},
                      // An English window for a German user; the German week.
                      LocaleCase{"de_DE", "2", "1", "1"}, LocaleCase{"ja_JP", "0", "0", std::nullopt},
                      LocaleCase{"zh_TW", "0", "0", std::nullopt},
                      // A week from Saturday is drawn from Sunday.
                      LocaleCase{"ar_EG", "2", "1", std::nullopt},
                      // No locale chosen, or one Qt does not know: the values
                      // a store has always started with.
                      LocaleCase{"C", "0", "0", std::nullopt}, LocaleCase{"xx_YY", "0", "0", std::nullopt}),
    test::CaseName{});

} // namespace
} // namespace morvent
