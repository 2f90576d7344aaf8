// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace morvent {

// What the command line asks for.
struct StartupOptions {
    // Refuse: end at once with Message on standard error and ExitStatus.
    enum class Action { Run, ShowHelp, ShowVersion, RemoveStartup, Refuse };
    Action action = Action::Run;
    int ExitStatus = 0;
    // As written, in English; where Text is set, the user reads Text (a marked
    // text, base/translatable.h) with Arguments, translated.
    std::string Message;
    std::string Text;
    std::vector<std::string> Arguments;
    // The unattended run: draw, apply, remind and end.
    bool OnlyDrawMode = false;
    // A picture to draw on instead of the user's wallpaper (unattended run).
    std::optional<std::string> FileArgument;
};

// Only the first argument counts: "--help", "--version" or "--remove-startup" exactly; "-onlydraw"
// or "--onlydraw" in any letter case; or the path of a picture. Nothing is the
// interactive run. Any other option (a first argument starting with "-") is
// refused with the usage and status 2, a path that is no picture with a
// message and status 1.
StartupOptions ParseCommandLine(const std::vector<std::string>& arguments);

// The text of "morvent --help".
std::string UsageText();

} // namespace morvent
