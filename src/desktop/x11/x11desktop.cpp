// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/x11/x11desktop.h"
#include "desktop/plainpicture.h"
#include "desktop/savedarrangement.h"
#include "desktop/xserver/randr.h"
#include "desktop/xserver/rootwindow.h"

#include "platform/atomicfile.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>
#include <QPainter>

#include <fstream>
#include <functional>
#include <string_view>

namespace morvent {

namespace {

// A saved origin: decimal, or hexadecimal after "0x"; anything else is 0.
int Origin(const std::optional<std::string>& text)
{
    if (!text)
        return 0;
    const QString value = QString::fromStdString(*text).trimmed();
    bool ok = false;
    const int number = value.startsWith(QLatin1String("0x"), Qt::CaseInsensitive) ? value.mid(2).toInt(&ok, 16)
                                                                                  : value.toInt(&ok, 10);
    return ok ? number : 0;
}

} // namespace

X11Desktop::X11Desktop(std::string display, std::filesystem::path folder)
    : m_display(std::move(display)), m_files(std::move(folder))
{
}

namespace {

// A mark of what a pixmap holds: its middle row, hashed. With the pixmap's id it
// tells the program's own background from another setter's that happened to
// get the same id.
std::string PixmapMark(const RootWindow& root, std::uint32_t pixmap)
{
    const QSize size = root.pixmapSize(pixmap);
    if (size.isEmpty())
        return {};
    // One row read back, not the whole root (tens of megabytes at 4K).
    const QImage row = root.pixmapImage(pixmap, size.height() / 2, 1);
    if (row.isNull())
        return {};
    const auto* bytes = reinterpret_cast<const char*>(row.constScanLine(0));
    const std::size_t hash = std::hash<std::string_view>{}(std::string_view(bytes, std::size_t(row.bytesPerLine())));
    return std::to_string(pixmap) + " " + std::to_string(size.width()) + "x" + std::to_string(size.height()) + " " +
           std::to_string(hash);
}

} // namespace

std::filesystem::path X11Desktop::rootCopy() const
{
    return m_files.folder() / "root-background.png";
}

std::filesystem::path X11Desktop::ownMark() const
{
    return m_files.folder() / "root-background.mark";
}

void X11Desktop::takeUsersRootPicture() const
{
    if (m_rootAsked)
        return;
    m_rootAsked = true;
    try {
        const RootWindow root(m_display);
        const auto published = root.publishedPixmap();
        if (!published) {
            takeUsersRootColour(root);
            return;
        }
        const std::string mark = PixmapMark(root, *published);
        std::ifstream ownFile(ownMark());
        std::string own;
        std::getline(ownFile, own);
        if (mark.empty() || mark == own)
            return;
        // Another setter's picture: copied before anything of ours replaces it
        // (and frees it, as setters do), and saved as the wallpaper, shown as
        // it is.
        const QImage picture = root.pixmapImage(*published);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        if (picture.isNull() || !picture.save(&buffer, "PNG"))
            return;
        std::filesystem::create_directories(m_files.folder());
        ReplaceFileAtomically(rootCopy(), std::string_view(png.constData(), std::size_t(png.size())));
        m_files.writeSavedValue("TileWallPaper", "0");
        m_files.writeSavedValue("WallpaperStyle", "2");
        m_files.writeSavedValue("WallpaperOriginX", "0");
        m_files.writeSavedValue("WallpaperOriginY", "0");
        m_files.writeSavedValue("Wallpaper", rootCopy().string());
        // Taken once: a picture picked in this program before the root changes
        // again is not overwritten by the same copy.
        ReplaceFileAtomically(ownMark(), mark + "\n");
    } catch (const DesktopError&) {
        // No display to ask: the saved values as they are.
    }
}

void X11Desktop::takeUsersRootColour(const RootWindow& root) const
{
    // Nothing published: xsetroot -solid, or a root no one has set. A colour
    // someone set is what the user sees, and wins over the first run's sample
    // picture and over the colour saved here, never over a picture picked in
    // this program. Black is also what a fresh X server shows, so it tells
    // nothing, and the saved values stay.
    const std::string wallpaper = m_files.savedValue("Wallpaper").value_or("");
    if (!wallpaper.empty() && std::filesystem::path(wallpaper) != SampleWallpaperPath())
        return;
    const auto colour = root.backgroundColour();
    if (!colour || qRed(*colour) + qGreen(*colour) + qBlue(*colour) == 0)
        return;
    m_files.writeSavedValue("Wallpaper", "");
    m_files.writeBackgroundColor(Rgb(qRed(*colour), qGreen(*colour), qBlue(*colour)));
}

std::optional<std::string> X11Desktop::savedValue(std::string_view name) const
{
    takeUsersRootPicture();
    return m_files.savedValue(name);
}

void X11Desktop::writeSavedValue(std::string_view name, std::string_view text)
{
    takeUsersRootPicture();
    m_files.writeSavedValue(name, text);
}

std::optional<std::string> X11Desktop::profileWallpaper() const
{
    return m_files.profileWallpaper();
}

void X11Desktop::writeProfileWallpaper(std::string_view path)
{
    m_files.writeProfileWallpaper(path);
}

Color X11Desktop::backgroundColor() const
{
    return m_files.backgroundColor();
}

std::string X11Desktop::wallpaperFolder() const
{
    return m_files.folder().string();
}

Rect X11Desktop::desktopRect() const
{
    const QSize size = RootWindow(m_display).size();
    return {0, 0, size.width(), size.height()};
}

std::vector<Monitor> X11Desktop::monitors() const
{
    std::vector<Monitor> result;
    for (const RandrMonitor& monitor : ReadRandrScreen(RootWindow(m_display)).monitors)
        result.push_back({monitor.name, monitor.rect, monitor.primary});
    return result;
}

namespace {

enum class Layout { Centered, Tiled, Stretched, Fit, Fill, Span };

constexpr ArrangementWord<Layout> kLayouts[] = {
    {Layout::Tiled, {true, 0}}, {Layout::Centered, {false, 0}}, {Layout::Stretched, {false, 2}},
    {Layout::Fit, {false, 6}},  {Layout::Fill, {false, 10}},    {Layout::Span, {false, 22}},
};

// The picture laid out on one monitor's area (or, spanned, on the whole root).
void Lay(QPainter& painter, const QImage& picture, QRect area, Layout layout, QPoint origin)
{
    painter.save();
    painter.setClipRect(area);
    const QSize own = picture.size();
    switch (layout) {
    case Layout::Tiled:
        for (int y = area.top(); y <= area.bottom(); y += own.height())
            for (int x = area.left(); x <= area.right(); x += own.width())
                painter.drawImage(x, y, picture);
        break;
    case Layout::Stretched:
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QRect(area.topLeft() + origin, area.size()), picture);
        break;
    case Layout::Fit:
    case Layout::Fill:
    case Layout::Span: {
        QSize size = own;
        size.scale(area.size(), layout == Layout::Fit ? Qt::KeepAspectRatio : Qt::KeepAspectRatioByExpanding);
        size = size.expandedTo(QSize(1, 1));
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(
            QRect(area.topLeft() + QPoint((area.width() - size.width()) / 2, (area.height() - size.height()) / 2),
                  size),
            picture);
        break;
    }
    case Layout::Centered: {
        const int x = origin.x() != 0 ? origin.x() : (area.width() - own.width()) / 2;
        const int y = origin.y() != 0 ? origin.y() : (area.height() - own.height()) / 2;
        painter.drawImage(area.topLeft() + QPoint(x, y), picture);
        break;
    }
    }
    painter.restore();
}

} // namespace

