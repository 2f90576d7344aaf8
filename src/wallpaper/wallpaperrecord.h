// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "desktop/desktop.h"
#include "desktop/recordfile.h"

#include <filesystem>
#include <optional>
#include <string>

namespace morvent {

SavedWallpaperValues ReadSavedWallpaperValues(const Desktop& desktop);

// The user's values, kept on disk while a picture of the program's own may be
// the desktop's saved wallpaper, so that a run that never gets to write them
// back (killed, power lost, logged out) is mended by the next start.
struct WallpaperRecord {
    SavedWallpaperValues user;
    // The picture the program made the saved wallpaper.
    std::string shown;
    bool operator==(const WallpaperRecord&) const = default;
};

// The record's file, a RecordFile like the one of a desktop that keeps what
// it shows. An empty path keeps no record.
class WallpaperRecordFile {
public:
    explicit WallpaperRecordFile(std::filesystem::path path = {}) : m_file(std::move(path)) {}

    // nullopt when there is none or it cannot be read whole.
    std::optional<WallpaperRecord> load() const;
    // Written atomically and flushed; FileError when it cannot be.
    void save(const WallpaperRecord& record) const;
    void remove() const;

    const std::filesystem::path& path() const { return m_file.path(); }

private:
    RecordFile m_file;
};

// $XDG_STATE_HOME/morvent/saved-wallpaper-<key>.conf, key naming where the
// desktop keeps its saved values.
std::filesystem::path DefaultWallpaperRecordPath(const std::string& desktopKey);

// Run at every start before anything reads the saved values: when a record is
// left and the saved wallpaper is still the program's picture (or already the
// user's, the write-back cut short), the user's values are written back. The
// record goes either way. True when values were written back.
bool RecoverUserWallpaper(Desktop& desktop, const WallpaperRecordFile& record);

// Writes each value the record holds back into the desktop.
void WriteSavedWallpaperValues(Desktop& desktop, const SavedWallpaperValues& values);

} // namespace morvent
