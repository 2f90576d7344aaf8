// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/keptwallpaperdesktop.h"

#include "base/asciitext.h"
#include "desktop/desktopwrite.h"
#include "desktop/plainpicture.h"
#include "desktop/recordfile.h"
#include "platform/atomicfile.h"
#include "platform/xdghome.h"

#include <QDateTime>
#include <QImageReader>
#include <QRandomGenerator>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace morvent {

namespace fs = std::filesystem;

namespace {

// Shows pictures on a desktop as copies in a folder of its own, while a record file keeps the
// user's settings and the picture value last shown. A record is in force while its shown value
// equals the live picture; then the user's settings come from the record, otherwise from the live
// desktop. Reads and writes of saved values, and showing a picture, start from this test. Showing
// the user's own wallpaper again writes those settings back and drops the record and its copies.
// The monitor chosen beforehand decides which record and which copy names are used.
constexpr char kUserGroup[] = "User";
constexpr char kShownGroup[] = "Shown";
// Keys of the user group that hold a backend's other values.
constexpr char kExtraPrefix[] = "Extra.";

// Two empty paths are the same, since both mean no picture. Otherwise the file system decides, so
// a link and its target match; a path that cannot be looked up matches nothing but its own exact
// text.
bool SamePicture(const std::string& a, const std::string& b)
{
    if (a == b)
        return true;
    if (a.empty() || b.empty())
        return false;
    std::error_code ec;
    return fs::equivalent(a, b, ec) && !ec;
}

std::string ReadWhole(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream data;
    data << in.rdbuf();
    // A file that cannot be opened sets the fail bit without end of file and throws here. An empty
    // file gives an empty string.
    if (!in && !in.eof())
        throw DesktopError(QT_TRANSLATE_NOOP("Messages", "Cannot read %1"), {path});
    return data.str();
}

} // namespace

KeptWallpaperDesktop::KeptWallpaperDesktop(std::string name, fs::path copies, fs::path record)
    : m_name(std::move(name)), m_copies(std::move(copies)), m_record(std::move(record))
{
}

KeptWallpaperDesktop::~KeptWallpaperDesktop()
{
    // Names handed out for drawings that never got shown.
    for (const std::string& copy : m_drawnCopies) {
        // A destructor must not throw, and a reserved name may never have become a file, so errors
        // are dropped.
        std::error_code ignored;
        fs::remove(copy, ignored);
    }
}

fs::path KeptWallpaperDesktop::DefaultCopiesFolder()
{
    return XdgHome("XDG_DATA_HOME", ".local/share") / "morvent" / "wallpapers";
}

fs::path KeptWallpaperDesktop::DefaultRecordFile(const std::string& name)
{
    return XdgHome("XDG_STATE_HOME", ".local/state") / "morvent" / (name + "-wallpaper.ini");
}

std::string KeptWallpaperDesktop::pathToPicture(const std::string& path) const
{
    // The path is made absolute and tidied as text only, without following links: "/a/b/../c.png"
    // becomes "/a/c.png". A relative path is taken from the process's working directory.
    return fs::absolute(path).lexically_normal().string();
}

KeptWallpaperDesktop::Live KeptWallpaperDesktop::withoutPicture(Live live) const
{
    live.picture.clear();
    live.darkPicture.clear();
    return live;
}

KeptWallpaperDesktop::Live KeptWallpaperDesktop::withPicture(Live live, const std::string& picture) const
{
    live.picture = picture;
    // The dark picture is replaced only where one was set; a desktop without one does not gain
    // one.
    if (!live.darkPicture.empty())
        live.darkPicture = picture;
    return live;
}

void KeptWallpaperDesktop::monitorChosen(const Monitor& chosen, std::size_t count)
{
    // An empty scope means the single shared record. A monitor's name becomes the scope only with
    // two or more monitors on a desktop that keeps a record for each. The scope feeds both
    // recordFile and copyPrefix, so this must run before anything reads or writes a record for
    // that monitor.
    m_scope = count >= 2 && recordPerMonitor() ? chosen.name : std::string();
    pinMonitor(chosen.name);
}

fs::path KeptWallpaperDesktop::recordFile() const
{
    return RecordFile(m_record).forMonitor(m_scope).path();
}

std::string KeptWallpaperDesktop::copyPrefix() const
{
    return m_name + MonitorSuffix(m_scope) + "-";
}

