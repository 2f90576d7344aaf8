// SPDX-License-Identifier: GPL-3.0-or-later
#include "shortcuts/compositorstart.h"

#include "base/translatable.h"
#include "platform/atomicfile.h"
#include "platform/xdghome.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

namespace morvent {
namespace fs = std::filesystem;

namespace {

std::string Variable(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

// The colon-separated names of XDG_CURRENT_DESKTOP, compared without case.
bool DesktopNamed(const std::string& name)
{
    std::string desktops = Variable("XDG_CURRENT_DESKTOP");
    std::transform(desktops.begin(), desktops.end(), desktops.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    std::stringstream list(desktops);
    for (std::string entry; std::getline(list, entry, ':');)
        if (entry == name)
            return true;
    return false;
}

// The first XDG_CONFIG_DIRS folder that has relative, as the compositors
// themselves look for their system-wide files.
std::optional<fs::path> SystemConfig(const fs::path& relative)
{
    std::string dirs = Variable("XDG_CONFIG_DIRS");
    if (dirs.empty())
        dirs = "/etc/xdg";
    std::stringstream list(dirs);
    for (std::string dir; std::getline(list, dir, ':');) {
        std::error_code ec;
        if (!dir.empty() && fs::path(dir).is_absolute() && fs::is_regular_file(fs::path(dir) / relative, ec))
            return fs::path(dir) / relative;
    }
    return std::nullopt;
}

bool Exists(const fs::path& path)
{
    std::error_code ec;
    return fs::exists(path, ec);
}

// Each of these files is read by a parser of its own (sh, sway's, KDL ...):
// only a path that needs no quoting in any of them goes in.
bool PlainPath(const std::string& path)
{
    return !path.empty() && std::all_of(path.begin(), path.end(), [](unsigned char c) {
        return std::isalnum(c) || c == '/' || c == '.' || c == '_' || c == '-' || c == '+';
    });
}

std::string ReadWhole(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw FileError(QT_TRANSLATE_NOOP("Messages", "Cannot read %1"), {path.string()});
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad())
        throw FileError(QT_TRANSLATE_NOOP("Messages", "Cannot read %1"), {path.string()});
    return text.str();
}

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::stringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// sway takes the first of these it finds, else the system's.
std::optional<CompositorStart> Sway(const std::string& program)
{
    CompositorStart start{"sway", {}, "exec " + program + " -OnlyDraw", std::nullopt, {}};
    const fs::path home = XdgHome("HOME", "");
    const fs::path config = XdgHome("XDG_CONFIG_HOME", ".config");
    for (const fs::path& candidate :
         {home / ".sway" / "config", config / "sway" / "config", home / ".i3" / "config", config / "i3" / "config"}) {
        if (Exists(candidate)) {
            start.file = candidate;
            return start;
        }
    }
    // A new file of the user's would hide the system's: it includes it first.
    start.file = config / "sway" / "config";
    if (const auto system = SystemConfig("sway/config"); system || Exists("/etc/sway/config"))
        start.newFileStart = "include " + (system ? system->string() : std::string("/etc/sway/config")) + "\n";
    return start;
}

// labwc takes its autostart from the first folder that has one.
std::optional<CompositorStart> Labwc(const std::string& program)
{
    CompositorStart start{"labwc",
                          XdgHome("XDG_CONFIG_HOME", ".config") / "labwc" / "autostart",
                          program + " -OnlyDraw >/dev/null 2>&1 &",
                          std::string(),
                          {}};
    if (const auto system = SystemConfig("labwc/autostart"))
        start.newFileStart = ". " + system->string() + "\n";
    return start;
}

// The start-up of the compositor of that name (lower case), for a program path
// PlainPath accepts.
CompositorStart StartNamed(const std::string& name, const std::string& path)
{
    const fs::path config = XdgHome("XDG_CONFIG_HOME", ".config");
    if (name == "sway")
        return *Sway(path);
    if (name == "labwc")
        return *Labwc(path);
    if (name == "wayfire") {
        const std::string file = Variable("WAYFIRE_CONFIG_FILE");
        return CompositorStart{"wayfire", fs::path(file).is_absolute() ? fs::path(file) : config / "wayfire.ini",
                               "morvent = " + path + " -OnlyDraw", std::nullopt, "[autostart]"};
    }
    if (name == "river")
        return CompositorStart{
            "river", config / "river" / "init", "riverctl spawn '" + path + " -OnlyDraw'", std::nullopt, {}};
    if (name == "niri")
        return CompositorStart{"niri",
                               config / "niri" / "config.kdl",
                               "spawn-at-startup \"" + path + "\" \"-OnlyDraw\"",
                               std::nullopt,
                               {}};
    return CompositorStart{
        "Hyprland", config / "hypr" / "hyprland.conf", "exec-once = " + path + " -OnlyDraw", std::nullopt, {}};
}

constexpr const char* kCompositors[] = {"sway", "labwc", "wayfire", "river", "niri", "hyprland"};

// A start-up file kept as a link (a dotfiles folder, say) is written where the
// link points, so that the link and the user's own copy stay one file.
fs::path WrittenPath(const fs::path& file)
{
    std::error_code ec;
    if (!fs::is_symlink(file, ec))
        return file;
    const fs::path target = fs::canonical(file, ec);
    return ec ? file : target;
}

// The text back in the file, atomically. Shell scripts the compositor runs keep
// the mode they had; a new one is made executable, as river needs its init to be.
void WriteStartFile(const fs::path& file, const std::string& text)
{
    const fs::path path = WrittenPath(file);
    std::error_code ec;
    const fs::perms before = fs::status(path, ec).permissions();
    const bool existed = !ec && Exists(path);
    ReplaceFileAtomically(path, text);
    fs::permissions(path, existed ? before : fs::perms::owner_read | fs::perms::owner_write | fs::perms::owner_exec,
                    ec);
}

} // namespace

std::optional<CompositorStart> CompositorStartFor(const fs::path& program)
{
    // LXQt's Wayland session runs XDG autostart itself, whichever compositor it runs on.
    if (DesktopNamed("lxqt"))
        return std::nullopt;
    const std::string path = program.string();
    std::optional<std::string> name;
    if (DesktopNamed("sway") || !Variable("SWAYSOCK").empty())
        name = "sway";
    else if (DesktopNamed("labwc"))
        name = "labwc";
    else if (DesktopNamed("wayfire"))
        name = "wayfire";
    else if (DesktopNamed("river"))
        name = "river";
    else if (DesktopNamed("niri") || !Variable("NIRI_SOCKET").empty())
        name = "niri";
    else if (DesktopNamed("hyprland") || !Variable("HYPRLAND_INSTANCE_SIGNATURE").empty())
        name = "hyprland";
    if (!name)
        return std::nullopt;
    if (!PlainPath(path))
        throw TranslatableError(
            QT_TRANSLATE_NOOP("Messages",
                              "The program's path %1 holds characters the compositor's start-up file cannot take."),
            {path});
    return StartNamed(*name, path);
}

std::vector<CompositorStart> EveryCompositorStart(const fs::path& program)
{
    std::vector<CompositorStart> starts;
    if (!PlainPath(program.string()))
        return starts;
    for (const char* name : kCompositors)
        starts.push_back(StartNamed(name, program.string()));
    return starts;
}

bool HasStartLine(const CompositorStart& start)
{
    if (!Exists(start.file))
        return false;
    const auto lines = Lines(ReadWhole(start.file));
    return std::find(lines.begin(), lines.end(), start.line) != lines.end();
}

void AddStartLine(const CompositorStart& start)
{
    std::string text;
    if (Exists(start.file)) {
        text = ReadWhole(start.file);
        if (HasStartLine(start))
            return;
    } else if (start.newFileStart) {
        text = *start.newFileStart;
        std::error_code ec;
        fs::create_directories(start.file.parent_path(), ec);
        if (ec)
            throw FileError(QT_TRANSLATE_NOOP("Messages", "Cannot create %1: %2"),
                            {start.file.parent_path().string(), ec.message()});
    } else {
        throw FileError(QT_TRANSLATE_NOOP("Messages", "%1 does not exist. Add this line to it so that the "
                                                      "calendar comes back at logon:\n%2"),
                        {start.file.string(), start.line});
    }
    if (!text.empty() && text.back() != '\n')
        text += '\n';
    if (start.section.empty()) {
        text += start.line + "\n";
    } else {
        // Below the section's header, which comes at the end when there is none.
        const std::string header = start.section + "\n";
        std::size_t at = text.rfind("\n" + header);
        if (text.compare(0, header.size(), header) == 0)
            at = 0;
        else if (at != std::string::npos)
            at += 1;
        if (at == std::string::npos)
            text += (text.empty() ? "" : "\n") + header + start.line + "\n";
        else
            text.insert(at + header.size(), start.line + "\n");
    }
    WriteStartFile(start.file, text);
}

bool RemoveStartLine(const CompositorStart& start)
{
    if (!HasStartLine(start))
        return false;
    const std::string text = ReadWhole(start.file);
    std::string kept;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.find('\n', at);
        end = end == std::string::npos ? text.size() : end + 1;
        const std::string_view line(text.data() + at, end - at);
        if (line != start.line + "\n" && line != start.line)
            kept.append(line);
        at = end;
    }
    WriteStartFile(start.file, kept);
    return true;
}

} // namespace morvent
