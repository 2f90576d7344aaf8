// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QImageWriter>
#include <QRect>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace morvent::test {

// How many pixels of area (clipped to the picture) a test of their place
// (x, y) counts.
template <typename Counts>
long CountPixels(const QImage& image, const QRect& area, Counts counts)
{
    const QRect inside = area.intersected(image.rect());
    long count = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            count += counts(x, y) ? 1 : 0;
    return count;
}

// Whether two colours differ by more than tolerance in a channel; alpha does
// not count.
inline bool ColoursDiffer(QRgb a, QRgb b, int tolerance = 0)
{
    return std::abs(qRed(a) - qRed(b)) > tolerance || std::abs(qGreen(a) - qGreen(b)) > tolerance ||
           std::abs(qBlue(a) - qBlue(b)) > tolerance;
}

// How many pixels of area differ in colour (by more than tolerance in a
// channel) between two pictures; -1 when their sizes differ.
inline long DifferingIn(const QImage& a, const QImage& b, const QRect& area, int tolerance)
{
    if (a.size() != b.size())
        return -1;
    return CountPixels(a, area, [&](int x, int y) { return ColoursDiffer(a.pixel(x, y), b.pixel(x, y), tolerance); });
}

// The same over the whole pictures.
inline long DifferingPixels(const QImage& a, const QImage& b, int tolerance = 0)
{
    return DifferingIn(a, b, a.rect(), tolerance);
}

// How many pixels outside area differ in colour, as above; -1 when the
// sizes differ.
inline long DifferingOutside(const QImage& a, const QImage& b, const QRect& area, int tolerance = 0)
{
    if (a.size() != b.size())
        return -1;
    return CountPixels(a, a.rect(), [&](int x, int y) {
        return !area.contains(x, y) && ColoursDiffer(a.pixel(x, y), b.pixel(x, y), tolerance);
    });
}

// How many pixels of area (the whole picture when empty) have the colour, or
// have another one.
inline long PixelsOf(const QImage& image, QColor colour, QRect area = {})
{
    return CountPixels(image, area.isEmpty() ? image.rect() : area,
                       [&](int x, int y) { return !ColoursDiffer(image.pixel(x, y), colour.rgb()); });
}
inline long PixelsNotOf(const QImage& image, QColor colour, QRect area = {})
{
    return CountPixels(image, area.isEmpty() ? image.rect() : area,
                       [&](int x, int y) { return ColoursDiffer(image.pixel(x, y), colour.rgb()); });
}

// The smallest rectangle holding every pixel of area (where both pictures
// have one, when empty) that differs by more than tolerance in a channel; empty
// when none does.
inline QRect ChangedArea(const QImage& a, const QImage& b, int tolerance = 0, QRect area = {})
{
    if (area.isEmpty())
        area = a.rect().intersected(b.rect());
    QRect changed;
    CountPixels(a, area.intersected(b.rect()), [&](int x, int y) {
        const bool differs = ColoursDiffer(a.pixel(x, y), b.pixel(x, y), tolerance);
        if (differs)
            changed |= QRect(x, y, 1, 1);
        return differs;
    });
    return changed;
}

// The picture encoded as a JPEG file's bytes (baseline, or progressive).
inline std::string JpegBytes(const QImage& image, int quality = 90, bool progressive = false)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(quality);
    writer.setProgressiveScanWrite(progressive);
    if (!writer.write(image))
        return {};
    return bytes.toStdString();
}

// A JPEG file with an EXIF block carrying a camera's orientation tag (1 to 8)
// put right after its start marker.
inline std::string WithOrientation(const std::string& jpeg, int orientation)
{
    // Big-endian TIFF header, one directory entry: tag 0x0112, SHORT, count 1.
    const std::string tiff("MM\0\x2A\0\0\0\x08"
                           "\0\x01"
                           "\x01\x12\0\x03\0\0\0\x01\0",
                           19);
    std::string exif = "Exif" + std::string(2, '\0') + tiff + char(orientation) + std::string(2 + 4, '\0');
    const std::size_t length = exif.size() + 2;
    std::string segment = "\xFF\xE1";
    segment += char(length >> 8);
    segment += char(length & 0xFF);
    return jpeg.substr(0, 2) + segment + exif + jpeg.substr(2);
}

// The JPEG with its frame header claiming width by height pixels; the data after
// it still holds the real, smaller picture.
inline std::string WithClaimedSize(std::string jpeg, std::uint16_t width, std::uint16_t height)
{
    for (std::size_t i = 2; i + 9 < jpeg.size(); ++i) {
        const auto marker = static_cast<unsigned char>(jpeg[i + 1]);
        if (static_cast<unsigned char>(jpeg[i]) == 0xFF && (marker == 0xC0 || marker == 0xC2)) {
            jpeg[i + 5] = char(height >> 8);
            jpeg[i + 6] = char(height & 0xFF);
            jpeg[i + 7] = char(width >> 8);
            jpeg[i + 8] = char(width & 0xFF);
            break;
        }
    }
    return jpeg;
}

// A w by h picture of soft colour ramps.
inline QImage Gradient(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, qRgb(x * 255 / w, y * 255 / h, 128));
    }
    return image;
}

inline void PutBigEndian(std::string& out, std::uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out += char((value >> shift) & 0xFF);
}

inline std::uint32_t Crc32(std::string_view bytes)
{
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const char c : bytes) {
        crc ^= static_cast<unsigned char>(c);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

inline void PutPngChunk(std::string& out, std::string_view type, std::string_view data)
{
    PutBigEndian(out, std::uint32_t(data.size()));
    const std::string body = std::string(type) + std::string(data);
    out += body;
    PutBigEndian(out, Crc32(body));
}

// A PNG whose header (with a correct checksum) claims width by height pixels.
inline std::string PngClaiming(std::uint32_t width, std::uint32_t height)
{
    std::string png = "\x89PNG\r\n\x1a\n";
    std::string header;
    PutBigEndian(header, width);
    PutBigEndian(header, height);
    header += std::string("\x08\x02\x00\x00\x00", 5); // 8-bit RGB
    PutPngChunk(png, "IHDR", header);
    PutPngChunk(png, "IEND", "");
    return png;
}

// A JPEG frame header claiming width by height pixels, and nothing after it.
inline std::string JpegClaiming(std::uint16_t width, std::uint16_t height)
{
    std::string jpeg = "\xFF\xD8\xFF\xC0";
    jpeg += std::string("\x00\x11\x08", 3);
    jpeg += char(height >> 8);
    jpeg += char(height & 0xFF);
    jpeg += char(width >> 8);
    jpeg += char(width & 0xFF);
    jpeg += std::string("\x03\x01\x22\x00\x02\x11\x01\x03\x11\x01\xFF\xD9", 12);
    return jpeg;
}

} // namespace morvent::test
