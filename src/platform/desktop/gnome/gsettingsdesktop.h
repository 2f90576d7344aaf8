#pragma once

#include "platform/desktop/desktop.h"
#include "platform/desktop/desktopchoice.h"

#include <filesystem>
#include <functional>
#include <set>

typedef struct _GSettings GSettings;
typedef struct _GSettingsSchema GSettingsSchema;

namespace morvent {

// A desktop that keeps its wallpaper in GSettings: GNOME and the desktops that
// share its keys (Unity, Budgie), Cinnamon and MATE with keys of their own.
//
// GNOME has no "show without saving": apply copies the picture to a file of its
// own and points the desktop at it. While one of these copies is shown, the saved
// values read and written are the user's own wallpaper, kept in a record file,
// so the program never takes a calendar it drew for the user's wallpaper. Once
// the user chooses another wallpaper in the desktop's settings, that choice wins
// and the record is dropped.
class GSettingsDesktop : public Desktop {
public:
    using ScreenFunction = std::function<Rect()>;

    // copies: the folder for the pictures it shows; record: the file that keeps
    // the user's own wallpaper meanwhile. DesktopError when the schema or one of
    // its keys is missing.
    GSettingsDesktop(const GSettingsKeys& keys, std::filesystem::path copies, std::filesystem::path record,
                     ScreenFunction screen);
    ~GSettingsDesktop() override;
    GSettingsDesktop(const GSettingsDesktop&) = delete;
    GSettingsDesktop& operator=(const GSettingsDesktop&) = delete;

    // $XDG_DATA_HOME/morvent/wallpapers
    static std::filesystem::path DefaultCopiesFolder();
    // $XDG_STATE_HOME/morvent/<desktop>-wallpaper.ini
    static std::filesystem::path DefaultRecordFile(const GSettingsKeys& keys);

    // "Wallpaper" is the picture file (a background XML file resolved to the
    // picture it shows now; empty for no wallpaper or a picture that is not a
    // local file); "TileWallPaper" and "WallpaperStyle" follow the picture
    // option; the origins are always "0", and writing them does nothing: these
    // desktops place pictures themselves.
    std::optional<std::string> savedValue(std::string_view name) const override;
    void writeSavedValue(std::string_view name, std::string_view text) override;
    // These desktops have no profile file.
    std::optional<std::string> profileWallpaper() const override;
    void writeProfileWallpaper(std::string_view path) override;
    // The user's own wallpaper brings the user's settings back; any other picture
    // is shown through a copy, whatever persist says (the desktop keeps what it
    // shows in any case).
    void apply(const std::string& path, bool persist) override;
    Color backgroundColor() const override;
    Rect desktopRect() const override;
    std::string wallpaperFolder() const override;
    std::string storageKey() const override { return std::string("gsettings-") + m_keys.name; }

    // The state of the wallpaper keys, as the desktop or the record holds them.
    struct Background {
        std::string picture;
        std::string darkPicture;
        std::string options;
        bool operator==(const Background&) const = default;
    };

private:
    struct Record {
        Background user;
        std::string shown; // the picture key's value while a copy is shown
    };

    Background liveBackground() const;
    void writeLive(const Background& background);
    std::optional<Record> loadRecord() const;
    void saveRecord(const Record& record);
    void forgetRecord(const Background& live);
    void deleteCopies(const std::set<std::string>& keep);

    std::string pictureToPath(const std::string& value) const;
    std::string pathToPicture(const std::string& path) const;
    std::string wallpaperOf(const Background& background) const;
    bool isWallpaperOf(const std::string& path, const Background& background) const;
    std::string keyText(const char* key) const;

    const GSettingsKeys& m_keys;
    std::filesystem::path m_copies;
    std::filesystem::path m_record;
    ScreenFunction m_screen;
    GSettingsSchema* m_schema = nullptr;
    GSettings* m_settings = nullptr;
    bool m_hasDark = false;
};

} // namespace morvent
