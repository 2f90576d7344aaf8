// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calendar/date.h"

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace morvent {

// Why a calendar of Evolution Data Server gave no events: the program's module
// for it not installed (or its libecal missing); no session bus, or no
// registry of sources answering on it (not installed, not running, or too
// slow); no source of that UID that is a calendar; or a calendar found whose
// events could not be had.
enum class EdsProblem { None, NotInstalled, NotRunning, NotFound, Unreadable };

struct TEdsCalendar {
    // The events as one iCalendar text, with the time zones they name.
    std::string text;
    // The calendar's name as the user's calendar programs show it, once found.
    std::string displayName;
    EdsProblem problem = EdsProblem::None;
};

// The events of the Evolution Data Server calendar with the source UID that
// may touch the local days first to last (with every event of a recurring
// series among them, so that its changed instances stay with it), read
// through the session bus in no more than `timeout`.
TEdsCalendar ReadEdsCalendar(const std::string& uid, const Date& first, const Date& last,
                             std::chrono::milliseconds timeout = std::chrono::seconds(10));

// A calendar of Evolution Data Server as a list of them shows it.
struct TEdsCalendarEntry {
    std::string uid;
    std::string displayName;

    bool operator==(const TEdsCalendarEntry&) const = default;
};

struct TEdsCalendarList {
    // The calendars the user has switched on, by name.
    std::vector<TEdsCalendarEntry> calendars;
    // NotInstalled, or NotRunning when no registry answered within the time.
    EdsProblem problem = EdsProblem::None;
};

TEdsCalendarList ListEdsCalendars(std::chrono::milliseconds timeout = std::chrono::seconds(10));

// The folder the module is looked for in: MORVENT_EDS_MODULE_DIR when set
// (the build tree's tests set it), else the program's own folder (the build
// tree), else the private library folder beside the installed program.
std::vector<std::filesystem::path> EdsModuleFolders();

} // namespace morvent
