#include "platform/atomicfile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace morvent {

AtomicFileWriter::AtomicFileWriter(std::filesystem::path path, Durability durability)
    : m_path(std::move(path)), m_durability(durability)
{
    const auto folder = m_path.has_parent_path() ? m_path.parent_path() : std::filesystem::path(".");
    m_temporary = (folder / ("." + m_path.filename().string() + ".XXXXXX")).string();
    m_fd = mkstemp(m_temporary.data());
    if (m_fd < 0) {
        m_temporary.clear();
        fail(errno);
    }
    // Keep the mode of a file being replaced; a new file gets 0644 less the umask.
    struct stat old {};
    mode_t mode = 0644;
    if (lstat(m_path.c_str(), &old) == 0 && S_ISREG(old.st_mode)) {
        mode = old.st_mode & 07777;
    } else {
        const mode_t mask = umask(0);
        umask(mask);
        mode &= ~mask;
    }
    if (fchmod(m_fd, mode) != 0)
        fail(errno);
}

AtomicFileWriter::~AtomicFileWriter()
{
    if (m_fd >= 0)
        ::close(m_fd);
    if (!m_temporary.empty())
        ::unlink(m_temporary.c_str());
}

void AtomicFileWriter::fail(int err)
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    if (!m_temporary.empty())
        ::unlink(m_temporary.c_str());
    m_temporary.clear();
    throw FileError("Cannot write " + m_path.string() + ": " + std::strerror(err));
}

void AtomicFileWriter::write(const void* data, std::size_t size)
{
    if (m_fd < 0)
        throw FileError("Cannot write " + m_path.string() + ": already finished");
    const char* p = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t n = ::write(m_fd, p, size);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            fail(errno);
        }
        p += n;
        size -= std::size_t(n);
    }
}

void AtomicFileWriter::commit()
{
    if (m_fd < 0)
        throw FileError("Cannot write " + m_path.string() + ": already finished");
    if (m_durability == Durability::Flushed && fsync(m_fd) != 0)
        fail(errno);
    const int fd = m_fd;
    m_fd = -1;
    if (::close(fd) != 0)
        fail(errno);
    if (std::rename(m_temporary.c_str(), m_path.c_str()) != 0)
        fail(errno);
    m_temporary.clear();
}

void ReplaceFileAtomically(const std::filesystem::path& path, std::string_view data)
{
    AtomicFileWriter writer(path);
    writer.write(data);
    writer.commit();
}

} // namespace morvent
