// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "desktop/desktop.h"
#include "desktop/savedarrangement.h"

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace morvent {

// A desktop that keeps whatever it shows: it has no "show without saving".
// apply copies each picture under a new file name of its own (so that desktops
// which never reload a name they show take it) and points the desktop at the
// copy. While one of these copies is shown, the saved values read and written
// are the user's own wallpaper, kept in a record file, so the program never
// takes a calendar it drew for the user's wallpaper. Once the user chooses
// another wallpaper in the desktop's settings, that choice wins and the record
// is dropped.
//
// A backend says how to read and write what its desktop shows, and how its
// arrangements map onto the saved values.
class KeptWallpaperDesktop : public Desktop {
public:
    // What the desktop shows, and keeps.
    struct Live {
        std::string picture;     // as the desktop names it (a path, or a URI)
        std::string darkPicture; // the dark style's picture, where the desktop has one
        std::string arrangement; // in the desktop's own words
        // Anything else the backend must put back as it was, name to value.
        std::map<std::string, std::string> extra;
        bool operator==(const Live&) const = default;
    };

    // name: a short name, safe in a file name, for the copies and the record.
    KeptWallpaperDesktop(std::string name, std::filesystem::path copies, std::filesystem::path record);
    ~KeptWallpaperDesktop() override;
    KeptWallpaperDesktop(const KeptWallpaperDesktop&) = delete;
    KeptWallpaperDesktop& operator=(const KeptWallpaperDesktop&) = delete;

    // $XDG_DATA_HOME/morvent/wallpapers
    static std::filesystem::path DefaultCopiesFolder();
    // $XDG_STATE_HOME/morvent/<name>-wallpaper.ini, a RecordFile: "@" and the
    // monitor after the stem for one monitor's.
    static std::filesystem::path DefaultRecordFile(const std::string& name);

    // "Wallpaper" is the picture file (empty for none, or for a picture that is
    // not a local file); "TileWallPaper" and "WallpaperStyle" follow the
    // arrangement; the origins are always "0", and writing them does nothing:
    // these desktops place pictures themselves.
    std::optional<std::string> savedValue(std::string_view name) const override;
    SavedWallpaperValues savedValues() const override;
    void writeSavedValue(std::string_view name, std::string_view text) override;
    // These desktops have no profile file.
    std::optional<std::string> profileWallpaper() const override;
    void writeProfileWallpaper(std::string_view path) override;
    // The user's own wallpaper brings the user's settings back; any other picture
    // is shown through a copy, whatever persist says (the desktop keeps what it
    // shows in any case).
    void apply(const std::string& path, bool persist) override;
    // The user's dark picture where it is another than the wallpaper; a
    // calendar on it is shown, through a copy too, in the dark style.
    std::string darkWallpaper() const override;
    void applyWithDark(const std::string& path, const std::string& darkPath, bool persist) override;
    std::string storageKey() const override { return "kept-" + m_name; }
    bool recordsUsersWallpaper() const override { return true; }
    // A fresh copy's name: a picture written there is shown without a second copy.
    std::string showingFile(const std::string& file) override;

protected:
    // What the desktop shows now. DesktopError when it cannot be asked.
    virtual Live readLive() const = 0;
    // Makes the desktop show and keep live; all of it or, on DesktopError, as
    // little as the desktop allows.
    virtual void writeLive(const Live& live) = 0;
    // How the copy at picture (a screen-sized calendar, or the background
    // colour) is shown pixel for pixel; user is what the user had.
    virtual Live showing(const std::string& picture, const Live& user) const = 0;

    // The saved values of an arrangement, and the arrangement that shows saved;
    // current is the one the desktop has, kept where saved says nothing new.
    virtual SavedArrangement savedArrangement(const std::string& arrangement) const = 0;
    virtual std::string arrangementFor(const SavedArrangement& saved, const std::string& current) const = 0;
    // live with no picture shown, or with picture shown where it showed none.
    virtual Live withoutPicture(Live live) const;
    virtual Live withPicture(Live live, const std::string& picture) const;
    virtual bool showsNoPicture(const Live& live) const { return live.picture.empty(); }

    // A picture value of the desktop as a local path ("" when it is not a local
    // file), and back. By default the values are paths.
    virtual std::string pictureToPath(const std::string& value) const { return value; }
    virtual std::string pathToPicture(const std::string& path) const;
    // The picture file a desktop's picture shows now (a slideshow's current
    // picture), and every picture a slideshow may show.
    virtual std::string currentPicture(const std::string& path) const { return path; }
    virtual std::vector<std::string> slideshowPictures(const std::string& /*path*/) const { return {}; }

    // The picture file of live ("" for none).
    std::string wallpaperOf(const Live& live) const;

    // A desktop with a picture per monitor works on one monitor at a time:
    // with two or more, its copies and its record are the chosen monitor's, so
    // each monitor's own picture comes back whichever is chosen later; with
    // one, they keep the names a single-monitor desktop always had.
    void monitorChosen(const Monitor& chosen, std::size_t count) final;
    // A desktop whose one picture covers every monitor keeps one record and
    // one set of copies, whichever monitor holds the calendar.
    virtual bool recordPerMonitor() const { return true; }
    // The chosen monitor's output name, for a backend that pins it.
    virtual void pinMonitor(const std::string& /*name*/) {}
    // The chosen monitor's name with two monitors or more, else "".
    const std::string& monitorScope() const { return m_scope; }

private:
    struct Record {
        Live user;
        std::string shown; // the picture value while a copy is shown
        std::filesystem::path file{};
    };

    // What the user had: the record's while one of the program's copies is
    // shown, else what the desktop shows.
    Live usersLive() const;
    std::optional<std::string> savedValueOf(const Live& user, std::string_view name) const;
    // The record in force for what live shows, if any.
    std::optional<Record> currentRecord(const Live& live) const;
    std::optional<Record> loadRecord(const std::filesystem::path& file) const;
    void saveRecord(const Record& record);
    void forgetRecord(const Record& record, const Live& live);
    std::filesystem::path recordFile() const;
    std::string copyPrefix() const;
    void deleteCopies(const std::set<std::string>& keep);
    bool isWallpaperOf(const std::string& path, const Live& live) const;
    std::filesystem::path copyOf(const std::string& path);
    std::filesystem::path newCopyName(const std::string& suffix) const;

    std::string m_name;
    std::filesystem::path m_copies;
    std::filesystem::path m_record;
    std::string m_scope;
    // Copy names handed out by showingFile and not shown yet.
    std::set<std::string> m_drawnCopies;
};

} // namespace morvent
