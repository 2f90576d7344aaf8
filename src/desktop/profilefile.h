// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace morvent {

// A classic profile file ("[Section]" and "Key=Value" lines). Sections and keys
// are matched without regard to case; every other line is kept as it is.
class ProfileFile {
public:
    explicit ProfileFile(std::filesystem::path path) : m_path(std::move(path)) {}

    std::optional<std::string> read(std::string_view section, std::string_view key) const;
    // Replaces the entry or adds it (and the section); the file is replaced atomically.
    void write(std::string_view section, std::string_view key, std::string_view value);

private:
    std::filesystem::path m_path;
};

} // namespace morvent
