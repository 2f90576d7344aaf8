// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/kde/kdedesktop.h"
#include "desktop/layershell/waylandoutputs.h"
#include "desktop/xserver/randr.h"
#include "desktop/xserver/rootwindow.h"

#include <QColor>
#include <QFile>
#include <QImageReader>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <QString>
#include <QXmlStreamReader>

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace morvent {

namespace fs = std::filesystem;

namespace {

constexpr const char* kSolidPlugin = "org.kde.color";
// Plasma's own defaults where an entry was never written; the installed
// plugin's own list of defaults comes first (Plasma 6 fills around an image
// with white, Plasma 5 with black).
constexpr const char* kDefaultFillMode = "2";
constexpr Color kDefaultImageColor = Rgb(0, 0, 0);
constexpr Color kDefaultSolidColor = Rgb(0x1d, 0x99, 0xf3);
constexpr const char* kDefaultPackage = "/usr/share/wallpapers/Next";
// A centred picture larger than the screen: Plasma loads it at most screen-sized.
constexpr const char* kCentredShrunk = "6 fit";

// Plasma's FillMode numbers; the first of a saved arrangement is the one written.
constexpr ArrangementWord<int> kFillModes[] = {
    {0, {false, 2}},  // Stretch
    {1, {false, 6}},  // PreserveAspectFit, the colour around
    {2, {false, 10}}, // PreserveAspectCrop, Plasma's default
    {3, {true, 0}},   // Tile
    {4, {true, 0}},   // TileVertically and
    {5, {true, 0}},   // TileHorizontally, which the settings never offer
    {6, {false, 0}},  // Pad
};

std::string Extra(const KeptWallpaperDesktop::Live& live, const char* name)
{
    const auto it = live.extra.find(name);
    return it == live.extra.end() ? std::string() : it->second;
}

// Plasma stores colours as "r,g,b" (or a name such as "#1d99f3").
Color ParseColor(const std::string& text, Color fallback)
{
    const QString value = QString::fromStdString(text).trimmed();
    const QStringList parts = value.split(',');
    if (parts.size() >= 3) {
        bool r = false, g = false, b = false;
        const Color c = Rgb(parts[0].toInt(&r), parts[1].toInt(&g), parts[2].toInt(&b));
        return r && g && b ? c : fallback;
    }
    const QColor named = QColor::fromString(value);
    return named.isValid() ? Rgb(named.red(), named.green(), named.blue()) : fallback;
}

// The defaults of the installed wallpaper plugin's configuration schema
// (contents/config/main.xml), by entry; empty when there is none.
std::map<std::string, std::string> ReadPluginDefaults(const std::string& plugin)
{
    std::map<std::string, std::string> defaults;
    const QString schema = QStandardPaths::locate(
        QStandardPaths::GenericDataLocation,
        QStringLiteral("plasma/wallpapers/%1/contents/config/main.xml").arg(QString::fromStdString(plugin)));
    QFile file(schema);
    if (schema.isEmpty() || !file.open(QIODevice::ReadOnly))
        return defaults;
    QXmlStreamReader xml(&file);
    std::string entry;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("entry"))
            entry = xml.attributes().value(QLatin1String("name")).toString().toStdString();
        else if (!entry.empty() && xml.isStartElement() && xml.name() == QLatin1String("default"))
            defaults.emplace(entry, xml.readElementText().trimmed().toStdString());
        else if (xml.isEndElement() && xml.name() == QLatin1String("entry"))
            entry.clear();
    }
    return defaults;
}

// Plasma's default wallpaper package as an Image entry; "" when not installed.
std::string DefaultPackageEntry()
{
    std::error_code error;
    return fs::is_directory(kDefaultPackage, error) ? ImageEntryFor(kDefaultPackage) : std::string();
}

} // namespace

KdeDesktop::KdeDesktop(fs::path copies, fs::path record)
    : KeptWallpaperDesktop("kde", std::move(copies), std::move(record))
{
}

const std::string& KdeDesktop::pluginDefault(const std::string& plugin, const std::string& entry) const
{
    static const std::string none;
    // Read once per plugin: a drawing asks for several entries.
    auto known = m_pluginDefaults.find(plugin);
    if (known == m_pluginDefaults.end())
        known = m_pluginDefaults.emplace(plugin, ReadPluginDefaults(plugin)).first;
    const auto value = known->second.find(entry);
    return value == known->second.end() ? none : value->second;
}

std::string KdeDesktop::defaultFillMode() const
{
    const std::string& schema = pluginDefault(kPlasmaImagePlugin, "FillMode");
    return schema.empty() ? kDefaultFillMode : schema;
}

