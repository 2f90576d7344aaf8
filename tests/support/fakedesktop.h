// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "desktop/desktop.h"

#include <map>
#include <string>
#include <vector>

namespace morvent::test {

// A desktop in memory that records what it was asked to show.
class FakeDesktop : public Desktop {
public:
    // One record for each apply, in the order of the calls.
    struct Applied {
        std::string path;
        bool persist = false;
        // The saved origins at the moment of the apply.
        std::optional<std::string> originX;
        std::optional<std::string> originY;
        std::string darkPath;
    };

    // Names match whatever the case of their ASCII letters. A value saved as empty text is
    // returned as such, not as nullopt.
    std::optional<std::string> savedValue(std::string_view name) const override
    {
        const auto it = saved.find(Lower(name));
        if (it == saved.end())
            return std::nullopt;
        return it->second;
    }
    void writeSavedValue(std::string_view name, std::string_view text) override
    {
        // saved keeps the last text under the lower-case name, writes each call with the name as
        // given: writing WallpaperOriginX twice leaves one entry in saved and two in writes.
        saved[Lower(name)] = std::string(text);
        writes.emplace_back(std::string(name), std::string(text));
    }
    std::optional<std::string> profileWallpaper() const override { return profile; }
    void writeProfileWallpaper(std::string_view path) override { profile = std::string(path); }
    void apply(const std::string& path, bool persist) override
    {
        // The origins are copied now, so a test can tell whether they were written before the
        // apply; later writes do not change the record.
        applied.push_back({path, persist, savedValue("WallpaperOriginX"), savedValue("WallpaperOriginY"), {}});
        // Stored directly under the lower-case key that savedValue looks for, and not listed in
        // writes.
        if (persist)
            saved["wallpaper"] = path;
    }
    std::string darkWallpaper() const override { return dark; }
    void applyWithDark(const std::string& path, const std::string& darkPath, bool persist) override
    {
        // apply adds the record first, so back() is the one for this call.
        apply(path, persist);
        applied.back().darkPath = darkPath;
    }
    Color backgroundColor() const override { return background; }
    Rect desktopRect() const override { return rect; }
    std::string wallpaperFolder() const override { return folder; }
    // With an empty list the base class answers, so a test can change rect alone.
    std::vector<Monitor> monitors() const override { return monitorList.empty() ? Desktop::monitors() : monitorList; }
    bool spansMonitors() const override { return spans; }
    bool stretchesSpannedPicture() const override { return stretchesSpan; }
    bool laysPicturePerMonitor() const override { return perMonitor; }

    // Prepares a value for a test without listing it in writes.
    void set(std::string_view name, std::string_view text) { saved[Lower(name)] = std::string(text); }

    std::map<std::string, std::string> saved;
    std::optional<std::string> profile;
    std::vector<Applied> applied;
    std::vector<std::pair<std::string, std::string>> writes;
    Color background = Rgb(0, 128, 128);
    Rect rect{0, 0, 1024, 768};
    std::string folder = "/nonexistent-wallpaper-folder";
    std::string dark;
    // Empty: one monitor covering rect.
    std::vector<Monitor> monitorList;
    bool spans = false;
    bool stretchesSpan = false;
    bool perMonitor = true;
    // Every monitor the program chose, by name, in order.
    std::vector<std::string> chosen;

protected:
    void monitorChosen(const Monitor& monitor, std::size_t /*count*/) override { chosen.push_back(monitor.name); }

private:
    static std::string Lower(std::string_view name)
    {
        std::string lower(name);
        // Only A to Z change, whatever the locale; the bytes of UTF-8 letters stay as they are.
        for (char& c : lower)
            c = (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
        return lower;
    }
};

} // namespace morvent::test
