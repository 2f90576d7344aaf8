// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace morvent {

// A record of the user's wallpaper, kept on disk while a picture of the
// program's own stands in for it, so that a run that never gets to put it
// back (killed, power lost, logged out) is mended later: named texts in
// groups, by convention "User" (what the user had) and "Shown" (the picture
// the program showed).
//
// Written as "[Group]" and "Name=value" lines under a first line that names
// the form. In a value the line break, other control bytes and '%' are
// written as %XX, every other byte as it is, so that any path survives. The
// two earlier forms are read too: such lines without a group (read as the
// group ""), and GLib key files.
class RecordFile {
public:
    using Group = std::map<std::string, std::string>;
    using Groups = std::map<std::string, Group>;

    // An empty path keeps no record.
    explicit RecordFile(std::filesystem::path path = {}) : m_path(std::move(path)) {}

    // nullopt when there is none or it cannot be read whole.
    std::optional<Groups> load() const;
    // Written atomically and flushed; FileError when it cannot be.
    void save(const Groups& groups) const;
    void remove() const;

    const std::filesystem::path& path() const { return m_path; }

    // The record of one monitor of a desktop with a picture per monitor:
    // MonitorSuffix(monitor) after the stem. "" is the whole desktop's.
    RecordFile forMonitor(const std::string& monitor) const;

private:
    std::filesystem::path m_path;
};

// "@" and the monitor's output name with only what is safe in a file name
// kept; "" for "" (one monitor).
std::string MonitorSuffix(const std::string& monitor);

} // namespace morvent
