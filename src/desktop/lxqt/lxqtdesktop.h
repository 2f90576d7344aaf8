// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "desktop/keptwallpaperdesktop.h"
#include "desktop/lxqt/pcmanfmclient.h"

#include <filesystem>
#include <string>
#include <vector>

namespace morvent {

// LXQt: pcmanfm-qt's desktop. What it shows is read from its settings file and
// set through its command line, which hands the picture to the running desktop.
//
// pcmanfm-qt (1.2) keeps in its settings the picture it is given on the command
// line, but not the mode: the mode given there only changes what the desktop
// window shows, and only when it differs from the kept one. So a calendar copy,
// which is made at the screen's size and looks the same in every mode, is shown
// in the user's own mode, and the window's mode never changes; only a user who
// shows no picture ("none") gets a mode for it, and a plain picture of the
// background colour afterwards, since the window cannot be told "none" again.
//
// With several monitors and PerScreenWallpaper on, every mode but "tile" puts
// the whole picture on each monitor, so the calendar would show on all of
// them: its copy, which holds the user's picture on the other monitors, is
// shown tiled instead, which lays it once over the screen. Up to 1.x the
// window would keep tiling after Restore (the kept mode cannot be given back),
// so there the copy is made at the chosen monitor's size and shown in the
// user's mode: the chosen monitor shows it as it is, the others scaled.
//
// In LXQt's Wayland session pcmanfm-qt (2.x) draws the desktop as a layer-shell
// surface of its own on each output, each laying the one picture out by
// itself; it has no picture per output. So the copy is made at the chosen
// output's size, which that output shows as it is, and the other outputs show
// it too, in the user's mode. Around a fitted or centred picture its surface
// is clear: what shows there is the background beneath it (the session's
// swaybg), or the compositor's black.
class LxqtDesktop : public KeptWallpaperDesktop {
public:
    // display: the X display, empty for $DISPLAY; wayland: the Wayland display
    // of a Wayland session, else empty; folder: where the background colour's
    // picture is kept.
    LxqtDesktop(std::string display, std::string wayland, std::filesystem::path copies, std::filesystem::path record,
                std::filesystem::path folder);

    // $XDG_DATA_HOME/morvent/pcmanfm-qt
    static std::filesystem::path DefaultFolder();

    Color backgroundColor() const override;
    // The X screen: pcmanfm-qt lays one desktop window over all monitors. Where
    // it puts the whole picture on each monitor and cannot be made to tile it
    // (1.x), the chosen monitor's size: that monitor shows it as it is.
    Rect desktopRect() const override;
    // The X screen's monitors (RandR), in its coordinates; on Wayland the
    // compositor's outputs.
    std::vector<Monitor> monitors() const override;
    bool spansMonitors() const override;
    // With several monitors, PerScreenWallpaper lays the picture out on each
    // (tiles always start at the screen's corner); without it, once over them all.
    bool laysPicturePerMonitor() const override;
    std::string wallpaperFolder() const override;

    // pcmanfm-qt's words for its modes and the saved values, both ways.
    static SavedArrangement SavedArrangementOf(const std::string& mode);
    static std::string ModeFor(const SavedArrangement& saved, const std::string& current);

protected:
    Live readLive() const override;
    void writeLive(const Live& live) override;
    Live showing(const std::string& picture, const Live& user) const override;
    SavedArrangement savedArrangement(const std::string& arrangement) const override;
    std::string arrangementFor(const SavedArrangement& saved, const std::string& current) const override;
    Live withoutPicture(Live live) const override;
    Live withPicture(Live live, const std::string& picture) const override;
    bool showsNoPicture(const Live& live) const override;
    bool recordPerMonitor() const override { return false; }
    void pinMonitor(const std::string& name) override;

private:
    std::string colourPicture(Color colour) const;
    // Several monitors, and the whole picture on each.
    bool picturePerScreen(const PcmanfmWallpaper& now) const;
    // Then only "tile" shows a copy as it is, where pcmanfm-qt can be given it
    // and the user's mode back afterwards.
    bool copyTiled(const PcmanfmWallpaper& now) const;
    // The Wayland output the calendar goes on.
    Monitor chosenOutput() const;

    std::string m_display;
    std::filesystem::path m_folder;
    PcmanfmClient m_client;
    std::string m_monitor; // the calendar's, by output name
};

} // namespace morvent
