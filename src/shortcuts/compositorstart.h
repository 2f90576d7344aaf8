// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace morvent {

// Compositors that run no XDG autostart start their programs from a file of
// their own. The program goes there as one line of its own, recognised by its
// text, so that it is never added twice and a user can find it.
struct CompositorStart {
    std::string compositor;     // as XDG_CURRENT_DESKTOP names it: "sway", "labwc" ...
    std::filesystem::path file; // the user's own start-up file
    std::string line;           // the line that draws the calendar, without its line end
    // The file's text before the line, where the file is made afresh; nullopt
    // where a missing file is not ours to make (the compositor would lose the
    // defaults it takes when the user has none).
    std::optional<std::string> newFileStart;
    std::string section; // the line goes below this header ("[autostart]"), else at the end
};

// Where the running compositor (XDG_CURRENT_DESKTOP, SWAYSOCK, NIRI_SOCKET,
// HYPRLAND_INSTANCE_SIGNATURE) starts programs, for this program; nullopt where
// XDG autostart does the job. TranslatableError when the program's path cannot
// be written safely into such a file.
std::optional<CompositorStart> CompositorStartFor(const std::filesystem::path& program);

// The start-up of every compositor above, whatever the session is: where the
// program may have put a line of its own. Empty when the path could never
// have been written into such a file.
std::vector<CompositorStart> EveryCompositorStart(const std::filesystem::path& program);

// Whether the file holds the line already.
bool HasStartLine(const CompositorStart& start);

// Puts the line into the file, keeping everything else byte for byte; nothing
// when it is there already. FileError when the file cannot be read or written,
// or is missing and not ours to make.
void AddStartLine(const CompositorStart& start);

// Takes the line out of the file again, keeping everything else byte for byte;
// false when it was not there. FileError when the file cannot be written.
bool RemoveStartLine(const CompositorStart& start);

} // namespace morvent
