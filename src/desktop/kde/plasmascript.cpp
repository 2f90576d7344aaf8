// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/kde/plasmascript.h"

#include "desktop/desktop.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace morvent {

namespace {

// Builds the JavaScript that plasmashell runs to read and change its desktops' wallpapers, and
// turns what the reading script prints into PlasmaDesktop values. The scripts get their texts as
// literals made by JsString; those that write print how many desktops they handled.
// WallpapersToJson uses the field names of the reading script, so that ParseDesktops serves for
// recorded wallpapers too. The other functions pick desktops by screen, scale rectangles and
// convert colour and Image entries. No state is kept here, and running the scripts, in the right
// order, is left to the caller.
QString ToQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The field names are the ones the writing script reads back as w.plugin, w.image and so on. A
// value that is not UTF-8 throws in JsString, before a script exists.
std::string JsObject(const PlasmaWallpaper& w)
{
    return "{plugin: " + JsString(w.plugin) + ", image: " + JsString(w.image) + ", fillMode: " + JsString(w.fillMode) +
           ", color: " + JsString(w.color) + "}";
}

// A value that is missing or no string gives "", the same as an entry the user never set.
std::string Text(const QJsonValue& value)
{
    return value.toString().toStdString();
}

// The configuration group of the image plugin; writing into it works whichever
// plugin is in use.
constexpr const char* kImageGroup = "d.currentConfigGroup = [\"Wallpaper\", \"org.kde.image\", \"General\"];\n";

// A script function giving a desktop's group of a wallpaper plugin in Plasma's
// configuration file, which plasmashell shares with its desktops: a change
// there never reaches the running wallpaper.
constexpr const char* kGroupFunction =
    "function group(d, plugin) {\n"
    "    var g = ConfigFile(\"plasma-org.kde.plasma.desktop-appletsrc\", \"Containments\");\n"
    "    var path = [String(d.id), \"Wallpaper\", plugin, \"General\"];\n"
    "    for (var p = 0; p < path.length; ++p)\n"
    "        g = ConfigFile(g, path[p]);\n"
    "    return g;\n"
    "}\n";

} // namespace

// "29,153,243" becomes "#1d99f3". Text without exactly three parts, such as "#1d99f3" or "", comes
// back unchanged, and a part that is no number counts as 0.
std::string ColorEntry(std::string_view stored)
{
    const QStringList parts = ToQString(stored).split(',');
    if (parts.size() != 3)
        return std::string(stored);
    // The mask keeps each part to two hex digits, so "#", six digits and the closing zero fill the
    // eight bytes exactly.
    char hex[8];
    std::snprintf(hex, sizeof hex, "#%02x%02x%02x", parts[0].trimmed().toInt() & 0xFF,
                  parts[1].trimmed().toInt() & 0xFF, parts[2].trimmed().toInt() & 0xFF);
    return hex;
}

// Gives a quoted, pure ASCII literal, so that a quote, backslash or line end in a file name cannot
// end the literal early.
std::string JsString(std::string_view text)
{
    const QByteArray bytes(text.data(), static_cast<qsizetype>(text.size()));
    const QString string = QString::fromUtf8(bytes);
    // fromUtf8 puts a replacement character where bytes are invalid, so encoding again gives
    // different bytes. Without this comparison the script would carry the name of some other file.
    if (string.toUtf8() != bytes)
        throw DesktopError(QT_TRANSLATE_NOOP("Messages", "Plasma cannot take a name that is not UTF-8 text"));
    std::string literal = "\"";
    for (const QChar c : string) {
        const char16_t unit = c.unicode();
        // Letters, digits and harmless punctuation as they are; everything else,
        // quotes, backslashes, line ends and all non-ASCII included, as \uXXXX.
        if ((unit >= u'a' && unit <= u'z') || (unit >= u'A' && unit <= u'Z') || (unit >= u'0' && unit <= u'9') ||
            std::u16string_view(u" ./_-:,+=@%~()[]#&!?;").find(unit) != std::u16string_view::npos) {
            literal += static_cast<char>(unit);
        } else {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(unit));
            literal += escaped;
        }
    }
    return literal + "\"";
}

