#include "platform/desktop/desktop.h"
#include "platform/desktop/desktopchoice.h"
#include "platform/desktop/emulated/emulateddesktop.h"
#include "platform/desktop/gnome/gsettingsdesktop.h"
#include "platform/desktop/gnome/screensize.h"
#include "platform/desktop/x11/x11desktop.h"

#include <cstdlib>

namespace morvent {

std::unique_ptr<Desktop> CreateDesktop()
{
    const char* display = std::getenv("DISPLAY");
    const DesktopChoice choice = ChooseDesktop(std::getenv("MORVENT_DESKTOP"), std::getenv("XDG_CURRENT_DESKTOP"),
                                               display);
    switch (choice.kind) {
    case DesktopKind::X11:
        return std::make_unique<X11Desktop>(display ? display : "", EmulatedDesktop::DefaultFolder());
    case DesktopKind::GSettings:
        return std::make_unique<GSettingsDesktop>(*choice.keys, GSettingsDesktop::DefaultCopiesFolder(),
                                                  GSettingsDesktop::DefaultRecordFile(*choice.keys), DeviceScreenRect);
    case DesktopKind::Emulated:
        break;
    }
    return std::make_unique<EmulatedDesktop>(EmulatedDesktop::DefaultFolder());
}

} // namespace morvent
