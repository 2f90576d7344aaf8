#include "wallpaper/baseimage.h"

#include "platform/atomicfile.h"

#include <QImageReader>
#include <QPainter>

#include <filesystem>
#include <system_error>

namespace morvent {

std::vector<TilePosition> TilePositions(int tilePattern, int w, int h, int screenWidth, int screenHeight)
{
    std::vector<TilePosition> positions;
    if (w <= 0 || h <= 0)
        return positions;
    if (tilePattern == 2) {
        int number = 1;
        for (int y = 0; y < screenHeight; y += h, ++number) {
            for (int x = number % 2 == 0 ? -(w / 2) : 0; x < screenWidth; x += w)
                positions.push_back({x, y});
        }
    } else {
        int number = 1;
        for (int x = 0; x < screenWidth; x += w, ++number) {
            for (int y = (number % 2 == 0 && tilePattern == 1) ? -(h / 2) : 0; y < screenHeight; y += h)
                positions.push_back({x, y});
        }
    }
    return positions;
}

QImage LoadWallpaper(const std::string& path)
{
    // A named pipe or a device would keep the reader waiting or reading for ever.
    std::error_code error;
    if (std::filesystem::exists(path, error) && !std::filesystem::is_regular_file(path, error))
        throw WallpaperLoadError("Cannot load the wallpaper " + path + ": it is not a regular file");
    QImageReader reader(QString::fromStdString(path));
    reader.setAutoTransform(true);
    QImage image = reader.read();
    if (image.isNull()) {
        throw WallpaperLoadError("Cannot load the wallpaper " + path + ": " + reader.errorString().toStdString());
    }
    return image;
}

QImage ComposeBaseImage(const TWallpaperState& state, int tilePattern, Color background)
{
    if (state.ScreenWidth <= 0 || state.ScreenHeight <= 0)
        throw std::runtime_error("The desktop has no size");

    QImage wallpaper;
    if (!state.NoWallpaper) {
        wallpaper = LoadWallpaper(state.UserWallpaperPath);
        if (wallpaper.width() <= 0 || wallpaper.height() <= 0)
            wallpaper = QImage();
    }

    QImage base(state.ScreenWidth, state.ScreenHeight, QImage::Format_RGB32);
    base.fill(QColor(RedOf(background), GreenOf(background), BlueOf(background)));
    if (wallpaper.isNull())
        return base;

    QPainter painter(&base);
    // A desktop shows a transparent area of its picture in the background colour.
    // An opaque picture is copied as it is, which is also the fast path.
    painter.setCompositionMode(wallpaper.hasAlphaChannel() ? QPainter::CompositionMode_SourceOver
                                                           : QPainter::CompositionMode_Source);
    if (state.Tiled) {
        for (const auto& p :
             TilePositions(tilePattern, wallpaper.width(), wallpaper.height(), state.ScreenWidth, state.ScreenHeight))
            painter.drawImage(p.x, p.y, wallpaper);
    } else if (!state.Stretched) {
        const int x = state.OriginX != 0 ? state.OriginX : (state.ScreenWidth - wallpaper.width()) / 2;
        const int y = state.OriginY != 0 ? state.OriginY : (state.ScreenHeight - wallpaper.height()) / 2;
        painter.drawImage(x, y, wallpaper);
    } else {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QRect(state.OriginX, state.OriginY, state.ScreenWidth, state.ScreenHeight), wallpaper);
    }
    painter.end();
    return base;
}

namespace {

void PutLE(unsigned char* at, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        at[i] = static_cast<unsigned char>(value >> (8 * i));
}

} // namespace

void WriteBitmapFile(const QImage& source, const std::filesystem::path& path)
{
    const QImage image = source.format() == QImage::Format_RGB32 || source.format() == QImage::Format_ARGB32
                             ? source
                             : source.convertToFormat(QImage::Format_RGB32);
    const int width = image.width();
    const int height = image.height();
    const std::uint32_t rowSize = (std::uint32_t(width) * 3 + 3) & ~3u;
    const std::uint32_t dataSize = rowSize * std::uint32_t(height);

    unsigned char header[54] = {};
    header[0] = 'B';
    header[1] = 'M';
    PutLE(header + 2, 54 + dataSize, 4);
    PutLE(header + 10, 54, 4);
    PutLE(header + 14, 40, 4);
    PutLE(header + 18, std::uint32_t(width), 4);
    PutLE(header + 22, std::uint32_t(height), 4); // positive: rows bottom-up
    PutLE(header + 26, 1, 2);
    PutLE(header + 28, 24, 2);
    PutLE(header + 34, dataSize, 4);
    PutLE(header + 38, 3780, 4); // 96 dpi
    PutLE(header + 42, 3780, 4);

    AtomicFileWriter writer(path, AtomicFileWriter::Durability::Temporary);
    writer.write(header, sizeof header);
    constexpr int kRowsPerWrite = 64;
    std::vector<unsigned char> chunk(std::size_t(rowSize) * kRowsPerWrite, 0); // padding stays 0
    for (int done = 0; done < height;) {
        const int rows = std::min(kRowsPerWrite, height - done);
        for (int r = 0; r < rows; ++r) {
            const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(height - 1 - (done + r)));
            unsigned char* out = chunk.data() + std::size_t(r) * rowSize;
            for (int x = 0; x < width; ++x, out += 3) {
                const QRgb pixel = line[x];
                out[0] = static_cast<unsigned char>(pixel);       // blue
                out[1] = static_cast<unsigned char>(pixel >> 8);  // green
                out[2] = static_cast<unsigned char>(pixel >> 16); // red
            }
        }
        writer.write(chunk.data(), std::size_t(rowSize) * std::size_t(rows));
        done += rows;
    }
    writer.commit();
}

} // namespace morvent
