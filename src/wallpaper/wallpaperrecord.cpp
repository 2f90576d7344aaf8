// SPDX-License-Identifier: GPL-3.0-or-later
#include "wallpaper/wallpaperrecord.h"

#include "desktop/desktop.h"
#include "platform/xdghome.h"

#include <utility>

namespace morvent {
namespace fs = std::filesystem;

namespace {

// Keeps the user's saved wallpaper values in a grouped record on disk and puts them back into the
// desktop. Saving, loading and writing back walk the same SavedValueFields() list, so each value
// goes by one name throughout and an unset one is skipped. Recovery loads the record, compares its
// picture with the desktop's current one, writes the user's values only on a match, and removes
// the record last.
constexpr const char kUserGroup[] = "User";
constexpr const char kShownGroup[] = "Shown";
constexpr const char kPicture[] = "Picture";
// Before records had groups, the picture shown was named so, beside the values.
constexpr const char kFlatShown[] = "Shown";

} // namespace

SavedWallpaperValues ReadSavedWallpaperValues(const Desktop& desktop)
{
    return desktop.savedValues();
}

void WriteSavedWallpaperValues(Desktop& desktop, const SavedWallpaperValues& values)
{
    // A value that is not set is passed over, not cleared: the desktop keeps what it has under
    // that name.
    for (const auto& [name, field] : SavedValueFields()) {
        if (const auto& text = values.*field)
            desktop.writeSavedValue(name, *text);
    }
}

std::optional<WallpaperRecord> WallpaperRecordFile::load() const
{
    const auto groups = m_file.load();
    if (!groups)
        return std::nullopt;
    // A group with an empty name marks the flat form. Both lookups below then give that same
    // group, so the picture needs a key of its own among the values.
    const bool flat = groups->contains("");
    const auto group = [&](const char* name) {
        const auto it = groups->find(flat ? "" : name);
        return it == groups->end() ? RecordFile::Group{} : it->second;
    };
    const RecordFile::Group user = group(kUserGroup);
    const RecordFile::Group shown = group(kShownGroup);
    const auto picture = shown.find(flat ? kFlatShown : kPicture);
    // Without the picture there is nothing to compare the desktop with, so such a record counts as
    // none, and recovery deletes it.
    if (picture == shown.end())
        return std::nullopt;
    WallpaperRecord record;
    record.shown = picture->second;
    for (const auto& [name, field] : SavedValueFields()) {
        if (const auto it = user.find(name); it != user.end())
            record.user.*field = it->second;
    }
    return record;
}

void WallpaperRecordFile::save(const WallpaperRecord& record) const
{
    RecordFile::Groups groups;
    auto& user = groups[kUserGroup];
    for (const auto& [name, field] : SavedValueFields()) {
        if (const auto& value = record.user.*field)
            user[name] = *value;
    }
    groups[kShownGroup][kPicture] = record.shown;
    m_file.save(groups);
}

void WallpaperRecordFile::remove() const
{
    m_file.remove();
}

fs::path DefaultWallpaperRecordPath(const std::string& desktopKey)
{
    return XdgHome("XDG_STATE_HOME", ".local/state") / "morvent" / ("saved-wallpaper-" + desktopKey + ".conf");
}

bool RecoverUserWallpaper(Desktop& desktop, const WallpaperRecordFile& file)
{
    const auto record = file.load();
    if (!record) {
        file.remove();
        return false;
    }
    const auto saved = desktop.savedValue("Wallpaper");
    // Any other wallpaper is one the user chose since: it wins.
    const bool ours = saved && (*saved == record->shown || saved == record->user.Wallpaper);
    if (ours)
        WriteSavedWallpaperValues(desktop, record->user);
    // Comes after the writes: a start cut short between them still leaves the record for the next
    // one.
    file.remove();
    return ours;
}

} // namespace morvent
