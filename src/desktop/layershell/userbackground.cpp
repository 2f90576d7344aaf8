// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/layershell/userbackground.h"

#include "desktop/layershell/backgroundprocess.h"

#include <QProcess>
#include <QStringList>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>

namespace morvent {

namespace fs = std::filesystem;

namespace {

// Finds what background the user's own programs show on one output by scanning a proc tree for
// processes of the same Wayland display. A swaybg is read straight from its command line, and the
// one that started last wins. The daemons of a fixed table are only noted during the scan. When no
// swaybg was found, they are asked one after another through the caller's query function, and the
// parser paired with each turns its text into a background or rejects it.
std::string Trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return std::string(text.substr(first, last - first + 1));
}

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line))
        lines.push_back(line);
    return lines;
}

// A daemon that shows backgrounds and answers a query about them.
struct QueriedProgram {
    // Compared with the file name of a process's first word, and returned as the program's name
    // when its answer is used.
    const char* daemon;
    // Gets the output's name, which only wpaperctl is passed. The other commands ask without it,
    // and their parser picks the output's line from the answer.
    std::vector<std::string> (*command)(const std::string& output);
    std::optional<SwayBackground> (*parse)(const std::string& answer, const std::string& output);
};

const QueriedProgram kQueried[] = {
    {"swww-daemon",
     [](const std::string&) {
         return std::vector<std::string>{"swww", "query"};
     },
     ParseSwwwQuery},
    {"awww-daemon",
     [](const std::string&) {
         return std::vector<std::string>{"awww", "query"};
     },
     ParseSwwwQuery},
    {"wpaperd",
     [](const std::string& output) {
         return std::vector<std::string>{"wpaperctl", "get-wallpaper", output};
     },
     ParseWpaperdWallpaper},
    {"hyprpaper",
     [](const std::string&) {
         return std::vector<std::string>{"hyprctl", "hyprpaper", "listactive"};
     },
     ParseHyprpaperActive},
};

} // namespace

std::optional<SwayBackground> ParseSwwwQuery(const std::string& answer, const std::string& output)
{
    for (const std::string& line : Lines(answer)) {
        // Older versions start the line with ": ".
        const std::string text = line.starts_with(": ") ? line.substr(2) : line;
        // The colon is part of the match, so that "DP-1" does not take the line of "DP-10".
        if (!text.starts_with(output + ":"))
            continue;
        constexpr std::string_view kImage = "image: ";
        constexpr std::string_view kColor = "color: ";
        // The path runs to the end of the line, so blanks and commas inside it are kept.
        if (const auto image = text.find(kImage); image != std::string::npos)
            return SwayBackground{output, Trimmed(text.substr(image + kImage.size())), "fill", ""};
        if (const auto color = text.find(kColor); color != std::string::npos) {
            const std::string hex = Trimmed(text.substr(color + kColor.size()));
            // The colour gets its "#" only when it has none: "color: 00ff00" gives "#00ff00".
            return SwayBackground{output, "", "solid_color", hex.starts_with('#') ? hex : "#" + hex};
        }
    }
    return std::nullopt;
}

std::optional<SwayBackground> ParseHyprpaperActive(const std::string& answer, const std::string& output)
{
    for (const std::string& line : Lines(answer)) {
        const auto equals = line.find(" = ");
        // The whole name before " = " has to equal the output's; a line without " = " is no entry.
        if (equals == std::string::npos || Trimmed(line.substr(0, equals)) != output)
            continue;
        std::string path = Trimmed(line.substr(equals + 3));
        std::string mode = "fill";
        // The prefix sets the mode and is cut off: "contain:/a.png" gives "fit" and "/a.png". A
        // path with neither prefix keeps "fill".
        for (const char* prefix : {"contain:", "tile:"}) {
            if (path.starts_with(prefix)) {
                mode = std::string(prefix) == "contain:" ? "fit" : "tile";
                path = path.substr(std::string_view(prefix).size());
            }
        }
        // An entry with no path does not end the search; a later line may still name a picture.
        if (!path.empty())
            return SwayBackground{output, path, mode, ""};
    }
    return std::nullopt;
}

std::optional<SwayBackground> ParseWpaperdWallpaper(const std::string& answer, const std::string& output)
{
    const std::string path = Trimmed(answer);
    // Only one absolute path counts. The trim has taken the final line end, so a line end found
    // here means several lines, which like any other message are no path.
    if (path.empty() || path[0] != '/' || path.find('\n') != std::string::npos)
        return std::nullopt;
    return SwayBackground{output, path, "fill", ""};
}

