#include "desktop/layershell/userbackground.h"

#include "desktop/layershell/backgroundprocess.h"

#include <algorithm>
#include <fstream>
#include <optional>

namespace morvent {

namespace fs = std::filesystem;

namespace {

// The Wayland display a process talks to, as its environment names it.
std::string DisplayOf(const fs::path& process)
{
    std::ifstream in(process / "environ", std::ios::binary);
    std::string entry;
    constexpr std::string_view kKey = "WAYLAND_DISPLAY=";
    while (std::getline(in, entry, '\0')) {
        if (entry.starts_with(kKey))
            return entry.substr(kKey.size());
    }
    // libwayland's default.
    return "wayland-0";
}

} // namespace

UserBackground FindUserBackground(const std::string& output, const std::string& display, const std::set<pid_t>& ours,
                                  const fs::path& proc)
{
    UserBackground found{{output, "", "solid_color", ""}, 0, {}};
    unsigned long long newest = 0;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(proc, error)) {
        const std::string name = entry.path().filename().string();
        if (name.empty() || name.find_first_not_of("0123456789") != std::string::npos)
            continue;
        const auto pid = static_cast<pid_t>(std::stol(name));
        if (ours.contains(pid))
            continue;
        const std::vector<std::string> command = CommandLineOf(pid, proc);
        if (command.empty() || fs::path(command[0]).filename() != "swaybg")
            continue;
        if (DisplayOf(entry.path()) != (display.empty() ? "wayland-0" : display))
            continue;
        const auto stamp = StampOf(pid, proc);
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
            const fs::path folder = fs::read_symlink(entry.path() / "cwd", error);
            found.shown.image = error ? std::string() : (folder / shown.image).lexically_normal().string();
        }
        newest = stamp->start;
    }
    return found;
}

} // namespace morvent
