// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "desktop/desktop.h"
#include "desktop/desktopfiles.h"

#include <filesystem>
#include <set>
#include <string>

namespace morvent {

// A desktop kept in files, the embedded default when no real desktop is found:
// its saved values are DesktopFiles', and shown.bmp is what the desktop now shows.
class EmulatedDesktop : public Desktop {
public:
    // A folder that does not exist yet starts as a new system would: the sample
    // wallpaper stretched over a 1920 by 1080 screen.
    explicit EmulatedDesktop(std::filesystem::path folder);

    // MORVENT_DESKTOP_DIR, else $XDG_STATE_HOME/morvent/desktop.
    static std::filesystem::path DefaultFolder();

    std::optional<std::string> savedValue(std::string_view name) const override;
    void writeSavedValue(std::string_view name, std::string_view text) override;
    std::optional<std::string> profileWallpaper() const override;
    void writeProfileWallpaper(std::string_view path) override;
    void apply(const std::string& path, bool persist) override;
    // The drawing is written where it is asked to be; apply then shows that
    // very file rather than a copy of it.
    std::string showingFile(const std::string& file) override;
    Color backgroundColor() const override;
    Rect desktopRect() const override;
    std::string wallpaperFolder() const override;
    std::string storageKey() const override { return m_files.storageKey(); }

    const std::filesystem::path& folder() const { return m_files.folder(); }
    std::filesystem::path configFile() const { return m_files.configFile(); }
    std::filesystem::path profileFile() const { return m_files.profileFile(); }
    std::filesystem::path shownPicture() const { return folder() / "shown.bmp"; }

private:
    DesktopFiles m_files;
    // Pictures the program drew through showingFile and has not shown yet.
    std::set<std::string> m_drawn;
};

} // namespace morvent