// The script prints a JSON array with one object per desktop, under the keys ParseDesktops looks
// up. readConfig reads from the group named last, so each switch of currentConfigGroup must stay
// ahead of its reads; its "" default marks an entry never set. If the current activity cannot be
// asked, no desktop is marked as current. With no outputs given, every name is "" and ScreenName
// makes one up.
std::string ReadDesktopsScript(const std::vector<std::string>& outputs)
{
    std::string names;
    // A literal has at least its two quotes, so names is empty only before the first output and
    // the comma goes between entries alone.
    for (const std::string& output : outputs)
        names += (names.empty() ? "" : ", ") + JsString(output);
    // screenForConnector is the only way Plasma tells its screens' names; a
    // Plasma without it leaves them unnamed.
    return "var names = [" + names +
           "];\n"
           "function nameOf(screen) {\n"
           "    for (var n = 0; screen >= 0 && n < names.length; ++n) {\n"
           "        try {\n"
           "            if (screenForConnector(names[n]) == screen)\n"
           "                return names[n];\n"
           "        } catch (e) {\n"
           "            return \"\";\n"
           "        }\n"
           "    }\n"
           "    return \"\";\n"
           "}\n"
           "var current = {};\n"
           "try {\n"
           "    var mine = desktopsForActivity(currentActivity());\n"
           "    for (var c = 0; c < mine.length; ++c)\n"
           "        current[String(mine[c].id)] = true;\n"
           "} catch (e) {\n"
           "}\n"
           "var out = [];\n"
           "var all = desktops();\n"
           "for (var i = 0; i < all.length; ++i) {\n"
           "    var d = all[i];\n" +
           kImageGroup +
           "    var g = d.screen >= 0 ? screenGeometry(d.screen) : null;\n"
           "    out.push({id: d.id, screen: d.screen, plugin: String(d.wallpaperPlugin),\n"
           "              image: String(d.readConfig(\"Image\", \"\")),\n"
           "              fillMode: String(d.readConfig(\"FillMode\", \"\")),\n"
           "              color: String(d.readConfig(\"Color\", \"\")),\n"
           "              geometry: g ? [g.x, g.y, g.width, g.height] : null, name: nameOf(d.screen),\n"
           "              current: current.hasOwnProperty(String(d.id))});\n"
           "    d.currentConfigGroup = [\"Wallpaper\", \"org.kde.color\", \"General\"];\n"
           "    out[out.length - 1].solid = String(d.readConfig(\"Color\", \"\"));\n"
           "    d.currentConfigGroup = [\"Wallpaper\", \"org.kde.slideshow\", \"General\"];\n"
           "    out[out.length - 1].slide = [String(d.readConfig(\"Image\", \"\")),\n"
           "                                 String(d.readConfig(\"FillMode\", \"\")),\n"
           "                                 String(d.readConfig(\"Color\", \"\"))];\n"
           "}\n"
           "print(JSON.stringify(out));\n";
}

// Reads both the script's answer and the shorter objects of WallpapersToJson, so every key but the
// wallpaper's may be absent and falls back to a neutral value. Anything other than a JSON array
// throws DesktopError with the first 200 bytes of the answer.
std::vector<PlasmaDesktop> ParseDesktops(std::string_view printed)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray(printed.data(), printed.size()).trimmed(),
                                                           &error);
    if (error.error != QJsonParseError::NoError || !document.isArray())
        throw DesktopError(QT_TRANSLATE_NOOP("Messages", "Plasma's desktop answered something unexpected: %1"),
                           {std::string(printed.substr(0, 200))});
    std::vector<PlasmaDesktop> desktops;
    for (const auto& entry : document.array()) {
        const QJsonObject object = entry.toObject();
        PlasmaDesktop desktop;
        desktop.id = object.value("id").toInt();
        // The default is -1, for no screen, because 0 is a real screen and the one MainDesktop
        // prefers.
        desktop.screen = object.value("screen").toInt(-1);
        desktop.wallpaper = {Text(object.value("plugin")), Text(object.value("image")), Text(object.value("fillMode")),
                             Text(object.value("color"))};
        desktop.solidColor = Text(object.value("solid"));
        // The script sends only the three entries, Image, FillMode and Color in this order; the
        // plugin is filled in here. Without them the slideshow keeps its default value.
        if (const QJsonArray slide = object.value("slide").toArray(); slide.size() == 3)
            desktop.slideshow = {kPlasmaSlideshowPlugin, Text(slide[0]), Text(slide[1]), Text(slide[2])};
        desktop.screenName = Text(object.value("name"));
        desktop.current = object.value("current").toBool();
        // A desktop without a screen has null here, which reads as an empty array and leaves
        // geometry unset. The script gives position and size, Rect takes edges: [1920, 0, 1280,
        // 1024] becomes left 1920, top 0, right 3200, bottom 1024.
        if (const QJsonArray g = object.value("geometry").toArray(); g.size() == 4) {
            const int x = static_cast<int>(g[0].toDouble());
            const int y = static_cast<int>(g[1].toDouble());
            desktop.geometry = Rect{x, y, x + static_cast<int>(g[2].toDouble()), y + static_cast<int>(g[3].toDouble())};
        }
        desktops.push_back(std::move(desktop));
    }
    return desktops;
}

