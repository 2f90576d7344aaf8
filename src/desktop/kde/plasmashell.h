// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace morvent {

// plasmashell's scripting interface on the session bus.
class PlasmaShell {
public:
    // Runs script in plasmashell and gives back what it printed. DesktopError
    // when plasmashell is not on the bus, does not answer, or the script fails.
    // plasmashell is never started by the call.
    std::string evaluate(const std::string& script) const;
};

} // namespace morvent
