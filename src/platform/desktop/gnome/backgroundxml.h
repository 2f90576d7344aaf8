#pragma once

#include <QDateTime>
#include <QSize>

#include <filesystem>
#include <optional>
#include <string>

namespace morvent {

// The picture a GNOME background XML file (a still picture or a timed slideshow,
// as distributions ship by default) shows at `now`, in the size closest to the
// screen's; nullopt when the file cannot be read as such a file.
std::optional<std::string> ResolveBackgroundXml(const std::filesystem::path& file, const QDateTime& now,
                                                QSize screen);

} // namespace morvent