// A desktop listed in byId gets its own wallpaper, any other gets fallback, and those outside only
// are skipped. An entry of "" means never set: for a FillMode of "" with the default "2", put
// writes 2 so that a running image plugin shows it, then deletes the entry from the file.
std::string WriteDesktopsScript(const PlasmaWallpaper& fallback, const std::map<int, PlasmaWallpaper>& byId,
                                const std::optional<std::set<int>>& only, const PlasmaWallpaper& defaults)
{
    // Writing an entry always stores it, even Plasma's default; an entry the
    // user never had is taken out again through the configuration file, which
    // plasmashell shares with its desktops. A desktop's writeConfig also hands
    // the entry to the wallpaper running now, whichever group is named, and a
    // new plugin only starts once the script ends: while another plugin runs,
    // the image plugin's entries go into the file alone, or they would land in
    // the user's slideshow or colour.
    // An Image written as "" (for Plasma's default picture) is stored as an
    // empty entry. Plasma 5's running image plugin saved its settings at once,
    // which takes an entry equal to its default out; Plasma 6's keeps them
    // unsaved. So every entry written for one the user never had goes here.
    std::string script = "var defaults = " + JsObject(defaults) + ";\n" + kGroupFunction +
                         "function put(d, running, key, value, fallback, number) {\n"
                         "    var shown = value != \"\" ? value : fallback;\n"
                         "    if (shown != \"\" || key == \"Image\") {\n"
                         "        var entry = number ? parseInt(shown, 10) : shown;\n"
                         "        if (running == \"org.kde.image\")\n"
                         "            d.writeConfig(key, entry);\n"
                         "        else\n"
                         "            group(d, \"org.kde.image\").writeEntry(key, entry);\n"
                         "    }\n"
                         "    if (value == \"\" && d.configKeys.indexOf(key) >= 0)\n"
                         "        group(d, \"org.kde.image\").deleteEntry(key);\n"
                         "}\n"
                         "var wanted = {};\n";
    // An empty set and no set differ: an empty object is true in JavaScript, so every desktop is
    // skipped, while null lets all of them through.
    if (only) {
        script += "var only = {};\n";
        for (const int id : *only)
            script += "only[\"" + std::to_string(id) + "\"] = true;\n";
    } else {
        script += "var only = null;\n";
    }
    // The ids are string keys because the loop looks them up with String(d.id). An id whose
    // desktop is gone is never looked up and does no harm.
    for (const auto& [id, wallpaper] : byId)
        script += "wanted[\"" + std::to_string(id) + "\"] = " + JsObject(wallpaper) + ";\n";
    // Inside put the parameter of the same name hides this object and holds the default of a
    // single entry.
    script += "var fallback = " + JsObject(fallback) + ";\n";
    // running is taken before the plugin is changed, so put knows which plugin ran when the script
    // began. The image plugin is set ahead of its entries, another plugin after them; a plugin of
    // "" leaves the desktop's own in place.
    script += "var all = desktops();\n"
              "var count = 0;\n"
              "for (var i = 0; i < all.length; ++i) {\n"
              "    var d = all[i];\n"
              "    if (only && !only.hasOwnProperty(String(d.id)))\n"
              "        continue;\n"
              "    ++count;\n"
              "    var w = wanted.hasOwnProperty(String(d.id)) ? wanted[String(d.id)] : fallback;\n"
              "    var running = String(d.wallpaperPlugin);\n"
              "    if (w.plugin == \"org.kde.image\")\n"
              "        d.wallpaperPlugin = w.plugin;\n    " +
              std::string(kImageGroup) +
              "    put(d, running, \"Image\", w.image, defaults.image, false);\n"
              "    put(d, running, \"FillMode\", w.fillMode, defaults.fillMode, true);\n"
              "    put(d, running, \"Color\", w.color, defaults.color, false);\n"
              "    if (w.plugin != \"\" && d.wallpaperPlugin != w.plugin)\n"
              "        d.wallpaperPlugin = w.plugin;\n"
              "}\n"
              "print(count);\n";
    return script;
}