QImage X11Desktop::arrange(const QImage& picture, QSize screen, const std::vector<QRect>& monitors) const
{
    QImage shown = PlainPicture(screen, backgroundColor());
    if (picture.isNull())
        return shown;
    const QPoint origin(Origin(savedValue("WallpaperOriginX")), Origin(savedValue("WallpaperOriginY")));
    // A screen-sized picture, such as a drawn calendar, is shown pixel for pixel
    // whichever way the desktop arranges pictures.
    if (picture.size() == screen && origin.isNull())
        return picture.convertToFormat(QImage::Format_RGB32);
    const SavedArrangement saved = ParseSavedArrangement(savedValue("TileWallPaper") == "1",
                                                         savedValue("WallpaperStyle").value_or("0"));
    const Layout layout = WordOfSaved(kLayouts, saved).value_or(Layout::Stretched);
    QPainter painter(&shown);
    // Each monitor shows the picture by itself, as the drawn calendar's base
    // image has it; a spanned one covers them all; between monitors only the
    // colour, never seen.
    const QRect whole(QPoint(0, 0), screen);
    if (layout == Layout::Span || monitors.size() < 2) {
        Lay(painter, picture, whole, layout, origin);
        return shown;
    }
    for (const QRect& monitor : monitors)
        if (const QRect area = monitor & whole; !area.isEmpty())
            Lay(painter, picture, area, layout, origin);
    return shown;
}

void X11Desktop::apply(const std::string& path, bool persist)
{
    QImage picture;
    if (!path.empty()) {
        QImageReader reader(QString::fromStdString(path));
        picture = reader.read();
        if (picture.isNull())
            throw DesktopError(QT_TRANSLATE_NOOP("Messages", "Cannot show %1: %2"),
                               {path, reader.errorString().toStdString()});
    }
    // The user's own root picture is copied before ours replaces it.
    takeUsersRootPicture();
    RootWindow root(m_display);
    std::vector<QRect> areas;
    for (const RandrMonitor& monitor : ReadRandrScreen(root).monitors) {
        const Rect& r = monitor.rect;
        areas.emplace_back(r.left, r.top, r.width(), r.height());
    }
    const std::uint32_t pixmap = root.setBackground(arrange(picture, root.size(), areas));
    // So that the next run knows the root's picture for its own.
    std::filesystem::create_directories(m_files.folder());
    ReplaceFileAtomically(ownMark(), PixmapMark(root, pixmap) + "\n");
    // Saved only once the server has the picture, so a lost connection leaves
    // the saved wallpaper as it was.
    if (persist)
        writeSavedValue("Wallpaper", path);
}

} // namespace morvent
