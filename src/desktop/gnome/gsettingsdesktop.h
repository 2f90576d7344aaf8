// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "desktop/desktop.h"
#include "desktop/gnome/gsettingskeys.h"
#include "desktop/keptwallpaperdesktop.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

typedef struct _GSettings GSettings;
typedef struct _GSettingsSchema GSettingsSchema;

namespace morvent {

// A desktop that keeps its wallpaper in GSettings: GNOME and the desktops that
// share its keys (Unity, Budgie), Cinnamon and MATE with keys of their own.
// GNOME has no "show without saving": it keeps what it shows.
class GSettingsDesktop : public KeptWallpaperDesktop {
public:
    using ScreenFunction = std::function<Rect()>;
    using MonitorsFunction = std::function<std::vector<Monitor>()>;
    // GNOME Shell's major version; nullopt when none answers.
    using ShellVersionFunction = std::function<std::optional<int>()>;

    // copies: the folder for the pictures it shows; record: the file that keeps
    // the user's own wallpaper meanwhile; screen: the whole desktop; monitors:
    // the monitors in its coordinates, none when they are not known (then the
    // screen is one monitor); shellVersion: the GNOME Shell that draws GNOME's
    // keys, none for GNOME Shell 43's way. DesktopError when the schema or one
    // of its keys is missing.
    GSettingsDesktop(const GSettingsKeys& keys, std::filesystem::path copies, std::filesystem::path record,
                     ScreenFunction screen, MonitorsFunction monitors = {}, ShellVersionFunction shellVersion = {});
    ~GSettingsDesktop() override;
    GSettingsDesktop(const GSettingsDesktop&) = delete;
    GSettingsDesktop& operator=(const GSettingsDesktop&) = delete;

    static std::filesystem::path DefaultRecordFile(const GSettingsKeys& keys);

    Color backgroundColor() const override;
    Rect desktopRect() const override;
    std::vector<Monitor> monitors() const override;
    // One picture over every monitor, each showing the part of it it covers.
    bool spansMonitors() const override { return true; }
    // "spanned" stretches the picture over the box of all monitors.
    bool stretchesSpannedPicture() const override { return true; }
    std::string wallpaperFolder() const override;
    std::string storageKey() const override { return std::string("gsettings-") + m_keys.name; }

protected:
    // A background XML file counts as the picture it shows now.
    Live readLive() const override;
    void writeLive(const Live& live) override;
    Live showing(const std::string& picture, const Live& user) const override;
    SavedArrangement savedArrangement(const std::string& arrangement) const override;
    std::string arrangementFor(const SavedArrangement& saved, const std::string& current) const override;
    Live withoutPicture(Live live) const override;
    Live withPicture(Live live, const std::string& picture) const override;
    bool showsNoPicture(const Live& live) const override;
    std::string pictureToPath(const std::string& value) const override;
    std::string pathToPicture(const std::string& path) const override;
    std::string currentPicture(const std::string& path) const override;
    std::vector<std::string> slideshowPictures(const std::string& path) const override;

private:
    std::string keyText(const char* key) const;

    const GSettingsKeys& m_keys;
    ScreenFunction m_screen;
    MonitorsFunction m_monitors;
    ShellVersionFunction m_shellVersion;
    // The shell's version, asked once: the shell stays the same while the
    // desktop object lives.
    mutable std::optional<std::optional<int>> m_knownShellVersion;
    GSettingsSchema* m_schema = nullptr;
    GSettings* m_settings = nullptr;
    bool m_hasDark = false;
};

} // namespace morvent
