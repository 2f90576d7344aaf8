// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/lxqt/lxqtdesktop.h"
#include "desktop/desktopwrite.h"
#include "desktop/layershell/userbackground.h"
#include "desktop/layershell/waylandoutputs.h"
#include "desktop/plainpicture.h"
#include "desktop/xserver/randr.h"
#include "desktop/xserver/rootwindow.h"
#include "platform/atomicfile.h"
#include "platform/xdghome.h"

#include <cstdio>

namespace morvent {

namespace fs = std::filesystem;

namespace {

constexpr char kNone[] = "none";
// What a picture gets where there was none: pcmanfm-qt's own first mode.
constexpr char kFirstMode[] = "stretch";
constexpr char kTile[] = "tile";

// As pcmanfm-qt shows them: "fit" puts the background colour around the
// picture, "zoom" cuts it at the edges, "tile" starts at the top-left corner.
// It lays one window over every monitor, so "zoom" also spans them.
constexpr ArrangementWord<std::string_view> kModes[] = {
    {"center", {false, 0}}, {"tile", {true, 0}}, {"stretch", {false, 2}}, {"fit", {false, 6}}, {"zoom", {false, 10}},
};

// The command line's word for a mode: what the settings call "none" is "color" there.
std::string CommandWord(const std::string& mode)
{
    return mode == kNone ? std::string("color") : mode;
}

} // namespace

LxqtDesktop::LxqtDesktop(std::string display, std::string wayland, fs::path copies, fs::path record, fs::path folder)
    : KeptWallpaperDesktop("lxqt", std::move(copies), std::move(record)), m_display(std::move(display)),
      m_folder(std::move(folder)), m_client(m_display, std::move(wayland))
{
}

fs::path LxqtDesktop::DefaultFolder()
{
    return XdgHome("XDG_DATA_HOME", ".local/share") / "morvent" / "pcmanfm-qt";
}

SavedArrangement LxqtDesktop::SavedArrangementOf(const std::string& mode)
{
    // "none" and anything unknown: what a picture would be shown with.
    return SavedOfWord(kModes, mode).value_or(*SavedOfWord(kModes, std::string_view(kFirstMode)));
}

std::string LxqtDesktop::ModeFor(const SavedArrangement& saved, const std::string& current)
{
    if (!saved.tiled && saved.style == 22)
        return "zoom";
    const auto mode = WordOfSaved(kModes, saved);
    return mode ? std::string(*mode) : current;
}

KeptWallpaperDesktop::Live LxqtDesktop::readLive() const
{
    const PcmanfmWallpaper now = m_client.read();
    Live live;
    live.picture = now.picture;
    live.arrangement = now.mode.empty() ? std::string(kNone) : now.mode;
    return live;
}

void LxqtDesktop::writeLive(const Live& live)
{
    const PcmanfmWallpaper now = m_client.read();
    const std::string kept = now.mode.empty() ? std::string(kNone) : now.mode;
    if (live.arrangement == kNone) {
        if (kept != kNone) {
            // pcmanfm-qt up to 1.x only shows a mode given here; from 2.0 on it
            // keeps it, and the picture's name given with it, which a "none"
            // user keeps too.
            std::error_code error;
            const bool name = live.picture != now.picture && !live.picture.empty() &&
                              std::filesystem::is_regular_file(live.picture, error);
            m_client.show(name ? live.picture : "", CommandWord(kNone));
            return;
        }
        if (now.picture == live.picture)
            return;
        // A "none" user's window shows a calendar in a mode of its own, and cannot
        // be told "none" again while "none" is kept: it shows the background
        // colour as a picture instead, which looks the same in every mode.
        m_client.show(colourPicture(now.background), "");
        return;
    }
    // The kept mode needs no word: the window has it unless a "none" user's
    // calendar changed it. Any other mode is shown, but pcmanfm-qt does not keep it.
    const bool windowHasKept = kept != kNone;
    const std::string mode = live.arrangement == kept && windowHasKept ? "" : CommandWord(live.arrangement);
    m_client.show(live.picture == now.picture ? "" : live.picture, mode);
}

bool LxqtDesktop::picturePerScreen(const PcmanfmWallpaper& now) const
{
    // On Wayland a surface of each output lays the picture out by itself.
    return (now.perScreen || m_client.onWayland()) && monitors().size() > 1;
}

bool LxqtDesktop::copyTiled(const PcmanfmWallpaper& now) const
{
    // Each Wayland surface tiles from its own corner.
    return !m_client.onWayland() && picturePerScreen(now) && m_client.keepsGivenMode();
}

Monitor LxqtDesktop::chosenOutput() const
{
    const std::vector<Monitor> all = monitors();
    const Monitor* chosen = ChosenMonitor(all, m_monitor);
    // An output that left after it was chosen gets nothing meant for it.
    if (!chosen || (!m_monitor.empty() && chosen->name != m_monitor))
        throw DesktopError(QT_TRANSLATE_NOOP("Messages", "The output %1 is gone"), {m_monitor});
    return *chosen;
}

bool LxqtDesktop::spansMonitors() const
{
    const PcmanfmWallpaper now = m_client.read();
    return !picturePerScreen(now) || copyTiled(now);
}

void LxqtDesktop::pinMonitor(const std::string& name)
{
    m_monitor = name;
}

KeptWallpaperDesktop::Live LxqtDesktop::showing(const std::string& picture, const Live& user) const
{
    // A screen-sized copy is shown pixel for pixel in every mode.
    Live shown = user;
    shown.picture = picture;
    if (copyTiled(m_client.read()))
        shown.arrangement = kTile;
    else if (shown.arrangement == kNone)
        shown.arrangement = kFirstMode;
    return shown;
}

SavedArrangement LxqtDesktop::savedArrangement(const std::string& arrangement) const
{
    return SavedArrangementOf(arrangement);
}

std::string LxqtDesktop::arrangementFor(const SavedArrangement& saved, const std::string& current) const
{
    return ModeFor(saved, current);
}

KeptWallpaperDesktop::Live LxqtDesktop::withoutPicture(Live live) const
{
    // pcmanfm-qt keeps the picture's name while it shows none.
    live.arrangement = kNone;
    return live;
}

KeptWallpaperDesktop::Live LxqtDesktop::withPicture(Live live, const std::string& picture) const
{
    live.picture = picture;
    if (live.arrangement == kNone)
        live.arrangement = kFirstMode;
    return live;
}

bool LxqtDesktop::showsNoPicture(const Live& live) const
{
    return live.arrangement == kNone || live.picture.empty();
}

Color LxqtDesktop::backgroundColor() const
{
    const PcmanfmWallpaper now = m_client.read();
    // With no picture the surface is filled with the colour; around a picture
    // it is clear.
    if (!m_client.onWayland() || now.mode.empty() || now.mode == kNone)
        return now.background;
    const UserBackground beneath = FindUserBackground(chosenOutput().name, m_client.waylandDisplay(), {});
    return SwayColor(beneath.shown.color).value_or(Rgb(0, 0, 0));
}

Rect LxqtDesktop::desktopRect() const
{
    if (m_client.onWayland())
        return chosenOutput().rect.atOrigin();
    const PcmanfmWallpaper now = m_client.read();
    if (picturePerScreen(now) && !copyTiled(now)) {
        const std::vector<Monitor> all = monitors();
        if (const Monitor* chosen = ChosenMonitor(all, m_monitor))
            return {0, 0, chosen->rect.right - chosen->rect.left, chosen->rect.bottom - chosen->rect.top};
    }
    const QSize size = RootWindow(m_display).size();
    return {0, 0, size.width(), size.height()};
}

std::vector<Monitor> LxqtDesktop::monitors() const
{
    if (m_client.onWayland()) {
        const auto compositor = AskWaylandCompositor(m_client.waylandDisplay().c_str());
        if (!compositor)
            throw DesktopError(QT_TRANSLATE_NOOP("Messages", "The Wayland compositor at %1 cannot be reached"),
                               {m_client.waylandDisplay()});
        if (compositor->outputs.empty())
            throw DesktopError(QT_TRANSLATE_NOOP("Messages", "The Wayland compositor at %1 shows no output"),
                               {m_client.waylandDisplay()});
        return compositor->outputs;
    }
    std::vector<Monitor> result;
    for (const RandrMonitor& monitor : ReadRandrScreen(RootWindow(m_display)).monitors)
        result.push_back({monitor.name, monitor.rect, monitor.primary});
    if (result.empty())
        return Desktop::monitors();
    return result;
}

bool LxqtDesktop::laysPicturePerMonitor() const
{
    if (m_client.onWayland())
        return true;
    // The user's mode, not the one a calendar is shown in.
    return m_client.read().perScreen && savedValue("TileWallPaper").value_or("0") != "1";
}

std::string LxqtDesktop::wallpaperFolder() const
{
    return "/usr/share/lxqt/wallpapers";
}

std::string LxqtDesktop::colourPicture(Color colour) const
{
    char name[32];
    std::snprintf(name, sizeof name, "background-%02x%02x%02x.png", RedOf(colour), GreenOf(colour), BlueOf(colour));
    const fs::path path = m_folder / name;
    std::error_code ec;
    if (fs::exists(path, ec))
        return path.string();
    // Stretched over the screen, one pixel is as good as the screen's size.
    const std::string bytes = PlainPng(QSize(1, 1), colour);
    fs::create_directories(m_folder, ec);
    if (ec)
        throw DesktopError(QT_TRANSLATE_NOOP("Messages", "Cannot create %1: %2"), {m_folder.string(), ec.message()});
    WriteDesktopFile([&] { ReplaceFileAtomically(path, bytes); });
    return path.string();
}

} // namespace morvent
