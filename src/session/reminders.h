// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calendar/eventsources.h"
#include "calendar/specialdays.h"

#include <filesystem>
#include <vector>

namespace morvent {

class Clock;
class Prompts;

// One information message per special day that reminds today, in table order,
// then one per event of today of the user's calendars with reminders on
// (events holds what was read of them). Returns how many were shown.
int ShowSpecialDayReminders(const TSpecialDayTable& table, Prompts& prompts, const Clock& clock,
                            const std::vector<TSourceEvents>& events = {});

// Where the day reminders were last shown is kept: $XDG_STATE_HOME/morvent/reminders-shown.
std::filesystem::path RemindersShownFile();

enum class ReminderRepeat { Always, OncePerDay };
// As above, remembering the day in shownFile when any was shown; OncePerDay
// shows nothing on a day already remembered there (the refresh runs several
// times a day).
void ShowSpecialDayReminders(const TSpecialDayTable& table, Prompts& prompts, const Clock& clock,
                             const std::filesystem::path& shownFile, ReminderRepeat repeat,
                             const std::vector<TSourceEvents>& events = {});

} // namespace morvent
