// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/commandline.h"
#include "base/translatable.h"
#include "desktop/backends.h"

#include <QImageReader>
#include <QString>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <system_error>
#include <utility>
#include <vector>

namespace morvent {
namespace {

// Turns the arguments into a StartupOptions for the caller to act on, and builds the help text.
// ParseCommandLine tests the first argument in a fixed order: the exact long options, the drawing
// option in any case, any other leading dash, and last a path. A path goes through NoPicture,
// which asks the file system and then Qt's image reader, and whose refusal is handed on unchanged.
// Nothing is printed here: refusals travel back as a status with their text.
std::string LowerAscii(std::string text)
{
    for (char& c : text) {
        // Only A to Z change; the bytes of a non-ASCII UTF-8 character fall outside this range and
        // stay as they are.
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    }
    return text;
}

// Text stays empty here, which marks Message as the wording to show; NoPicture fills in Text and
// Arguments afterwards for its translatable refusals.
StartupOptions Refused(int status, std::string message)
{
    StartupOptions options;
    options.action = StartupOptions::Action::Refuse;
    options.ExitStatus = status;
    options.Message = std::move(message);
    return options;
}

// The refusal of a path that names no picture to draw on, or nothing when it
// names one.
std::optional<StartupOptions> NoPicture(const std::string& path)
{
    const auto refused = [&](const char* text, std::vector<std::string> arguments) {
        // Message is built from the arguments before they are moved into the options below; the
        // other way round it would be formatted from an emptied list.
        StartupOptions options = Refused(1, "morvent: " + WithArguments(text, arguments) + "\n");
        options.Text = text;
        options.Arguments = std::move(arguments);
        return options;
    };
    std::error_code error;
    // The overload with an error code reports a missing file through the status instead of
    // throwing.
    const auto status = std::filesystem::status(path, error);
    if (path.empty() || !std::filesystem::exists(status))
        return refused(QT_TRANSLATE_NOOP("Messages", "%1: no such file"), {path});
    if (std::filesystem::is_directory(status))
        return refused(QT_TRANSLATE_NOOP("Messages", "%1: is a folder, not a picture"), {path});
    // canRead asks whether a format handler recognises the file and does not decode the whole
    // picture, so damage further into the file can still pass this check.
    QImageReader reader(QString::fromStdString(path));
    if (!reader.canRead())
        return refused(QT_TRANSLATE_NOOP("Messages", "%1: not a picture Morvent can read (%2)"),
                       {path, reader.errorString().toStdString()});
    return std::nullopt;
}

} // namespace

StartupOptions ParseCommandLine(const std::vector<std::string>& arguments)
{
    StartupOptions options;
    // The defaults stand for the interactive run: action Run, OnlyDrawMode false and no
    // FileArgument.
    if (arguments.empty())
        return options;
    const std::string& first = arguments.front();
    if (first == "--help") {
        options.action = StartupOptions::Action::ShowHelp;
        return options;
    }
    if (first == "--version") {
        options.action = StartupOptions::Action::ShowVersion;
        return options;
    }
    if (first == "--remove-startup") {
        options.action = StartupOptions::Action::RemoveStartup;
        return options;
    }
    // Only the drawing option is compared in lower case: "-ONLYDRAW" is accepted, while "--Help"
    // matches nothing above and is refused below with status 2.
    const std::string lower = LowerAscii(first);
    if (lower == "-onlydraw" || lower == "--onlydraw") {
        options.OnlyDrawMode = true;
        return options;
    }
    // Must follow the known options, which start with a dash too. A picture named "-a.png" has to
    // be given as "./-a.png" to get past this line.
    if (first.starts_with('-'))
        return Refused(2, "morvent: unknown option \"" + first + "\"\n" + UsageText());
    if (auto refused = NoPicture(first))
        return std::move(*refused);
    options.OnlyDrawMode = true;
    // Stored as typed, a relative name would later mean a file in another folder.
    std::error_code error;
    const auto absolute = std::filesystem::absolute(first, error);
    // Dots are resolved in the text alone, without following links: "../a.png" typed in
    // /home/u/pics becomes /home/u/a.png. If the absolute path cannot be formed, the name is kept
    // as typed.
    options.FileArgument = error ? first : absolute.lexically_normal().string();
    return options;
}

std::string UsageText()
{
    std::string usage = "Usage: morvent [-OnlyDraw | PICTURE | --remove-startup | --help | --version]\n"
                        "Draws a calendar onto the desktop wallpaper.\n"
                        "\n"
                        "  (nothing)     open the settings window\n"
                        "  -OnlyDraw     draw today's calendar onto the wallpaper, show today's\n"
                        "                reminders and end (any letter case; --OnlyDraw too)\n"
                        "  PICTURE       the same, drawn onto the picture file PICTURE instead of\n"
                        "                the wallpaper\n"
                        "  --remove-startup\n"
                        "                stop drawing at logon: remove what the Startup button\n"
                        "                made (the autostart entry, the line in a compositor's\n"
                        "                start-up file, the refresh timer) and end\n"
                        "  --help        show this text and end\n"
                        "  --version     show the version and end\n"
                        "\n"
                        "Only the first argument counts: \"-OnlyDraw PICTURE\" draws onto the\n"
                        "wallpaper and ignores PICTURE. Only one copy of Morvent runs at a time.\n"
                        "\n"
                        "Exit status: 0 when done, 1 on an error (such as a PICTURE that does not\n"
                        "exist or is no picture), 2 for an unknown option.\n"
                        "\n"
                        "Environment:\n"
                        "  MORVENT_DESKTOP      the desktop to draw on, detected when unset:\n";
    for (const DesktopBackend& backend : DesktopBackends()) {
        std::string name = "    " + std::string(backend.name);
        // Pads to column 23, where the descriptions of the variables start. A five-letter name
        // takes 9 characters with its indent and gets 14 spaces; one that already reaches the
        // column still gets a single space.
        name.resize(std::max<std::size_t>(name.size() + 1, 23), ' ');
        usage += name + backend.description + "\n";
    }
    usage += "  MORVENT_DESKTOP_DIR  where the emulated desktop keeps its files\n"
             "                       (default $XDG_STATE_HOME/morvent/desktop)\n"
             "\n"
             "Settings are kept in $XDG_CONFIG_HOME/Ostrelin/Morvent.conf.\n";
    return usage;
}

} // namespace morvent
