// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/sway/swaybackground.h"
#include "desktop/desktop.h"
#include "desktop/savedarrangement.h"

#include <QJsonArray>
#include <QJsonObject>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>
#include <sstream>
#include <utility>

namespace morvent {
namespace {

// The process's start time in clock ticks (field 22 of its stat file), so the
// newest of several swaybg processes wins while an old one is still leaving.
unsigned long long StartTime(const std::filesystem::path& stat)
{
    std::ifstream in(stat);
    std::string text;
    std::getline(in, text);
    const auto close = text.rfind(')');
    if (close == std::string::npos)
        return 0;
    std::istringstream fields(text.substr(close + 2));
    std::string field;
    for (int i = 3; i < 22 && fields >> field; ++i) {
    }
    unsigned long long start = 0;
    fields >> start;
    return start;
}

constexpr ArrangementWord<std::string_view> kModes[] = {
    {"tile", {true, 0}}, {"center", {false, 0}}, {"stretch", {false, 2}}, {"fit", {false, 6}}, {"fill", {false, 10}},
};

} // namespace

std::vector<std::string> NulSeparated(const std::filesystem::path& file)
{
    // Read through the stream, which turns a read error into its bad state:
    // a process that leaves while it is read (ESRCH) is simply passed over.
    std::ifstream in(file, std::ios::binary);
    std::string text;
    char buffer[4096];
    do {
        in.read(buffer, sizeof(buffer));
        text.append(buffer, static_cast<std::size_t>(in.gcount()));
    } while (in);
    if (in.bad())
        return {};
    std::vector<std::string> parts;
    std::string::size_type start = 0;
    while (start < text.size()) {
        const auto end = text.find('\0', start);
        parts.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return parts;
}

std::optional<SavedArrangement> ArrangementOfMode(const std::string& mode)
{
    return SavedOfWord(kModes, mode);
}

std::string ModeOfArrangement(const SavedArrangement& arrangement)
{
    // Tiling counts only with the style of a picture at its own size.
    const SavedArrangement wanted{arrangement.style == 0 && arrangement.tiled, arrangement.style};
    return std::string(WordOfSaved(kModes, wanted).value_or("fill"));
}

Color UncolouredBackground(const QJsonDocument& version)
{
    const QJsonObject numbers = version.object();
    const QJsonValue major = numbers.value(QStringLiteral("major"));
    const QJsonValue minor = numbers.value(QStringLiteral("minor"));
    if (major.isDouble() && minor.isDouble() && std::pair(major.toInt(), minor.toInt()) < std::pair(1, 9))
        return Rgb(0x3f, 0x3f, 0x3f);
    return Rgb(0, 0, 0);
}

std::optional<Color> SwayColor(const std::string& text)
{
    if (text.size() != 7 || text[0] != '#')
        return std::nullopt;
    int channels[3] = {};
    for (int i = 0; i < 3; ++i) {
        const int high = HexDigit(text[1 + 2 * i]);
        const int low = HexDigit(text[2 + 2 * i]);
        if (high < 0 || low < 0)
            return std::nullopt;
        channels[i] = high * 16 + low;
    }
    return Rgb(channels[0], channels[1], channels[2]);
}

std::vector<SwayBackground> ParseSwaybgArguments(const std::vector<std::string>& arguments)
{
    std::vector<SwayBackground> backgrounds;
    SwayBackground current;
    auto finish = [&] {
        if (!current.image.empty() || !current.color.empty())
            backgrounds.push_back(current);
    };
    for (std::size_t i = 0; i + 1 < arguments.size(); ++i) {
        const std::string& option = arguments[i];
        const std::string& value = arguments[i + 1];
        if (option == "-o" || option == "--output") {
            finish();
            current = SwayBackground{value, {}, {}, {}};
        } else if (option == "-i" || option == "--image") {
            current.image = value;
        } else if (option == "-m" || option == "--mode") {
            current.mode = value;
        } else if (option == "-c" || option == "--color") {
            current.color = value.empty() || value[0] == '#' ? value : "#" + value;
        } else {
            continue;
        }
        ++i;
    }
    finish();
    for (SwayBackground& background : backgrounds) {
        if (background.image.empty())
            background.mode = "solid_color";
        else if (background.mode.empty())
            background.mode = "stretch"; // swaybg's own default
    }
    return backgrounds;
}

std::string SwayQuotedPath(const std::string& path)
{
    if (path.empty() || path[0] != '/')
        throw DesktopError(QT_TRANSLATE_NOOP("Messages", "sway is given only absolute picture paths, not \"%1\""),
                           {path});
    // Sway splits commands at ; and , and words at spaces, honouring quotes and
    // backslashes, replaces $name with its variables ($$ stands for $), then
    // expands the path like a shell word (wordexp, command substitution
    // included). So: every run of ordinary characters in single quotes, where
    // the expansion takes everything literally; quotes, backslashes and spaces
    // outside them behind a backslash, as both the parser and the expansion read
    // it (a space is never next to another, which sway would rewrite); $ doubled.
    // The first character, always "/", stays bare: sway strips the quotes of a
    // word that starts with one.
    std::string quoted = "/";
    bool open = false;
    for (std::size_t i = 1; i < path.size(); ++i) {
        const char c = path[i];
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
            throw DesktopError(
                QT_TRANSLATE_NOOP("Messages", "sway cannot be given a picture path with control characters"));
        const bool bare = c == '\'' || c == '\\' || c == ' ';
        if (bare == open) {
            quoted += '\'';
            open = !open;
        }
        if (bare)
            quoted += '\\';
        quoted += c;
        if (c == '$')
            quoted += '$';
    }
    if (open)
        quoted += '\'';
    return quoted;
}

std::string BackgroundCommand(const SwayBackground& background)
{
    // Names sway gives outputs are connectors ("HDMI-A-1", "HEADLESS-2"); anything
    // else could split the command or expand, so it is not passed on.
    const std::string& output = background.output;
    const bool plainName = !output.empty() && std::all_of(output.begin(), output.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == '.' || c == ':';
    });
    if (output != "*" && !plainName)
        throw DesktopError(QT_TRANSLATE_NOOP("Messages", "sway's output \"%1\" cannot be named in a command"),
                           {output});
    const std::string start = "output " + output + " bg ";
    if (background.mode == "solid_color" || background.image.empty())
        return start + (background.color.empty() ? std::string("#000000") : background.color) + " solid_color";
    std::string command = start + SwayQuotedPath(background.image) + " " + background.mode;
    if (!background.color.empty())
        command += " " + background.color;
    return command;
}

std::vector<SwayOutput> ActiveOutputs(const QJsonDocument& outputs)
{
    std::vector<SwayOutput> active;
    for (const QJsonValue value : outputs.array()) {
        const QJsonObject output = value.toObject();
        const QJsonObject mode = output.value(QStringLiteral("current_mode")).toObject();
        int width = mode.value(QStringLiteral("width")).toInt();
        int height = mode.value(QStringLiteral("height")).toInt();
        if (!output.value(QStringLiteral("active")).toBool() || width <= 0 || height <= 0)
            continue;
        const QString transform = output.value(QStringLiteral("transform")).toString();
        if (transform.endsWith(QLatin1String("90")) || transform.endsWith(QLatin1String("270")))
            std::swap(width, height);
        // The layout is in logical pixels; a monitor's corner in device pixels
        // is where its own pixels would start at its scale.
        const double scale = output.value(QStringLiteral("scale")).toDouble(1.0);
        const QJsonObject rect = output.value(QStringLiteral("rect")).toObject();
        const int left = static_cast<int>(std::lround(rect.value(QStringLiteral("x")).toInt() * scale));
        const int top = static_cast<int>(std::lround(rect.value(QStringLiteral("y")).toInt() * scale));
        const auto text = [&](const char* key) { return output.value(QLatin1String(key)).toString().toStdString(); };
        const bool known = !text("make").empty() || !text("model").empty();
        active.push_back({{text("name"), {left, top, left + width, top + height}, false},
                          known ? text("make") + " " + text("model") + " " + text("serial") : std::string()});
    }
    if (active.empty())
        throw DesktopError(QT_TRANSLATE_NOOP("Messages", "sway shows no active output"));
    // The output where the layout starts, else the first listed: sway's order
    // differs between versions (1.10 lists the newest output first).
    const auto origin = std::find_if(active.begin(), active.end(), [](const SwayOutput& o) {
        return o.monitor.rect.left == 0 && o.monitor.rect.top == 0;
    });
    (origin != active.end() ? *origin : active.front()).monitor.primary = true;
    return active;
}

SwayBackground BackgroundOfOutput(const std::vector<SwayBackground>& backgrounds, const SwayOutput& output)
{
    for (const std::string& name : {output.monitor.name, output.identifier, std::string("*")})
        for (const SwayBackground& background : backgrounds)
            if (!name.empty() && background.output == name)
                return background;
    return {output.monitor.name, "", "solid_color", ""};
}

std::vector<std::string> RunningSwaybgArguments(const std::string& socketPath, const std::filesystem::path& proc)
{
    const std::string mark = "SWAYSOCK=" + socketPath;
    std::vector<std::string> newest;
    unsigned long long newestStart = 0;
    bool found = false;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(proc, error)) {
        const std::string pid = entry.path().filename().string();
        if (pid.find_first_not_of("0123456789") != std::string::npos)
            continue;
        std::vector<std::string> command = NulSeparated(entry.path() / "cmdline");
        if (command.empty() || std::filesystem::path(command[0]).filename() != "swaybg")
            continue;
        const std::vector<std::string> environment = NulSeparated(entry.path() / "environ");
        if (std::find(environment.begin(), environment.end(), mark) == environment.end())
            continue;
        const unsigned long long start = StartTime(entry.path() / "stat");
        if (!found || start >= newestStart) {
            newest.assign(command.begin() + 1, command.end());
            newestStart = start;
            found = true;
        }
    }
    return newest;
}

} // namespace morvent
