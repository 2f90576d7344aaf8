// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calendar/holidays.h"
#include "calendar/specialdays.h"

#include <functional>

namespace morvent {

class SettingsStore;
class Prompts;

// Reads "Holiday1" to "Holiday12". A missing value means a damaged store: the user
// is asked; OK resets the store through reinitialise; both answers call requestQuit.
// Text that is no day list raises ConversionError.
void LoadHolidays(SettingsStore& store, Prompts& prompts, THolidayTable& table,
                  const std::function<void()>& reinitialise, const std::function<void()>& requestQuit);
void SaveHolidays(SettingsStore& store, const THolidayTable& table);

// Reads "Special0" up to the first empty one, at most MaxSpecialDays.
void LoadSpecialDays(const SettingsStore& store, TSpecialDayTable& table, CodePage codePage = CodePage::Utf8);
void SaveSpecialDays(SettingsStore& store, const TSpecialDayTable& table);

} // namespace morvent
