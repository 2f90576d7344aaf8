// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/atomicfile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

namespace morvent {

// The temporary file sits in the target's own folder because rename() cannot cross file systems.
// The code reads m_path from here on, since the path parameter has been moved from. When this
// constructor throws, the destructor does not run, so fail() does the cleaning up itself.
AtomicFileWriter::AtomicFileWriter(std::filesystem::path path, Durability durability)
    : m_path(std::move(path)), m_durability(durability)
{
    const auto folder = m_path.has_parent_path() ? m_path.parent_path() : std::filesystem::path(".");
    m_temporary = (folder / ("." + m_path.filename().string() + ".XXXXXX")).string();
    m_fd = mkstemp(m_temporary.data());
    // A failed mkstemp leaves no file of ours, so the name is cleared first to keep fail() from
    // unlinking anything.
    if (m_fd < 0) {
        m_temporary.clear();
        fail(errno);
    }
    // Keep the mode of a file being replaced; a new file gets 0644 less the umask.
    struct stat old {};
    mode_t mode = 0644;
    // lstat does not follow a symbolic link at the path, so a link is not a regular file here and
    // the new file gets the default mode.
    if (lstat(m_path.c_str(), &old) == 0 && S_ISREG(old.st_mode)) {
        mode = old.st_mode & 07777;
    } else {
        // umask() can only be read by setting it, hence the second call that puts the old mask
        // back. With a mask of 077 the mode 0644 becomes 0600.
        const mode_t mask = umask(0);
        umask(mask);
        mode &= ~mask;
    }
    // mkstemp creates the file readable and writable by its owner only, so the mode has to be set
    // explicitly.
    if (fchmod(m_fd, mode) != 0)
        fail(errno);
}

// After a successful commit() or a fail() both members are already reset and nothing happens here;
// otherwise the unfinished temporary file is dropped.
AtomicFileWriter::~AtomicFileWriter()
{
    if (m_fd >= 0)
        ::close(m_fd);
    if (!m_temporary.empty())
        ::unlink(m_temporary.c_str());
}

// Leaves the writer finished: with m_fd at -1 and no temporary name, later calls throw and the
// destructor has nothing left to do. Callers pass errno by value, because close() and unlink() may
// change it before the message is built.
void AtomicFileWriter::fail(int err)
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    if (!m_temporary.empty())
        ::unlink(m_temporary.c_str());
    m_temporary.clear();
    throw FileError(QT_TRANSLATE_NOOP("Messages", "Cannot write %1: %2"), {m_path.string(), std::strerror(err)});
}

void AtomicFileWriter::write(const void* data, std::size_t size)
{
    if (m_fd < 0)
        throw FileError(QT_TRANSLATE_NOOP("Messages", "Cannot write %1: already finished"), {m_path.string()});
    const char* p = static_cast<const char*>(data);
    // write() may take only part of the data. If 4 of 10 bytes are accepted, p moves on by 4 and
    // the loop tries the remaining 6.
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

// A source that cannot be read leaves the writer open, and its destructor removes the temporary
// file; a failed write to the target finishes the writer through fail(). The source descriptor has
// no owner object, so each way out closes it.
void AtomicFileWriter::copyFrom(const std::filesystem::path& source)
{
    if (m_fd < 0)
        throw FileError(QT_TRANSLATE_NOOP("Messages", "Cannot write %1: already finished"), {m_path.string()});
    const int in = ::open(source.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0)
        throw FileError(QT_TRANSLATE_NOOP("Messages", "Cannot read %1: %2"), {source.string(), std::strerror(errno)});
    struct stat info {};
    if (::fstat(in, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(in);
        throw FileError(QT_TRANSLATE_NOOP("Messages", "Cannot read %1: it is not a regular file"), {source.string()});
    }
    const auto readFailed = [&](int err) {
        ::close(in);
        throw FileError(QT_TRANSLATE_NOOP("Messages", "Cannot read %1: %2"), {source.string(), std::strerror(err)});
    };
    // copy_file_range keeps the data out of this process (and may share blocks);
    // where the kernel or the file systems do not offer it, a plain loop.
    bool kernelCopy = true;
    std::vector<char> buffer;
    for (;;) {
        ssize_t n;
        if (kernelCopy) {
            // Null offsets make the kernel use and advance both file positions, so the plain loop
            // can take over midway without losing or repeating bytes.
            n = ::copy_file_range(in, nullptr, m_fd, nullptr, std::size_t(1) << 30, 0);
            if (n < 0 && (errno == EXDEV || errno == ENOSYS || errno == EOPNOTSUPP || errno == EINVAL)) {
                kernelCopy = false;
                continue;
            }
            if (n < 0 && errno != EINTR) {
                // errno is kept before close() can overwrite it.
                const int err = errno;
                ::close(in);
                fail(err);
            }
        } else {
            buffer.resize(std::size_t(1) << 20);
            n = ::read(in, buffer.data(), buffer.size());
            if (n < 0 && errno != EINTR)
                readFailed(errno);
            if (n > 0) {
                try {
                    write(buffer.data(), std::size_t(n));
                } catch (...) {
                    ::close(in);
                    throw;
                }
            }
        }
        // Zero means the end of the source. An interrupted call leaves n at -1 and simply goes
        // round again.
        if (n == 0)
            break;
    }
    ::close(in);
}

void AtomicFileWriter::commit()
{
    if (m_fd < 0)
        throw FileError(QT_TRANSLATE_NOOP("Messages", "Cannot write %1: already finished"), {m_path.string()});
    // The flush comes before the rename, so the final name does not point at data still waiting to
    // reach the disk.
    if (m_durability == Durability::Flushed && fsync(m_fd) != 0)
        fail(errno);
    const int fd = m_fd;
    // The descriptor is given up before close(), so that fail() does not close the same number a
    // second time.
    m_fd = -1;
    if (::close(fd) != 0)
        fail(errno);
    if (std::rename(m_temporary.c_str(), m_path.c_str()) != 0)
        fail(errno);
    // The temporary name no longer exists after the rename; clearing it keeps the destructor from
    // unlinking it.
    m_temporary.clear();
}

void ReplaceFileAtomically(const std::filesystem::path& path, std::string_view data)
{
    AtomicFileWriter writer(path);
    writer.write(data);
    writer.commit();
}

// link() refuses a name that exists, so it cannot replace path directly: the link is made under a
// spare name first and then renamed.
bool LinkFileAtomically(const std::filesystem::path& source, const std::filesystem::path& path)
{
    const auto folder = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    for (;;) {
        // mkstemp picks a free name; the link takes its place.
        std::string temporary = (folder / ("." + path.filename().string() + ".XXXXXX")).string();
        const int fd = mkstemp(temporary.data());
        if (fd < 0)
            throw FileError(QT_TRANSLATE_NOOP("Messages", "Cannot write %1: %2"),
                            {path.string(), std::strerror(errno)});
        ::close(fd);
        ::unlink(temporary.c_str());
        if (::link(source.c_str(), temporary.c_str()) != 0) {
            // Another process may take the name between unlink() and link(); the loop then starts
            // over with a fresh one.
            if (errno == EEXIST || errno == EINTR)
                continue;
            return false;
        }
        if (std::rename(temporary.c_str(), path.c_str()) != 0) {
            const int err = errno;
            ::unlink(temporary.c_str());
            throw FileError(QT_TRANSLATE_NOOP("Messages", "Cannot write %1: %2"), {path.string(), std::strerror(err)});
        }
        return true;
    }
}

} // namespace morvent
