// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace morvent {

// What the command line asks for.
struct StartupOptions {
    enum class Action { Run, ShowHelp, ShowVersion };
    Action action = Action::Run;
    // The unattended run: draw, apply, remind and end.
    bool OnlyDrawMode = false;
    // A picture to draw on instead of the user's wallpaper (unattended run).
    std::optional<std::string> FileArgument;
};

// Only the first argument counts: "--help" or "--version" exactly; "-onlydraw"
// in any letter case; or the path of an existing file (a folder does not
// count). Anything else, or nothing, is the interactive run.
StartupOptions ParseCommandLine(const std::vector<std::string>& arguments);

// The text of "morvent --help".
std::string UsageText();

} // namespace morvent