KdeDesktop::Screens KdeDesktop::screens() const
{
    // Plasma names its screens after the X outputs, and answers in Qt's scaled
    // pixels (QT_SCALE_FACTOR, PLASMA_USE_QT_SCALING) while it loads a picture
    // at the screen's device pixels; on X the root window, as wide as every
    // screen together, gives the factor.
    std::optional<RandrScreen> x;
    if (const char* display = std::getenv("DISPLAY"); display && *display) {
        try {
            x = ReadRandrScreen(RootWindow(display));
        } catch (const DesktopError&) {
            // No X display of its own (Wayland): Plasma's sizes.
        }
    }
    std::vector<std::string> outputs;
    if (x) {
        for (const auto& monitor : x->monitors)
            if (!monitor.name.empty())
                outputs.push_back(monitor.name);
    } else if (const char* wayland = std::getenv("WAYLAND_DISPLAY"); wayland && *wayland) {
        // On Wayland KWin names the outputs, as Plasma's screens are named.
        if (const auto compositor = AskWaylandCompositor())
            for (const Monitor& output : compositor->outputs)
                if (!output.name.empty())
                    outputs.push_back(output.name);
    }
    Screens result;
    result.desktops = ParseDesktops(evaluate(ReadDesktopsScript(outputs)));
    // Plasma 6 stores a running slideshow's picture only when it stops; only
    // the running wallpaper, that of the current activity's desktop on a
    // screen, tells the one shown now.
    for (auto& d : result.desktops) {
        if (d.wallpaper.plugin != kPlasmaSlideshowPlugin || d.screen < 0 || !d.current)
            continue;
        const auto running = runningWallpaper(d.screen);
        if (!running)
            continue;
        const auto plugin = running->find("wallpaperPlugin");
        const auto image = running->find("Image");
        if (plugin != running->end() && plugin->second == kPlasmaSlideshowPlugin && image != running->end())
            d.currentSlide = image->second;
    }
    int logicalWidth = 0;
    for (const auto& d : result.desktops)
        if (d.geometry)
            logicalWidth = std::max(logicalWidth, d.geometry->right);
    if (x && x->width > 0 && logicalWidth > 0)
        result.factor = double(x->width) / logicalWidth;
    return result;
}

std::vector<const PlasmaDesktop*> KdeDesktop::chosenDesktops(const std::vector<PlasmaDesktop>& desktops) const
{
    std::vector<const PlasmaDesktop*> chosen;
    if (!monitorScope().empty())
        chosen = DesktopsOnMonitor(desktops, monitorScope());
    else if (const PlasmaDesktop* main = MainDesktop(desktops))
        chosen = {main};
    if (chosen.empty())
        throw DesktopError(QT_TRANSLATE_NOOP("Messages", "Plasma's desktop (plasmashell) shows no desktop"));
    return chosen;
}

std::vector<Monitor> KdeDesktop::monitors() const
{
    const Screens s = screens();
    auto monitors = PlasmaMonitors(s.desktops, s.factor);
    if (monitors.empty())
        return {{"", desktopRect(), true}};
    return monitors;
}

SavedArrangement KdeDesktop::SavedArrangementOf(const std::string& fillMode)
{
    if (fillMode == kCentredShrunk)
        return {false, 6};
    const int number = fillMode.empty() ? 2 : std::atoi(fillMode.c_str());
    return SavedOfWord(kFillModes, number).value_or(SavedArrangement{false, 10});
}

std::string KdeDesktop::FillModeFor(const SavedArrangement& saved, const std::string& current)
{
    if (SavedArrangementOf(current) == saved)
        return current;
    // One picture per screen: spanning is zooming on each.
    const SavedArrangement shown = !saved.tiled && saved.style == 22 ? SavedArrangement{false, 10} : saved;
    return std::to_string(WordOfSaved(kFillModes, shown).value_or(0));
}

