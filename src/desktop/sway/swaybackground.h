// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/encodings.h"
#include "base/rect.h"
#include "desktop/desktop.h"
#include "desktop/savedarrangement.h"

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

// What sway shows around a picture that swaybg is given no colour for: up to
// 1.8 its own grey #3f3f3f, from 1.9 on (drawn as a scene) black. version is
// sway's answer to GET_VERSION; one it cannot read is taken as a newer sway.
Color UncolouredBackground(const QJsonDocument& version);

// The backgrounds named on a swaybg command line (without the program's name):
// -o/--output starts an output, -i/--image, -m/--mode, -c/--color describe it;
// what comes before the first output is for every output ("*").
std::vector<SwayBackground> ParseSwaybgArguments(const std::vector<std::string>& arguments);

// The sway command that shows background on its output ("*": every output
// without a background of its own). The picture's path reaches sway's file
// name expansion as one quoted word, whatever it holds, so nothing in it runs
// another command or expands. DesktopError for a path sway cannot be given (not
// absolute, or with control characters) and for an output name that is not one.
std::string BackgroundCommand(const SwayBackground& background);

// The path as sway's command parser and its file name expansion both take it
// back as exactly that path.
std::string SwayQuotedPath(const std::string& path);

// An active output of sway: its monitor in device pixels (the layout position
// times the output's scale, the size of its mode, turned for a rotated output)
// and the identifier ("make model serial") a configuration may name it by.
struct SwayOutput {
    Monitor monitor;
    std::string identifier;
    bool operator==(const SwayOutput&) const = default;
};

// The active outputs of a get_outputs answer, in sway's order. Sway has no
// primary output: the one at the layout's origin counts as primary, else the
// first listed; it is where sway starts and, unlike the focus, it stays put
// between runs. DesktopError when no output is active.
std::vector<SwayOutput> ActiveOutputs(const QJsonDocument& outputs);

// What swaybg shows on output, from the backgrounds on its command line: the
// one named by the output's name, else by its identifier, else the one for
// every output; a solid_color with no colour when none applies (swaybg leaves
// the output alone).
SwayBackground BackgroundOfOutput(const std::vector<SwayBackground>& backgrounds, const SwayOutput& output);

// The NUL-separated strings of a file of /proc (cmdline, environ); empty when
// it cannot be read, as when the process has left.
std::vector<std::string> NulSeparated(const std::filesystem::path& file);

// The command line of the newest swaybg that belongs to the sway listening on
// socketPath (its environment names that socket), without the program's name;
// empty when none runs. Only processes of this user can be read.
std::vector<std::string> RunningSwaybgArguments(const std::string& socketPath,
                                                const std::filesystem::path& proc = "/proc");

} // namespace morvent
