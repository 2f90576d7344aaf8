// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "desktop/desktop.h"
#include "desktop/desktopfiles.h"

#include <QImage>
#include <QSize>

#include <QRect>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace morvent {

class RootWindow;

// An X server's root window, as desktop-less window managers use it. X keeps no
// saved wallpaper, so the saved values, the profile and the background colour
// are kept in DesktopFiles, in the emulated desktop's folder. A picture another
// setter (feh, hsetroot, nitrogen) published on the root since this program
// last set it is the user's newest choice: it is copied into that folder before
// the root changes, and saved as the wallpaper, shown pixel for pixel.
class X11Desktop : public Desktop {
public:
    // display: an X display name, empty for $DISPLAY; folder: the emulated desktop's folder.
    X11Desktop(std::string display, std::filesystem::path folder);

    std::optional<std::string> savedValue(std::string_view name) const override;
    void writeSavedValue(std::string_view name, std::string_view text) override;
    std::optional<std::string> profileWallpaper() const override;
    void writeProfileWallpaper(std::string_view path) override;
    // Lays the picture out over the root window as the saved values say (tiled,
    // centred, stretched, fitted, zoomed or spanned, on the background colour),
    // on each monitor by itself, and makes it the root's background; persist
    // then saves the path as "Wallpaper".
    void apply(const std::string& path, bool persist) override;
    Color backgroundColor() const override;
    // The root window's size.
    Rect desktopRect() const override;
    // RandR's monitors, in root window coordinates.
    std::vector<Monitor> monitors() const override;
    // The root window is one picture over every monitor.
    bool spansMonitors() const override { return true; }
    std::string wallpaperFolder() const override;
    // The saved values live in the files.
    std::string storageKey() const override { return m_files.storageKey(); }

private:
    // A root picture another setter published is copied and saved as the
    // wallpaper, once per object; one this program set is left alone.
    void takeUsersRootPicture() const;
    void takeUsersRootColour(const RootWindow& root) const;
    std::filesystem::path rootCopy() const;
    std::filesystem::path ownMark() const;

    QImage arrange(const QImage& picture, QSize screen, const std::vector<QRect>& monitors) const;

    std::string m_display;
    // Written when the root picture is taken, from the reading side too.
    mutable DesktopFiles m_files;
    mutable bool m_rootAsked = false;
};

} // namespace morvent
