// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QImageReader>
#include <QRect>
#include <QSize>

#include "base/translatable.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace morvent {

// A wallpaper file that cannot be loaded as a picture.
class WallpaperLoadError : public TranslatableError {
public:
    using TranslatableError::TranslatableError;
};

// The longest side of a picture that is shown; a header claiming more is taken
// for a damaged or hostile file, not for a photo.
inline constexpr int kMaxPictureSide = 16384;

// One wallpaper file whose header has been read, decoded only as far as the
// screen shows it: at the size shown when the picture is shrunk (JPEG then
// decodes at a fraction of its size in the DCT), or only the part shown. The
// camera's orientation tag is applied, as image viewers do; sizes and parts are
// those of the picture as shown. Each reader decodes once.
class WallpaperReader {
public:
    // WallpaperLoadError for a file that is not a regular file, not a picture,
    // or larger than kMaxPictureSide on a side.
    explicit WallpaperReader(const std::string& path);

    QSize size() const { return m_size; }
    // The whole picture at size, smoothly scaled.
    QImage readScaled(QSize size);
    // The part of the picture at its own size; part lies within size().
    QImage readPart(QRect part);
    QImage read() { return readPart(QRect(QPoint(), m_size)); }

private:
    // JPEG decodes at the size asked for or only the part asked for.
    bool decodesOnlyWhatIsAsked();
    QImage decode(QSize decodedSize);
    // text: a marked sentence with the picture's path as %1 and values from %2.
    [[noreturn]] void fail(const char* text, std::vector<std::string> values = {}) const;

    std::string m_path;
    QImageReader m_reader;
    QSize m_fileSize; // as stored, before the orientation
    QSize m_size;     // as shown
};

} // namespace morvent
