#include "platform/atomicfile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace morvent {

void ReplaceFileAtomically(const std::filesystem::path& path, std::string_view data)
{
    const auto folder = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    std::string pattern = (folder / ("." + path.filename().string() + ".XXXXXX")).string();
    auto fail = [&](int err) {
        return FileError("Cannot write " + path.string() + ": " + std::strerror(err));
    };

    const int fd = mkstemp(pattern.data());
    if (fd < 0)
        throw fail(errno);

    // Keep the mode of a file being replaced; a new file gets 0644 less the umask.
    struct stat old {};
    mode_t mode = 0644;
    if (lstat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode)) {
        mode = old.st_mode & 07777;
    } else {
        const mode_t mask = umask(0);
        umask(mask);
        mode &= ~mask;
    }
    int err = fchmod(fd, mode) == 0 ? 0 : errno;

    const char* p = data.data();
    std::size_t left = data.size();
    while (!err && left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno != EINTR)
                err = errno;
            continue;
        }
        p += n;
        left -= std::size_t(n);
    }
    if (!err && fsync(fd) != 0)
        err = errno;
    if (::close(fd) != 0 && !err)
        err = errno;
    if (!err && std::rename(pattern.c_str(), path.c_str()) != 0)
        err = errno;
    if (err) {
        ::unlink(pattern.c_str());
        throw fail(err);
    }
}

} // namespace morvent
