// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace morvent {

// An arrangement as the saved values carry it, in Windows' own numbers:
// WallpaperStyle 0 centred (tiled with the tile flag), 2 stretched, 6 scaled to
// fit, 10 zoomed to cover, 22 spanned over every monitor.
struct SavedArrangement {
    bool tiled = false;
    int style = 0;
    bool operator==(const SavedArrangement&) const = default;
};

// A row of a table from someone's words for an arrangement (a desktop's own
// names, or the program's) to the saved values that say the same.
template <typename Word>
struct ArrangementWord {
    Word word;
    SavedArrangement saved;
};

// The saved values of word; nullopt when the table does not have it.
template <typename Table, typename Word>
std::optional<SavedArrangement> SavedOfWord(const Table& table, const Word& word)
{
    for (const auto& row : table)
        if (row.word == word)
            return row.saved;
    return std::nullopt;
}

// The word for saved: the table's first tiled word for any tiled arrangement,
// else the first word of the style; nullopt when the table has none.
template <typename Table>
auto WordOfSaved(const Table& table, const SavedArrangement& saved)
    -> std::optional<std::remove_cvref_t<decltype(std::begin(table)->word)>>
{
    for (const auto& row : table)
        if (saved.tiled ? row.saved.tiled : !row.saved.tiled && row.saved.style == saved.style)
            return row.word;
    return std::nullopt;
}

// The saved values as text: tiled, and WallpaperStyle as Windows writes it
// (decimal digits, no sign, no leading zero); any other style text is style -1,
// which no table has.
SavedArrangement ParseSavedArrangement(bool tiled, std::string_view style);

} // namespace morvent
