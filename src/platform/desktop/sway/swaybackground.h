#pragma once

#include "base/encodings.h"
#include "base/rect.h"
#include "platform/desktop/keptwallpaperdesktop.h"

#include <QJsonDocument>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace morvent {

// One output's background as sway hands it to swaybg: a picture with one of the
// modes stretch, fill, fit, center, tile (and a colour around it, "#RRGGBB" or
// empty), or only a colour with the mode solid_color.
struct SwayBackground {
    std::string output = "*";
    std::string image;
    std::string mode;
    std::string color;
    bool operator==(const SwayBackground&) const = default;
};

// Sway's picture modes as the saved values "TileWallPaper" and "WallpaperStyle"
// name them: tile "1"/"0" (from the top-left), center "0"/"0", stretch "0"/"2",
// fit "0"/"6" (the colour around), fill "0"/"10" (cropped). Sway has no spanning:
// "22" is shown as fill on each output. nullopt for a mode that is not a picture's.
std::optional<SavedArrangement> ArrangementOfMode(const std::string& mode);
// The mode for the saved values; values it does not know are shown as fill.
std::string ModeOfArrangement(const SavedArrangement& arrangement);

// A colour as sway writes it, "#RRGGBB"; nullopt for anything else.
std::optional<Color> SwayColor(const std::string& text);

// The backgrounds named on a swaybg command line (without the program's name):
// -o/--output starts an output, -i/--image, -m/--mode, -c/--color describe it;
// what comes before the first output is for every output ("*").
std::vector<SwayBackground> ParseSwaybgArguments(const std::vector<std::string>& arguments);

// The sway command that shows background on every output. The picture's path
// reaches sway's file name expansion as one quoted word, whatever it holds, so
// nothing in it runs another command or expands. DesktopError for a path sway
// cannot be given (not absolute, or with control characters).
std::string BackgroundCommand(const SwayBackground& background);

// The path as sway's command parser and its file name expansion both take it
// back as exactly that path.
std::string SwayQuotedPath(const std::string& path);

// The size in device pixels of the output sway shows the desktop on (the
// focused one, else the first active one), from a get_outputs answer: its mode,
// turned for a rotated output. DesktopError when no output is active.
Rect ScreenOfOutputs(const QJsonDocument& outputs);

// The command line of the newest swaybg that belongs to the sway listening on
// socketPath (its environment names that socket), without the program's name;
// empty when none runs. Only processes of this user can be read.
std::vector<std::string> RunningSwaybgArguments(const std::string& socketPath,
                                                const std::filesystem::path& proc = "/proc");

} // namespace morvent
