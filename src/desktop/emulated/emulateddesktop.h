#pragma once

#include "desktop/desktop.h"

#include <filesystem>

namespace morvent {

// A desktop kept in files, the embedded default when no real desktop is found:
// desktop.conf holds the saved values, the background colour and the screen size,
// win.ini its "Desktop" section, and shown.bmp is what the desktop now shows.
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
    Color backgroundColor() const override;
    Rect desktopRect() const override;
    std::string wallpaperFolder() const override;
    std::string storageKey() const override { return "files-" + FolderKey(m_folder.string()); }

    const std::filesystem::path& folder() const { return m_folder; }
    std::filesystem::path configFile() const { return m_folder / "desktop.conf"; }
    std::filesystem::path profileFile() const { return m_folder / "win.ini"; }
    std::filesystem::path shownPicture() const { return m_folder / "shown.bmp"; }

private:
    void initialiseNewFolder();
    std::optional<std::string> configValue(const char* group, std::string_view name) const;
    void writeConfigValue(const char* group, std::string_view name, std::string_view text);

    std::filesystem::path m_folder;
};

// The sample wallpaper installed with the program; empty when none is found.
std::filesystem::path SampleWallpaperPath();

} // namespace morvent
