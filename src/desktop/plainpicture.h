// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/encodings.h"

#include <QImage>
#include <QSize>

#include <string>

namespace morvent {

// A picture of the given size in one colour, as a desktop shows its
// background where there is no wallpaper.
QImage PlainPicture(QSize size, Color colour);

// The same picture as the bytes of a PNG file. DesktopError when it cannot be encoded.
std::string PlainPng(QSize size, Color colour);

} // namespace morvent
