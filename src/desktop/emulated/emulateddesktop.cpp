// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/emulated/emulateddesktop.h"
#include "desktop/desktopwrite.h"
#include "desktop/plainpicture.h"
#include "platform/atomicfile.h"
#include "platform/xdghome.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageReader>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace morvent {
namespace fs = std::filesystem;

namespace {

// Opened from the path's bytes: a name that is not UTF-8 does not survive a QString.
bool OpenPicture(QFile& file, const std::string& path)
{
    // Close-on-exec keeps the descriptor out of programs started later. When this fails, errno
    // holds the reason, which apply puts in its message.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    // With AutoCloseHandle the descriptor belongs to file once this succeeds; until then it is
    // still this function's to close.
    if (file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        return true;
    ::close(fd);
    return false;
}

bool IsWindowsBitmap(const std::string& path)
{
    QFile file;
    // A file that cannot be opened or is shorter than two bytes is simply no bitmap. In apply it
    // then goes on to the decoding branch, which reports the actual error.
    return OpenPicture(file, path) && file.read(2) == "BM";
}

// failure: a marked text of values.
std::string EncodeBitmap(const QImage& image, const char* failure, const std::vector<std::string>& values)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // RGB888 has no alpha channel, so transparency is dropped before the bitmap is written.
    if (!image.convertToFormat(QImage::Format_RGB888).save(&buffer, "BMP"))
        throw DesktopError(failure, values);
    return bytes.toStdString();
}

} // namespace

EmulatedDesktop::EmulatedDesktop(fs::path folder) : m_files(std::move(folder)) {}

fs::path EmulatedDesktop::DefaultFolder()
{
    // A variable that is set but empty counts as not set.
    if (const char* dir = std::getenv("MORVENT_DESKTOP_DIR"); dir && *dir)
        return dir;
    return XdgHome("XDG_STATE_HOME", ".local/state") / "morvent" / "desktop";
}

std::optional<std::string> EmulatedDesktop::savedValue(std::string_view name) const
{
    return m_files.savedValue(name);
}

void EmulatedDesktop::writeSavedValue(std::string_view name, std::string_view text)
{
    m_files.writeSavedValue(name, text);
}

std::optional<std::string> EmulatedDesktop::profileWallpaper() const
{
    return m_files.profileWallpaper();
}

void EmulatedDesktop::writeProfileWallpaper(std::string_view path)
{
    m_files.writeProfileWallpaper(path);
}

std::string EmulatedDesktop::showingFile(const std::string& file)
{
    // The name is remembered exactly as given, so apply finds it only when called with the same
    // spelling.
    m_drawn.insert(file);
    return file;
}

void EmulatedDesktop::apply(const std::string& path, bool persist)
{
    std::string picture;
    bool copyBitmap = false;
    // A bitmap the program just drew is only ever replaced, never rewritten in
    // place, so the desktop can show the same file under its own name.
    if (m_drawn.erase(path) != 0 && WriteDesktopFile([&] { return LinkFileAtomically(path, shownPicture()); })) {
        // The name was erased by the test above, so a drawing takes this short way once for each
        // call of showingFile. If the link could not be made, the name is gone all the same and
        // the file is handled below like any other picture.
        if (persist)
            writeSavedValue("Wallpaper", path);
        return;
    }
    if (path.empty()) {
        // An empty path means no wallpaper: the picture is the saved background colour over the
        // whole screen.
        const Rect rect = desktopRect();
        picture = EncodeBitmap(PlainPicture(QSize(rect.width(), rect.height()), backgroundColor()),
                               QT_TRANSLATE_NOOP("Messages", "Cannot encode the background as a bitmap"), {});
    } else if (IsWindowsBitmap(path)) {
        // Already in the format of shown.bmp, so its bytes are copied without decoding them.
        copyBitmap = true;
    } else {
        QFile file;
        if (!OpenPicture(file, path))
            throw DesktopError(QT_TRANSLATE_NOOP("Messages", "Cannot show %1: %2"), {path, std::strerror(errno)});
        // The reader gets the open file and no name, so the format is found from the content and a
        // wrong file extension does not matter.
        QImageReader reader(&file);
        const QImage image = reader.read();
        if (image.isNull())
            throw DesktopError(QT_TRANSLATE_NOOP("Messages", "Cannot show %1: %2"),
                               {path, reader.errorString().toStdString()});
        picture = EncodeBitmap(image, QT_TRANSLATE_NOOP("Messages", "Cannot encode %1 as a bitmap"), {path});
    }
    WriteDesktopFile([&] {
        // What the desktop shows is no data of the user's: no flush to disk.
        AtomicFileWriter writer(shownPicture(), AtomicFileWriter::Durability::Temporary);
        // Just one of the two sources is filled: picture stays empty when a bitmap is to be
        // copied.
        if (copyBitmap)
            writer.copyFrom(path);
        else
            writer.write(picture);
        writer.commit();
    });
    // Saved last: a picture that cannot be read or written has thrown by now, and the saved
    // wallpaper still names the previous one. Without persist, the shown picture and the saved
    // value differ on purpose.
    if (persist)
        writeSavedValue("Wallpaper", path);
}

Color EmulatedDesktop::backgroundColor() const
{
    return m_files.backgroundColor();
}

Rect EmulatedDesktop::desktopRect() const
{
    return m_files.screenRect();
}

std::string EmulatedDesktop::wallpaperFolder() const
{
    return folder().string();
}

} // namespace morvent