// Goes through the configuration file, so the running slideshow keeps its picture. Desktops not
// set to the slideshow plugin are skipped, so this must run after WriteDesktopsScript has put that
// plugin back. A stored "" is written and then deleted, which leaves no entry.
std::string StoredSlidesScript(const std::map<int, std::string>& byId)
{
    std::string script = "var stored = {};\n";
    for (const auto& [id, image] : byId)
        script += "stored[\"" + std::to_string(id) + "\"] = " + JsString(image) + ";\n";
    // A group syncs the file once written to; the deletion alone would wait
    // for plasmashell's next sync.
    return script + kGroupFunction +
           "var all = desktops();\n"
           "var count = 0;\n"
           "for (var i = 0; i < all.length; ++i) {\n"
           "    var d = all[i];\n"
           "    var id = String(d.id);\n"
           "    if (!stored.hasOwnProperty(id) || String(d.wallpaperPlugin) != \"org.kde.slideshow\")\n"
           "        continue;\n"
           "    var g = group(d, \"org.kde.slideshow\");\n"
           "    g.writeEntry(\"Image\", stored[id]);\n"
           "    if (stored[id] == \"\")\n"
           "        g.deleteEntry(\"Image\");\n"
           "    ++count;\n"
           "}\n"
           "print(count);\n";
}

// Changes the arrangement of slideshows only; desktops with another plugin are passed over. The
// number is read from the front of fillMode, and text without one gives 0.
std::string SlideshowFillModeScript(const std::string& fillMode, const std::optional<std::set<int>>& only)
{
    // These ids stay bare numbers, as indexOf compares them with d.id without converting. An empty
    // set gives "[]", which matches no desktop, while no set gives null and matches all.
    std::string ids;
    if (only)
        for (const int id : *only)
            ids += (ids.empty() ? "" : ", ") + std::to_string(id);
    // The running slideshow takes the entry at once.
    return "var only = " + (only ? "[" + ids + "]" : std::string("null")) +
           ";\n"
           "var all = desktops();\n"
           "var count = 0;\n"
           "for (var i = 0; i < all.length; ++i) {\n"
           "    var d = all[i];\n"
           "    if ((only && only.indexOf(d.id) < 0) || String(d.wallpaperPlugin) != \"org.kde.slideshow\")\n"
           "        continue;\n"
           "    d.currentConfigGroup = [\"Wallpaper\", \"org.kde.slideshow\", \"General\"];\n"
           "    d.writeConfig(\"FillMode\", " +
           std::to_string(std::atoi(fillMode.c_str())) +
           ");\n"
           "    ++count;\n"
           "}\n"
           "print(count);\n";
}

// A list with the id as a field, not an object keyed by id, since ParseDesktops expects an array.
std::string WallpapersToJson(const std::map<int, PlasmaWallpaper>& wallpapers)
{
    QJsonArray list;
    for (const auto& [id, w] : wallpapers)
        list.append(QJsonObject{{"id", id},
                                {"plugin", QString::fromStdString(w.plugin)},
                                {"image", QString::fromStdString(w.image)},
                                {"fillMode", QString::fromStdString(w.fillMode)},
                                {"color", QString::fromStdString(w.color)}});
    return QJsonDocument(list).toJson(QJsonDocument::Compact).toStdString();
}

