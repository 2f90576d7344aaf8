// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/xfce/xfcedesktop.h"
#include "desktop/xfce/xfcebackdrop.h"
#include "desktop/xserver/randr.h"
#include "desktop/xserver/rootwindow.h"
#include "platform/qtconvert.h"

#include <QFileInfo>
#include <QProcess>

namespace morvent {

namespace {

constexpr char kChannel[] = "xfce4-desktop";
constexpr char kXfdesktop[] = "org.xfce.xfdesktop";
constexpr char kPicture[] = "last-image";
constexpr char kStyle[] = "image-style";

int StyleNumber(const std::string& text)
{
    try {
        std::size_t used = 0;
        const int style = std::stoi(text, &used);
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
    // Until a monitor is chosen, the primary's record and copies are the ones in force.
    try {
        chooseMonitor({});
    } catch (const DesktopError&) {
        // No display yet: each later call says so.
    }
}

std::vector<Monitor> XfceDesktop::randrMonitors() const
{
    const RandrScreen screen = ReadRandrScreen(RootWindow(m_display));
    std::vector<Monitor> result;
    for (const RandrMonitor& monitor : screen.monitors)
        if (monitor.hasOutput)
            result.push_back({monitor.name, monitor.rect, monitor.primary});
    // A server without RandR 1.5 names none; it is told below.
    if (result.empty() && !screen.monitors.empty())
        result.push_back({screen.monitors.front().name, screen.monitors.front().rect, true});
    return result;
}

std::vector<Monitor> XfceDesktop::monitors() const
{
    return randrMonitors();
}

void XfceDesktop::pinMonitor(const std::string& name)
{
    m_chosen = name;
}

XfceDesktop::Place XfceDesktop::place() const
{
    const auto list = randrMonitors();
    const Monitor* chosen = ChosenMonitor(list, m_chosen);
    if (!chosen || chosen->name.empty())
        throw DesktopError(QT_TRANSLATE_NOOP("Messages", "The X display '%1' does not name its monitors (RandR 1.5), "
                                                         "so Xfce's wallpaper cannot be found"),
                           {RootWindow(m_display).name()});
    Place result;
    result.monitor = *chosen;
    // xfdesktop shows one workspace's backdrop on all of them unless told otherwise.
    if (m_channel.boolean("/backdrop/single-workspace-mode").value_or(true))
        result.workspace = m_channel.integer("/backdrop/single-workspace-number").value_or(0);
    else
        result.workspace = int(RootWindow(m_display).cardinal("_NET_CURRENT_DESKTOP").value_or(0));
    return result;
}

XfceDesktop::Live XfceDesktop::readLive() const
{
    const Place where = place();
    const std::string& monitor = where.monitor.name;
    Live live;
    live.picture = m_channel.string(BackdropProperty(monitor, where.workspace, kPicture)).value_or(std::string());
    live.arrangement = std::to_string(
        m_channel.integer(BackdropProperty(monitor, where.workspace, kStyle)).value_or(int(kXfceDefaultStyle)));
    return live;
}

void XfceDesktop::writeLive(const Live& live)
{
    const Place where = place();
    if (!m_channel.nameHasOwner(kXfdesktop))
        throw DesktopError(QT_TRANSLATE_NOOP(
            "Messages", "xfdesktop is not running, so nothing would show the wallpaper on the Xfce desktop"));
    const std::string picture = BackdropProperty(where.monitor.name, where.workspace, kPicture);
    const std::string style = BackdropProperty(where.monitor.name, where.workspace, kStyle);
    const auto pictureBefore = m_channel.string(picture);
    const auto styleBefore = m_channel.integer(style);
    try {
        // Only what changes is written: each change makes xfdesktop load again.
        if (styleBefore != StyleNumber(live.arrangement))
            m_channel.setInteger(style, StyleNumber(live.arrangement));
        if (pictureBefore != live.picture)
            m_channel.setString(picture, live.picture);
    } catch (const DesktopError&) {
        // Half a change would show a picture the program no longer knows about.
        try {
            m_channel.setInteger(style, styleBefore.value_or(int(kXfceDefaultStyle)));
            m_channel.setString(picture, pictureBefore.value_or(std::string()));
        } catch (const DesktopError&) {
            // The first failure is the one to report.
        }
        throw;
    }
}

XfceDesktop::Live XfceDesktop::showing(const std::string& picture, const Live& user) const
{
    // A picture of the monitor's size shows pixel for pixel centred, tiled,
    // stretched, scaled or zoomed: the user's style stays, so that only the
    // picture changes. xfdesktop 4.18 can crash ("corrupted double-linked
    // list") when a second change arrives while it still loads for the first.
    Live live;
    live.picture = picture;
    const int style = StyleNumber(user.arrangement);
    const bool exact = style >= int(XfceImageStyle::Centered) && style <= int(XfceImageStyle::Zoomed);
    live.arrangement = std::to_string(exact ? style : int(XfceImageStyle::Stretched));
    return live;
}

SavedArrangement XfceDesktop::savedArrangement(const std::string& arrangement) const
{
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
    return live;
}

XfceDesktop::Live XfceDesktop::withPicture(Live live, const std::string& picture) const
{
    live.picture = picture;
    if (showsNoPicture(live))
        live.arrangement = std::to_string(int(kXfceDefaultStyle));
    return live;
}

bool XfceDesktop::showsNoPicture(const Live& live) const
{
    return live.picture.empty() || StyleNumber(live.arrangement) == int(XfceImageStyle::None);
}

Color XfceDesktop::backgroundColor() const
{
    const Place where = place();
    const std::string& monitor = where.monitor.name;
    if (!m_fill)
        m_fill = FillOfVersion(xfdesktopVersion());
    return BackdropColor(*m_fill, {m_channel.integer(BackdropProperty(monitor, where.workspace, "color-style")),
                                   m_channel.numbers(BackdropProperty(monitor, where.workspace, "rgba1")),
                                   m_channel.numbers(BackdropProperty(monitor, where.workspace, "color1"))});
}

std::string XfceDesktop::xfdesktopVersion() const
{
    // The program that draws this desktop, also where another one is first
    // in the path.
    QString program = QStringLiteral("xfdesktop");
    if (const auto pid = m_channel.nameOwnerProcess(kXfdesktop)) {
        const QString running = QStringLiteral("/proc/%1/exe").arg(*pid);
        if (QFileInfo(running).isExecutable())
            program = running;
    }
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    // GTK reads its options only with a display.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (!m_display.empty())
        environment.insert(QStringLiteral("DISPLAY"), ToQString(m_display));
    environment.insert(QStringLiteral("NO_AT_BRIDGE"), QStringLiteral("1"));
    process.setProcessEnvironment(environment);
    process.start(program, {QStringLiteral("--version")});
    constexpr int kWait = 5000;
    if (!process.waitForStarted(kWait))
        return {};
    if (!process.waitForFinished(kWait)) {
        process.kill();
        process.waitForFinished(1000);
        return {};
    }
    return process.readAll().toStdString();
}

Rect XfceDesktop::desktopRect() const
{
    const auto list = randrMonitors();
    const Monitor* chosen = ChosenMonitor(list, m_chosen);
    if (!chosen)
        return {};
    return chosen->rect.atOrigin();
}

std::string XfceDesktop::wallpaperFolder() const
{
    return "/usr/share/backgrounds/xfce";
}

} // namespace morvent
