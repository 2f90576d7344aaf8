// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/layershell/layershelldesktop.h"

#include "desktop/layershell/waylandoutputs.h"
#include "platform/folders.h"

#include <algorithm>
#include <cstdlib>

namespace morvent {
namespace {

// Shows a picture or a colour on one Wayland output by running a swaybg of the program's own over
// the user's background. The base class works with Live values; LiveOf and BackgroundOf translate
// them to and from the SwayBackground that swaybg arguments express. Reading prefers the program's
// own swaybg and falls back to the user's background, while writing starts a new swaybg, waits for
// it to draw, records it and only then stops the earlier one. The methods that read or write the
// screen go through chosen(), which asks the compositor again at each call.
constexpr char kSolidColor[] = "solid_color";
constexpr char kColorKey[] = "color";
// Long enough for swaybg to read a large picture on a slow disk.
constexpr auto kDrawLimit = std::chrono::seconds(10);

// The colour is stored only when there is one: Live values are compared whole, and an empty entry
// would differ from a missing one.
KeptWallpaperDesktop::Live LiveOf(const SwayBackground& shown)
{
    KeptWallpaperDesktop::Live live;
    live.picture = shown.image;
    live.arrangement = shown.mode;
    if (!shown.color.empty())
        live.extra[kColorKey] = shown.color;
    return live;
}

// The reverse of LiveOf. Without a picture the mode is forced to the colour-only one, whatever
// arrangement live still carries.
SwayBackground BackgroundOf(const KeptWallpaperDesktop::Live& live, const std::string& output)
{
    const auto color = live.extra.find(kColorKey);
    SwayBackground shown{output, live.picture, live.picture.empty() ? kSolidColor : live.arrangement,
                         color == live.extra.end() ? "" : color->second};
    return shown;
}

// Without a picture on either side the mode shows no difference, so only the colours are compared.
bool SameShown(const SwayBackground& a, const SwayBackground& b)
{
    if (a.image.empty() && b.image.empty())
        return a.color == b.color;
    return a.image == b.image && a.mode == b.mode && a.color == b.color;
}

} // namespace

std::vector<std::string> SwaybgCommand(const std::string& program, const SwayBackground& shown)
{
    const std::string& name = shown.output;
    // swaybg takes "*" as every output, so it is refused here. The cast matters where char is
    // signed: a UTF-8 byte such as 0xC3 would be negative, fall below 0x20 and pass for a control
    // character.
    const bool plain = !name.empty() && name != "*" && std::none_of(name.begin(), name.end(), [](char c) {
        return static_cast<unsigned char>(c) < 0x20 || c == 0x7f;
    });
    if (!plain)
        throw DesktopError(QT_TRANSLATE_NOOP("Messages", "The output \"%1\" cannot be given to swaybg"), {name});
    std::vector<std::string> command{program, "--output", name};
    // swaybg gets a colour in any case here, black when none is known, as there is no picture to
    // fall back on.
    if (shown.image.empty()) {
        command.insert(command.end(),
                       {"--mode", kSolidColor, "--color", shown.color.empty() ? "#000000" : shown.color});
        return command;
    }
    command.insert(command.end(), {"--image", shown.image, "--mode", shown.mode.empty() ? "fill" : shown.mode});
    if (!shown.color.empty())
        command.insert(command.end(), {"--color", shown.color});
    return command;
}

LayerShellDesktop::LayerShellDesktop(std::string display, std::filesystem::path copies, std::filesystem::path record,
                                     std::filesystem::path processes)
    : LayerShellDesktop("layershell", std::move(display), std::move(copies), std::move(record), std::move(processes))
{
}

LayerShellDesktop::LayerShellDesktop(std::string name, std::string display, std::filesystem::path copies,
                                     std::filesystem::path record, std::filesystem::path processes)
    : KeptWallpaperDesktop(std::move(name), std::move(copies), std::move(record)), m_display(std::move(display)),
      m_own(std::move(processes))
{
}

std::unique_ptr<LayerShellDesktop> LayerShellDesktop::ForSession()
{
    // An empty variable counts as unset, and libwayland's default name takes its place.
    const char* display = std::getenv("WAYLAND_DISPLAY");
    return std::make_unique<LayerShellDesktop>(display && *display ? display : "wayland-0", DefaultCopiesFolder(),
                                               DefaultRecordFile("layershell"),
                                               PrivateRuntimeFolder() / "morvent-backgrounds.ini");
}

std::vector<Monitor> LayerShellDesktop::monitors() const
{
    const auto compositor = AskWaylandCompositor(m_display.c_str());
    if (!compositor)
        throw DesktopError(QT_TRANSLATE_NOOP("Messages", "The Wayland compositor at %1 cannot be reached"),
                           {m_display});
    // Refusing an empty list means chosen() has at least one monitor to pick from before it uses
    // the pointer.
    if (compositor->outputs.empty())
        throw DesktopError(QT_TRANSLATE_NOOP("Messages", "The Wayland compositor at %1 shows no output"), {m_display});
    return compositor->outputs;
}

Monitor LayerShellDesktop::chosen() const
{
    const std::vector<Monitor> all = monitors();
    const Monitor* monitor = ChosenMonitor(all, m_chosen);
    // An output that left after it was chosen keeps its own picture; nothing
    // meant for it goes to another output.
    if (!m_chosen.empty() && monitor->name != m_chosen)
        return {m_chosen, {}, false};
    return *monitor;
}

// chosen() looks for this name; while it is empty, whichever monitor ChosenMonitor picks is used.
void LayerShellDesktop::pinMonitor(const std::string& name)
{
    m_chosen = name;
}

UserBackground LayerShellDesktop::usersOn(const std::string& output) const
{
    // The program's own swaybg processes are handed over so they are not taken for the user's
    // background. Stamps that no longer match are left out, since such an id may by now belong to
    // the user's own program.
    std::set<pid_t> ours;
    for (const auto& [name, stamp] : m_own.recorded()) {
        if (StillRuns(stamp))
            ours.insert(stamp.pid);
    }
    return FindUserBackground(output, m_display, ours);
}

std::optional<SwayBackground> LayerShellDesktop::oursOn(const std::string& output) const
{
    const auto stamp = m_own.running(output);
    if (!stamp)
        return std::nullopt;
    // What is shown is read back from the arguments SwaybgCommand built, so no second record of it
    // can disagree with the process. An empty command line means the process has just ended or
    // cannot be read.
    const std::vector<std::string> command = CommandLineOf(stamp->pid);
    if (command.empty())
        return std::nullopt;
    return BackgroundOfOutput(ParseSwaybgArguments({command.begin() + 1, command.end()}), {{output, {}, false}, {}});
}

KeptWallpaperDesktop::Live LayerShellDesktop::readLive() const
{
    const std::string output = chosen().name;
    // The program's own swaybg lies over the user's, so it decides what is visible.
    if (const auto ours = oursOn(output))
        return LiveOf(*ours);
    return LiveOf(usersOn(output).shown);
}

void LayerShellDesktop::writeLive(const Live& live)
{
    const std::string output = chosen().name;
    const SwayBackground wanted = BackgroundOf(live, output);
    // Fetched before anything is recorded, because record() below replaces this stamp and the
    // earlier swaybg could no longer be found to stop it.
    const auto earlier = m_own.running(output);
    if (SameShown(wanted, usersOn(output).shown)) {
        // The user's own program shows it, beneath ours.
        if (earlier)
            StopStamped(*earlier);
        m_own.forget(output);
        return;
    }
    const std::string program = FindProgram("swaybg");
    if (program.empty())
        throw DesktopError(QT_TRANSLATE_NOOP("Messages", "swaybg is not installed: on this compositor the calendar "
                                                         "is shown by swaybg, from the package swaybg"));
    const std::vector<std::string> command = SwaybgCommand(program, wanted);
    const ProcessStamp started = StartDetached(command);
    // The earlier one goes only once the new one has drawn: no grey between.
    if (!WaitUntilIdle(started, kDrawLimit))
        throw DesktopError(QT_TRANSLATE_NOOP("Messages", "swaybg could not show %1 on the output %2"),
                           {wanted.image.empty() ? wanted.color : wanted.image, output});
    // Recorded before the earlier one is stopped, so the file already names the new swaybg while
    // the old one is ending.
    m_own.record(output, started);
    if (earlier)
        StopStamped(*earlier);
}

KeptWallpaperDesktop::Live LayerShellDesktop::showing(const std::string& picture, const Live& user) const
{
    // Starting from the user's values keeps the colour in extra. The picture already has the size
    // of the screen, so "stretch" neither crops it nor adds borders.
    Live live = user;
    live.picture = picture;
    live.arrangement = "stretch";
    return live;
}

SavedArrangement LayerShellDesktop::savedArrangement(const std::string& arrangement) const
{
    // A colour alone has no arrangement; swaybg's usual one stands for it.
    return ArrangementOfMode(arrangement).value_or(SavedArrangement{false, 10});
}

std::string LayerShellDesktop::arrangementFor(const SavedArrangement& saved, const std::string& current) const
{
    // Tiling counts only with style 0: tiled with style 10 is compared as not tiled with style 10.
    // Where that equals the current arrangement, the current word is kept, so a mode that shares
    // its saved values with another is not swapped for it.
    if (savedArrangement(current) == SavedArrangement{saved.style == 0 && saved.tiled, saved.style})
        return current;
    return ModeOfArrangement(saved);
}

KeptWallpaperDesktop::Live LayerShellDesktop::withoutPicture(Live live) const
{
    live = KeptWallpaperDesktop::withoutPicture(std::move(live));
    live.arrangement = kSolidColor;
    return live;
}

KeptWallpaperDesktop::Live LayerShellDesktop::withPicture(Live live, const std::string& picture) const
{
    live = KeptWallpaperDesktop::withPicture(std::move(live), picture);
    // A desktop that showed only a colour still has the colour-only mode here, which would hide
    // the new picture, so "fill" replaces it. A mode that has an arrangement stays.
    if (!ArrangementOfMode(live.arrangement))
        live.arrangement = "fill";
    return live;
}

Color LayerShellDesktop::backgroundColor() const
{
    // Asks for the user's background even while a calendar is shown, so the program's own swaybg
    // never supplies the colour.
    if (const auto color = SwayColor(usersOn(chosen().name).shown.color))
        return *color;
    return Rgb(0, 0, 0);
}

Rect LayerShellDesktop::desktopRect() const
{
    const Monitor monitor = chosen();
    // An output that has left comes from chosen() with an empty area, and there is no size to draw
    // a calendar for.
    if (monitor.rect.right <= monitor.rect.left)
        throw DesktopError(QT_TRANSLATE_NOOP("Messages", "The output %1 is gone"), {monitor.name});
    return monitor.rect.atOrigin();
}

std::string LayerShellDesktop::wallpaperFolder() const
{
    return "/usr/share/backgrounds";
}

} // namespace morvent
