#pragma once

#include "platform/desktop/keptwallpaperdesktop.h"
#include "platform/desktop/sway/swayipc.h"

#include <memory>

namespace morvent {

// sway, through its IPC socket: "output * bg FILE MODE [COLOUR]" shows a picture
// (sway starts a new swaybg, which reads the file anew), get_outputs gives the
// screen. Sway has no query for its background: what the screen shows is read
// from the command line of the swaybg this sway runs, which follows every bg
// command and every reload of the configuration; with no swaybg running, the
// desktop shows no picture.
class SwayDesktop : public KeptWallpaperDesktop {
public:
    // DesktopError when socketPath is empty.
    SwayDesktop(std::string socketPath, std::filesystem::path copies, std::filesystem::path record);
    // The sway of this session ($SWAYSOCK), with the usual folders.
    static std::unique_ptr<SwayDesktop> ForSession();

    // The colour around a picture: swaybg's, else sway's own grey.
    Color backgroundColor() const override;
    // The focused output's mode, in device pixels.
    Rect desktopRect() const override;
    std::string wallpaperFolder() const override;

protected:
    Live readLive() const override;
    // DesktopError when sway refuses or cannot be reached, or starts no swaybg.
    void writeLive(const Live& live) override;
    // A screen-sized copy is stretched: pixel for pixel on the focused output.
    Live showing(const std::string& picture, const Live& user) const override;
    SavedArrangement savedArrangement(const std::string& arrangement) const override;
    std::string arrangementFor(const SavedArrangement& saved, const std::string& current) const override;
    Live withoutPicture(Live live) const override;
    Live withPicture(Live live, const std::string& picture) const override;

private:
    SwayIpc m_ipc;
};

} // namespace morvent
