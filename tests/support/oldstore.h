// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "settings/store.h"

#include <string>

namespace morvent::test {

// Makes a store look like one the first run wrote before the national holidays
// setting existed: the fixed-date holidays of Japan of the time in the lists
// (the equinox days at their usual dates) and no "NationalHolidays".
inline void MakeStoreOlderThanNationalHolidays(SettingsStore& store)
{
    constexpr const char* kOldLists[12] = {"1 15", "11", "20", "29", "3 5", "", "20", "", "15 23", "10", "3 23", "23"};
    for (int month = 1; month <= 12; ++month)
        WriteSetting(store, "Holiday" + std::to_string(month), kOldLists[month - 1]);
    store.removeValue("NationalHolidays");
}

} // namespace morvent::test
