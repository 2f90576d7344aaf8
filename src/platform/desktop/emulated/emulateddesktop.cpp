/*
 * Plays the part of a desktop with nothing but files in one folder. Settings live in an INI file,
 * the legacy profile entry in a file of its own, and showing a picture means writing it as a
 * bitmap to a fixed place. The constructor fills a folder that does not exist yet; afterwards
 * settings are read from the file on each call, and missing or malformed colours and sizes give
 * way to defaults. Failures to write reach the caller as DesktopError.
 */
#include "platform/desktop/emulated/emulateddesktop.h"
#include "platform/atomicfile.h"
#include "platform/desktop/profilefile.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>

#include <cstdlib>

namespace morvent {
namespace fs = std::filesystem;

namespace {

constexpr int kDefaultWidth = 1920;
constexpr int kDefaultHeight = 1080;
// Larger screens than this are taken for a damaged file, not for a screen.
constexpr int kMaxScreenSide = 16384;
// The same colour as the "0 128 128" written into a new folder, so a lost entry looks like a fresh
// one.
constexpr Color kDefaultBackground = Rgb(0, 128, 128);
constexpr const char kSampleName[] = "morvent/wallpapers/morvent-sample.png";

QString ToQ(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// Accepts whole numbers from 1 to kMaxScreenSide, with spaces around them: " 1920 " gives 1920,
// while "0", "-5", "abc" and "20000" give nullopt.
std::optional<int> PositiveNumber(const std::optional<std::string>& text)
{
    if (!text)
        return std::nullopt;
    bool ok = false;
    const int value = ToQ(*text).trimmed().toInt(&ok);
    if (!ok || value <= 0 || value > kMaxScreenSide)
        return std::nullopt;
    return value;
}

// Looks at the first two bytes, not at the file's extension. A file that cannot be opened gives
// false, so apply() goes on to the image reader and takes the error message from there.
bool IsWindowsBitmap(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.read(2) == "BM";
}

// Converting to RGB888 first drops any alpha channel. The text in what serves the error message
// only.
std::string EncodeBitmap(const QImage& image, const std::string& what)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.convertToFormat(QImage::Format_RGB888).save(&buffer, "BMP"))
        throw DesktopError("Cannot encode " + what + " as a bitmap");
    return bytes.toStdString();
}

} // namespace

// The candidates run from an installed copy beside the program, through the standard data folders,
// to the source tree when that is compiled in; the first regular file wins. An empty path comes
// back when there is none.
fs::path SampleWallpaperPath()
{
    std::vector<fs::path> candidates;
    // applicationDirPath() needs an application object, so this candidate is left out when none
    // exists.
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
        std::error_code ec;
        // The error_code overload makes a missing or unreachable candidate count as no file
        // instead of throwing.
        if (fs::is_regular_file(candidate, ec))
            return fs::weakly_canonical(candidate, ec);
    }
    return {};
}

// Only a folder that does not exist is filled. One that exists keeps its contents, even when
// entries are missing from it.
EmulatedDesktop::EmulatedDesktop(fs::path folder) : m_folder(std::move(folder))
{
    std::error_code ec;
    if (!fs::exists(m_folder, ec))
        initialiseNewFolder();
}

// An override is taken as it stands, with nothing appended. Otherwise a relative XDG_STATE_HOME is
// ignored, and HOME=/home/user leads to /home/user/.local/state/morvent/desktop; without a home
// the system's temporary folder serves as the base.
fs::path EmulatedDesktop::DefaultFolder()
{
    if (const char* dir = std::getenv("MORVENT_DESKTOP_DIR"); dir && *dir)
        return dir;
    fs::path state;
    if (const char* xdg = std::getenv("XDG_STATE_HOME"); xdg && *xdg && fs::path(xdg).is_absolute())
        state = xdg;
    else if (const char* home = std::getenv("HOME"); home && *home)
        state = fs::path(home) / ".local" / "state";
    else
        state = fs::temp_directory_path();
    return state / "morvent" / "desktop";
}

void EmulatedDesktop::initialiseNewFolder()
{
    std::error_code ec;
    fs::create_directories(m_folder, ec);
    if (ec)
        throw DesktopError("Cannot create the desktop folder " + m_folder.string() + ": " + ec.message());
    // Empty when no sample was found, in which case the new desktop starts with an empty wallpaper
    // value. The settings and the profile get the same value, so they agree from the start.
    const std::string sample = SampleWallpaperPath().string();
    writeConfigValue("desktop", "Wallpaper", sample);
    writeConfigValue("desktop", "TileWallPaper", "0");
    writeConfigValue("desktop", "WallpaperStyle", "2");
    writeConfigValue("desktop", "WallpaperOriginX", "0");
    writeConfigValue("desktop", "WallpaperOriginY", "0");
    writeConfigValue("Colors", "Background", "0 128 128");
    writeConfigValue("Screen", "Width", std::to_string(kDefaultWidth));
    writeConfigValue("Screen", "Height", std::to_string(kDefaultHeight));
    writeProfileWallpaper(sample);
}

// Goes through the keys of the group because the match must ignore case, whatever spelling the
// file uses. The settings object lives for this call only, so changes made to the file between
// calls are seen.
std::optional<std::string> EmulatedDesktop::configValue(const char* group, std::string_view name) const
{
    QSettings settings(QString::fromStdString(configFile().string()), QSettings::IniFormat);
    settings.beginGroup(QString::fromLatin1(group));
    const QString wanted = ToQ(name);
    for (const QString& key : settings.childKeys()) {
        if (key.compare(wanted, Qt::CaseInsensitive) != 0)
            continue;
        const QVariant value = settings.value(key);
        // An unquoted comma makes QSettings split a hand-written value into a list.
        if (value.typeId() == QMetaType::QStringList)
            return value.toStringList().join(QStringLiteral(", ")).toStdString();
        return value.toString().toStdString();
    }
    return std::nullopt;
}