std::optional<std::string> RunBackgroundQuery(const std::vector<std::string>& command)
{
    // at() throws on an empty command, so callers must pass at least the program's name.
    const std::string program = FindProgram(command.at(0));
    if (program.empty())
        return std::nullopt;
    QProcess process;
    QStringList arguments;
    for (auto word = command.begin() + 1; word != command.end(); ++word)
        arguments.push_back(QString::fromStdString(*word));
    // A program that reads its input gets end of file at once instead of waiting for some.
    process.setStandardInputFile(QProcess::nullDevice());
    process.start(QString::fromStdString(program), arguments);
    // This is false both when the time is up and when the program could not be started. The second
    // wait lets a killed process end before the QProcess goes out of scope.
    if (!process.waitForFinished(2000)) {
        process.kill();
        process.waitForFinished(1000);
        return std::nullopt;
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return std::nullopt;
    return process.readAllStandardOutput().toStdString();
}

UserBackground FindUserBackground(const std::string& output, const std::string& display, const std::set<pid_t>& ours,
                                  const fs::path& proc, const BackgroundQuery& query)
{
    std::vector<const QueriedProgram*> daemons;
    // The answer when nothing better turns up: a solid_color with no colour, pid 0 and no program
    // name.
    UserBackground found{{output, "", "solid_color", ""}, 0, {}};
    // The start stamp of the process in found; it means something only once found.pid is not 0.
    unsigned long long newest = 0;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(proc, error)) {
        const std::string name = entry.path().filename().string();
        // Only names made of digits are processes, and std::stol below would throw on a name
        // without any.
        if (name.empty() || name.find_first_not_of("0123456789") != std::string::npos)
            continue;
        const auto pid = static_cast<pid_t>(std::stol(name));
        if (ours.contains(pid))
            continue;
        const std::vector<std::string> command = CommandLineOf(pid, proc);
        if (command.empty())
            continue;
        const std::string program = fs::path(command[0]).filename().string();
        const auto queried = std::find_if(std::begin(kQueried), std::end(kQueried),
                                          [&](const QueriedProgram& q) { return program == q.daemon; });
        if (program != "swaybg" && queried == std::end(kQueried))
            continue;
        // An empty display stands for "wayland-0", the name libwayland itself falls back to.
        if (WaylandDisplayOf(entry.path()) != (display.empty() ? "wayland-0" : display))
            continue;
        if (queried != std::end(kQueried)) {
            // Several processes of one daemon lead to one query; the pointers into the table serve
            // as identity.
            if (std::find(daemons.begin(), daemons.end(), &*queried) == daemons.end())
                daemons.push_back(&*queried);
            continue;
        }
        const auto stamp = StampOf(pid, proc);
        // With stamps 500, 300 and 700 in scan order, the second is passed over and the third
        // replaces the first. Equal stamps let the later entry win.
        if (!stamp || (found.pid != 0 && stamp->start < newest))
            continue;
        const std::vector<std::string> arguments(command.begin() + 1, command.end());
        const SwayBackground shown = BackgroundOfOutput(ParseSwaybgArguments(arguments), {{output, {}, false}, {}});
        // A swaybg for other outputs only leaves this one alone.
        if (shown.image.empty() && shown.color.empty())
            continue;
        found = {shown, pid, "swaybg"};
        found.shown.output = output;
        // A picture named relative to the folder swaybg was started in.
        if (!shown.image.empty() && shown.image[0] != '/') {
            // With "pics/a.png" and a working folder of /home/u the picture is /home/u/pics/a.png.
            // When the link cannot be read the picture is left empty, but the process still counts
            // as found.
            const fs::path folder = fs::read_symlink(entry.path() / "cwd", error);
            found.shown.image = error ? std::string() : (folder / shown.image).lexically_normal().string();
        }
        newest = stamp->start;
    }
    // A swaybg settles the matter, so no daemon is queried then.
    if (found.pid != 0)
        return found;
    for (const QueriedProgram* daemon : daemons) {
        const auto answer = query(daemon->command(output));
        // A daemon that fails or does not name the output is passed over for the next one. A
        // result from a query keeps pid 0, so only the program's name tells it from the fallback.
        if (const auto shown = answer ? daemon->parse(*answer, output) : std::nullopt)
            return {*shown, 0, daemon->daemon};
    }
    return found;
}

} // namespace morvent
