// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace morvent {

// The whole of a file, read straight from the path's bytes; nullopt when there is
// no file at the path. std::system_error (naming the file) when it cannot be read.
std::optional<std::string> ReadFileBytes(const std::filesystem::path& path);

} // namespace morvent
