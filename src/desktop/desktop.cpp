// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/desktop.h"

#include <array>
#include <cstdint>

namespace morvent {

// Shared helpers for desktops: the table pairing saved value names with their fields, which
// savedValues walks to fill a record, a text key for a folder, and the choice of a monitor.
std::span<const SavedValueField> SavedValueFields()
{
    static constexpr std::array<SavedValueField, 5> kFields{{
        {"Wallpaper", &SavedWallpaperValues::Wallpaper},
        {"TileWallPaper", &SavedWallpaperValues::TileWallPaper},
        {"WallpaperStyle", &SavedWallpaperValues::WallpaperStyle},
        {"WallpaperOriginX", &SavedWallpaperValues::WallpaperOriginX},
        {"WallpaperOriginY", &SavedWallpaperValues::WallpaperOriginY},
    }};
    return kFields;
}

SavedWallpaperValues Desktop::savedValues() const
{
    SavedWallpaperValues values;
    for (const auto& [name, field] : SavedValueFields())
        values.*field = savedValue(name);
    return values;
}

std::string FolderKey(const std::string& folder)
{
    std::uint64_t hash = 14695981039346656037ULL;
    for (const char c : folder) {
        // Without the cast, bytes above 127 would sign-extend where char is signed and change the
        // key.
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ULL;
    }
    static constexpr char kHex[] = "0123456789abcdef";
    std::string key;
    // Highest four bits first, leading zeros kept, so the key has 16 characters.
    for (int shift = 60; shift >= 0; shift -= 4)
        key += kHex[(hash >> shift) & 15];
    return key;
}

const Monitor* ChosenMonitor(const std::vector<Monitor>& monitors, std::string_view name)
{
    const Monitor* primary = nullptr;
    for (const Monitor& monitor : monitors) {
        if (!name.empty() && monitor.name == name)
            return &monitor;
        // Keeps the first primary but searches on, since a later monitor may still match the name.
        if (monitor.primary && !primary)
            primary = &monitor;
    }
    if (primary)
        return primary;
    return monitors.empty() ? nullptr : &monitors.front();
}

} // namespace morvent
