// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "desktop/keptwallpaperdesktop.h"
#include "desktop/xfce/xfcebackdrop.h"
#include "desktop/xfce/xfconfchannel.h"

#include <optional>
#include <string>
#include <vector>

namespace morvent {

// Xfce's desktop, drawn by xfdesktop from the "xfce4-desktop" channel of
// xfconf: each monitor, on each workspace, has a picture ("last-image") and a
// style ("image-style", kept here as its number). The monitors are the X
// server's RandR monitors that show an output, named after it, as xfdesktop
// (through GTK) knows them; the workspace is the one shown, or the one
// xfdesktop shows on all of them. The chosen monitor's backdrop is the
// wallpaper; the other monitors' are never touched.
class XfceDesktop : public KeptWallpaperDesktop {
public:
    // display: an X display name, empty for $DISPLAY. DesktopError when the
    // session bus cannot be reached.
    XfceDesktop(std::string display, std::filesystem::path copies, std::filesystem::path record);

    Color backgroundColor() const override;
    // The chosen monitor's size.
    Rect desktopRect() const override;
    std::vector<Monitor> monitors() const override;
    std::string wallpaperFolder() const override;

protected:
    void pinMonitor(const std::string& name) override;
    Live readLive() const override;
    // DesktopError when xfdesktop is not running (nothing would show the
    // picture) or xfconf refuses a value; what was written before the refusal
    // is put back.
    void writeLive(const Live& live) override;
    Live showing(const std::string& picture, const Live& user) const override;
    SavedArrangement savedArrangement(const std::string& arrangement) const override;
    std::string arrangementFor(const SavedArrangement& saved, const std::string& current) const override;
    Live withoutPicture(Live live) const override;
    Live withPicture(Live live, const std::string& picture) const override;
    bool showsNoPicture(const Live& live) const override;

    // The monitors as the X server has them now; a test gives others.
    virtual std::vector<Monitor> randrMonitors() const;
    // What the running xfdesktop (else the one installed) prints for
    // --version; empty when it prints nothing.
    virtual std::string xfdesktopVersion() const;

private:
    struct Place {
        Monitor monitor; // the chosen one
        int workspace = 0;
    };
    Place place() const;

    std::string m_display;
    std::string m_chosen;
    XfconfChannel m_channel;
    // Asked once: the version does not change while it runs.
    mutable std::optional<XfceFill> m_fill;
};

} // namespace morvent
