// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/shelllink.h"
#include "shortcuts/refreshtimer.h"

#include <filesystem>
#include <optional>
#include <utility>
#include <vector>

namespace morvent {

class Prompts;
class SettingsStore;

// What taking the program out of the start at logon found and removed.
struct StartupRemoval {
    std::optional<std::filesystem::path> entry;                       // the autostart entry
    std::vector<std::pair<std::filesystem::path, std::string>> lines; // file, line taken out
    bool timer = false;                                               // the refresh timer's link
};

// The Startup and desktop shortcuts of the settings window. One shell link is
// shared by both, as its properties carry over from one use to the next.
class Shortcuts {
public:
    Shortcuts(SettingsStore& store, Prompts& prompts);

    // The program the shortcuts start; the running program unless set.
    std::filesystem::path executablePath;
    ShellLink ShellLink1;
    // Redraws after midnight and after a resume while "RefreshDaily" is on.
    RefreshTimer refreshTimer;

    // Writes the Startup shortcut that runs the program with "-OnlyDraw", asking
    // nothing and showing nothing, and enables the refresh timer when
    // "RefreshDaily" is on; ShellLinkError, FileError (or a store error) on failure.
    void CreateStartupShortcut();
    // The "RefreshDaily" check box: stores the choice and switches the timer.
    void RefreshDailyClick(bool on);
    // Ask, write, confirm; a failure is shown in the error box instead.
    void StartUpButtonClick();
    // Says that Morvent is at Startup and when the calendar will be redrawn.
    void ConfirmStartup();
    // Where the compositor runs no XDG autostart, offers to put the program
    // into its own start-up file; the error box says what went wrong.
    void OfferCompositorStart();
    void DesktopButtonClick();
    // Undoes the Startup button: the autostart entry, the program's line in any
    // compositor's start-up file and the refresh timer. "RefreshDaily" is kept
    // for a later Startup. FileError (or a store error) when something cannot
    // be removed; what went before stays removed.
    StartupRemoval RemoveStartup();

    // Where the Startup shortcut is looked for: the autostart folder joined with
    // the file name the store holds. Empty when that name cannot make a file.
    std::filesystem::path StartupShortcutPath() const;

private:
    // Target, working folder and icon, the same for both shortcuts.
    void SetProgram();

    SettingsStore& m_store;
    Prompts& m_prompts;
};

// The path of the running program's executable file.
std::filesystem::path RunningExecutablePath();

} // namespace morvent
