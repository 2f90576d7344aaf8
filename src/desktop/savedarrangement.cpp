// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/savedarrangement.h"

#include <charconv>

namespace morvent {

// Parses the style text strictly, and passes the tile flag through even when the text is refused.
SavedArrangement ParseSavedArrangement(bool tiled, std::string_view style)
{
    int number = 0;
    const char* end = style.data() + style.size();
    const auto [stop, error] = std::from_chars(style.data(), end, number);
    // Printing the number back catches what from_chars accepts: "010" gives 10 and "-0" gives 0,
    // and neither matches its text.
    if (error != std::errc() || stop != end || number < 0 || std::to_string(number) != style)
        return {tiled, -1};
    return {tiled, number};
}

} // namespace morvent