KeptWallpaperDesktop::Live KdeDesktop::readLive() const
{
    const Screens s = screens();
    const auto chosen = chosenDesktops(s.desktops);
    const PlasmaDesktop& main = *chosen.front();
    std::map<int, PlasmaWallpaper> each;
    // A slideshow whose picture shown now is not the one stored stores it
    // once it stops for the calendar: the stored one is put back after.
    QJsonObject storedSlides;
    const auto keep = [&](const PlasmaDesktop& d) {
        each[d.id] = d.wallpaper;
        if (d.wallpaper.plugin == kPlasmaSlideshowPlugin && !d.currentSlide.empty() &&
            d.currentSlide != d.slideshow.image)
            storedSlides.insert(QString::number(d.id), QString::fromStdString(d.slideshow.image));
    };
    // With one screen every desktop shows the calendar, as before there was a
    // choice.
    if (monitorScope().empty())
        for (const auto& d : s.desktops)
            keep(d);
    else
        for (const PlasmaDesktop* d : chosen)
            keep(*d);
    const PlasmaWallpaper& w = main.wallpaper;
    const bool slideshow = w.plugin == kPlasmaSlideshowPlugin;
    // A slideshow is shown as the picture it shows now, arranged by its own
    // entries; one that never showed a picture names none, and the calendar
    // goes on its colour.
    PlasmaWallpaper shown = slideshow ? main.slideshow : w;
    if (slideshow && !main.currentSlide.empty())
        shown.image = main.currentSlide;
    Live live;
    live.picture = w.plugin == kPlasmaImagePlugin || slideshow ? shown.image : std::string();
    // An Image never set shows Plasma's own default wallpaper package.
    if (w.plugin == kPlasmaImagePlugin && w.image.empty())
        live.picture = DefaultPackageEntry();
    live.arrangement = shown.fillMode.empty() ? defaultFillMode() : shown.fillMode;
    if (live.arrangement == "6" && main.geometry) {
        const QSize size = QImageReader(QString::fromStdString(currentPicture(ImageEntryPath(shown.image)))).size();
        if (size.width() > main.geometry->width() || size.height() > main.geometry->height())
            live.arrangement = kCentredShrunk;
    }
    live.extra = {{"plugin", w.plugin},
                  {"image", w.image},
                  {"fillMode", w.fillMode},
                  {"color", w.color},
                  {"solid", main.solidColor},
                  {"slide", slideshow ? shown.image : std::string()},
                  {"slideFillMode", slideshow ? main.slideshow.fillMode : std::string()},
                  {"desktops", WallpapersToJson(each)},
                  {"main", std::to_string(main.id)}};
    if (!storedSlides.isEmpty())
        live.extra["storedSlides"] = QJsonDocument(storedSlides).toJson(QJsonDocument::Compact).toStdString();
    return live;
}

void KdeDesktop::writeLive(const Live& live)
{
    PlasmaWallpaper wanted;
    const std::string fillMode = live.arrangement == kCentredShrunk ? "6" : live.arrangement;
    // The user's slideshow, still on the picture it showed and arranged as it
    // was: the slideshow itself, whose entries were never written.
    // A new arrangement for it goes into the slideshow's own fill mode.
    const std::string slideFillMode = Extra(live, "slideFillMode");
    std::string newSlideFillMode;
    if (Extra(live, "plugin") == kPlasmaSlideshowPlugin && live.picture == Extra(live, "slide")) {
        wanted = {kPlasmaSlideshowPlugin, Extra(live, "image"), Extra(live, "fillMode"), Extra(live, "color")};
        if (fillMode != (slideFillMode.empty() ? defaultFillMode() : slideFillMode))
            newSlideFillMode = fillMode;
    } else {
        wanted.plugin = live.picture.empty() ? Extra(live, "plugin") : kPlasmaImagePlugin;
        if (wanted.plugin.empty())
            wanted.plugin = kSolidPlugin;
        wanted.image = live.picture.empty() ? Extra(live, "image") : live.picture;
        wanted.fillMode = fillMode;
        wanted.color = Extra(live, "color");
        // What the user never set stays unset: Plasma's default package and
        // fill mode are shown without an entry.
        if (Extra(live, "image").empty() && wanted.image == DefaultPackageEntry())
            wanted.image.clear();
        if (Extra(live, "fillMode").empty() && wanted.fillMode == defaultFillMode())
            wanted.fillMode.clear();
    }
    // Each desktop gets its own settings back when the main one is put back as
    // it was read; anything else goes to every desktop alike.
    std::map<int, PlasmaWallpaper> each;
    if (const std::string recorded = Extra(live, "desktops"); !recorded.empty()) {
        each = WallpapersFromJson(recorded);
        const auto main = each.find(std::atoi(Extra(live, "main").c_str()));
        if (main == each.end() || main->second != wanted)
            each.clear();
    }
    // Another screen's desktops are never touched.
    std::optional<std::set<int>> only;
    if (!monitorScope().empty()) {
        only.emplace();
        // The desktops are pointed into: the answer must outlive the loop.
        const auto answer = screens();
        for (const PlasmaDesktop* d : chosenDesktops(answer.desktops))
            only->insert(d->id);
    }
    evaluate(WriteDesktopsScript(wanted, each, only,
                                 {"", "", defaultFillMode(), pluginDefault(kPlasmaImagePlugin, "Color")}));
    if (!newSlideFillMode.empty())
        evaluate(SlideshowFillModeScript(newSlideFillMode, only));
    // The slideshows started again, each on the picture it stored when it
    // stopped; what Plasma had stored before goes back beneath them.
    if (const std::string recorded = Extra(live, "storedSlides"); !recorded.empty()) {
        std::map<int, std::string> stored;
        const QJsonObject object = QJsonDocument::fromJson(QByteArray::fromStdString(recorded)).object();
        for (auto it = object.constBegin(); it != object.constEnd(); ++it)
            if (!only || only->count(it.key().toInt()))
                stored[it.key().toInt()] = it.value().toString().toStdString();
        if (!stored.empty())
            evaluate(StoredSlidesScript(stored));
    }
}

