// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/plainpicture.h"
#include "desktop/desktop.h"

#include <QBuffer>
#include <QByteArray>
#include <QColor>

namespace morvent {

// Makes a picture filled with one colour, in memory or encoded as PNG bytes. The format has no
// alpha channel, so the picture is opaque.
QImage PlainPicture(QSize size, Color colour)
{
    QImage plain(size, QImage::Format_RGB32);
    plain.fill(QColor(RedOf(colour), GreenOf(colour), BlueOf(colour)));
    return plain;
}

std::string PlainPng(QSize size, Color colour)
{
    QByteArray bytes;
    // The buffer writes into bytes, which must therefore outlive it.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!PlainPicture(size, colour).save(&buffer, "PNG"))
        throw DesktopError(QT_TRANSLATE_NOOP("Messages", "Cannot encode the background colour as a picture"));
    return bytes.toStdString();
}

} // namespace morvent
