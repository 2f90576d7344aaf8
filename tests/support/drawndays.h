// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/encodings.h"
#include "calendar/date.h"
#include "session/session.h"

#include <set>

namespace morvent::test {

// The days of the session's last drawing (done for today) whose number shows
// colour somewhere, each looked for where the layout puts it in the picture.
std::set<Date> DaysShowing(const MorventSession& session, const Date& today, Color colour);

} // namespace morvent::test
