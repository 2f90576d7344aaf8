// GLib's headers come before Qt's: Qt's "signals" macro would break them.
#include <gio/gio.h>

#include "platform/atomicfile.h"
#include "platform/desktop/gnome/backgroundxml.h"
#include "platform/desktop/gnome/gsettingsdesktop.h"
#include "platform/xdghome.h"

#include <QBuffer>
#include <QColor>
#include <QDateTime>
#include <QImage>
#include <QImageReader>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>

namespace morvent {

namespace fs = std::filesystem;

namespace {

// Shows a copy, which is made at the screen's size, pixel for pixel; should the
// sizes disagree it still fills the screen without distortion.
constexpr char kShownOption[] = "zoom";
// The option a picture gets when it replaces "none".
constexpr char kDefaultOption[] = "zoom";

// Groups of the record file: "User" holds the three wallpaper values to give back later, "Shown"
// the picture value that was set for the copy. Renaming either makes loadRecord reject the records
// already on disk.
constexpr char kUserGroup[] = "User";
constexpr char kShownGroup[] = "Shown";

// Lets unique_ptr release memory that GLib allocated, which must go back through g_free. The
// GString alias built on it hides GLib's own GString type inside this namespace.
struct GFreeDeleter {
    void operator()(void* p) const { g_free(p); }
};
using GString = std::unique_ptr<char, GFreeDeleter>;

struct KeyFileDeleter {
    void operator()(GKeyFile* k) const { g_key_file_free(k); }
};

std::string Lower(std::string_view text)
{
    // The cast to unsigned char in the lambda matters: std::tolower is undefined for negative
    // values, which a plain char can hold for bytes of non-ASCII text.
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return lower;
}

// Tells whether two paths lead to one file, so a symbolic link or another spelling of the path
// still matches. Two empty paths are equal ("no wallpaper" on both sides), but an empty path never
// matches a real one.
bool SamePicture(const std::string& a, const std::string& b)
{
    if (a == b)
        return true;
    if (a.empty() || b.empty())
        return false;
    std::error_code ec;
    // With the error code, a file that does not exist counts as different instead of throwing.
    return fs::equivalent(a, b, ec) && !ec;
}

std::string ReadWhole(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream data;
    data << in.rdbuf();
    // A file that cannot be opened sets the fail bit without the end-of-file bit and so throws,
    // while an empty file gives an empty string.
    if (!in && !in.eof())
        throw DesktopError("Cannot read " + path);
    return data.str();
}

bool IsBackgroundXml(const std::string& path)
{
    // The size test comes first so that the subtraction cannot wrap around for short paths.
    // "/a/b.XML" counts, the bare name ".xml" does not.
    return path.size() > 4 && Lower(path.substr(path.size() - 4)) == ".xml";
}

// Reads a CSS-like "rgb(...)" or "rgba(...)" itself and leaves other notations, such as "#rrggbb"
// or colour names, to QColor. Parts above 255 are capped, so "rgba(300, 16, 0, 0.5)" gives 255,
// 16, 0 with the alpha dropped. Text that neither way understands becomes black.
Color ParseColor(const std::string& text)
{
    const QString value = QString::fromStdString(text).trimmed();
    static const QRegularExpression rgb(QStringLiteral(R"(^rgba?\(\s*(\d+)\s*,\s*(\d+)\s*,\s*(\d+)\s*(,.*)?\)$)"));
    if (const auto match = rgb.match(value); match.hasMatch())
        return Rgb(std::min(255, match.captured(1).toInt()), std::min(255, match.captured(2).toInt()),
                   std::min(255, match.captured(3).toInt()));
    const QColor color(value);
    return color.isValid() ? Rgb(color.red(), color.green(), color.blue()) : Rgb(0, 0, 0);
}

} // namespace

// The keys are kept by reference and must outlive this object. The schema is looked up and its
// keys checked before any GSettings object is made, because GLib ends the whole process on an
// unknown schema or key, whereas a DesktopError can be caught.
GSettingsDesktop::GSettingsDesktop(const GSettingsKeys& keys, fs::path copies, fs::path record, ScreenFunction screen)
    : m_keys(keys), m_copies(std::move(copies)), m_record(std::move(record)), m_screen(std::move(screen))
{
    GSettingsSchemaSource* source = g_settings_schema_source_get_default();
    if (source)
        m_schema = g_settings_schema_source_lookup(source, keys.schema, TRUE);
    if (!m_schema)
        throw DesktopError(std::string("The settings schema ") + keys.schema +
                           " is not installed, so the desktop's wallpaper cannot be read");
    for (const char* key : {keys.pictureKey, keys.optionsKey, keys.colorKey}) {
        if (!g_settings_schema_has_key(m_schema, key)) {
            // The destructor does not run for a constructor that throws, so the schema is released
            // by hand here.
            g_settings_schema_unref(m_schema);
            throw DesktopError(std::string("The settings schema ") + keys.schema + " has no key " + key);
        }
    }
    // The dark picture key is optional: a desktop without it is still usable, and the dark value
    // is then neither read from nor written to the settings.
    m_hasDark = keys.darkPictureKey && g_settings_schema_has_key(m_schema, keys.darkPictureKey);
    m_settings = g_settings_new_full(m_schema, nullptr, nullptr);
}

GSettingsDesktop::~GSettingsDesktop()
{
    // Nothing may be left unwritten when the program ends.
    g_settings_sync();
    g_object_unref(m_settings);
    g_settings_schema_unref(m_schema);
}

fs::path GSettingsDesktop::DefaultCopiesFolder()
{
    return XdgHome("XDG_DATA_HOME", ".local/share") / "morvent" / "wallpapers";
}

fs::path GSettingsDesktop::DefaultRecordFile(const GSettingsKeys& keys)
{
    // The desktop's name is part of the file name, so desktops that share one home folder keep
    // separate records. The copies do share a folder and are told apart by the same name as a
    // prefix.
    return XdgHome("XDG_STATE_HOME", ".local/state") / "morvent" / (std::string(keys.name) + "-wallpaper.ini");
}

std::string GSettingsDesktop::keyText(const char* key) const
{
    // GLib returns a newly allocated string, which the GString owner frees once it is copied.
    GString value(g_settings_get_string(m_settings, key));
    return value ? std::string(value.get()) : std::string();
}

GSettingsDesktop::Background GSettingsDesktop::liveBackground() const
{
    Background background;
    background.picture = keyText(m_keys.pictureKey);
    if (m_hasDark)
        background.darkPicture = keyText(m_keys.darkPictureKey);
    background.options = keyText(m_keys.optionsKey);
    return background;
}

// Works in two passes: the first only asks whether each key may be changed and accepts its value,
// the second writes. A refusal in the first pass therefore throws with the settings untouched.
void GSettingsDesktop::writeLive(const Background& background)
{
    std::vector<std::pair<const char*, const std::string*>> writes{{m_keys.pictureKey, &background.picture},
                                                                   {m_keys.optionsKey, &background.options}};
    if (m_hasDark)
        writes.emplace_back(m_keys.darkPictureKey, &background.darkPicture);
    for (const auto& [key, value] : writes) {
        if (!g_settings_is_writable(m_settings, key))
            throw DesktopError(std::string("The setting ") + key + " of " + m_keys.schema + " cannot be changed");
        GSettingsSchemaKey* described = g_settings_schema_get_key(m_schema, key);
        // A new GVariant starts with a floating reference. Sinking it makes this code the owner,
        // so the unref below frees it.
        GVariant* candidate = g_variant_ref_sink(g_variant_new_string(value->c_str()));
        const bool allowed = g_settings_schema_key_range_check(described, candidate);
        g_variant_unref(candidate);
        g_settings_schema_key_unref(described);
        if (!allowed)
            throw DesktopError(std::string("The setting ") + key + " of " + m_keys.schema + " does not take '" +
                               *value + "'");
    }
    // All keys in one change: the desktop never sees half of it.
    GSettings* batch = g_settings_new_full(m_schema, nullptr, nullptr);
    // Delay mode holds back changes until g_settings_apply and cannot be switched off again, so it
    // is set on a separate object and m_settings stays in its normal mode.
    g_settings_delay(batch);
    for (const auto& [key, value] : writes) {
        if (!g_settings_set_string(batch, key, value->c_str())) {
            g_settings_revert(batch);
            g_object_unref(batch);
            throw DesktopError(std::string("Cannot set ") + key + " of " + m_keys.schema + " to '" + *value + "'");
        }
    }
    g_settings_apply(batch);
    g_object_unref(batch);
    // Waits until the change has been handed to the settings storage, rather than leaving it
    // queued in this process.
    g_settings_sync();
}

// Gives the record only when it is complete enough to restore from; a missing, unreadable or
// partial file counts as no record. Only the dark picture may be absent, and then reads as empty.
std::optional<GSettingsDesktop::Record> GSettingsDesktop::loadRecord() const
{
    std::unique_ptr<GKeyFile, KeyFileDeleter> file(g_key_file_new());
    if (!g_key_file_load_from_file(file.get(), m_record.c_str(), G_KEY_FILE_NONE, nullptr))
        return std::nullopt;
    auto text = [&](const char* group, const char* key) -> std::optional<std::string> {
        GString value(g_key_file_get_string(file.get(), group, key, nullptr));
        if (!value)
            return std::nullopt;
        return std::string(value.get());
    };
    const auto shown = text(kShownGroup, "Picture");
    const auto picture = text(kUserGroup, "Picture");
    const auto options = text(kUserGroup, "Options");
    // An empty shown value is refused because callers compare it with the live picture key: it
    // would match a desktop with no picture set and put the record in force wrongly.
    if (!shown || shown->empty() || !picture || !options)
        return std::nullopt;
    return Record{{*picture, text(kUserGroup, "DarkPicture").value_or(""), *options}, *shown};
}

void GSettingsDesktop::saveRecord(const Record& record)
{
    std::unique_ptr<GKeyFile, KeyFileDeleter> file(g_key_file_new());
    g_key_file_set_comment(file.get(), nullptr, nullptr,
                           " The wallpaper the user chose, kept while Morvent shows a picture of its own", nullptr);
    g_key_file_set_string(file.get(), kUserGroup, "Picture", record.user.picture.c_str());
    g_key_file_set_string(file.get(), kUserGroup, "DarkPicture", record.user.darkPicture.c_str());
    g_key_file_set_string(file.get(), kUserGroup, "Options", record.user.options.c_str());
    g_key_file_set_string(file.get(), kShownGroup, "Picture", record.shown.c_str());
    gsize length = 0;
    GString data(g_key_file_to_data(file.get(), &length, nullptr));
    try {
        std::error_code ec;
        fs::create_directories(m_record.parent_path(), ec);
        ReplaceFileAtomically(m_record, std::string_view(data.get(), length));
    } catch (const FileError& e) {
        // Callers of this class expect DesktopError, so the file layer's exception is translated.
        throw DesktopError(e.what());
    }
}

// Removes the record and the copies, except those the given background still uses, so the desktop
// is not left pointing at a deleted file. Failures to delete are ignored.
void GSettingsDesktop::forgetRecord(const Background& live)
{
    std::error_code ec;
    fs::remove(m_record, ec);
    deleteCopies({pictureToPath(live.picture), pictureToPath(live.darkPicture)});
}

void GSettingsDesktop::deleteCopies(const std::set<std::string>& keep)
{
    const std::string prefix = std::string(m_keys.name) + "-";
    std::error_code ec;
    // The error code forms keep this cleanup from throwing on file system errors: a folder that
    // does not exist simply ends the loop.
    for (auto it = fs::directory_iterator(m_copies, ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
        const fs::path path = it->path();
        // Only regular files that start with this desktop's prefix are candidates, so another
        // desktop's copies and unrelated files in the folder stay.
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

std::string GSettingsDesktop::pictureToPath(const std::string& value) const
{
    if (value.empty())
        return {};
    if (value.front() == '/')
        return value;
    GString scheme(g_uri_parse_scheme(value.c_str()));
    if (!scheme)
        return m_keys.pictureIsUri ? std::string() : value;
    if (g_ascii_strcasecmp(scheme.get(), "file") != 0)
        return {}; // not a local file: no picture this program can use
    char* host = nullptr;
    GString path(g_filename_from_uri(value.c_str(), &host, nullptr));
    // Takes ownership of the host name at once, so it is freed on each return below. Only no host
    // or "localhost" means a file on this machine.
    GString hostName(host);
    if (!path || (hostName && g_ascii_strcasecmp(hostName.get(), "localhost") != 0))
        return {};
    return path.get();
}

std::string GSettingsDesktop::pathToPicture(const std::string& path) const
{
    // g_filename_to_uri accepts only absolute paths. Normalising also gives one spelling:
    // "../b.png" seen from "/home/u" becomes "/home/b.png".
    const std::string absolute = fs::absolute(path).lexically_normal().string();
    if (!m_keys.pictureIsUri)
        return absolute;
    GString uri(g_filename_to_uri(absolute.c_str(), nullptr, nullptr));
    if (!uri)
        throw DesktopError("Cannot name " + path + " as a file URI");
    return uri.get();
}

std::string GSettingsDesktop::wallpaperOf(const Background& background) const
{
    if (background.options == "none")
        return {};
    const std::string path = pictureToPath(background.picture);
    if (IsBackgroundXml(path)) {
        const Rect rect = desktopRect();
        const QSize screen(rect.right - rect.left, rect.bottom - rect.top);
        // An XML file that cannot be resolved falls back to its own path, so the user's setting is
        // still reported as something other than "no wallpaper".
        return ResolveBackgroundXml(path, QDateTime::currentDateTime(), screen).value_or(path);
    }
    return path;
}

bool GSettingsDesktop::isWallpaperOf(const std::string& path, const Background& background) const
{
    if (SamePicture(path, wallpaperOf(background)))
        return true;
    // A slideshow moves on while the program runs: any of its pictures is still
    // the user's slideshow, not a choice of one still picture.
    const std::string shown = pictureToPath(background.picture);
    if (path.empty() || background.options == "none" || !IsBackgroundXml(shown))
        return false;
    const auto pictures = BackgroundXmlPictures(shown);
    return std::any_of(pictures.begin(), pictures.end(), [&](const std::string& p) { return SamePicture(path, p); });
}

std::optional<std::string> GSettingsDesktop::savedValue(std::string_view name) const
{
    const auto record = loadRecord();
    const Background live = liveBackground();
    // A record is in force only while the picture key still holds the value set for the copy.
    // Otherwise the live keys are the user's own choice and are reported instead.
    const Background& background = record && record->shown == live.picture ? record->user : live;
    const std::string key = Lower(name);
    const std::string& options = background.options;
    if (key == "wallpaper")
        return wallpaperOf(background);
    if (key == "tilewallpaper")
        return options == "wallpaper" ? "1" : "0";
    // Several options share "2", so the exact word is lost in reading. writeSavedValue makes up
    // for that: writing "2" back changes only "centered" and leaves, say, "scaled" alone.
    if (key == "wallpaperstyle")
        return options == "scaled" || options == "stretched" || options == "zoom" || options == "spanned" ? "2" : "0";
    if (key == "wallpaperoriginx" || key == "wallpaperoriginy")
        return "0";
    return std::nullopt;
}

void GSettingsDesktop::writeSavedValue(std::string_view name, std::string_view text)
{
    const auto record = loadRecord();
    const Background live = liveBackground();
    const bool inForce = record && record->shown == live.picture;
    if (record && !inForce) {
        // The user chose a wallpaper in the desktop's settings since our copy was
        // shown: that choice wins over what the program remembered.
        forgetRecord(live);
        return;
    }
    const Background before = inForce ? record->user : live;
    Background after = before;
    const std::string key = Lower(name);
    const std::string value(text);
    if (key == "wallpaper") {
        // Writing back what was read keeps a slideshow a slideshow.
        if (isWallpaperOf(value, before))
            return;
        // With a "none" option the picture value stays and only the option changes; without one,
        // empty picture keys stand for no wallpaper.
        if (value.empty()) {
            if (m_keys.hasNoneOption)
                after.options = "none";
            else
                after.picture = after.darkPicture = "";
        } else {
            after.picture = after.darkPicture = pathToPicture(value);
            if (after.options == "none")
                after.options = kDefaultOption;
        }
    } else if (key == "tilewallpaper") {
        if (value == "1")
            after.options = "wallpaper";
        else if (after.options == "wallpaper")
            after.options = kDefaultOption;
    } else if (key == "wallpaperstyle") {
        // The style is ignored while the picture is tiled or off, so the order of writes counts.
        // From "wallpaper", tile "0" and then style "0" ends in "centered"; the other way round,
        // the style is skipped and the result is "zoom".
        if (after.options != "wallpaper" && after.options != "none") {
            if (value == "0")
                after.options = "centered";
            else if (after.options == "centered")
                after.options = kDefaultOption;
        }
    }
    if (after == before)
        return;
    // While a copy is shown only the record changes, with the same shown value, so the screen
    // keeps the copy and the new values take effect when the user's wallpaper is restored.
    if (inForce)
        saveRecord({after, record->shown});
    else
        writeLive(after);
}

std::optional<std::string> GSettingsDesktop::profileWallpaper() const
{
    return std::nullopt;
}

void GSettingsDesktop::writeProfileWallpaper(std::string_view) {}

void GSettingsDesktop::apply(const std::string& path, bool /*persist*/)
{
    const auto record = loadRecord();
    const Background live = liveBackground();
    const bool inForce = record && record->shown == live.picture;
    // Taking the user's values from a record in force keeps them through several calls in a row;
    // otherwise the previous copy would be recorded as the user's wallpaper.
    const Background user = inForce ? record->user : live;

    if (isWallpaperOf(path, user)) {
        // The user's own wallpaper: the user's own settings, not a copy.
        if (inForce)
            writeLive(user);
        // This also clears a record that is no longer in force. The settings are written back
        // first, so the copy is deleted only after the desktop has stopped pointing at it.
        if (record)
            forgetRecord(user);
        return;
    }

    std::string bytes;
    std::string suffix;
    if (path.empty()) {
        // No picture is shown as a plain one in the background colour, so this case takes the same
        // path of copy and record as a real picture.
        const Rect rect = desktopRect();
        QImage plain(rect.right - rect.left, rect.bottom - rect.top, QImage::Format_RGB32);
        const Color c = backgroundColor();
        plain.fill(QColor(RedOf(c), GreenOf(c), BlueOf(c)));
        QByteArray encoded;
        QBuffer buffer(&encoded);
        buffer.open(QIODevice::WriteOnly);
        if (!plain.save(&buffer, "PNG"))
            throw DesktopError("Cannot encode the background colour as a picture");
        bytes = encoded.toStdString();
        suffix = ".png";
    } else {
        QImageReader reader(QString::fromStdString(path));
        // Decoding serves only as a test that the picture is readable before anything is changed.
        // The copy gets the file's original bytes, not a new encoding.
        if (reader.read().isNull())
            throw DesktopError("Cannot show " + path + ": " + reader.errorString().toStdString());
        bytes = ReadWhole(path);
        suffix = Lower(fs::path(path).extension().string());
        if (suffix.empty())
            suffix = "." + reader.format().toLower().toStdString();
    }

    std::error_code ec;
    fs::create_directories(m_copies, ec);
    if (ec)
        throw DesktopError("Cannot create " + m_copies.string() + ": " + ec.message());
    fs::path copy;
    // A fresh name gives the picture key a new value for each picture, which the desktop notices
    // and the record can be matched against. The leading name is the prefix deleteCopies looks
    // for.
    do {
        const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz"));
        const QString random = QString::number(QRandomGenerator::global()->generate(), 16);
        copy = m_copies / (std::string(m_keys.name) + "-" + stamp.toStdString() + "-" + random.toStdString() + suffix);
    } while (fs::exists(copy, ec));
    try {
        ReplaceFileAtomically(copy, bytes);
    } catch (const FileError& e) {
        throw DesktopError(e.what());
    }

    // The record goes first: should the settings change fail, the desktop still
    // shows the user's wallpaper and the old record comes back.
    const Record next{user, pathToPicture(copy.string())};
    try {
        saveRecord(next);
        writeLive({next.shown, next.shown, kShownOption});
    } catch (...) {
        // Undoes the steps in case of failure: the earlier record returns, or the new one is
        // removed if there was none, and then the unused copy is deleted.
        try {
            if (record)
                saveRecord(*record);
            else
                fs::remove(m_record, ec);
        } catch (const DesktopError&) {
            // The first failure is the one to report.
        }
        fs::remove(copy, ec);
        // The inner handler has already finished here, so this rethrows the original failure, not
        // one from the undoing.
        throw;
    }
    // Old copies go only after the desktop shows the new one. The user's own pictures are kept
    // too, in case they lie in the copies folder under a matching name.
    deleteCopies({copy.string(), pictureToPath(user.picture), pictureToPath(user.darkPicture)});
}

Color GSettingsDesktop::backgroundColor() const
{
    return ParseColor(keyText(m_keys.colorKey));
}

Rect GSettingsDesktop::desktopRect() const
{
    // Asks the supplied function each time, so a changed screen size is picked up by the next
    // call.
    return m_screen();
}

std::string GSettingsDesktop::wallpaperFolder() const
{
    return "/usr/share/backgrounds";
}

} // namespace morvent
