// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/settingstable.h"
#include "support/casename.h"
#include "ui/controls.h"
#include "windowfixture.h"

#include <QComboBox>

#include <ostream>

namespace morvent {
namespace {

using test::WindowTest;

// A list of choices of the settings window and the setting it edits: the window
// offers exactly the choices the settings table accepts for that key.
struct ChoiceListCase {
    const char* name; // the setting's key
    int (*offered)(TMorventForm& form);
};

void PrintTo(const ChoiceListCase& c, std::ostream* os)
{
    *os << c.name;
}

class ChoiceListTest : public WindowTest, public ::testing::WithParamInterface<ChoiceListCase> {};

TEST_P(ChoiceListTest, OffersAsManyItemsAsTheSettingHasChoices)
{
    const auto& c = GetParam();
    ASSERT_NE(FindSettingRow(c.name), nullptr);
    EXPECT_EQ(c.offered(window()), ChoiceCount(c.name));
}

INSTANTIATE_TEST_SUITE_P(
    Lists, ChoiceListTest,
    ::testing::Values(
        ChoiceListCase{"CalendarStyle", [](TMorventForm& f) { return f.MainPage->CalendarStyleComboBox->count(); }},
        ChoiceListCase{"YearMonthDrawStyle",
                       [](TMorventForm& f) { return f.MainPage->YearDrawStyleComboBox->count(); }},
        ChoiceListCase{"YearDraw", [](TMorventForm& f) { return f.OptionsPage->YearDrawComboBox->count(); }},
        ChoiceListCase{"MonthDraw", [](TMorventForm& f) { return f.OptionsPage->MonthDrawComboBox->count(); }},
        ChoiceListCase{"DayDraw", [](TMorventForm& f) { return f.OptionsPage->DayDrawComboBox->count(); }},
        ChoiceListCase{"TodayDrawMethod",
                       [](TMorventForm& f) { return f.OptionsPage->TodayDrawMethodComboBox->count(); }},
        ChoiceListCase{"TilePattern", [](TMorventForm& f) { return f.OtherPage->TilePatternGroupBox->count(); }}),
    test::CaseName{});

} // namespace
} // namespace morvent