void EmulatedDesktop::writeConfigValue(const char* group, std::string_view name, std::string_view text)
{
    QSettings settings(QString::fromStdString(configFile().string()), QSettings::IniFormat);
    settings.beginGroup(QString::fromLatin1(group));
    const QString wanted = ToQ(name);
    for (const QString& key : settings.childKeys()) {
        // Other spellings of the name are removed, so that one entry remains: writing "Wallpaper"
        // drops a "wallpaper" that configValue might otherwise find first.
        if (key.compare(wanted, Qt::CaseInsensitive) == 0 && key != wanted)
            settings.remove(key);
    }
    settings.setValue(wanted, ToQ(text));
    settings.endGroup();
    // QSettings delays its writing; sync() forces it now, so that status() can tell whether it
    // worked.
    settings.sync();
    if (settings.status() != QSettings::NoError)
        throw DesktopError("Cannot write " + std::string(name) + " to " + configFile().string());
}

std::optional<std::string> EmulatedDesktop::savedValue(std::string_view name) const
{
    return configValue("desktop", name);
}

void EmulatedDesktop::writeSavedValue(std::string_view name, std::string_view text)
{
    writeConfigValue("desktop", name, text);
}

std::optional<std::string> EmulatedDesktop::profileWallpaper() const
{
    return ProfileFile(profileFile()).read("Desktop", "Wallpaper");
}

// Callers of a Desktop expect DesktopError, so the file layer's exception is translated here.
void EmulatedDesktop::writeProfileWallpaper(std::string_view path)
{
    try {
        ProfileFile(profileFile()).write("Desktop", "Wallpaper", path);
    } catch (const FileError& e) {
        throw DesktopError(e.what());
    }
}

// Prepares the picture in one of three ways: a plain image for an empty path, an unchanged copy
// for a bitmap, a converted one for any other format. An existing picture is replaced only at
// commit(), so an unreadable file leaves the old one showing.
void EmulatedDesktop::apply(const std::string& path, bool persist)
{
    std::string picture;
    bool copyBitmap = false;
    if (path.empty()) {
        // desktopRect() yields sides of at least 1, so the plain image is not empty. It is drawn
        // in the colour and size of this moment; later changes show at the next apply().
        const auto rect = desktopRect();
        QImage plain(rect.right - rect.left, rect.bottom - rect.top, QImage::Format_RGB888);
        const Color c = backgroundColor();
        plain.fill(QColor(RedOf(c), GreenOf(c), BlueOf(c)));
        picture = EncodeBitmap(plain, "the background");
    } else if (IsWindowsBitmap(QString::fromStdString(path))) {
        // The file is not decoded here, only copied, so its contents beyond the first two bytes
        // are not checked.
        copyBitmap = true;
    } else {
        // The reader is kept in a variable because its error text is needed after a failed read.
        QImageReader reader(QString::fromStdString(path));
        const QImage image = reader.read();
        if (image.isNull())
            throw DesktopError("Cannot show " + path + ": " + reader.errorString().toStdString());
        picture = EncodeBitmap(image, path);
    }
    try {
        // What the desktop shows is no data of the user's: no flush to disk.
        AtomicFileWriter writer(shownPicture(), AtomicFileWriter::Durability::Temporary);
        if (copyBitmap)
            writer.copyFrom(path);
        else
            writer.write(picture);
        writer.commit();
    } catch (const FileError& e) {
        throw DesktopError(e.what());
    }
    // Comes last, so a picture that could not be shown is not saved. The caller's path is stored,
    // not that of the bitmap made from it; an empty path is saved too.
    if (persist)
        writeSavedValue("Wallpaper", path);
}

// Expects three numbers from 0 to 255 separated by spaces, and extra spaces do no harm. One bad
// part discards the whole entry: "300 0 0" gives the default colour, not a clamped one.
Color EmulatedDesktop::backgroundColor() const
{
    const auto text = configValue("Colors", "Background");
    if (!text)
        return kDefaultBackground;
    const QStringList parts = ToQ(*text).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (parts.size() != 3)
        return kDefaultBackground;
    int rgb[3];
    for (int i = 0; i < 3; ++i) {
        bool ok = false;
        rgb[i] = parts[i].toInt(&ok);
        if (!ok || rgb[i] < 0 || rgb[i] > 255)
            return kDefaultBackground;
    }
    return Rgb(rgb[0], rgb[1], rgb[2]);
}

// Width and height count only as a pair: a width of 2560 beside an unreadable height gives 1920 by
// 1080, not a mix. With left and top at 0, right and bottom equal the width and height.
Rect EmulatedDesktop::desktopRect() const
{
    const auto width = PositiveNumber(configValue("Screen", "Width"));
    const auto height = PositiveNumber(configValue("Screen", "Height"));
    if (!width || !height)
        return {0, 0, kDefaultWidth, kDefaultHeight};
    return {0, 0, *width, *height};
}

// Bare wallpaper names are looked up in the same folder that holds the emulated desktop.
std::string EmulatedDesktop::wallpaperFolder() const
{
    return m_folder.string();
}

} // namespace morvent
