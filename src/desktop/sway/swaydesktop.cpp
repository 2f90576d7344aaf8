// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/sway/swaydesktop.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <thread>

namespace morvent {
namespace {

constexpr char kSolidColor[] = "solid_color";
constexpr char kColorKey[] = "color";
// Set "*" when the output showed the background sway gives every output.
constexpr char kEveryOutputKey[] = "every-output";
// sway answers a bg command before the new swaybg runs.
constexpr auto kSwaybgStart = std::chrono::seconds(5);

} // namespace

SwayDesktop::SwayDesktop(std::string socketPath, std::filesystem::path copies, std::filesystem::path record)
    : KeptWallpaperDesktop("sway", std::move(copies), std::move(record)), m_ipc(std::move(socketPath))
{
    if (m_ipc.socketPath().empty())
        throw DesktopError(QT_TRANSLATE_NOOP("Messages", "SWAYSOCK is not set: sway's socket is unknown"));
}

std::vector<SwayOutput> SwayDesktop::outputs() const
{
    return ActiveOutputs(m_ipc.request(SwayIpc::Message::GetOutputs));
}

SwayOutput SwayDesktop::chosen() const
{
    const std::vector<SwayOutput> all = outputs();
    std::vector<Monitor> monitors;
    monitors.reserve(all.size());
    for (const SwayOutput& output : all)
        monitors.push_back(output.monitor);
    const Monitor* monitor = ChosenMonitor(monitors, m_chosen);
    // An output that left after it was chosen keeps its own picture; nothing
    // meant for it goes to another output.
    if (!m_chosen.empty() && monitor->name != m_chosen)
        return {{m_chosen, {}, false}, {}};
    return all[static_cast<std::size_t>(monitor - monitors.data())];
}

SwayBackground SwayDesktop::backgroundOn(const SwayOutput& output) const
{
    return BackgroundOfOutput(ParseSwaybgArguments(RunningSwaybgArguments(m_ipc.socketPath())), output);
}

std::vector<Monitor> SwayDesktop::monitors() const
{
    std::vector<Monitor> monitors;
    for (const SwayOutput& output : outputs())
        monitors.push_back(output.monitor);
    return monitors;
}

void SwayDesktop::pinMonitor(const std::string& name)
{
    // Pinned to the output found now, so that what is read and what is written
    // later are the same output's even if the primary changes meanwhile.
    m_chosen = name;
}

std::unique_ptr<SwayDesktop> SwayDesktop::ForSession()
{
    const char* socket = std::getenv("SWAYSOCK");
    return std::make_unique<SwayDesktop>(socket ? socket : "", DefaultCopiesFolder(), DefaultRecordFile("sway"));
}

KeptWallpaperDesktop::Live SwayDesktop::readLive() const
{
    const SwayBackground shown = backgroundOn(chosen());
    Live live;
    live.picture = shown.image;
    live.arrangement = shown.mode;
    if (!shown.color.empty())
        live.extra[kColorKey] = shown.color;
    if (shown.output == "*")
        live.extra[kEveryOutputKey] = "*";
    return live;
}

void SwayDesktop::writeLive(const Live& live)
{
    const SwayOutput output = chosen();
    const auto color = live.extra.find(kColorKey);
    SwayBackground wanted{output.monitor.name, live.picture, live.picture.empty() ? kSolidColor : live.arrangement,
                          color == live.extra.end() ? "" : color->second};
    // Putting back what every output still shows is said to every output: from
    // 1.10 on, sway then drops the output's own entry the calendar left. Only
    // while no other output has one of its own, which sway would drop too.
    if (live.extra.count(kEveryOutputKey)) {
        const auto running = ParseSwaybgArguments(RunningSwaybgArguments(m_ipc.socketPath()));
        SwayBackground every = wanted;
        every.output = "*";
        const bool same = std::find(running.begin(), running.end(), every) != running.end();
        if (same && std::all_of(running.begin(), running.end(), [&](const SwayBackground& b) {
                return b.output == "*" || b.output == output.monitor.name || b.output == output.identifier;
            }))
            wanted = every;
    }
    if (wanted.image.empty() && wanted.color.empty())
        wanted.color = "#3f3f3f";
    m_ipc.runCommand(BackgroundCommand(wanted));
    // Wait for the new swaybg, so that what is read next is what the screen
    // shows; sway without one (swaybg_command turned off) shows nothing of ours.
    const auto end = std::chrono::steady_clock::now() + kSwaybgStart;
    while (backgroundOn(output).image != wanted.image) {
        if (std::chrono::steady_clock::now() > end)
            throw DesktopError(
                QT_TRANSLATE_NOOP("Messages", "sway started no swaybg to show %1 (is its swaybg_command turned off?)"),
                {wanted.image.empty() ? wanted.color : wanted.image});
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

KeptWallpaperDesktop::Live SwayDesktop::showing(const std::string& picture, const Live& user) const
{
    Live live = user;
    live.picture = picture;
    live.arrangement = "stretch";
    // The calendar goes on the chosen output alone.
    live.extra.erase(kEveryOutputKey);
    return live;
}

SavedArrangement SwayDesktop::savedArrangement(const std::string& arrangement) const
{
    // A colour alone has no arrangement; sway's usual one stands for it.
    return ArrangementOfMode(arrangement).value_or(SavedArrangement{false, 10});
}

std::string SwayDesktop::arrangementFor(const SavedArrangement& saved, const std::string& current) const
{
    if (savedArrangement(current) == SavedArrangement{saved.style == 0 && saved.tiled, saved.style})
        return current;
    return ModeOfArrangement(saved);
}

KeptWallpaperDesktop::Live SwayDesktop::withoutPicture(Live live) const
{
    live = KeptWallpaperDesktop::withoutPicture(std::move(live));
    live.arrangement = kSolidColor;
    return live;
}

KeptWallpaperDesktop::Live SwayDesktop::withPicture(Live live, const std::string& picture) const
{
    live = KeptWallpaperDesktop::withPicture(std::move(live), picture);
    if (!ArrangementOfMode(live.arrangement))
        live.arrangement = "fill";
    return live;
}

Color SwayDesktop::backgroundColor() const
{
    if (const auto color = SwayColor(backgroundOn(chosen()).color))
        return *color;
    return UncolouredBackground(m_ipc.request(SwayIpc::Message::GetVersion));
}

Rect SwayDesktop::desktopRect() const
{
    const Monitor monitor = chosen().monitor;
    const Rect& rect = monitor.rect;
    if (rect.right <= rect.left)
        throw DesktopError(QT_TRANSLATE_NOOP("Messages", "sway's output %1 is gone"), {monitor.name});
    return rect.atOrigin();
}

std::string SwayDesktop::wallpaperFolder() const
{
    return "/usr/share/backgrounds";
}

} // namespace morvent
