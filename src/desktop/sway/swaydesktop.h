// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "desktop/keptwallpaperdesktop.h"
#include "desktop/sway/swaybackground.h"
#include "desktop/sway/swayipc.h"

#include <memory>

namespace morvent {

// sway, through its IPC socket: "output NAME bg FILE MODE [COLOUR]" shows a
// picture on one output (sway starts a new swaybg, which reads the file anew),
// get_outputs gives the monitors. Sway keeps a picture per output: only the
// chosen output's is read and written, the others keep theirs, and "output *"
// (what a monitor plugged in later shows) is never touched. Sway has no query
// for its background: what an output shows is read from the command line of
// the swaybg this sway runs, which follows every bg command and every reload
// of the configuration; with no swaybg running, the desktop shows no picture.
class SwayDesktop : public KeptWallpaperDesktop {
public:
    // DesktopError when socketPath is empty.
    SwayDesktop(std::string socketPath, std::filesystem::path copies, std::filesystem::path record);
    // The sway of this session ($SWAYSOCK), with the usual folders.
    static std::unique_ptr<SwayDesktop> ForSession();

    // The colour around the chosen output's picture: swaybg's, else what that
    // version of sway shows.
    Color backgroundColor() const override;
    // The chosen output's mode, in device pixels.
    Rect desktopRect() const override;
    std::vector<Monitor> monitors() const override;
    std::string wallpaperFolder() const override;

protected:
    void pinMonitor(const std::string& name) override;
    Live readLive() const override;
    // DesktopError when sway refuses or cannot be reached, or starts no swaybg.
    void writeLive(const Live& live) override;
    // A copy of the output's size is stretched: pixel for pixel on it.
    Live showing(const std::string& picture, const Live& user) const override;
    SavedArrangement savedArrangement(const std::string& arrangement) const override;
    std::string arrangementFor(const SavedArrangement& saved, const std::string& current) const override;
    Live withoutPicture(Live live) const override;
    Live withPicture(Live live, const std::string& picture) const override;

private:
    std::vector<SwayOutput> outputs() const;
    // The output chosen, as it is now; the primary when it is gone.
    SwayOutput chosen() const;
    SwayBackground backgroundOn(const SwayOutput& output) const;

    SwayIpc m_ipc;
    std::string m_chosen;
};

} // namespace morvent
