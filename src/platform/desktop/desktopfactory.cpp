#include "platform/desktop/desktop.h"
#include "platform/desktop/emulated/emulateddesktop.h"

#include <cstdlib>
#include <string>

namespace morvent {

std::unique_ptr<Desktop> CreateDesktop()
{
    const char* chosen = std::getenv("MORVENT_DESKTOP");
    const std::string name = chosen ? chosen : "";
    if (name.empty() || name == "emulated")
        return std::make_unique<EmulatedDesktop>(EmulatedDesktop::DefaultFolder());
    std::string known;
    for (const char* n : kDesktopNames)
        known += known.empty() ? n : std::string(", ") + n;
    if (name == "x11" || name == "gnome")
        throw DesktopError("The desktop '" + name + "' is not supported by this build");
    throw DesktopError("Unknown desktop '" + name + "' in MORVENT_DESKTOP; use one of: " + known);
}

} // namespace morvent
