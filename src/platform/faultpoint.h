// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace morvent {

// A named step at which MORVENT_FAULT_AT="<step>:<KILL|TERM>" makes the program
// receive that signal, so that tests can end it at any step of a drawing and
// check what the next start finds.
inline void FaultPoint(std::string_view step)
{
    const char* wanted = std::getenv("MORVENT_FAULT_AT");
    if (!wanted)
        return;
    const std::string_view request(wanted);
    const auto colon = request.rfind(':');
    if (colon == std::string_view::npos || request.substr(0, colon) != step)
        return;
    const std::string_view signal = request.substr(colon + 1);
    std::raise(signal == "KILL" ? SIGKILL : SIGTERM);
}

} // namespace morvent
