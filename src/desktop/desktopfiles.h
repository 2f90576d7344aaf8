// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/encodings.h"
#include "base/rect.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace morvent {

// The files that keep a desktop's saved values where the desktop itself keeps
// none (the emulated desktop, a bare X root window): desktop.conf holds the
// saved values, the background colour and the screen size, win.ini the legacy
// profile's "Desktop" section.
class DesktopFiles {
public:
    // A folder that does not exist yet starts as a new system would: the sample
    // wallpaper stretched over a 1920 by 1080 screen.
    explicit DesktopFiles(std::filesystem::path folder);

    // Names are matched without regard to case; nullopt when the value is absent.
    std::optional<std::string> savedValue(std::string_view name) const;
    void writeSavedValue(std::string_view name, std::string_view text);
    std::optional<std::string> profileWallpaper() const;
    void writeProfileWallpaper(std::string_view path);
    Color backgroundColor() const;
    void writeBackgroundColor(Color color);
    // The screen desktop.conf names; 1920 by 1080 when it names none.
    Rect screenRect() const;
    // For Desktop::storageKey.
    std::string storageKey() const;

    const std::filesystem::path& folder() const { return m_folder; }
    std::filesystem::path configFile() const { return m_folder / "desktop.conf"; }
    std::filesystem::path profileFile() const { return m_folder / "win.ini"; }

private:
    void initialiseNewFolder();
    std::optional<std::string> configValue(const char* group, std::string_view name) const;
    void writeConfigValue(const char* group, std::string_view name, std::string_view text);

    std::filesystem::path m_folder;
};

// The sample wallpaper installed with the program; empty when none is found.
std::filesystem::path SampleWallpaperPath();

} // namespace morvent
