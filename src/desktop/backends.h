// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>

namespace morvent {

class Desktop;
struct DesktopBackend;
struct GSettingsKeys;

// What the session tells its programs, and a question to its session bus.
struct SessionFacts {
    // The value of an environment variable; nullptr when it is unset.
    std::function<const char*(const char* variable)> environment;
    // Does a program own this name on the session bus?
    std::function<bool(const char* busName)> busNameOwned;
    // Does the session's Wayland compositor offer this global? nullopt when it
    // cannot be reached.
    std::function<std::optional<bool>(const char* global)> waylandGlobal;
    // Does a wf-background of this user show the background of the session's
    // Wayland display, watching a settings file?
    std::function<bool()> wfBackgroundWatching;

    // The variable's value; nullptr when it is unset or empty.
    const char* value(const char* variable) const;
    bool owned(const char* busName) const;
    std::optional<bool> offers(const char* global) const;
    bool wfBackground() const;
};

// An entry of XDG_CURRENT_DESKTOP (compared in lower case) that names a
// backend's desktop. The GSettings desktops also name the keys they keep their
// wallpaper under.
struct SessionWord {
    const char* word;
    const GSettingsKeys* keys = nullptr;
};

// The backend chosen for a session.
struct DesktopChoice {
    const DesktopBackend* backend = nullptr;
    const GSettingsKeys* keys = nullptr; // for the gnome backend only
    bool operator==(const DesktopChoice&) const = default;
};

// One desktop backend: its name, what shows that the session runs its desktop,
// how help texts describe it and how it is made. Detection tries the backends
// in the table's order.
struct DesktopBackend {
    // What MORVENT_DESKTOP names it by; the man page and the README list it too.
    const char* name;
    // One line for the usage text.
    const char* description;
    // The desktops it serves by their names alone, which need no translation,
    // for the message on a session no backend knows; nullptr leaves it out there.
    const char* serves = nullptr;
    std::span<const SessionWord> sessionWords = {};
    // Owned on the session bus by the program that draws this desktop.
    const char* busName = nullptr;
    // An environment variable only this desktop's sessions set (SWAYSOCK).
    const char* socketVariable = nullptr;
    // When nothing names a desktop or shows it running: whether this one is
    // the session's.
    bool (*lastResort)(const SessionFacts& session) = nullptr;
    std::unique_ptr<Desktop> (*make)(const DesktopChoice& choice, const SessionFacts& session);
};

// Every backend, in the order detection tries them.
std::span<const DesktopBackend> DesktopBackends();

// The backend MORVENT_DESKTOP names (in any letter case); nullptr for none.
const DesktopBackend* BackendNamed(const std::string& name);

// The names MORVENT_DESKTOP accepts: "gnome, kde, ...".
std::string BackendNameList();

} // namespace morvent
