// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace morvent {

// One value of a wf-config file (wf-shell.ini, wayfire.ini) as wf-config
// reads it: "[section]" headers, "key = value" lines with the last one of a
// section winning, "#" starting a comment unless written "\#", a line ending
// in "\" going on in the next one. nullopt when no line sets it.
std::optional<std::string> WfConfigValue(std::string_view text, std::string_view section, std::string_view key);

// The text with key of section set to value, every other byte as it was: the
// value of the line that counts is replaced in place, else a line goes right
// after the section's last header, else the section with the line goes at the
// end. Setting back the value a line had gives the text back byte for byte.
// nullopt for a value wf-config cannot read back (a line break, spaces at
// either end).
std::optional<std::string> WithWfConfigValue(std::string_view text, std::string_view section, std::string_view key,
                                             std::string_view value);

// The text without any line of key in section.
std::string WithoutWfConfigValue(std::string_view text, std::string_view section, std::string_view key);

// wf-shell's background, as wf-background takes it from the user's file, the
// system's defaults and the defaults its option descriptions carry.
struct WfShellBackground {
    std::string image; // a picture, or a folder of pictures it cycles through
    // "stretch", "fill_and_crop" or "preserve_aspect": fill_mode from wf-shell
    // 0.9 on, the preserve_aspect flag before.
    std::string fillMode = "stretch";
    bool imageInUserFile = false;
    bool operator==(const WfShellBackground&) const = default;
};

// Where wf-background reads its settings from.
struct WfShellFiles {
    std::filesystem::path user;     // wf-shell.ini
    std::filesystem::path defaults; // the system's wf-shell-defaults.ini
    std::filesystem::path metadata; // the options' descriptions, background.xml

    // The user's file of the running wf-background (its --config, else
    // $XDG_CONFIG_HOME/wf-shell.ini) and the system's of Debian's package.
    static WfShellFiles ForCommandLine(const std::vector<std::string>& command);
};

// userText: the user's file as it stands (nullopt for none).
WfShellBackground ReadWfShellBackground(const WfShellFiles& files, const std::optional<std::string>& userText);

// A value wf-background takes for a folder (it expands "~" and variables
// there), as a path; nullopt for one that names no folder, which it takes as a
// picture's file, as it is.
std::optional<std::filesystem::path> WfShellFolder(const std::string& image);

// The files of a folder as wf-background lists them to cycle through: in the
// order the folder gives them, each folder's files where it comes, hidden
// names left out.
std::vector<std::filesystem::path> WfShellFolderFiles(const std::filesystem::path& folder);

// A wf-background of this user on the Wayland display named display (as
// WAYLAND_DISPLAY gives it): its process and command line.
struct WfBackgroundProcess {
    pid_t pid = 0;
    std::vector<std::string> command;
};
std::optional<WfBackgroundProcess> FindWfBackground(const std::string& display,
                                                    const std::filesystem::path& proc = "/proc");

} // namespace morvent
