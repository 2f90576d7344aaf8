// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/folders.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace morvent {
namespace {

namespace fs = std::filesystem;

// A folder of the user's own that nobody else can write into.
bool IsPrivateFolder(const fs::path& folder)
{
    struct stat info {};
    return ::lstat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::getuid() &&
           (info.st_mode & 022) == 0;
}

fs::path TemporaryFolder()
{
    const char* tmp = std::getenv("TMPDIR");
    if (tmp && *tmp && fs::path(tmp).is_absolute())
        return tmp;
    return "/tmp";
}

// why: the system's reason.
[[noreturn]] void Fail(const fs::path& folder, const std::string& why)
{
    throw FolderError(QT_TRANSLATE_NOOP("Messages", "Cannot use the folder %1: %2"), {folder.string(), why});
}

// text: a marked text of the folder (%1).
[[noreturn]] void Refuse(const fs::path& folder, const char* text)
{
    throw FolderError(text, {folder.string()});
}

} // namespace

fs::path PrivateRuntimeFolder()
{
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime && *runtime && fs::path(runtime).is_absolute() && IsPrivateFolder(runtime))
        return runtime;

    const fs::path folder = TemporaryFolder() / ("morvent-" + std::to_string(::getuid()));
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
        Fail(folder, std::strerror(errno));

    // Opened without following a link, then checked through the open handle, so
    // that what is checked is what is used.
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ELOOP || errno == ENOTDIR)
            Refuse(folder, QT_TRANSLATE_NOOP("Messages", "Cannot use the folder %1: it is not a folder"));
        Fail(folder, std::strerror(errno));
    }
    struct stat info {};
    const bool ok = ::fstat(fd, &info) == 0;
    if (ok && info.st_uid == ::getuid() && (info.st_mode & 077) != 0)
        ::fchmod(fd, 0700); // ours, only too open: close it to others
    ::close(fd);
    if (!ok)
        Fail(folder, std::strerror(errno));
    if (info.st_uid != ::getuid())
        Refuse(folder, QT_TRANSLATE_NOOP("Messages", "Cannot use the folder %1: it belongs to another user"));
    return folder;
}

} // namespace morvent
