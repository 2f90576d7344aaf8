/*
 * Decides which desktop backend fits the session, working purely on strings the caller took from
 * the environment. An explicit name is looked at first, then the session's desktop list is matched
 * against a table that leads to one of three sets of GSettings keys, then the presence of a
 * display counts. The key sets are constants with static storage, so the pointers handed out stay
 * valid for the whole run and nobody frees them.
 */
#include "platform/desktop/desktopchoice.h"
#include "platform/desktop/desktop.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace morvent {

// The values are matched to the fields of GSettingsKeys by position, so a new field in the struct
// has to be added at the same place in all three sets.
const GSettingsKeys kGnomeKeys{
    "gnome",        "org.gnome.desktop.background", "picture-uri", "picture-uri-dark", true, true, "picture-options",
    "primary-color"};
const GSettingsKeys kCinnamonKeys{
    "cinnamon",     "org.cinnamon.desktop.background", "picture-uri", nullptr, true, true, "picture-options",
    "primary-color"};
// Unlike the other two, this set holds a plain path rather than a URI and has no "none" among its
// picture options.
const GSettingsKeys kMateKeys{"mate", "org.mate.background", "picture-filename", nullptr, false,
                              false,  "picture-options",     "primary-color"};

namespace {

// The parameter is unsigned char because tolower() is undefined for negative values, which a plain
// char can hold for bytes above 127.
std::string Lower(std::string_view text)
{
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return lower;
}

// A variable set to an empty string counts as unset.
bool IsSet(const char* value)
{
    return value && *value;
}

// The name must be written in lower case, since entries are lowered before they are compared with
// it.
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

} // namespace

// The first entry found in the table wins. For "ubuntu:GNOME", "ubuntu" matches nothing, rest
// becomes "GNOME", and its lowered form leads to kGnomeKeys.
const GSettingsKeys* GSettingsKeysOfSession(const char* currentDesktop)
{
    if (!IsSet(currentDesktop))
        return nullptr;
    std::string_view rest(currentDesktop);
    while (!rest.empty()) {
        const auto colon = rest.find(':');
        const std::string entry = Lower(rest.substr(0, colon));
        // Without a further colon the rest becomes empty, which ends the loop after this entry.
        rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
        for (const auto& session : kSessions) {
            if (entry == session.name)
                return session.keys;
        }
    }
    return nullptr;
}

DesktopChoice ChooseDesktop(const char* morventDesktop, const char* currentDesktop, const char* display)
{
    // Once a name is given, this block either returns or throws; it does not fall back to
    // detecting the session.
    if (IsSet(morventDesktop)) {
        const std::string name = Lower(morventDesktop);
        if (name == "emulated")
            return {DesktopKind::Emulated, nullptr};
        if (name == "x11")
            return {DesktopKind::X11, nullptr};
        if (name == "gnome") {
            // Cinnamon and MATE sessions keep their wallpaper under keys of their own.
            const GSettingsKeys* keys = GSettingsKeysOfSession(currentDesktop);
            // With "gnome" asked for in a session listed as "MATE" the result is kMateKeys;
            // GNOME's own keys serve when the session is not recognised.
            return {DesktopKind::GSettings, keys ? keys : &kGnomeKeys};
        }
        std::string known;
        for (const char* n : kDesktopNames)
            known += (known.empty() ? "" : ", ") + std::string(n);
        throw DesktopError("Unknown desktop '" + std::string(morventDesktop) +
                           "' in MORVENT_DESKTOP; use one of: " + known);
    }
    // The session is asked before the display, because a desktop with its own keys usually has
    // DISPLAY set as well.
    if (const GSettingsKeys* keys = GSettingsKeysOfSession(currentDesktop))
        return {DesktopKind::GSettings, keys};
    if (IsSet(display))
        return {DesktopKind::X11, nullptr};
    return {DesktopKind::Emulated, nullptr};
}

} // namespace morvent
