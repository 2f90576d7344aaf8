// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/translatable.h"

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace morvent {

// A shortcut that cannot be made or written; the message says why.
class ShellLinkError : public TranslatableError {
public:
    using TranslatableError::TranslatableError;
};

// The special folders a shortcut can live in. None: FileName is used as given.
enum class ShellFolder { None, Startup, Desktop };

struct ShellLinkIcon {
    // An icon name of the theme or the path of a picture.
    std::string FileName;
    // Kept for callers that carry one; a desktop entry has no icon index.
    int IconIndex = 0;
};

// The file extension of a shortcut on this platform.
inline constexpr std::string_view kLinkExtension = ".desktop";

// The folder behind a special folder: $XDG_CONFIG_HOME/autostart for Startup,
// the XDG desktop directory for Desktop. ShellLinkError when no home is known.
std::filesystem::path ShellFolderPath(ShellFolder folder);

// The file name a shortcut gets from a text: only its name part (after the last
// "/"), with the link extension appended unless it already ends in it (in any
// letter case; the extension is then written in lower case, since autostart and
// menus only look at "*.desktop"). ShellLinkError when no name is left.
std::string LinkFileName(std::string_view text);

// The Exec value of a desktop entry that starts arguments[0] with the rest as
// its arguments, exactly as given: each argument quoted where it holds reserved
// characters, "%" doubled, then escaped as a string value.
std::string DesktopExecValue(const std::vector<std::string>& arguments);

// A value of a desktop entry's string keys, with "\\", "\n", "\t", "\r" and a
// leading blank escaped.
std::string DesktopStringValue(std::string_view text);

// A shell link written as a freedesktop desktop entry. Properties keep their
// values between saves; setting ShellFolder moves the file into that folder,
// setting FileName inside a special folder keeps only the name part there.
class ShellLink {
public:
    std::string Target;
    std::vector<std::string> Arguments;
    std::string WorkingDir;
    ShellLinkIcon FileIcon;
    std::string Description;
    // Makes the saved file executable and asks the file manager to trust it, as
    // file managers want of launchers on the desktop.
    bool Trusted = false;

    void setShellFolder(ShellFolder folder);

    const std::filesystem::path& fileName() const { return m_fileName; }
    void setFileName(std::string_view text);

    // The desktop entry as it will be written.
    std::string contents() const;

    // Writes the file at fileName() by atomic replace, creating missing folders.
    // ShellLinkError when it cannot be written; nothing is changed then.
    void save() const;

private:
    ShellFolder m_shellFolder = ShellFolder::None;
    std::filesystem::path m_fileName;
};

} // namespace morvent
