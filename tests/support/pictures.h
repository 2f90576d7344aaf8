#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageWriter>

#include <cstdint>
#include <string>

namespace morvent::test {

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

} // namespace morvent::test
