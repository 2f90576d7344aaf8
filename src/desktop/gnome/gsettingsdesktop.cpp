// SPDX-License-Identifier: GPL-3.0-or-later
// GLib's headers come before Qt's: Qt's "signals" macro would break them.
#include <gio/gio.h>

#include "base/asciitext.h"
#include "desktop/glibptr.h"
#include "desktop/gnome/backgroundxml.h"
#include "desktop/gnome/gsettingsdesktop.h"

#include <QColor>
#include <QDateTime>
#include <QImage>
#include <QRegularExpression>

#include <algorithm>
#include <memory>

namespace morvent {

namespace fs = std::filesystem;

namespace {

// Shows a copy, which is made at the screen's size, pixel for pixel; should the
// sizes disagree it still fills the screen without distortion.
constexpr char kShownOption[] = "zoom";
// Shows a copy made at the size of the box around all monitors: each monitor
// shows its own part of it, pixel for pixel.
constexpr char kShownSpanningOption[] = "spanned";
// The option a picture gets when it replaces "none".
constexpr char kDefaultOption[] = "zoom";

// picture-options and the saved arrangement they show.
constexpr ArrangementWord<std::string_view> kOptions[] = {
    {"wallpaper", {true, 0}}, {"centered", {false, 0}}, {"stretched", {false, 2}},
    {"scaled", {false, 6}},   {"zoom", {false, 10}},    {"spanned", {false, 22}},
};
// GNOME Shell stretches a "spanned" picture over the box of all monitors,
// proportions not kept: on one monitor it shows as "stretched".
constexpr char kSpanned[] = "spanned";

// Goes by the ending alone, in upper or lower case; a name that is nothing but ".xml" does not
// count. Whether the content can be read is found out later by the functions that open the file.
bool IsBackgroundXml(const std::string& path)
{
    return path.size() > 4 && LowerAscii(path.substr(path.size() - 4)) == ".xml";
}

// Tries the rgb() and rgba() forms first, because QColor does not read them, and leaves other
// texts such as "#204a87" to QColor. An alpha part is accepted and ignored, and parts above 255
// are cut: "rgb(300, 16, 0)" gives 255, 16, 0.
Color ParseColor(const std::string& text)
{
    const QString value = QString::fromStdString(text).trimmed();
    static const QRegularExpression rgb(QStringLiteral(R"(^rgba?\(\s*(\d+)\s*,\s*(\d+)\s*,\s*(\d+)\s*(,.*)?\)$)"));
    if (const auto match = rgb.match(value); match.hasMatch())
        return Rgb(std::min(255, match.captured(1).toInt()), std::min(255, match.captured(2).toInt()),
                   std::min(255, match.captured(3).toInt()));
    const QColor color(value);
    // A text that is no colour, the empty one included, gives black.
    return color.isValid() ? Rgb(color.red(), color.green(), color.blue()) : Rgb(0, 0, 0);
}

} // namespace

// Checks the schema and its keys before any value is read, because GLib ends the program when
// asked for a schema or key that does not exist. The object keeps a reference to keys, not a copy,
// so they must outlive it.
GSettingsDesktop::GSettingsDesktop(const GSettingsKeys& keys, fs::path copies, fs::path record, ScreenFunction screen,
                                   MonitorsFunction monitors, ShellVersionFunction shellVersion)
    : KeptWallpaperDesktop(keys.name, std::move(copies), std::move(record)), m_keys(keys), m_screen(std::move(screen)),
      m_monitors(std::move(monitors)), m_shellVersion(std::move(shellVersion))
{
    GSettingsSchemaSource* source = g_settings_schema_source_get_default();
    // TRUE also searches the parent sources, so a schema installed system-wide is found behind one
    // from the user's folders.
    if (source)
        m_schema = g_settings_schema_source_lookup(source, keys.schema, TRUE);
    if (!m_schema)
        throw DesktopError(QT_TRANSLATE_NOOP("Messages", "The settings schema %1 is not installed, so the "
                                                         "desktop's wallpaper cannot be read"),
                           {keys.schema});
    for (const char* key : {keys.pictureKey, keys.optionsKey, keys.colorKey}) {
        if (!g_settings_schema_has_key(m_schema, key)) {
            // The destructor does not run when the constructor throws, so the schema is released
            // by hand here.
            g_settings_schema_unref(m_schema);
            throw DesktopError(QT_TRANSLATE_NOOP("Messages", "The settings schema %1 has no key %2"),
                               {keys.schema, key});
        }
    }
    // The dark picture is optional: without such a key it is neither read nor written, and its
    // absence is no error.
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

fs::path GSettingsDesktop::DefaultRecordFile(const GSettingsKeys& keys)
{
    return KeptWallpaperDesktop::DefaultRecordFile(keys.name);
}

// Works for keys declared as an enumeration too, since GSettings stores those as their words. The
// key must exist in the schema, which the constructor has checked for the ones used here.
std::string GSettingsDesktop::keyText(const char* key) const
{
    GlibString value(g_settings_get_string(m_settings, key));
    return value ? std::string(value.get()) : std::string();
}

GSettingsDesktop::Live GSettingsDesktop::readLive() const
{
    Live live;
    live.picture = keyText(m_keys.pictureKey);
    if (m_hasDark)
        live.darkPicture = keyText(m_keys.darkPictureKey);
    live.arrangement = keyText(m_keys.optionsKey);
    return live;
}

// Works in two passes: the first checks that each key can be written and takes its value, the
// second writes. A refusal in the first pass therefore leaves the settings as they were.
void GSettingsDesktop::writeLive(const Live& live)
{
    std::vector<std::pair<const char*, const std::string*>> writes{{m_keys.pictureKey, &live.picture},
                                                                   {m_keys.optionsKey, &live.arrangement}};
    if (m_hasDark)
        writes.emplace_back(m_keys.darkPictureKey, &live.darkPicture);
    for (const auto& [key, value] : writes) {
        if (!g_settings_is_writable(m_settings, key))
            throw DesktopError(QT_TRANSLATE_NOOP("Messages", "The setting %1 of %2 cannot be changed"),
                               {key, m_keys.schema});
        GSettingsSchemaKey* described = g_settings_schema_get_key(m_schema, key);
        // A new variant starts with a floating reference; sinking it makes it ours, so that the
        // unref below frees it.
        GVariant* candidate = g_variant_ref_sink(g_variant_new_string(value->c_str()));
        // A key declared with a fixed list of words or a range refuses other values, for example
        // an arrangement word that the installed schema does not know.
        const bool allowed = g_settings_schema_key_range_check(described, candidate);
        g_variant_unref(candidate);
        g_settings_schema_key_unref(described);
        if (!allowed)
            throw DesktopError(QT_TRANSLATE_NOOP("Messages", "The setting %1 of %2 does not take '%3'"),
                               {key, m_keys.schema, *value});
    }
    // All keys in one change: the desktop never sees half of it.
    GSettings* batch = g_settings_new_full(m_schema, nullptr, nullptr);
    // Delaying holds for the whole settings object, so the batch is a separate one and m_settings
    // keeps its normal behaviour.
    g_settings_delay(batch);
    for (const auto& [key, value] : writes) {
        if (!g_settings_set_string(batch, key, value->c_str())) {
            // Drops the values already collected, so none of them reaches the desktop.
            g_settings_revert(batch);
            g_object_unref(batch);
            throw DesktopError(QT_TRANSLATE_NOOP("Messages", "Cannot set %1 of %2 to '%3'"),
                               {key, m_keys.schema, *value});
        }
    }
    g_settings_apply(batch);
    g_object_unref(batch);
    // Waits until the change has been handed to the settings store; GSettings writes are otherwise
    // finished in the background.
    g_settings_sync();
}

// The same picture goes into the light and the dark slot, so switching between the two styles does
// not uncover another one. The number of monitors decides the option, matching how the copy was
// sized.
GSettingsDesktop::Live GSettingsDesktop::showing(const std::string& picture, const Live& /*user*/) const
{
    return {picture, picture, monitors().size() > 1 ? kShownSpanningOption : kShownOption, {}};
}

SavedArrangement GSettingsDesktop::savedArrangement(const std::string& arrangement) const
{
    if (const auto saved = SavedOfWord(kOptions, arrangement))
        return *saved;
    // "none" is not in kOptions because it arranges nothing; it gives the default arrangement.
    if (arrangement == "none")
        return {};
    return {false, 10}; // a value of a newer GNOME: as the default shows
}

// The way back from savedArrangement. The order of the tests matters: "spanned" with style 2 has
// to be kept before the table is asked, which would turn it into "stretched".
std::string GSettingsDesktop::arrangementFor(const SavedArrangement& saved, const std::string& current) const
{
    if (current == "none")
        return current; // no picture: nothing to arrange
    if (!saved.tiled && current == kSpanned && saved.style == 2)
        return current; // on one monitor the same picture
    if (const auto option = WordOfSaved(kOptions, saved))
        return std::string(*option);
    // For an arrangement without a word of its own the current option stays, except "wallpaper",
    // which would tile the picture.
    return current == "wallpaper" ? kDefaultOption : current;
}

// A value that names no local file, such as an http URI, counts as no picture as well, since
// pictureToPath returns an empty path for it.
bool GSettingsDesktop::showsNoPicture(const Live& live) const
{
    return live.arrangement == "none" || pictureToPath(live.picture).empty();
}

// With a "none" option the picture values stay untouched. Without one, empty values stand for no
// picture, which showsNoPicture recognises.
GSettingsDesktop::Live GSettingsDesktop::withoutPicture(Live live) const
{
    if (m_keys.hasNoneOption)
        live.arrangement = "none";
    else
        live.picture = live.darkPicture = "";
    return live;
}

GSettingsDesktop::Live GSettingsDesktop::withPicture(Live live, const std::string& picture) const
{
    live.picture = live.darkPicture = picture;
    // Under "none" the new picture would be stored but not seen.
    if (live.arrangement == "none")
        live.arrangement = kDefaultOption;
    return live;
}

std::string GSettingsDesktop::pictureToPath(const std::string& value) const
{
    if (value.empty())
        return {};
    if (value.front() == '/')
        return value;
    GlibString scheme(g_uri_parse_scheme(value.c_str()));
    // Text without a scheme is a file name for a key that holds paths, but nothing usable for one
    // that holds URIs.
    if (!scheme)
        return m_keys.pictureIsUri ? std::string() : value;
    if (g_ascii_strcasecmp(scheme.get(), "file") != 0)
        return {}; // not a local file: no picture this program can use
    char* host = nullptr;
    GlibString path(g_filename_from_uri(value.c_str(), &host, nullptr));
    GlibString hostName(host);
    if (!path || (hostName && g_ascii_strcasecmp(hostName.get(), "localhost") != 0))
        return {};
    return path.get();
}

std::string GSettingsDesktop::pathToPicture(const std::string& path) const
{
    const std::string absolute = KeptWallpaperDesktop::pathToPicture(path);
    if (!m_keys.pictureIsUri)
        return absolute;
    // GLib refuses relative paths here, so the base class's conversion has to come first. Special
    // characters are escaped, and pictureToPath undoes that.
    GlibString uri(g_filename_to_uri(absolute.c_str(), nullptr, nullptr));
    if (!uri)
        throw DesktopError(QT_TRANSLATE_NOOP("Messages", "Cannot name %1 as a file URI"), {path});
    return uri.get();
}

std::string GSettingsDesktop::currentPicture(const std::string& path) const
{
    if (!IsBackgroundXml(path))
        return path;
    // The size asked for is that of the whole desktop, not of one monitor. If the XML file cannot
    // be resolved, its own path is returned unchanged.
    const Rect rect = desktopRect();
    const QSize screen(rect.width(), rect.height());
    return ResolveBackgroundXml(path, QDateTime::currentDateTime(), screen).value_or(path);
}

std::vector<std::string> GSettingsDesktop::slideshowPictures(const std::string& path) const
{
    if (!IsBackgroundXml(path))
        return {};
    return BackgroundXmlPictures(path);
}

Color GSettingsDesktop::backgroundColor() const
{
    // GNOME Shell 43 fills what the user's picture leaves free ("scaled",
    // "centered") with black, primary-color shows only without a picture;
    // GNOME Shell 48 fills it with primary-color.
    constexpr int kColourAroundPicture = 48;
    const auto fillsWithColour = [&] {
        // An empty outer optional means that the shell was not asked yet. An inner nullopt is the
        // remembered answer that no version is known, and it is treated like a version below 48.
        if (!m_knownShellVersion)
            m_knownShellVersion = m_shellVersion ? m_shellVersion() : std::nullopt;
        return *m_knownShellVersion && **m_knownShellVersion >= kColourAroundPicture;
    };
    // The name is tested first, so the shell is asked for GNOME's keys only.
    if (std::string_view(m_keys.name) == "gnome" && !fillsWithColour()) {
        const SavedWallpaperValues saved = savedValues();
        const auto& style = saved.WallpaperStyle;
        // Styles 0 and 6 are "centered" and "scaled", the untiled ones that can leave a border.
        // For the others, and without a picture, the configured colour below is used.
        if (!saved.Wallpaper.value_or("").empty() && saved.TileWallPaper != "1" && (style == "0" || style == "6"))
            return Rgb(0, 0, 0);
    }
    return ParseColor(keyText(m_keys.colorKey));
}

// The screen function is called without a test, unlike the other two, so it has to be set: an
// empty std::function throws.
Rect GSettingsDesktop::desktopRect() const
{
    return m_screen();
}

// Asks again on each call, so showing() picks its option by the monitors present at that moment.
std::vector<Monitor> GSettingsDesktop::monitors() const
{
    if (m_monitors) {
        if (auto known = m_monitors(); !known.empty())
            return known;
    }
    return Desktop::monitors();
}

std::string GSettingsDesktop::wallpaperFolder() const
{
    return "/usr/share/backgrounds";
}

} // namespace morvent
