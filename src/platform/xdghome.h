// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdlib>
#include <filesystem>

namespace morvent {

// An XDG base folder: the variable when it holds an absolute path, else the
// fallback under $HOME, else the temporary folder.
inline std::filesystem::path XdgHome(const char* variable, const char* fallbackUnderHome)
{
    if (const char* value = std::getenv(variable); value && *value && std::filesystem::path(value).is_absolute())
        return value;
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / fallbackUnderHome;
    return std::filesystem::temp_directory_path();
}

} // namespace morvent
