// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace morvent::test {

constexpr int kStepSlots = 5;

// The value a step of the crash test writes. Its length changes from step to
// step, so that a torn file cannot pass for a whole one, and it names its step,
// so that a reader can tell which write it came from.
inline std::string StepKey(long step)
{
    return "Slot" + std::to_string(step % kStepSlots);
}

inline std::string StepPayload(long step)
{
    const auto length = std::size_t((step * 7919) % 4000);
    return std::to_string(step) + ":" + std::string(length, char('a' + step % 26));
}

} // namespace morvent::test
