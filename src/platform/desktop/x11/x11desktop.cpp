/*
 * Shows a wallpaper on a plain X11 desktop by drawing a screen-sized image and making it the root
 * window's background. apply() reads the picture file, arrange() lays it out by the saved tile,
 * style and origin values, and RootWindow passes the result to the server. Saved values, the
 * profile wallpaper, the colour and the folder all come from m_files, to which the small methods
 * forward.
 */
#include "platform/desktop/x11/x11desktop.h"
#include "platform/desktop/x11/rootwindow.h"

#include <QImageReader>
#include <QPainter>

namespace morvent {

namespace {

// A saved origin: decimal, or hexadecimal after "0x"; anything else is 0.
int Origin(const std::optional<std::string>& text)
{
    if (!text)
        return 0;
    const QString value = QString::fromStdString(*text).trimmed();
    bool ok = false;
    // "0x1F" loses its prefix and is read as 31, "-8" stays -8, and "0x" alone fails to parse and
    // gives 0.
    const int number = value.startsWith(QLatin1String("0x"), Qt::CaseInsensitive) ? value.mid(2).toInt(&ok, 16)
                                                                                  : value.toInt(&ok, 10);
    return ok ? number : 0;
}

} // namespace

X11Desktop::X11Desktop(std::string display, std::filesystem::path folder)
    : m_display(std::move(display)), m_files(std::move(folder))
{
}

std::optional<std::string> X11Desktop::savedValue(std::string_view name) const
{
    return m_files.savedValue(name);
}

void X11Desktop::writeSavedValue(std::string_view name, std::string_view text)
{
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
    return m_files.wallpaperFolder();
}

Rect X11Desktop::desktopRect() const
{
    const QSize size = RootWindow(m_display).size();
    return {0, 0, size.width(), size.height()};
}

QImage X11Desktop::arrange(const QImage& picture, QSize screen) const
{
    const Color c = backgroundColor();
    QImage shown(screen, QImage::Format_RGB32);
    shown.fill(QColor(RedOf(c), GreenOf(c), BlueOf(c)));
    // A null picture ends here with the plain colour; past this point width and height are at
    // least 1, so the tiling loops below advance.
    if (picture.isNull())
        return shown;
    const int originX = Origin(savedValue("WallpaperOriginX"));
    const int originY = Origin(savedValue("WallpaperOriginY"));
    // A screen-sized picture, such as a drawn calendar, is shown pixel for pixel
    // whichever way the desktop arranges pictures.
    if (picture.size() == screen && originX == 0 && originY == 0)
        return picture.convertToFormat(QImage::Format_RGB32);
    QPainter painter(&shown);
    const int w = picture.width();
    const int h = picture.height();
    if (savedValue("TileWallPaper") == "1") {
        // Tiles start at the top-left corner and ignore the saved origin. A picture 800 wide on a
        // 1920 screen is drawn at x 0, 800 and 1600, the last one cut off by the edge.
        for (int y = 0; y < screen.height(); y += h)
            for (int x = 0; x < screen.width(); x += w)
                painter.drawImage(x, y, picture);
    } else if (savedValue("WallpaperStyle").value_or("0") != "0") {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        // The target keeps the screen's full size even when an origin moves it, so a shifted
        // picture runs off one side and leaves the background colour on the other.
        painter.drawImage(QRect(QPoint(originX, originY), screen), picture);
    } else {
        // An origin of 0 means centred on that axis. On a 1920 screen, a width of 800 starts at
        // 560, and a width of 2560 starts at -320, which crops both sides equally.
        const int x = originX != 0 ? originX : (screen.width() - w) / 2;
        const int y = originY != 0 ? originY : (screen.height() - h) / 2;
        painter.drawImage(x, y, picture);
    }
    return shown;
}

void X11Desktop::apply(const std::string& path, bool persist)
{
    QImage picture;
    // An empty path leaves the picture null, which arrange() turns into the background colour
    // alone. A file that cannot be read throws before the root window is touched.
    if (!path.empty()) {
        QImageReader reader(QString::fromStdString(path));
        picture = reader.read();
        if (picture.isNull())
            throw DesktopError("Cannot show " + path + ": " + reader.errorString().toStdString());
    }
    RootWindow root(m_display);
    root.setBackground(arrange(picture, root.size()));
    // Saved only once the server has the picture, so a lost connection leaves
    // the saved wallpaper as it was.
    if (persist)
        writeSavedValue("Wallpaper", path);
}

} // namespace morvent
