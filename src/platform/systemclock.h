// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/clock.h"

namespace morvent {

// The local clock and the user's own short date format.
class SystemClock : public Clock {
public:
    DateTime now() const override;
    std::string shortDate(const Date& date) const override;
};

} // namespace morvent
