// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/instancelock.h"

#include "base/translatable.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <string>
#include <sys/file.h>
#include <unistd.h>

namespace morvent {

// Leaves m_fd at -1 unless the lock was taken, which is what acquired() tests.
InstanceLock::InstanceLock(const std::filesystem::path& folder)
{
    const std::filesystem::path path = folder / kFileName;
    // No link is followed, and no child process inherits the lock.
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        throw TranslatableError(QT_TRANSLATE_NOOP("Messages", "Cannot open the lock file %1: %2"),
                                {path.string(), std::strerror(errno)});
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // close() may overwrite errno, so the reason is kept first.
        const int error = errno;
        ::close(fd);
        // Another holder is an expected outcome and not an error: the object is built, but
        // acquired() returns false.
        if (error == EWOULDBLOCK)
            return;
        throw TranslatableError(QT_TRANSLATE_NOOP("Messages", "Cannot lock %1: %2"),
                                {path.string(), std::strerror(error)});
    }
    m_fd = fd;
}

InstanceLock::~InstanceLock()
{
    // Closing the descriptor releases the lock. The file stays on disk, and its mere presence
    // locks nothing.
    if (m_fd >= 0)
        ::close(m_fd);
}

} // namespace morvent
