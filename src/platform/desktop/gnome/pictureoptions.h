#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace morvent {

// An arrangement in the saved values' own numbers: "TileWallPaper" and
// "WallpaperStyle".
struct SavedArrangement {
    std::string tile;
    std::string style;
    bool operator==(const SavedArrangement&) const = default;
};

// GNOME's picture-options as the saved values say the same arrangement:
// "zoom" 10, "scaled" 6, "spanned" 22, "centered" 0, "wallpaper" tiled,
// "stretched" 2. nullopt for "none" (no picture) and for a word GNOME does not
// know, which GNOME shows as "zoom" and is read as zoom.
std::optional<SavedArrangement> ArrangementOfPictureOptions(std::string_view options);

// The picture-options value for an arrangement in the saved values' numbers; a
// style GNOME cannot show (Windows' "fit" of 3 and the like) becomes "zoom",
// GNOME's own default.
std::string PictureOptionsOf(const SavedArrangement& arrangement);

} // namespace morvent
