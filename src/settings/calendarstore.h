// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calendar/eventsources.h"
#include "calendar/holidays.h"
#include "calendar/specialdays.h"

#include <functional>
#include <vector>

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

// Reads "EventSource1" to "EventSource20", skipping empty values and values that
// describe no source, so that one damaged value loses that source only.
std::vector<TEventSource> LoadEventSources(const SettingsStore& store);
// Writes the list from "EventSource1" on; the slots after it become empty texts.
void SaveEventSources(SettingsStore& store, const std::vector<TEventSource>& sources);

} // namespace morvent