std::optional<KeptWallpaperDesktop::Record> KeptWallpaperDesktop::currentRecord(const Live& live) const
{
    if (m_scope.empty())
        return loadRecord(m_record);
    if (auto scoped = loadRecord(recordFile()))
        return scoped;
    // A record from the time this desktop had one monitor belongs to the monitor
    // that still shows its copy.
    auto single = loadRecord(m_record);
    // The shared record names no monitor, so its shown value has to match this monitor's live
    // picture. Without that test, another monitor would take over settings that are not its own.
    if (single && single->shown == live.picture)
        return single;
    return std::nullopt;
}

std::optional<KeptWallpaperDesktop::Record> KeptWallpaperDesktop::loadRecord(const fs::path& path) const
{
    const auto groups = RecordFile(path).load();
    if (!groups)
        return std::nullopt;
    const auto text = [&](const char* group, const char* key) -> std::optional<std::string> {
        const auto g = groups->find(group);
        if (g == groups->end())
            return std::nullopt;
        const auto value = g->second.find(key);
        if (value == g->second.end())
            return std::nullopt;
        return value->second;
    };
    const auto shown = text(kShownGroup, "Picture");
    const auto picture = text(kUserGroup, "Picture");
    const auto arrangement = text(kUserGroup, "Options");
    // An empty user picture is valid, since the user may have had none, but the key must be there.
    // A record with no shown picture could never be matched with the desktop, so it counts as no
    // record.
    if (!shown || shown->empty() || !picture || !arrangement)
        return std::nullopt;
    Record record{{*picture, text(kUserGroup, "DarkPicture").value_or(""), *arrangement, {}}, *shown, path};
    for (const auto& [key, value] : groups->at(kUserGroup)) {
        // The prefix keeps a backend's names apart from the fixed keys: "Extra.color" comes back
        // as "color", the reverse of what saveRecord writes.
        if (key.starts_with(kExtraPrefix))
            record.user.extra[key.substr(std::string_view(kExtraPrefix).size())] = value;
    }
    return record;
}

void KeptWallpaperDesktop::saveRecord(const Record& record)
{
    RecordFile::Groups groups;
    auto& user = groups[kUserGroup];
    user["Picture"] = record.user.picture;
    user["DarkPicture"] = record.user.darkPicture;
    user["Options"] = record.user.arrangement;
    for (const auto& [name, value] : record.user.extra)
        user[kExtraPrefix + name] = value;
    groups[kShownGroup]["Picture"] = record.shown;
    WriteDesktopFile([&] { RecordFile(record.file).save(groups); });
}

// Drops the record and the copies it needed. The live argument is what the desktop shows once the
// caller is done, and its pictures are kept even when they lie in the copies folder.
void KeptWallpaperDesktop::forgetRecord(const Record& record, const Live& live)
{
    std::error_code ec;
    RecordFile(record.file).remove();
    std::set<std::string> keep{pictureToPath(live.picture), pictureToPath(live.darkPicture)};
    deleteCopies(keep);
    // A record of the single-monitor time named its copy otherwise.
    if (record.file != recordFile()) {
        const std::string old = pictureToPath(record.shown);
        // Only a file directly inside the copies folder may be deleted, so a shown value that
        // points anywhere else is left alone.
        if (!old.empty() && fs::path(old).parent_path() == m_copies && !keep.contains(old))
            fs::remove(old, ec);
    }
}

