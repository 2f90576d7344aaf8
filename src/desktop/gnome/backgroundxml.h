// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QSize>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace morvent {

// The picture a GNOME background XML file (a still picture or a timed slideshow,
// as distributions ship by default) shows at `now`, in the size closest to the
// screen's; nullopt when the file cannot be read as such a file.
std::optional<std::string> ResolveBackgroundXml(const std::filesystem::path& file, const QDateTime& now, QSize screen);

// Every picture such a file names, in any size and at any time; empty when the
// file cannot be read as one.
std::vector<std::string> BackgroundXmlPictures(const std::filesystem::path& file);

} // namespace morvent
