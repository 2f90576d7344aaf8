// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calendar/date.h"

#include <string>

namespace morvent {

// The local clock and the user's date format; tests pass a fixed one.
class Clock {
public:
    virtual ~Clock() = default;
    virtual DateTime now() const = 0;
    // The date in the system's short date format.
    virtual std::string shortDate(const Date& date) const = 0;
};

} // namespace morvent
