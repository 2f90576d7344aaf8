// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "desktop/keptwallpaperdesktop.h"
#include "desktop/layershell/backgroundprocess.h"
#include "desktop/layershell/userbackground.h"

#include <memory>

namespace morvent {

// The swaybg command line (program first, then its arguments, for no shell)
// that shows shown on its output, and nothing on any other. Every name of an
// output is passed as one argument; DesktopError for what names no output (an
// empty name, "*", control characters).
std::vector<std::string> SwaybgCommand(const std::string& program, const SwayBackground& shown);

// A compositor that offers the layer shell (labwc, wayfire, river, niri,
// Hyprland, a sway without its socket): the calendar is shown by a swaybg the
// program starts on the chosen output, one per output, and tracks by stamp in
// the runtime folder; the outputs come from the compositor itself. What the
// user had is read from the user's own background program, which keeps
// running: putting the user's background back is stopping the program's own
// swaybg. The picture lives as long as that swaybg, so the next logon draws it
// again.
class LayerShellDesktop : public KeptWallpaperDesktop {
public:
    // display: the compositor's WAYLAND_DISPLAY; processes: the record of the
    // program's own swaybg processes.
    LayerShellDesktop(std::string display, std::filesystem::path copies, std::filesystem::path record,
                      std::filesystem::path processes);
    // The compositor of this session, with the usual folders.
    static std::unique_ptr<LayerShellDesktop> ForSession();

    // The colour of the user's background on the chosen output; black where
    // the user's program names none.
    Color backgroundColor() const override;
    Rect desktopRect() const override;
    std::vector<Monitor> monitors() const override;
    std::string wallpaperFolder() const override;

protected:
    // A backend that shows the picture otherwise on the same compositor: its
    // name for the copies and the record.
    LayerShellDesktop(std::string name, std::string display, std::filesystem::path copies, std::filesystem::path record,
                      std::filesystem::path processes);
    Monitor chosen() const;
    void pinMonitor(const std::string& name) override;
    Live readLive() const override;
    // DesktopError when swaybg is missing, cannot start or ends at once; the
    // output then keeps what it showed.
    void writeLive(const Live& live) override;
    Live showing(const std::string& picture, const Live& user) const override;
    SavedArrangement savedArrangement(const std::string& arrangement) const override;
    std::string arrangementFor(const SavedArrangement& saved, const std::string& current) const override;
    Live withoutPicture(Live live) const override;
    Live withPicture(Live live, const std::string& picture) const override;

private:
    UserBackground usersOn(const std::string& output) const;
    // What the program's own swaybg on output shows, when one runs.
    std::optional<SwayBackground> oursOn(const std::string& output) const;

    std::string m_display;
    OwnProcesses m_own;
    std::string m_chosen;
};

} // namespace morvent