KeptWallpaperDesktop::Live KdeDesktop::showing(const std::string& picture, const Live& user) const
{
    // A screen-sized picture stretched to the screen is shown pixel for pixel:
    // Plasma loads it at the screen's size in device pixels.
    Live live;
    live.picture = picture;
    live.arrangement = "0";
    live.extra = {{"plugin", kPlasmaImagePlugin}, {"image", picture}, {"color", Extra(user, "color")}};
    return live;
}

KeptWallpaperDesktop::Live KdeDesktop::withoutPicture(Live live) const
{
    live.picture.clear();
    live.extra["plugin"] = kSolidPlugin;
    return live;
}

KeptWallpaperDesktop::Live KdeDesktop::withPicture(Live live, const std::string& picture) const
{
    live.picture = picture;
    live.extra["plugin"] = kPlasmaImagePlugin;
    live.extra["image"] = picture;
    if (live.arrangement == kCentredShrunk)
        live.arrangement = "6";
    return live;
}

std::string KdeDesktop::pathToPicture(const std::string& path) const
{
    return ImageEntryFor(KeptWallpaperDesktop::pathToPicture(path));
}

std::string KdeDesktop::currentPicture(const std::string& path) const
{
    // A wallpaper package: Plasma shows the picture made for the screen, or the
    // nearest larger one, or the largest.
    const fs::path images = fs::path(path) / "contents" / "images";
    std::error_code error;
    if (path.empty() || !fs::is_directory(images, error))
        return path;
    Rect screen{0, 0, 1920, 1080};
    try {
        screen = desktopRect();
    } catch (const DesktopError&) {
    }
    std::string best, largest;
    long bestArea = std::numeric_limits<long>::max(), largestArea = -1;
    for (const auto& entry : fs::directory_iterator(images, error)) {
        const QSize size = QImageReader(QString::fromStdString(entry.path().string())).size();
        const long area = long(size.width()) * size.height();
        if (area > largestArea)
            largest = entry.path().string(), largestArea = area;
        if (size.width() >= screen.right && size.height() >= screen.bottom && area < bestArea)
            best = entry.path().string(), bestArea = area;
    }
    return !best.empty() ? best : !largest.empty() ? largest : path;
}

Color KdeDesktop::backgroundColor() const
{
    const Screens s = screens();
    const PlasmaDesktop& main = *chosenDesktops(s.desktops).front();
    if (main.wallpaper.plugin == kSolidPlugin)
        return ParseColor(main.solidColor, ParseColor(pluginDefault(kSolidPlugin, "Color"), kDefaultSolidColor));
    if (main.wallpaper.plugin == kPlasmaSlideshowPlugin)
        return ParseColor(main.slideshow.color,
                          ParseColor(pluginDefault(kPlasmaSlideshowPlugin, "Color"), kDefaultImageColor));
    return ParseColor(main.wallpaper.color, ParseColor(pluginDefault(kPlasmaImagePlugin, "Color"), kDefaultImageColor));
}

Rect KdeDesktop::desktopRect() const
{
    const Screens s = screens();
    const PlasmaDesktop& main = *chosenDesktops(s.desktops).front();
    if (!main.geometry)
        throw DesktopError(
            QT_TRANSLATE_NOOP("Messages", "Plasma's desktop (plasmashell) names no screen for its desktop"));
    const Rect device = ToDevicePixels(*main.geometry, s.factor);
    return device.atOrigin();
}

std::string KdeDesktop::wallpaperFolder() const
{
    return "/usr/share/wallpapers";
}

} // namespace morvent
