#include "desktop/desktopchoice.h"
#include "base/asciitext.h"
#include "desktop/desktop.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <string_view>

namespace morvent {

const GSettingsKeys kGnomeKeys{
    "gnome",        "org.gnome.desktop.background", "picture-uri", "picture-uri-dark", true, true, "picture-options",
    "primary-color"};
const GSettingsKeys kCinnamonKeys{
    "cinnamon",     "org.cinnamon.desktop.background", "picture-uri", nullptr, true, true, "picture-options",
    "primary-color"};
const GSettingsKeys kMateKeys{"mate", "org.mate.background", "picture-filename", nullptr, false,
                              false,  "picture-options",     "primary-color"};

namespace {

bool IsSet(const char* value)
{
    return value && *value;
}

struct SessionName {
    const char* name;
    const GSettingsKeys* keys;
};

// Desktops that draw their background from these keys. Ubuntu's "ubuntu:GNOME",
// Budgie's "Budgie:GNOME" and the GNOME variants all end up on GNOME's keys.
constexpr SessionName kSessions[] = {
    {"gnome", &kGnomeKeys},  {"gnome-classic", &kGnomeKeys}, {"gnome-flashback", &kGnomeKeys}, {"unity", &kGnomeKeys},
    {"budgie", &kGnomeKeys}, {"cinnamon", &kCinnamonKeys},   {"x-cinnamon", &kCinnamonKeys},   {"mate", &kMateKeys},
};

struct NamedDesktop {
    const char* name;
    DesktopKind kind;
};

// The desktops named in XDG_CURRENT_DESKTOP that keep their wallpaper their own way.
constexpr NamedDesktop kOwnDesktops[] = {
    {"kde", DesktopKind::Kde}, {"xfce", DesktopKind::Xfce}, {"lxqt", DesktopKind::Lxqt}, {"sway", DesktopKind::Sway}};

// The first entry of a colon list that names a desktop this program knows.
std::optional<DesktopChoice> ChoiceOfSession(const char* currentDesktop, bool gsettingsOnly)
{
    if (!IsSet(currentDesktop))
        return std::nullopt;
    std::string_view rest(currentDesktop);
    while (!rest.empty()) {
        const auto colon = rest.find(':');
        const std::string entry = LowerAscii(rest.substr(0, colon));
        rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
        for (const auto& session : kSessions) {
            if (entry == session.name)
                return DesktopChoice{DesktopKind::GSettings, session.keys};
        }
        for (const auto& desktop : kOwnDesktops) {
            if (entry == desktop.name && !gsettingsOnly)
                return DesktopChoice{desktop.kind, nullptr};
        }
    }
    return std::nullopt;
}

std::string KnownNames()
{
    std::string known;
    for (const char* n : kDesktopNames)
        known += (known.empty() ? "" : ", ") + std::string(n);
    return known;
}

} // namespace

const GSettingsKeys* GSettingsKeysOfSession(const char* currentDesktop)
{
    const auto choice = ChoiceOfSession(currentDesktop, true);
    return choice ? choice->keys : nullptr;
}

DesktopChoice ChooseDesktop(const SessionFacts& session)
{
    if (IsSet(session.morventDesktop)) {
        const std::string name = LowerAscii(session.morventDesktop);
        if (name == "emulated")
            return {DesktopKind::Emulated, nullptr};
        if (name == "x11")
            return {DesktopKind::X11, nullptr};
        if (name == "gnome") {
            // Cinnamon and MATE sessions keep their wallpaper under keys of their own.
            const GSettingsKeys* keys = GSettingsKeysOfSession(session.currentDesktop);
            return {DesktopKind::GSettings, keys ? keys : &kGnomeKeys};
        }
        for (const auto& desktop : kOwnDesktops) {
            if (name == desktop.name)
                return {desktop.kind, nullptr};
        }
        throw DesktopError("Unknown desktop '" + std::string(session.morventDesktop) +
                           "' in MORVENT_DESKTOP; use one of: " + KnownNames());
    }
    if (const auto choice = ChoiceOfSession(session.currentDesktop, false))
        return *choice;

    const auto owned = [&](const char* busName) { return session.busNameOwned && session.busNameOwned(busName); };
    if (owned(kPlasmaShellBusName))
        return {DesktopKind::Kde, nullptr};
    if (owned(kXfdesktopBusName))
        return {DesktopKind::Xfce, nullptr};
    if (owned(kPcmanfmQtBusName))
        return {DesktopKind::Lxqt, nullptr};
    if (IsSet(session.swaySocket))
        return {DesktopKind::Sway, nullptr};

    const bool wayland = IsSet(session.waylandDisplay) ||
                         (IsSet(session.sessionType) && LowerAscii(session.sessionType) == "wayland");
    if (wayland) {
        const std::string named = IsSet(session.currentDesktop) ? session.currentDesktop
                                                                : "(XDG_CURRENT_DESKTOP unset)";
        throw DesktopError("This Wayland session's desktop, " + named +
                           ", is not one Morvent can set the wallpaper of. Supported desktops: GNOME, Unity, "
                           "Budgie, Cinnamon, MATE, KDE Plasma, XFCE, LXQt, sway, and any X11 session. "
                           "MORVENT_DESKTOP chooses one of: " +
                           KnownNames());
    }
    if (IsSet(session.display))
        return {DesktopKind::X11, nullptr};
    return {DesktopKind::Emulated, nullptr};
}

} // namespace morvent
