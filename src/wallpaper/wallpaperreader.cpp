// SPDX-License-Identifier: GPL-3.0-or-later
#include "wallpaper/wallpaperreader.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <system_error>
#include <utility>

namespace morvent {
namespace {

using Transformations = QImageIOHandler::Transformations;

bool Turned(Transformations t)
{
    return t.testFlag(QImageIOHandler::TransformationRotate90);
}

// The part of the stored picture that becomes part of the shown one. Qt mirrors
// and flips the stored picture first, then turns it a quarter clockwise.
QRect StoredPart(QRect part, QSize stored, Transformations t)
{
    if (Turned(t))
        part = QRect(part.y(), stored.height() - part.x() - part.width(), part.height(), part.width());
    if (t.testFlag(QImageIOHandler::TransformationMirror))
        part.moveLeft(stored.width() - part.x() - part.width());
    if (t.testFlag(QImageIOHandler::TransformationFlip))
        part.moveTop(stored.height() - part.y() - part.height());
    return part;
}

// The size libjpeg decodes a stored picture at for Qt's scaled read: the
// smallest eighth at or above the wanted size on both sides.
QSize JpegDecodedSize(QSize stored, QSize wanted)
{
    const double factor = std::min(double(stored.width()) / wanted.width(), double(stored.height()) / wanted.height());
    const int eighths = std::clamp(int(std::ceil(8 / factor)), 1, 8);
    return {(stored.width() * eighths + 7) / 8, (stored.height() * eighths + 7) / 8};
}

// Bytes a decoded pixel may take: Qt's decoders make at most 16 bits a channel
// (a 16-bit PNG), and what they report beforehand is not always what they make.
constexpr qint64 kBytesPerPixel = 8;

// Qt's allocation limit holds for every reader of the process: set around one
// read and put back after it.
class AllocationLimit {
public:
    explicit AllocationLimit(qint64 bytes) : m_previous(QImageReader::allocationLimit())
    {
        QImageReader::setAllocationLimit(int((bytes >> 20) + 1));
    }
    ~AllocationLimit() { QImageReader::setAllocationLimit(m_previous); }
    AllocationLimit(const AllocationLimit&) = delete;
    AllocationLimit& operator=(const AllocationLimit&) = delete;

private:
    int m_previous;
};

} // namespace

WallpaperReader::WallpaperReader(const std::string& path) : m_path(path)
{
    // A named pipe or a device would keep the reader waiting or reading for ever.
    std::error_code error;
    if (std::filesystem::exists(path, error) && !std::filesystem::is_regular_file(path, error))
        fail(QT_TRANSLATE_NOOP("Messages", "Cannot load the wallpaper %1: it is not a regular file"));
    m_reader.setFileName(QString::fromStdString(path));
    m_reader.setAutoTransform(true);
    m_fileSize = m_reader.size();
    if (!m_fileSize.isValid()) {
        if (!m_reader.canRead())
            fail(QT_TRANSLATE_NOOP("Messages", "Cannot load the wallpaper %1: %2"),
                 {m_reader.errorString().toStdString()});
        return; // a format that tells its size only by decoding
    }
    if (m_fileSize.width() > kMaxPictureSide || m_fileSize.height() > kMaxPictureSide) {
        fail(
            QT_TRANSLATE_NOOP("Messages", "Cannot load the wallpaper %1: it claims %2 by %3 pixels, and pictures "
                                          "of up to %4 by %4 pixels are shown"),
            {std::to_string(m_fileSize.width()), std::to_string(m_fileSize.height()), std::to_string(kMaxPictureSide)});
    }
    if (m_fileSize.isEmpty())
        fail(QT_TRANSLATE_NOOP("Messages", "Cannot load the wallpaper %1: it has no pixels"));
    m_size = Turned(m_reader.transformation()) ? m_fileSize.transposed() : m_fileSize;
}

void WallpaperReader::fail(const char* text, std::vector<std::string> values) const
{
    values.insert(values.begin(), m_path);
    throw WallpaperLoadError(text, std::move(values));
}

QImage WallpaperReader::readScaled(QSize size)
{
    if (size == m_size || size.isEmpty())
        return read();
    if (!m_size.isValid())
        return read().scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QSize stored = Turned(m_reader.transformation()) ? size.transposed() : size;
    m_reader.setScaledSize(stored);
    return decode(decodesOnlyWhatIsAsked() ? JpegDecodedSize(m_fileSize, stored) : m_fileSize);
}

QImage WallpaperReader::readPart(QRect part)
{
    if (!m_size.isValid())
        return decode(QSize(kMaxPictureSide, kMaxPictureSide));
    part &= QRect(QPoint(), m_size);
    if (part.isEmpty())
        return {};
    if (part.size() != m_size)
        m_reader.setClipRect(StoredPart(part, m_fileSize, m_reader.transformation()));
    return decode(decodesOnlyWhatIsAsked() ? part.size() : m_fileSize);
}

bool WallpaperReader::decodesOnlyWhatIsAsked()
{
    // Other decoders that take a size or a part (PNG among them) decode the whole
    // picture first and scale or cut it after.
    return m_reader.format() == "jpeg";
}

QImage WallpaperReader::decode(QSize decodedSize)
{
    QImage image;
    {
        // What the decoder may allocate is what it is asked for, not a fixed limit.
        const AllocationLimit limit(qint64(decodedSize.width()) * decodedSize.height() * kBytesPerPixel);
        image = m_reader.read();
    }
    if (image.isNull())
        fail(QT_TRANSLATE_NOOP("Messages", "Cannot load the wallpaper %1: %2"), {m_reader.errorString().toStdString()});
    if (image.width() > kMaxPictureSide || image.height() > kMaxPictureSide)
        fail(QT_TRANSLATE_NOOP("Messages", "Cannot load the wallpaper %1: it is larger than %2 pixels on a side"),
             {std::to_string(kMaxPictureSide)});
    // The two formats the painter draws from as they are; any other it would
    // copy for every drawing.
    const QImage::Format drawn = image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
    if (image.format() != drawn)
        image.convertTo(drawn);
    return image;
}

} // namespace morvent
