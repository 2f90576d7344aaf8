#pragma once

#include <string>

namespace morvent {

// The size a new store gives the calendar's font, in points.
inline constexpr int kFirstRunFontSize = 18;
// The largest size drawn: a 1000-point glyph is taller than any screen, and far
// beyond it Qt draws nothing at all.
inline constexpr int kLargestFontSize = 1000;

// A font as the settings keep it.
struct TFontSetting {
    std::string FaceName = "Arial";
    int Size = 20; // points
    bool Italic = false;
    bool Bold = false;

    bool operator==(const TFontSetting&) const = default;
};

} // namespace morvent
