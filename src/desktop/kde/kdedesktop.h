// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "desktop/kde/plasmascript.h"
#include "desktop/kde/plasmashell.h"
#include "desktop/keptwallpaperdesktop.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace morvent {

// KDE Plasma 5: the wallpaper of plasmashell's desktops, through its scripting
// interface. Plasma has a desktop per screen (and activity). With one screen
// its main desktop stands for the user's wallpaper and a calendar is shown on
// every desktop; with several, only the chosen screen's desktops are read,
// shown on and put back. Putting the user's wallpaper back gives each desktop
// its own settings again, plugin included.
class KdeDesktop : public KeptWallpaperDesktop {
public:
    KdeDesktop(std::filesystem::path copies, std::filesystem::path record);

    Color backgroundColor() const override;
    // The chosen screen's size, in device pixels.
    Rect desktopRect() const override;
    // Plasma's screens in device pixels, named after their X outputs.
    std::vector<Monitor> monitors() const override;
    std::string wallpaperFolder() const override;

    // The saved values of a FillMode as Plasma shows it. "6 fit" is a centred
    // picture larger than the screen, which Plasma shrinks to fit.
    static SavedArrangement SavedArrangementOf(const std::string& fillMode);
    static std::string FillModeFor(const SavedArrangement& saved, const std::string& current);

protected:
    Live readLive() const override;
    void writeLive(const Live& live) override;
    Live showing(const std::string& picture, const Live& user) const override;
    SavedArrangement savedArrangement(const std::string& arrangement) const override
    {
        return SavedArrangementOf(arrangement);
    }
    std::string arrangementFor(const SavedArrangement& saved, const std::string& current) const override
    {
        return FillModeFor(saved, current);
    }
    Live withoutPicture(Live live) const override;
    Live withPicture(Live live, const std::string& picture) const override;
    std::string pictureToPath(const std::string& value) const override { return ImageEntryPath(value); }
    std::string pathToPicture(const std::string& path) const override;
    std::string currentPicture(const std::string& path) const override;
    // Runs a script in plasmashell; what it printed.
    virtual std::string evaluate(const std::string& script) const { return m_shell.evaluate(script); }
    // What the wallpaper on a Plasma screen holds now; nullopt where unknown.
    virtual std::optional<std::map<std::string, std::string>> runningWallpaper(int screen) const
    {
        return m_shell.runningWallpaper(screen);
    }

private:
    struct Screens {
        std::vector<PlasmaDesktop> desktops;
        // Plasma's pixels to device pixels.
        double factor = 1;
    };
    Screens screens() const;
    // The chosen screen's desktops, main first; DesktopError when there is none.
    std::vector<const PlasmaDesktop*> chosenDesktops(const std::vector<PlasmaDesktop>& desktops) const;

    // An entry's default in the installed wallpaper plugin's schema; "" when none.
    const std::string& pluginDefault(const std::string& plugin, const std::string& entry) const;
    std::string defaultFillMode() const;

    PlasmaShell m_shell;
    mutable std::map<std::string, std::map<std::string, std::string>> m_pluginDefaults;
    // The chosen monitor's name while there are several; "" for all desktops.
};

} // namespace morvent