// Throws DesktopError on a damaged record, as ParseDesktops does. If an id occurs twice the later
// entry wins.
std::map<int, PlasmaWallpaper> WallpapersFromJson(std::string_view json)
{
    std::map<int, PlasmaWallpaper> wallpapers;
    for (const PlasmaDesktop& desktop : ParseDesktops(json))
        wallpapers[desktop.id] = desktop.wallpaper;
    return wallpapers;
}

// Prefers screen 0, then the first desktop on any screen, then the first of all: screens -1, 1, 0
// give the third desktop, and -1, 1 the second. The result is null only for an empty list and
// points into the vector, which must outlive it unchanged.
const PlasmaDesktop* MainDesktop(const std::vector<PlasmaDesktop>& desktops)
{
    for (const auto& d : desktops)
        if (d.screen == 0)
            return &d;
    for (const auto& d : desktops)
        if (d.screen >= 0)
            return &d;
    return desktops.empty() ? nullptr : &desktops.front();
}

// PlasmaMonitors hands out these names and DesktopsOnMonitor compares with them, so an unnamed
// screen 1 is found again as "plasma-screen-1". Both must go on using this function.
std::string ScreenName(const PlasmaDesktop& desktop)
{
    return !desktop.screenName.empty() ? desktop.screenName : "plasma-screen-" + std::to_string(desktop.screen);
}

// Position and size are rounded separately, so that equal sizes stay equal wherever the screen
// lies. At factor 1.5, left 1281 and width 1281 both become 1922, which puts the right edge at
// 3844; scaling the edge 2562 itself would give 3843 and lose a pixel.
Rect ToDevicePixels(const Rect& rect, double factor)
{
    const auto scaled = [factor](int value) { return static_cast<int>(std::lround(value * factor)); };
    const int left = scaled(rect.left), top = scaled(rect.top);
    return {left, top, left + scaled(rect.width()), top + scaled(rect.height())};
}

// Several activities can each have a desktop on the same screen; the first one with a geometry
// stands for it. The map orders the result by screen number, whatever order Plasma listed the
// desktops in.
std::vector<Monitor> PlasmaMonitors(const std::vector<PlasmaDesktop>& desktops, double factor)
{
    std::map<int, Monitor> byScreen;
    for (const auto& d : desktops)
        if (d.screen >= 0 && d.geometry && !byScreen.count(d.screen))
            byScreen[d.screen] = {ScreenName(d), ToDevicePixels(*d.geometry, factor), d.screen == 0};
    std::vector<Monitor> monitors;
    monitors.reserve(byScreen.size());
    for (auto& [screen, monitor] : byScreen)
        monitors.push_back(std::move(monitor));
    return monitors;
}

// Returns the desktops of every activity on the named screen. A name that matches none, such as
// that of an unplugged monitor, falls back to the main desktop's screen, so the result is empty
// only when there are no desktops. The pointers lead into the given vector.
std::vector<const PlasmaDesktop*> DesktopsOnMonitor(const std::vector<PlasmaDesktop>& desktops, std::string_view name)
{
    int screen = -1;
    for (const auto& d : desktops)
        if (d.screen >= 0 && ScreenName(d) == name) {
            screen = d.screen;
            break;
        }
    // Stays null when the name was found; the list then simply keeps Plasma's order.
    const PlasmaDesktop* main = nullptr;
    if (screen < 0) {
        main = MainDesktop(desktops);
        if (!main)
            return {};
        // Returned alone, because searching for screen -1 below would gather every desktop that
        // has no screen.
        if (main->screen < 0)
            return {main};
        screen = main->screen;
    }
    std::vector<const PlasmaDesktop*> on;
    // The main desktop is left out by address, as it is put in front afterwards.
    for (const auto& d : desktops)
        if (d.screen == screen && &d != main)
            on.push_back(&d);
    if (main)
        on.insert(on.begin(), main);
    return on;
}

std::string ImageEntryPath(std::string_view entry)
{
    const QString text = ToQString(entry);
    if (text.startsWith('/'))
        return std::string(entry);
    const QUrl url(text);
    return url.isLocalFile() ? url.toLocalFile().toStdString() : std::string();
}

std::string ImageEntryFor(std::string_view path)
{
    return QUrl::fromLocalFile(ToQString(path)).toString(QUrl::FullyEncoded).toStdString();
}

} // namespace morvent
