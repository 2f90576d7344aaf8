#pragma once

#include "calendar/specialdays.h"

namespace morvent {

class Clock;
class Prompts;

// One information message per special day that reminds today, in table order.
void ShowSpecialDayReminders(const TSpecialDayTable& table, Prompts& prompts, const Clock& clock);

} // namespace morvent
