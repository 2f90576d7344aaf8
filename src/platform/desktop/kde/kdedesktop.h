#pragma once

#include "platform/desktop/kde/plasmascript.h"
#include "platform/desktop/kde/plasmashell.h"
#include "platform/desktop/keptwallpaperdesktop.h"

#include <vector>

namespace morvent {

// KDE Plasma 5: the wallpaper of plasmashell's desktops, through its scripting
// interface. The main desktop (the first screen's) stands for the user's
// wallpaper; a calendar is shown on every desktop, and putting the user's
// wallpaper back gives each desktop its own settings again, plugin included.
class KdeDesktop : public KeptWallpaperDesktop {
public:
    KdeDesktop(std::filesystem::path copies, std::filesystem::path record);

    Color backgroundColor() const override;
    // The main desktop's screen, in device pixels.
    Rect desktopRect() const override;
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

private:
    std::vector<PlasmaDesktop> desktops() const;
    const PlasmaDesktop& mainDesktop(const std::vector<PlasmaDesktop>& desktops) const;

    PlasmaShell m_shell;
};

} // namespace morvent
