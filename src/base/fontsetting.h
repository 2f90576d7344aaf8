// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <string>

namespace morvent {

// The size a new store gives the calendar's font, in points.
inline constexpr int kFirstRunFontSize = 18;
// The largest size drawn: a 1000-point glyph is taller than any screen, and far
// beyond it Qt draws nothing at all.
inline constexpr int kLargestFontSize = 1000;

// The size a stored size is drawn at: a size below 1 would draw invisible text
// and is taken as unset.
inline int DrawnFontSize(int stored)
{
    return stored < 1 ? kFirstRunFontSize : std::min(stored, kLargestFontSize);
}

// A font as the settings keep it.
struct TFontSetting {
    std::string FaceName = "Arial";
    int Size = 20; // points
    bool Italic = false;
    bool Bold = false;

    bool operator==(const TFontSetting&) const = default;
};

} // namespace morvent
