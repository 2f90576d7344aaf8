// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/desktopfiles.h"
#include "base/filebytes.h"
#include "base/inifile.h"
#include "desktop/desktop.h"
#include "desktop/desktopwrite.h"
#include "desktop/profilefile.h"
#include "platform/atomicfile.h"

#include <QCoreApplication>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

#include <system_error>
#include <vector>

namespace morvent {
namespace fs = std::filesystem;

namespace {

// Keeps a desktop's settings in two small files of one folder, and fills that folder with defaults
// when it is missing or empty. Reads and writes of desktop.conf go through configValue and
// writeConfigValue, which load the file afresh on each call, so no value is cached between calls.
// The legacy profile's wallpaper takes a separate path through ProfileFile. Reading is lenient,
// with bad or absent colours and sizes falling back to the defaults here, while failed writes are
// reported as DesktopError.
constexpr int kDefaultWidth = 1920;
constexpr int kDefaultHeight = 1080;
// Larger screens than this are taken for a damaged file, not for a screen.
constexpr int kMaxScreenSide = 16384;
// The same colour as the "0 128 128" that initialiseNewFolder writes; change both together, or a
// new folder and a damaged one will show different backgrounds.
constexpr Color kDefaultBackground = Rgb(0, 128, 128);
constexpr const char kSampleName[] = "morvent/wallpapers/morvent-sample.png";

QString ToQ(std::string_view text)
{
    // A string_view need not end in a null character, so its length is passed along.
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

std::optional<int> PositiveNumber(const std::optional<std::string>& text)
{
    if (!text)
        return std::nullopt;
    bool ok = false;
    const int value = ToQ(*text).trimmed().toInt(&ok);
    // " 1920 " gives 1920 and "16384" still passes, while "0", "-5", "16385" and "wide" all give
    // nullopt.
    if (!ok || value <= 0 || value > kMaxScreenSide)
        return std::nullopt;
    return value;
}

} // namespace

fs::path SampleWallpaperPath()
{
    // In order of preference: the first candidate that is a regular file is returned.
    std::vector<fs::path> candidates;
    // Qt can tell the program's folder only once an application object exists; without one this
    // candidate is left out.
    if (QCoreApplication::instance()) {
        const fs::path appDir = QCoreApplication::applicationDirPath().toStdString();
        candidates.push_back(appDir / ".." / "share" / kSampleName);
    }
    const QString located = QStandardPaths::locate(QStandardPaths::GenericDataLocation, kSampleName);
    if (!located.isEmpty())
        candidates.push_back(located.toStdString());
#ifdef MORVENT_SOURCE_RESOURCES
    candidates.push_back(fs::path(MORVENT_SOURCE_RESOURCES) / "wallpapers" / "morvent-sample.png");
#endif
    for (const auto& candidate : candidates) {
        // With an error code, a candidate that cannot be examined counts as absent instead of
        // throwing. The canonical form also takes out the ".." of the first candidate:
        // /opt/app/bin/../share becomes /opt/app/share.
        std::error_code ec;
        if (fs::is_regular_file(candidate, ec))
            return fs::weakly_canonical(candidate, ec);
    }
    return {};
}

DesktopFiles::DesktopFiles(fs::path folder) : m_folder(std::move(folder))
{
    // A folder made in advance and left empty is as new as a missing one.
    std::error_code ec;
    // A folder with anything in it is left as it is, even when desktop.conf is not among its
    // files.
    if (!fs::exists(m_folder, ec) || (fs::is_directory(m_folder, ec) && fs::is_empty(m_folder, ec)))
        initialiseNewFolder();
}

void DesktopFiles::initialiseNewFolder()
{
    std::error_code ec;
    fs::create_directories(m_folder, ec);
    if (ec)
        throw DesktopError(QT_TRANSLATE_NOOP("Messages", "Cannot create the desktop folder %1: %2"),
                           {m_folder.string(), ec.message()});
    // Empty when no sample is found; both files then name an empty wallpaper path.
    const std::string sample = SampleWallpaperPath().string();
    IniFile config;
    config.set("desktop", "Wallpaper", sample);
    config.set("desktop", "TileWallPaper", "0");
    config.set("desktop", "WallpaperStyle", "2");
    config.set("desktop", "WallpaperOriginX", "0");
    config.set("desktop", "WallpaperOriginY", "0");
    config.set("Colors", "Background", "0 128 128");
    config.set("Screen", "Width", std::to_string(kDefaultWidth));
    config.set("Screen", "Height", std::to_string(kDefaultHeight));
    // Once desktop.conf is written the folder no longer counts as new, so if the profile write
    // after it fails, a later start does not run this again.
    WriteDesktopFile([&] { ReplaceFileAtomically(configFile(), config.contents()); });
    writeProfileWallpaper(sample);
}

std::optional<std::string> DesktopFiles::configValue(const char* group, std::string_view name) const
{
    // A file that cannot be read reads as one without the value, as a new desktop.
    std::optional<std::string> bytes;
    try {
        bytes = ReadFileBytes(configFile());
    } catch (const std::system_error&) {
    }
    if (!bytes)
        return std::nullopt;
    // Two cases give nullopt here: no such entry, and an entry that holds no text.
    const auto found = IniFile(*bytes).find(group, name);
    return found ? found->text : std::nullopt;
}

void DesktopFiles::writeConfigValue(const char* group, std::string_view name, std::string_view text)
{
    // A missing file starts as an empty one, but a read error leaves through the catch below
    // before anything is written, unlike in configValue, which swallows it.
    try {
        // A file that cannot be read is never replaced by one that lost its other values.
        IniFile config(ReadFileBytes(configFile()).value_or(std::string()));
        if (config.set(group, name, text))
            WriteDesktopFile([&] { ReplaceFileAtomically(configFile(), config.contents()); });
    } catch (const std::system_error& e) {
        throw DesktopError(QT_TRANSLATE_NOOP("Messages", "Cannot write %1 to %2: %3"),
                           {std::string(name), configFile().string(), e.code().message()});
    }
}

std::optional<std::string> DesktopFiles::savedValue(std::string_view name) const
{
    return configValue("desktop", name);
}

void DesktopFiles::writeSavedValue(std::string_view name, std::string_view text)
{
    writeConfigValue("desktop", name, text);
}

std::optional<std::string> DesktopFiles::profileWallpaper() const
{
    return ProfileFile(profileFile()).read("Desktop", "Wallpaper");
}

void DesktopFiles::writeProfileWallpaper(std::string_view path)
{
    WriteDesktopFile([&] { ProfileFile(profileFile()).write("Desktop", "Wallpaper", path); });
}

void DesktopFiles::writeBackgroundColor(Color color)
{
    // Three decimal numbers with single spaces between them, the form backgroundColor reads back:
    // red 0, green 128, blue 128 becomes "0 128 128".
    writeConfigValue("Colors", "Background",
                     std::to_string(RedOf(color)) + " " + std::to_string(GreenOf(color)) + " " +
                         std::to_string(BlueOf(color)));
}

Color DesktopFiles::backgroundColor() const
{
    const auto text = configValue("Colors", "Background");
    if (!text)
        return kDefaultBackground;
    // Empty parts are skipped, so extra spaces do no harm: "0  128 128" still has three parts. "0
    // 128" has two and gives the default colour.
    const QStringList parts = ToQ(*text).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (parts.size() != 3)
        return kDefaultBackground;
    int rgb[3];
    for (int i = 0; i < 3; ++i) {
        bool ok = false;
        rgb[i] = parts[i].toInt(&ok);
        // One bad component rejects the whole colour; "0 128 300" gives the default, not a clamped
        // value.
        if (!ok || rgb[i] < 0 || rgb[i] > 255)
            return kDefaultBackground;
    }
    return Rgb(rgb[0], rgb[1], rgb[2]);
}

Rect DesktopFiles::screenRect() const
{
    const auto width = PositiveNumber(configValue("Screen", "Width"));
    const auto height = PositiveNumber(configValue("Screen", "Height"));
    // Width and height count only as a pair: a valid 2560 beside a missing height gives 1920 by
    // 1080, not a mix of the two.
    if (!width || !height)
        return {0, 0, kDefaultWidth, kDefaultHeight};
    return {0, 0, *width, *height};
}

std::string DesktopFiles::storageKey() const
{
    // The folder is passed on as the constructor received it; this class does not make it absolute
    // or canonical first.
    return "files-" + FolderKey(m_folder.string());
}

} // namespace morvent
