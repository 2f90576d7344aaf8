// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/backends.h"
#include "base/asciitext.h"
#include "desktop/desktop.h"
#include "desktop/emulated/emulateddesktop.h"
#include "desktop/gnome/displayconfig.h"
#include "desktop/gnome/gsettingsdesktop.h"
#include "desktop/gnome/gsettingskeys.h"
#include "desktop/gnome/screensize.h"
#include "desktop/kde/kdedesktop.h"
#include "desktop/layershell/layershelldesktop.h"
#include "desktop/layershell/waylandoutputs.h"
#include "desktop/layershell/wfshelldesktop.h"
#include "desktop/lxqt/lxqtdesktop.h"
#include "desktop/sway/swaydesktop.h"
#include "desktop/x11/x11desktop.h"
#include "desktop/xfce/xfcedesktop.h"

namespace morvent {

// Holds the table of desktop backends, with the signs each is recognised by and the function that
// makes it. SessionFacts wraps four callbacks that describe the session; its methods give a plain
// negative or unknown answer when a callback is not set, so the predicates and Make functions here
// can ask without checking. The lastResort predicates decide from those facts alone, and the Make
// functions turn a choice into a Desktop owned by the caller. Lookups by name and the list of
// names both read the same table, so a new entry appears in them by itself.
const char* SessionFacts::value(const char* variable) const
{
    const char* text = environment ? environment(variable) : nullptr;
    return text && *text ? text : nullptr;
}

bool SessionFacts::owned(const char* busName) const
{
    return busNameOwned && busNameOwned(busName);
}

// An unset callback and a compositor that cannot be reached both give nullopt; the caller decides
// what unknown means.
std::optional<bool> SessionFacts::offers(const char* global) const
{
    return waylandGlobal ? waylandGlobal(global) : std::nullopt;
}

bool SessionFacts::wfBackground() const
{
    return wfBackgroundWatching && wfBackgroundWatching();
}

namespace {

// SessionFacts::value gives nullptr for an unset or empty variable, and a std::string must not be
// built from a null pointer.
std::string Text(const char* value)
{
    return value ? value : "";
}

// Either sign is enough, so a session can count as Wayland with WAYLAND_DISPLAY unset; callers
// that need the display's name must allow for that.
bool WaylandSession(const SessionFacts& session)
{
    const char* type = session.value("XDG_SESSION_TYPE");
    return session.value("WAYLAND_DISPLAY") || (type && LowerAscii(type) == "wayland");
}

// Desktops that draw their background from GSettings keys. Ubuntu's
// "ubuntu:GNOME", Budgie's "Budgie:GNOME" and the GNOME variants all end up on
// GNOME's keys; the first word's keys are the ones asked for by name.
constexpr SessionWord kGnomeWords[] = {
    {"gnome", &kGnomeKeys},  {"gnome-classic", &kGnomeKeys}, {"gnome-flashback", &kGnomeKeys}, {"unity", &kGnomeKeys},
    {"budgie", &kGnomeKeys}, {"cinnamon", &kCinnamonKeys},   {"x-cinnamon", &kCinnamonKeys},   {"mate", &kMateKeys},
};
constexpr SessionWord kKdeWords[] = {{"kde"}};
constexpr SessionWord kXfceWords[] = {{"xfce"}};
constexpr SessionWord kLxqtWords[] = {{"lxqt"}};
constexpr SessionWord kSwayWords[] = {{"sway"}};

std::unique_ptr<Desktop> MakeGnome(const DesktopChoice& choice, const SessionFacts&)
{
    // A choice that carries no keys gets GNOME's, so the reference is never bound through a null
    // pointer.
    const GSettingsKeys& keys = choice.keys ? *choice.keys : kGnomeKeys;
    return std::make_unique<GSettingsDesktop>(keys, GSettingsDesktop::DefaultCopiesFolder(),
                                              GSettingsDesktop::DefaultRecordFile(keys), DeviceScreenRect,
                                              DeviceMonitors, ReadShellMajorVersion);
}

std::unique_ptr<Desktop> MakeKde(const DesktopChoice&, const SessionFacts&)
{
    return std::make_unique<KdeDesktop>(KdeDesktop::DefaultCopiesFolder(), KdeDesktop::DefaultRecordFile("kde"));
}

std::unique_ptr<Desktop> MakeXfce(const DesktopChoice&, const SessionFacts& session)
{
    return std::make_unique<XfceDesktop>(Text(session.value("DISPLAY")), KeptWallpaperDesktop::DefaultCopiesFolder(),
                                         KeptWallpaperDesktop::DefaultRecordFile("xfce"));
}

std::unique_ptr<Desktop> MakeLxqt(const DesktopChoice&, const SessionFacts& session)
{
    // In LXQt's Wayland session the desktop is a layer-shell surface; the X
    // display there is XWayland's, which shows no desktop.
    std::string wayland;
    // The name stays empty outside a Wayland session. When only XDG_SESSION_TYPE tells of Wayland,
    // the customary first display name stands in.
    if (WaylandSession(session)) {
        const char* display = session.value("WAYLAND_DISPLAY");
        wayland = display ? display : "wayland-0";
    }
    return std::make_unique<LxqtDesktop>(Text(session.value("DISPLAY")), wayland,
                                         KeptWallpaperDesktop::DefaultCopiesFolder(),
                                         KeptWallpaperDesktop::DefaultRecordFile("lxqt"), LxqtDesktop::DefaultFolder());
}

std::unique_ptr<Desktop> MakeSway(const DesktopChoice&, const SessionFacts&)
{
    return SwayDesktop::ForSession();
}

// A Wayland compositor that no backend of its own claims, whose registry offers
// the layer shell a background client needs.
bool OffersLayerShell(const SessionFacts& session)
{
    // An unknown answer counts as no: a compositor that cannot be asked is not taken to offer the
    // layer shell.
    return WaylandSession(session) && session.offers(kLayerShellGlobal).value_or(false);
}

// wayfire's session, where wf-shell's wf-background shows the background: its
// own setting shows the calendar, rather than a second background program.
bool WayfireWithWfBackground(const SessionFacts& session)
{
    const char* desktops = session.value("XDG_CURRENT_DESKTOP");
    bool wayfire = false;
    // Walks the colon-separated entries until one matches or none is left: "Foo:Wayfire" fails on
    // "foo" and matches on the second. For the last entry colon is npos, so substr takes all that
    // remains and rest becomes empty.
    for (std::string_view rest = desktops ? desktops : ""; !rest.empty() && !wayfire;) {
        const auto colon = rest.find(':');
        wayfire = LowerAscii(rest.substr(0, colon)) == "wayfire";
        rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
    }
    // The word is tested first, so other sessions do not cause the search for wf-background or the
    // question to the compositor.
    return wayfire && session.wfBackground() && OffersLayerShell(session);
}

std::unique_ptr<Desktop> MakeWfShell(const DesktopChoice&, const SessionFacts&)
{
    // Gone since it was seen: the program's own background instead.
    if (auto desktop = WfShellDesktop::ForSession())
        return desktop;
    return LayerShellDesktop::ForSession();
}

std::unique_ptr<Desktop> MakeLayerShell(const DesktopChoice&, const SessionFacts&)
{
    return LayerShellDesktop::ForSession();
}

// An X display outside a Wayland session (XWayland's display shows no desktop).
bool HasXDisplay(const SessionFacts& session)
{
    // DISPLAY alone proves little, since a Wayland session commonly sets it for XWayland; without
    // the second test such a session would be taken for plain X11.
    return session.value("DISPLAY") && !WaylandSession(session);
}

std::unique_ptr<Desktop> MakeX11(const DesktopChoice&, const SessionFacts& session)
{
    return std::make_unique<X11Desktop>(Text(session.value("DISPLAY")), EmulatedDesktop::DefaultFolder());
}

// Excludes both HasXDisplay and OffersLayerShell. A Wayland session without the layer shell
// satisfies none of the last resorts, so it does not fall through to the emulated desktop.
bool HasNoSession(const SessionFacts& session)
{
    return !session.value("DISPLAY") && !WaylandSession(session);
}

std::unique_ptr<Desktop> MakeEmulated(const DesktopChoice&, const SessionFacts&)
{
    return std::make_unique<EmulatedDesktop>(EmulatedDesktop::DefaultFolder());
}

// Order matters: wfshell must stand before layershell, because whenever WayfireWithWfBackground
// holds, OffersLayerShell holds too and would win if tried first. The designated initialisers must
// follow the member order of DesktopBackend, and members left out keep their defaults.
constexpr DesktopBackend kBackends[] = {
    {.name = "gnome",
     .description = "GNOME, Unity, Budgie, Cinnamon and MATE (GSettings)",
     .serves = "GNOME, Unity, Budgie, Cinnamon, MATE",
     .sessionWords = kGnomeWords,
     .make = MakeGnome},
    {.name = "kde",
     .description = "KDE Plasma, through plasmashell",
     .serves = "KDE Plasma",
     .sessionWords = kKdeWords,
     .busName = "org.kde.plasmashell",
     .make = MakeKde},
    {.name = "xfce",
     .description = "xfdesktop, through xfconf",
     .serves = "XFCE",
     .sessionWords = kXfceWords,
     .busName = "org.xfce.xfdesktop",
     .make = MakeXfce},
    {.name = "lxqt",
     .description = "the desktop of pcmanfm-qt",
     .serves = "LXQt",
     .sessionWords = kLxqtWords,
     .busName = "org.pcmanfm.PCManFM",
     .make = MakeLxqt},
    {.name = "sway",
     .description = "sway, through its IPC socket",
     .serves = "sway",
     .sessionWords = kSwayWords,
     .socketVariable = "SWAYSOCK",
     .make = MakeSway},
    {.name = "wfshell",
     .description = "wayfire with wf-shell, through wf-background's own setting",
     .lastResort = WayfireWithWfBackground,
     .make = MakeWfShell},
    {.name = "layershell",
     .description = "a layer-shell compositor (labwc, wayfire, river, niri, Hyprland), through swaybg",
     .serves = "labwc, wayfire, river, niri, Hyprland",
     .lastResort = OffersLayerShell,
     .make = MakeLayerShell},
    {.name = "x11",
     .description = "the root window of any X server",
     .serves = "X11",
     .lastResort = HasXDisplay,
     .make = MakeX11},
    {.name = "emulated",
     .description = "a desktop kept in files, for no session at all",
     .lastResort = HasNoSession,
     .make = MakeEmulated},
};

} // namespace

// The table has static storage, so the span and pointers to its entries stay valid for the whole
// run.
std::span<const DesktopBackend> DesktopBackends()
{
    return kBackends;
}

const DesktopBackend* BackendNamed(const std::string& name)
{
    const std::string lower = LowerAscii(name);
    for (const DesktopBackend& backend : kBackends) {
        // Only the argument is lowered, so names in the table must be written in lower case or
        // they would never match.
        if (lower == backend.name)
            return &backend;
    }
    return nullptr;
}

std::string BackendNameList()
{
    std::string names;
    // The separator is empty just before the first name, which gives "gnome, kde, xfce" and so on
    // without a trailing comma.
    for (const DesktopBackend& backend : kBackends)
        names += (names.empty() ? "" : ", ") + std::string(backend.name);
    return names;
}

} // namespace morvent
