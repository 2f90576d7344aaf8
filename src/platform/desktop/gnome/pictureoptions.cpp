#include "platform/desktop/gnome/pictureoptions.h"

#include <array>

namespace morvent {

namespace {

struct Row {
    const char* options;
    SavedArrangement arrangement;
};

// Checked against GNOME Shell 43 by screenshot: "scaled" fits the picture and
// centres it, "centered" keeps its size and cuts a larger picture's middle out,
// "spanned" covers the whole desktop (one monitor: as "zoom").
const std::array<Row, 6> kRows{{
    {"zoom", {"0", "10"}},
    {"scaled", {"0", "6"}},
    {"spanned", {"0", "22"}},
    {"centered", {"0", "0"}},
    {"wallpaper", {"1", "0"}},
    {"stretched", {"0", "2"}},
}};

constexpr char kDefault[] = "zoom";

} // namespace

std::optional<SavedArrangement> ArrangementOfPictureOptions(std::string_view options)
{
    if (options == "none")
        return std::nullopt;
    for (const Row& row : kRows) {
        if (options == row.options)
            return row.arrangement;
    }
    return ArrangementOfPictureOptions(kDefault);
}

std::string PictureOptionsOf(const SavedArrangement& arrangement)
{
    if (arrangement.tile == "1")
        return "wallpaper";
    for (const Row& row : kRows) {
        if (row.arrangement.tile == "0" && row.arrangement.style == arrangement.style)
            return row.options;
    }
    return kDefault;
}

} // namespace morvent
