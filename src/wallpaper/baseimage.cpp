// SPDX-License-Identifier: GPL-3.0-or-later
#include "wallpaper/baseimage.h"

#include "platform/atomicfile.h"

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

namespace {

QImage Background(QSize size, Color background)
{
    QImage base(size, QImage::Format_RGB32);
    base.fill(QColor(RedOf(background), GreenOf(background), BlueOf(background)));
    return base;
}

// A painter on base for picture: the background shows through where the
// picture is transparent, as on a desktop; an opaque picture is copied as it
// is, which is also the fast path.
void Prepare(QPainter& painter, const QImage& picture)
{
    painter.setCompositionMode(picture.hasAlphaChannel() ? QPainter::CompositionMode_SourceOver
                                                         : QPainter::CompositionMode_Source);
}

void DrawAt(QImage& base, const QImage& picture, const std::vector<QPoint>& places)
{
    QPainter painter(&base);
    Prepare(painter, picture);
    for (const QPoint& place : places)
        painter.drawImage(place, picture);
}

// The stretched picture fills the screen from the origin; a picture larger than
// the screen on either side is decoded at the screen's size, a smaller one is
// stretched smoothly when drawn.
QImage Stretched(WallpaperReader& reader, const TWallpaperState& state, Color background)
{
    const QSize screen(state.ScreenWidth, state.ScreenHeight);
    const QPoint origin(state.OriginX, state.OriginY);
    const QSize size = reader.size();
    if (size.isValid() && size != screen && size.width() <= screen.width() && size.height() <= screen.height()) {
        const QImage picture = reader.read();
        QImage base = Background(screen, background);
        QPainter painter(&base);
        Prepare(painter, picture);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QRect(origin, screen), picture);
        return base;
    }
    QImage picture = reader.readScaled(screen);
    if (origin.isNull() && picture.format() == QImage::Format_RGB32)
        return picture; // the base image itself: no second screen-sized picture
    QImage base = Background(screen, background);
    DrawAt(base, picture, {origin});
    return base;
}

// Scaled with its proportions kept: to fit inside the screen (the background
// around it) or to cover it (the middle shown, the edges cut off).
QImage Proportional(WallpaperReader& reader, const TWallpaperState& state, Color background, bool cover)
{
    const QSize screen(state.ScreenWidth, state.ScreenHeight);
    QSize size = reader.size();
    if (!size.isValid())
        size = reader.read().size();
    if (size.isEmpty())
        return Background(screen, background);
    size.scale(screen, cover ? Qt::KeepAspectRatioByExpanding : Qt::KeepAspectRatio);
    size = size.expandedTo(QSize(1, 1));
    const QImage picture = reader.readScaled(size);
    const QPoint place((screen.width() - size.width()) / 2, (screen.height() - size.height()) / 2);
    if (cover && place.isNull() && picture.format() == QImage::Format_RGB32 && size == screen)
        return picture;
    QImage base = Background(screen, background);
    DrawAt(base, picture, {place});
    return base;
}

// Where the copies of a picture of size go: the tiles, or the one centred copy
// (an origin other than 0 places its side there).
std::vector<QPoint> Places(const TWallpaperState& state, int tilePattern, QSize size)
{
    std::vector<QPoint> places;
    if (state.tiled()) {
        for (const auto& p :
             TilePositions(tilePattern, size.width(), size.height(), state.ScreenWidth, state.ScreenHeight))
            places.emplace_back(p.x, p.y);
    } else {
        places.emplace_back(state.OriginX != 0 ? state.OriginX : (state.ScreenWidth - size.width()) / 2,
                            state.OriginY != 0 ? state.OriginY : (state.ScreenHeight - size.height()) / 2);
    }
    return places;
}

// Centred and tiled pictures are shown at their own size: of a picture larger
// than the screen only the part that some copy shows on screen is decoded.
QImage Placed(WallpaperReader& reader, const TWallpaperState& state, int tilePattern, Color background)
{
    const QRect screen(0, 0, state.ScreenWidth, state.ScreenHeight);
    QImage part;
    std::vector<QPoint> places;
    if (reader.size().isValid()) {
        places = Places(state, tilePattern, reader.size());
        QRect shown;
        for (const QPoint& place : places)
            shown |= (QRect(place, reader.size()) & screen).translated(-place);
        if (!shown.isEmpty())
            part = reader.readPart(shown);
        for (QPoint& place : places)
            place += shown.topLeft();
    } else {
        // Only decoding tells this picture's size.
        part = reader.read();
        places = Places(state, tilePattern, part.size());
    }
    QImage base = Background(screen.size(), background);
    if (!part.isNull())
        DrawAt(base, part, places);
    return base;
}

// The wallpaper laid out once over the state's whole screen.
QImage ComposeOnce(const TWallpaperState& state, int tilePattern, Color background)
{
    WallpaperReader reader(state.UserWallpaperPath);
    switch (state.arrangement) {
    case Arrangement::Fit:
        return Proportional(reader, state, background, false);
    case Arrangement::Span:
        if (state.spanStretches)
            return Stretched(reader, state, background);
        return Proportional(reader, state, background, true);
    case Arrangement::Fill:
        return Proportional(reader, state, background, true);
    case Arrangement::Stretched:
        return Stretched(reader, state, background);
    case Arrangement::Centered:
    case Arrangement::Tiled:
        break;
    }
    return Placed(reader, state, tilePattern, background);
}

// A spanning desktop lays the wallpaper out on each monitor by itself; what
// lies between monitors is never seen and keeps the background colour.
QImage ComposePerMonitor(const TWallpaperState& state, int tilePattern, Color background)
{
    QImage base = Background(QSize(state.ScreenWidth, state.ScreenHeight), background);
    QPainter painter(&base);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    for (const Rect& area : state.monitorAreas) {
        TWallpaperState one = state;
        one.monitorAreas.clear();
        one.ScreenWidth = area.width();
        one.ScreenHeight = area.height();
        painter.drawImage(QPoint(area.left, area.top), ComposeOnce(one, tilePattern, background));
    }
    return base;
}

} // namespace

QImage ComposeBaseImage(const TWallpaperState& state, int tilePattern, Color background)
{
    if (state.ScreenWidth <= 0 || state.ScreenHeight <= 0)
        throw std::runtime_error(QT_TRANSLATE_NOOP("Messages", "The desktop has no size"));
    if (state.NoWallpaper)
        return Background(QSize(state.ScreenWidth, state.ScreenHeight), background);
    if (!state.monitorAreas.empty() && state.arrangement != Arrangement::Span)
        return ComposePerMonitor(state, tilePattern, background);
    return ComposeOnce(state, tilePattern, background);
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
