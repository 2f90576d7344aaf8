#pragma once

#include <string>

namespace morvent {

// A font as the settings keep it.
struct TFontSetting {
    std::string FaceName = "Arial";
    int Size = 20; // points
    bool Italic = false;
    bool Bold = false;

    bool operator==(const TFontSetting&) const = default;
};

} // namespace morvent
