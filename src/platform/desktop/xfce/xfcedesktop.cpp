/*
 * Reads and changes the picture and style that Xfce's desktop shows on each monitor, through
 * settings properties named by monitor and workspace. place() finds both, with the primary monitor
 * first. That first monitor fills the picture and arrangement of a Live, and the others go into
 * its extra map under the keys ExtraKey builds, so readLive and writeLive have to agree on them.
 * The methods that return a new Live leave the desktop alone; writeLive is the one that changes
 * settings.
 */
#include "platform/desktop/xfce/xfcedesktop.h"
#include "platform/desktop/x11/randr.h"
#include "platform/desktop/x11/rootwindow.h"
#include "platform/desktop/xfce/xfcebackdrop.h"

namespace morvent {

namespace {

constexpr char kChannel[] = "xfce4-desktop";
constexpr char kXfdesktop[] = "org.xfce.xfdesktop";
constexpr char kPicture[] = "last-image";
constexpr char kStyle[] = "image-style";

// What one monitor shows on the workspace.
struct Backdrop {
    std::string monitor;
    std::string picture;
    int style = int(kXfceDefaultStyle);
};

// For a monitor named HDMI-1 and the style leaf this gives "monitorHDMI-1/image-style". The leaf
// has to stay at the end, because withoutPicture finds the style entries by that ending.
std::string ExtraKey(const std::string& monitor, const char* leaf)
{
    return "monitor" + monitor + "/" + leaf;
}

int StyleNumber(const std::string& text)
{
    try {
        std::size_t used = 0;
        const int style = std::stoi(text, &used);
        // std::stoi stops at the first character that is no digit, so "5abc" would pass as 5;
        // comparing the used length sends it to the default instead. Empty and out-of-range text
        // throws and ends there too.
        if (used == text.size())
            return style;
    } catch (const std::exception&) {
        // Not a number: the default below.
    }
    return int(kXfceDefaultStyle);
}

} // namespace

XfceDesktop::XfceDesktop(std::string display, std::filesystem::path copies, std::filesystem::path record)
    : KeptWallpaperDesktop("xfce", std::move(copies), std::move(record)), m_display(std::move(display)),
      m_channel(kChannel)
{
}

// Gathers what the property names depend on, read afresh on every call, so a changed monitor
// layout or workspace is picked up.
XfceDesktop::Place XfceDesktop::place() const
{
    const RootWindow root(m_display);
    const RandrScreen screen = ReadRandrScreen(root);
    Place result;
    if (const RandrMonitor* primary = screen.primary())
        result.monitors.push_back(primary->name);
    // The primary monitor is already at the front and is skipped by its address. Without a
    // primary, the monitors simply keep the order of the list.
    for (const auto& monitor : screen.monitors)
        if (&monitor != screen.primary())
            result.monitors.push_back(monitor.name);
    for (const auto& name : result.monitors)
        if (name.empty())
            throw DesktopError("The X display '" + root.name() +
                               "' does not name its monitors (RandR 1.5), so Xfce's wallpaper cannot be found");
    // xfdesktop shows one workspace's backdrop on all of them unless told otherwise.
    if (m_channel.boolean("/backdrop/single-workspace-mode").value_or(true))
        result.workspace = m_channel.integer("/backdrop/single-workspace-number").value_or(0);
    else
        result.workspace = int(root.cardinal("_NET_CURRENT_DESKTOP").value_or(0));
    return result;
}

XfceDesktop::Live XfceDesktop::readLive() const
{
    const Place where = place();
    Live live;
    // With DP-1 as primary and HDMI-1 beside it, DP-1 gives live.picture and live.arrangement,
    // while HDMI-1 is stored as "monitorHDMI-1/last-image" and "monitorHDMI-1/image-style". A
    // property that is not set reads as an empty picture or the default style.
    for (std::size_t i = 0; i < where.monitors.size(); ++i) {
        const std::string& monitor = where.monitors[i];
        const std::string picture =
            m_channel.string(BackdropProperty(monitor, where.workspace, kPicture)).value_or(std::string());
        const int style =
            m_channel.integer(BackdropProperty(monitor, where.workspace, kStyle)).value_or(int(kXfceDefaultStyle));
        if (i == 0) {
            live.picture = picture;
            live.arrangement = std::to_string(style);
        } else {
            live.extra[ExtraKey(monitor, kPicture)] = picture;
            live.extra[ExtraKey(monitor, kStyle)] = std::to_string(style);
        }
    }
    return live;
}

// Works out the wanted state of every monitor, then records the present one, and only then writes,
// so that a failure part of the way can be undone.
void XfceDesktop::writeLive(const Live& live)
{
    const Place where = place();
    if (!m_channel.nameHasOwner(kXfdesktop))
        throw DesktopError("xfdesktop is not running, so nothing would show the wallpaper on the Xfce desktop");
    std::vector<Backdrop> wanted;
    for (const auto& monitor : where.monitors) {
        // Each monitor starts from the main picture and style, and entries in extra override them
        // one by one. An empty extra therefore puts the same picture on every monitor.
        Backdrop backdrop{monitor, live.picture, StyleNumber(live.arrangement)};
        // Another monitor keeps a picture of its own where the user had one.
        if (const auto picture = live.extra.find(ExtraKey(monitor, kPicture)); picture != live.extra.end())
            backdrop.picture = picture->second;
        if (const auto style = live.extra.find(ExtraKey(monitor, kStyle)); style != live.extra.end())
            backdrop.style = StyleNumber(style->second);
        wanted.push_back(std::move(backdrop));
    }

    // Has to be complete before the first write, since the rollback below restores every monitor
    // from it.
    std::vector<Backdrop> before;
    for (const auto& backdrop : wanted) {
        const auto picture = m_channel.string(BackdropProperty(backdrop.monitor, where.workspace, kPicture));
        const auto style = m_channel.integer(BackdropProperty(backdrop.monitor, where.workspace, kStyle));
        before.push_back({backdrop.monitor, picture.value_or(std::string()), style.value_or(int(kXfceDefaultStyle))});
    }
    auto write = [&](const Backdrop& backdrop) {
        m_channel.setInteger(BackdropProperty(backdrop.monitor, where.workspace, kStyle), backdrop.style);
        m_channel.setString(BackdropProperty(backdrop.monitor, where.workspace, kPicture), backdrop.picture);
    };
    try {
        for (const auto& backdrop : wanted)
            write(backdrop);
    } catch (const DesktopError&) {
        // Half a change would show a picture the program no longer knows about.
        for (const auto& backdrop : before) {
            // Each monitor has its own try, so one that cannot be restored does not keep the rest
            // from being put back.
            try {
                write(backdrop);
            } catch (const DesktopError&) {
                // The first failure is the one to report.
            }
        }
        // The inner exceptions are finished by now, so this rethrows the error that stopped the
        // first round of writes.
        throw;
    }
}

// The result has no extra entries, so writeLive gives every monitor this picture and style.
XfceDesktop::Live XfceDesktop::showing(const std::string& picture, const Live& /*user*/) const
{
    // A screen-sized picture: stretched is pixel for pixel on one monitor;
    // several show one picture across all of them.
    const bool several = place().monitors.size() > 1;
    const XfceImageStyle style = several ? XfceImageStyle::Spanning : XfceImageStyle::Stretched;
    Live live;
    live.picture = picture;
    live.arrangement = std::to_string(int(style));
    return live;
}

SavedArrangement XfceDesktop::savedArrangement(const std::string& arrangement) const
{
    // Text that is not a whole number counts as the default style here, as it does in writeLive.
    const XfceArrangement values = ArrangementOfStyle(StyleNumber(arrangement));
    return {values.tiled, values.style};
}

std::string XfceDesktop::arrangementFor(const SavedArrangement& saved, const std::string& current) const
{
    // No picture stays no picture until a picture is chosen.
    if (StyleNumber(current) == int(XfceImageStyle::None))
        return current;
    return std::to_string(int(StyleOfArrangement({saved.tiled, saved.style})));
}

XfceDesktop::Live XfceDesktop::withoutPicture(Live live) const
{
    // xfdesktop keeps the picture's name under the "none" style.
    live.arrangement = std::to_string(int(XfceImageStyle::None));
    // Only the style entries change; the other monitors keep their picture names, just as the main
    // one does.
    for (auto& [key, value] : live.extra)
        if (key.ends_with(kStyle))
            value = live.arrangement;
    return live;
}

// Turns a Live into one that shows the given picture on every monitor.
XfceDesktop::Live XfceDesktop::withPicture(Live live, const std::string& picture) const
{
    live.picture = picture;
    // Under the "none" style the new picture would stay invisible, so the default style replaces
    // it; any other style is kept.
    if (showsNoPicture(live))
        live.arrangement = std::to_string(int(kXfceDefaultStyle));
    // One wallpaper for every monitor, as the saved value names one.
    live.extra.clear();
    return live;
}

// Judges by the main monitor alone; what extra holds for the others does not count.
bool XfceDesktop::showsNoPicture(const Live& live) const
{
    return live.picture.empty() || StyleNumber(live.arrangement) == int(XfceImageStyle::None);
}

Color XfceDesktop::backgroundColor() const
{
    // The colour is taken from the first monitor in place()'s order. Both colour properties are
    // read, and BackdropColor makes one colour of them.
    const Place where = place();
    const std::string& monitor = where.monitors.front();
    return BackdropColor(m_channel.numbers(BackdropProperty(monitor, where.workspace, "rgba1")),
                         m_channel.numbers(BackdropProperty(monitor, where.workspace, "color1")));
}

Rect XfceDesktop::desktopRect() const
{
    const RandrScreen screen = ReadRandrScreen(RootWindow(m_display));
    return {0, 0, screen.width, screen.height};
}

std::string XfceDesktop::wallpaperFolder() const
{
    return "/usr/share/backgrounds/xfce";
}

} // namespace morvent