// Removes the copies of the current scope except those in keep. Entries are compared as files, not
// as text, and an empty entry in keep matches none. A missing folder or a failed removal is passed
// over, leaving the file for a later call.
void KeptWallpaperDesktop::deleteCopies(const std::set<std::string>& keep)
{
    const std::string prefix = copyPrefix();
    std::error_code ec;
    for (auto it = fs::directory_iterator(m_copies, ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
        const fs::path path = it->path();
        if (!path.filename().string().starts_with(prefix) || !it->is_regular_file(ec))
            continue;
        const bool kept = std::any_of(keep.begin(), keep.end(),
                                      [&](const std::string& k) { return SamePicture(k, path.string()); });
        if (!kept) {
            std::error_code ignored;
            fs::remove(path, ignored);
        }
    }
}

std::string KeptWallpaperDesktop::wallpaperOf(const Live& live) const
{
    if (showsNoPicture(live))
        return {};
    return currentPicture(pictureToPath(live.picture));
}

bool KeptWallpaperDesktop::isWallpaperOf(const std::string& path, const Live& live) const
{
    if (SamePicture(path, wallpaperOf(live)))
        return true;
    // A slideshow moves on while the program runs: any of its pictures is still
    // the user's slideshow, not a choice of one still picture.
    if (path.empty() || showsNoPicture(live))
        return false;
    const auto pictures = slideshowPictures(pictureToPath(live.picture));
    return std::any_of(pictures.begin(), pictures.end(), [&](const std::string& p) { return SamePicture(path, p); });
}

KeptWallpaperDesktop::Live KeptWallpaperDesktop::usersLive() const
{
    Live live = readLive();
    auto record = currentRecord(live);
    // The comparison is on the exact text the desktop gives back, so the shown value has to be
    // stored in the form readLive returns.
    if (record && record->shown == live.picture)
        return std::move(record->user);
    return live;
}

std::optional<std::string> KeptWallpaperDesktop::savedValueOf(const Live& user, std::string_view name) const
{
    const std::string key = LowerAscii(name);
    if (key == "wallpaper")
        return wallpaperOf(user);
    const SavedArrangement saved = savedArrangement(user.arrangement);
    if (key == "tilewallpaper")
        return saved.tiled ? "1" : "0";
    if (key == "wallpaperstyle")
        return std::to_string(saved.style);
    if (key == "wallpaperoriginx" || key == "wallpaperoriginy")
        return "0";
    return std::nullopt;
}

std::optional<std::string> KeptWallpaperDesktop::savedValue(std::string_view name) const
{
    return savedValueOf(usersLive(), name);
}

SavedWallpaperValues KeptWallpaperDesktop::savedValues() const
{
    const Live user = usersLive();
    // All fields come from one reading of the desktop, so they describe the same moment; separate
    // savedValue calls each read it anew.
    SavedWallpaperValues values;
    for (const auto& [name, field] : SavedValueFields())
        values.*field = savedValueOf(user, name);
    return values;
}

void KeptWallpaperDesktop::writeSavedValue(std::string_view name, std::string_view text)
{
    const Live live = readLive();
    const auto record = currentRecord(live);
    const bool inForce = record && record->shown == live.picture;
    if (record && !inForce) {
        // The user chose a wallpaper in the desktop's settings since our copy was
        // shown: that choice wins over what the program remembered.
        forgetRecord(*record, live);
        return;
    }
    // With a record in force the change goes into the record alone and the desktop goes on showing
    // the copy; with no record it is written to the desktop at once.
    const Live before = inForce ? record->user : live;
    Live after = before;
    const std::string key = LowerAscii(name);
    const std::string value(text);
    if (key == "wallpaper") {
        // Writing back what was read keeps a slideshow a slideshow.
        if (isWallpaperOf(value, before))
            return;
        // An empty value means no picture, which clears the dark picture as well.
        after = value.empty() ? withoutPicture(before) : withPicture(before, pathToPicture(value));
    } else if (key == "tilewallpaper" || key == "wallpaperstyle") {
        SavedArrangement saved = savedArrangement(before.arrangement);
        if (key == "tilewallpaper")
            saved.tiled = value == "1";
        else
            saved.style = std::atoi(value.c_str());
        after.arrangement = arrangementFor(saved, before.arrangement);
    }
    // An unknown name leaves the settings untouched and ends here too.
    if (after == before)
        return;
    if (inForce)
        saveRecord({after, record->shown, record->file});
    else
        writeLive(after);
}

// By default there is no separate profile wallpaper: reading gives nothing and writing does
// nothing.
std::optional<std::string> KeptWallpaperDesktop::profileWallpaper() const
{
    return std::nullopt;
}

void KeptWallpaperDesktop::writeProfileWallpaper(std::string_view) {}

fs::path KeptWallpaperDesktop::newCopyName(const std::string& suffix) const
{
    std::error_code ec;
    fs::create_directories(m_copies, ec);
    if (ec)
        throw DesktopError(QT_TRANSLATE_NOOP("Messages", "Cannot create %1: %2"), {m_copies.string(), ec.message()});
    fs::path copy;
    do {
        const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz"));
        const QString random = QString::number(QRandomGenerator::global()->generate(), 16);
        copy = m_copies / (copyPrefix() + stamp.toStdString() + "-" + random.toStdString() + suffix);
    } while (fs::exists(copy, ec) || m_drawnCopies.contains(copy.string()));
    return copy;
}

// Reserves a copy's name for a picture the caller will draw. Passing exactly this path to apply
// later shows the drawing without copying it again; a name never passed on is removed by the
// destructor.
std::string KeptWallpaperDesktop::showingFile(const std::string& file)
{
    const fs::path copy = newCopyName(LowerAscii(fs::path(file).extension().string()));
    m_drawnCopies.insert(copy.string());
    return copy.string();
}

fs::path KeptWallpaperDesktop::copyOf(const std::string& path)
{
    // A picture drawn straight into a copy's name is shown as it is.
    if (m_drawnCopies.erase(path) != 0)
        return path;
    std::string bytes;
    std::string suffix;
    // No path means the plain background: a picture of the desktop's size in its background
    // colour.
    if (path.empty()) {
        const Rect rect = desktopRect();
        bytes = PlainPng(QSize(rect.width(), rect.height()), backgroundColor());
        suffix = ".png";
    } else {
        QImageReader reader(QString::fromStdString(path));
        if (!reader.canRead())
            throw DesktopError(QT_TRANSLATE_NOOP("Messages", "Cannot show %1: %2"),
                               {path, reader.errorString().toStdString()});
        bytes = ReadWhole(path);
        suffix = LowerAscii(fs::path(path).extension().string());
        // A file without an extension gets one from its detected format, so a PNG named "photo" is
        // copied with ".png". The bytes are copied unchanged.
        if (suffix.empty())
            suffix = "." + reader.format().toLower().toStdString();
    }
    const fs::path copy = newCopyName(suffix);
    WriteDesktopFile([&] { ReplaceFileAtomically(copy, bytes); });
    return copy;
}

std::string KeptWallpaperDesktop::darkWallpaper() const
{
    const Live user = usersLive();
    if (showsNoPicture(user) || user.darkPicture.empty())
        return {};
    const std::string dark = currentPicture(pictureToPath(user.darkPicture));
    // A dark picture that is the same file as the light one counts as none.
    return SamePicture(dark, wallpaperOf(user)) ? std::string() : dark;
}

void KeptWallpaperDesktop::apply(const std::string& path, bool persist)
{
    applyWithDark(path, {}, persist);
}

void KeptWallpaperDesktop::applyWithDark(const std::string& path, const std::string& darkPath, bool /*persist*/)
{
    const Live live = readLive();
    const auto record = currentRecord(live);
    const bool inForce = record && record->shown == live.picture;
    const Live user = inForce ? record->user : live;

    if (isWallpaperOf(path, user)) {
        // The user's own wallpaper: the user's own settings, not a copy.
        if (inForce)
            writeLive(user);
        if (record)
            forgetRecord(*record, user);
        return;
    }

    const fs::path copy = copyOf(path);
    fs::path darkCopy;
    if (!darkPath.empty()) {
        try {
            darkCopy = copyOf(darkPath);
        } catch (...) {
            std::error_code ec;
            // Nothing refers to the first copy yet, so it would be left behind when the dark one
            // fails.
            fs::remove(copy, ec);
            throw;
        }
    }
    // The record goes first: should the desktop refuse, it still shows the
    // user's wallpaper and the old record comes back.
    Live shown = showing(pathToPicture(copy.string()), user);
    if (!darkCopy.empty())
        shown.darkPicture = pathToPicture(darkCopy.string());
    const Record next{user, shown.picture, recordFile()};
    try {
        saveRecord(next);
        writeLive(shown);
    } catch (...) {
        std::error_code ec;
        try {
            // Saving replaced the earlier record only if both use the same file. Otherwise the new
            // file is removed and the earlier record was never touched.
            if (record && record->file == next.file)
                saveRecord(*record);
            else
                fs::remove(next.file, ec);
        } catch (const DesktopError&) {
            // The first failure is the one to report.
        }
        fs::remove(copy, ec);
        if (!darkCopy.empty())
            fs::remove(darkCopy, ec);
        throw;
    }
    // Older copies go only after the desktop has taken the new ones. The user's own pictures are
    // kept too, since the user may have picked a file from the copies folder.
    deleteCopies({copy.string(), darkCopy.string(), pictureToPath(user.picture), pictureToPath(user.darkPicture)});
    // A record taken over from the single-monitor file now lives on in this monitor's own file, so
    // the old one is dropped; passing shown protects the new copies.
    if (record && record->file != next.file)
        forgetRecord(*record, shown);
}

} // namespace morvent
