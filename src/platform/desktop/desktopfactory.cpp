/*
 * Turns the environment into a ready desktop backend and makes folder names into fixed-length
 * keys. The environment is read here and judged by ChooseDesktop; the matching object is then
 * built and handed to the caller, who owns it.
 */
#include "platform/desktop/desktop.h"
#include "platform/desktop/desktopchoice.h"
#include "platform/desktop/emulated/emulateddesktop.h"
#include "platform/desktop/gnome/gsettingsdesktop.h"
#include "platform/desktop/gnome/screensize.h"
#include "platform/desktop/x11/x11desktop.h"

#include <cstdint>
#include <cstdlib>

namespace morvent {

// The cast keeps bytes above 127 from being sign-extended into the upper bits. Overflow in the
// multiplication wraps at 64 bits, as the hash requires.
std::string FolderKey(const std::string& folder)
{
    std::uint64_t hash = 14695981039346656037ULL;
    for (const char c : folder) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ULL;
    }
    static constexpr char kHex[] = "0123456789abcdef";
    std::string key;
    // Goes from the top four bits to the lowest, so the key has 16 digits, leading zeros included.
    for (int shift = 60; shift >= 0; shift -= 4)
        key += kHex[(hash >> shift) & 15];
    return key;
}

std::unique_ptr<Desktop> CreateDesktop()
{
    const char* display = std::getenv("DISPLAY");
    const DesktopChoice choice = ChooseDesktop(std::getenv("MORVENT_DESKTOP"), std::getenv("XDG_CURRENT_DESKTOP"),
                                               display);
    switch (choice.kind) {
    case DesktopKind::X11:
        // DISPLAY may be unset when X11 was asked for by name, and a std::string must not be built
        // from a null pointer.
        return std::make_unique<X11Desktop>(display ? display : "", EmulatedDesktop::DefaultFolder());
    case DesktopKind::GSettings:
        // ChooseDesktop sets keys whenever it picks GSettings, so the dereference holds.
        return std::make_unique<GSettingsDesktop>(*choice.keys, GSettingsDesktop::DefaultCopiesFolder(),
                                                  GSettingsDesktop::DefaultRecordFile(*choice.keys), DeviceScreenRect);
    case DesktopKind::Emulated:
        break;
    }
    return std::make_unique<EmulatedDesktop>(EmulatedDesktop::DefaultFolder());
}

} // namespace morvent
