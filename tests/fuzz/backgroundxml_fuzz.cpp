// SPDX-License-Identifier: GPL-3.0-or-later
// GNOME's background XML (a picture or a timed slideshow) as any file may hold
// it: the picture for a moment is a path or nothing, never a crash or a hang.
#include "fuzzsupport.h"

#include "desktop/gnome/backgroundxml.h"

#include <QDateTime>
#include <QTimeZone>

namespace {

using namespace morvent;
namespace fs = std::filesystem;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const fs::path file = fs::absolute(fuzz::WorkFolder::path()) / "background.xml";
    fuzz::WriteBytes(file, fuzz::AsText(data, size));

    const QDateTime moments[] = {
        QDateTime(QDate(2024, 4, 8), QTime(9, 30), QTimeZone::utc()),
        QDateTime(QDate(1601, 1, 1), QTime(0, 0), QTimeZone::utc()),
        QDateTime(QDate(9999, 12, 31), QTime(23, 59, 59), QTimeZone::utc()),
        QDateTime(),
    };
    for (const QDateTime& now : moments) {
        for (const QSize screen : {QSize(1920, 1080), QSize(0, 0), QSize(16384, 1)}) {
            const auto picture = ResolveBackgroundXml(file, now, screen);
            if (picture)
                FUZZ_CHECK(picture->empty() || fs::path(*picture).is_absolute());
        }
    }
    return 0;
}
