// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/inisettingsstore.h"

#include "base/filebytes.h"
#include "base/inifile.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <functional>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <thread>
#include <unistd.h>

namespace morvent {
namespace {

namespace fs = std::filesystem;

std::string Quoted(std::string_view name)
{
    return "\"" + std::string(name) + "\"";
}

[[noreturn]] void FailRead(std::string_view name, const fs::path& file, const std::string& why)
{
    throw SettingsError(QT_TRANSLATE_NOOP("Messages", "Cannot read the setting %1 from %2: %3"),
                        {Quoted(name), file.string(), why});
}

[[noreturn]] void FailWrite(std::string_view name, const fs::path& file, const std::string& why)
{
    throw SettingsError(QT_TRANSLATE_NOOP("Messages", "Cannot store the setting %1 in %2: %3"),
                        {Quoted(name), file.string(), why});
}

std::string FormatErrorText(std::size_t line)
{
    return "line " + std::to_string(line) +
           " is neither a section, a value nor a comment, so the file is not a valid settings (INI) file; "
           "it is left as it is, correct or remove it";
}

void CheckName(std::string_view name, const fs::path& file)
{
    // Names are flat: in these files a slash or a backslash names a group.
    if (name.empty() || name.find_first_of("/\\") != std::string_view::npos)
        throw SettingsError(QT_TRANSLATE_NOOP("Messages", "Invalid setting name %1 for %2"),
                            {Quoted(name), file.string()});
}

using Fail = void (*)(std::string_view, const fs::path&, const std::string&);

// The file's contents as INI lines; empty when there is no file.
IniFile ReadIni(std::string_view name, const fs::path& path, const fs::path& shownAs, Fail fail)
{
    std::optional<std::string> bytes;
    try {
        bytes = ReadFileBytes(path);
    } catch (const std::system_error& e) {
        fail(name, shownAs, e.code().message());
    }
    IniFile ini(bytes ? *bytes : std::string());
    if (ini.firstBadLine() != 0)
        fail(name, shownAs, FormatErrorText(ini.firstBadLine()));
    return ini;
}

// Working copies are named after the file, with a name that is used once.
std::string WorkingCopyPrefix(const fs::path& target)
{
    return "." + target.filename().string() + "-";
}

// Working copies are made beside the file only under the writers' lock, so any
// found there while holding it were left by a writer that died.
void RemoveLeftWorkingCopies(const fs::path& folder, const std::string& prefix)
{
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (it->path().filename().string().starts_with(prefix))
            fs::remove(it->path(), ec);
    }
}

// The file a write replaces: the target of a symbolic link, so that a linked
// settings file stays linked.
fs::path WriteTarget(const fs::path& file)
{
    std::error_code ec;
    const fs::path target = fs::read_symlink(file, ec);
    if (ec || target.empty())
        return file;
    return target.is_absolute() ? target : file.parent_path() / target;
}

// The writers' lock: an flock on a file beside the settings. The kernel lets go
// of it when its holder ends, however it ends, so a writer that was killed never
// keeps the others out. The file is removed on release; a writer that locked it
// after that removal sees that the name has moved on and tries again.
class WriterLock {
public:
    explicit WriterLock(std::string path) : m_path(std::move(path)) {}
    ~WriterLock()
    {
        if (m_fd >= 0) {
            ::unlink(m_path.c_str());
            ::close(m_fd);
        }
    }
    WriterLock(const WriterLock&) = delete;
    WriterLock& operator=(const WriterLock&) = delete;

    // Empty when locked, else why not.
    std::string acquire(std::chrono::milliseconds timeout)
    {
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        for (;;) {
            const int fd = ::open(m_path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0666);
            if (fd < 0)
                return std::string("the lock file cannot be made: ") + std::strerror(errno);
            if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
                struct stat held {
                }, named{};
                if (::fstat(fd, &held) == 0 && ::stat(m_path.c_str(), &named) == 0 && held.st_dev == named.st_dev &&
                    held.st_ino == named.st_ino) {
                    m_fd = fd;
                    return {};
                }
                ::close(fd);
                continue;
            }
            const int error = errno;
            ::close(fd);
            if (error != EWOULDBLOCK && error != EINTR)
                return std::string("the lock file cannot be locked: ") + std::strerror(error);
            if (std::chrono::steady_clock::now() >= deadline)
                return "another program keeps the file locked";
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }

private:
    std::string m_path;
    int m_fd = -1;
};

// Writes contents to a new file beside target, flushed to disk, with target's
// permissions, and renames it over target: the file on disk is always whole.
void ReplaceFile(const fs::path& target, const std::string& contents, const std::function<void(int)>& fail)
{
    static std::atomic<unsigned> counter{0};
    const fs::path folder = target.parent_path().empty() ? fs::path(".") : target.parent_path();
    std::string copy = (folder / (WorkingCopyPrefix(target) + std::to_string(getpid()) + "-" +
                                  std::to_string(++counter) + "-XXXXXX"))
                           .native();
    const int fd = ::mkstemp(copy.data());
    if (fd < 0)
        fail(errno);
    const auto failed = [&](int error) {
        ::close(fd);
        ::unlink(copy.c_str());
        fail(error);
    };
    struct stat old {};
    mode_t mode = 0666;
    if (::stat(target.c_str(), &old) == 0) {
        mode = old.st_mode & 07777;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode &= ~mask;
    }
    if (::fchmod(fd, mode) != 0)
        failed(errno);
    for (std::size_t done = 0; done < contents.size();) {
        const ssize_t n = ::write(fd, contents.data() + done, contents.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            failed(errno);
        done += std::size_t(n);
    }
    if (::fsync(fd) != 0)
        failed(errno);
    if (::close(fd) != 0) {
        ::unlink(copy.c_str());
        fail(errno);
    }
    if (::rename(copy.c_str(), target.c_str()) != 0) {
        const int error = errno;
        ::unlink(copy.c_str());
        fail(error);
    }
}

// Applies change to the file's lines and replaces the file with the result. The
// change returns false when there is nothing to write.
void ModifyFile(const fs::path& file, std::string_view name, const std::function<bool(IniFile&)>& change)
{
    const fs::path target = WriteTarget(file);
    const fs::path folder = target.parent_path().empty() ? fs::path(".") : target.parent_path();

    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec)
        FailWrite(name, file, "cannot create the folder " + folder.string() + ": " + ec.message());

    struct stat info {};
    const bool exists = ::stat(target.c_str(), &info) == 0;
    if (exists && !S_ISREG(info.st_mode))
        FailWrite(name, file, "it is not a regular file");
    if (exists && ::access(target.c_str(), W_OK) != 0)
        FailWrite(name, file, std::strerror(errno));

    // Writers in other processes take the same lock, so that no change is lost
    // between reading the file and replacing it.
    WriterLock lock(target.native() + ".lock");
    if (const std::string why = lock.acquire(std::chrono::seconds(10)); !why.empty())
        FailWrite(name, file, why);

    RemoveLeftWorkingCopies(folder, WorkingCopyPrefix(target));

    IniFile ini = ReadIni(name, target, file, FailWrite);
    if (!change(ini))
        return;
    ReplaceFile(target, ini.contents(), [&](int error) { FailWrite(name, file, std::strerror(error)); });
}

} // namespace

IniSettingsStore::IniSettingsStore(fs::path file) : m_file(std::move(file)) {}

std::optional<std::string> IniSettingsStore::value(std::string_view name) const
{
    CheckName(name, m_file);
    const auto found = ReadIni(name, m_file, m_file, FailRead).find("", name);
    if (!found)
        return std::nullopt;
    if (!found->text)
        FailRead(name, m_file, "the value is not text");
    return found->text;
}

void IniSettingsStore::setValue(std::string_view name, std::string_view text)
{
    CheckName(name, m_file);
    // Rewriting a value as it stands changes nothing; skipping it spares the disk
    // the flushes of a locked rewrite, which a drawing would pay dozens of times,
    // and lets a run on a read-only store go on.
    if (!ReadIni(name, m_file, m_file, FailRead).set("", name, text))
        return;
    ModifyFile(m_file, name, [&](IniFile& ini) { return ini.set("", name, text); });
}

void IniSettingsStore::removeValue(std::string_view name)
{
    CheckName(name, m_file);
    if (!ReadIni(name, m_file, m_file, FailRead).find("", name))
        return;
    ModifyFile(m_file, name, [&](IniFile& ini) { return ini.remove("", name); });
}

fs::path IniSettingsStore::keepDatedCopy()
{
    const fs::path target = WriteTarget(m_file);
    const auto fail = [&](const std::string& why) {
        throw SettingsError(QT_TRANSLATE_NOOP("Messages", "Cannot keep a copy of %1: %2"), {m_file.string(), why});
    };
    const auto contents = ReadFileBytes(target);
    if (!contents)
        fail(std::strerror(errno));
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    ::localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    const std::string stem = target.stem().string() + "-damaged-" + stamp;
    fs::path copy = target.parent_path() / (stem + target.extension().string());
    std::error_code ec;
    for (int n = 2; fs::exists(copy, ec); ++n)
        copy = target.parent_path() / (stem + "-" + std::to_string(n) + target.extension().string());
    ReplaceFile(copy, *contents, [&](int error) { fail(std::strerror(error)); });
    return copy;
}

fs::path DefaultSettingsPath()
{
    fs::path base;
    const char* config = std::getenv("XDG_CONFIG_HOME");
    if (config && *config && fs::path(config).is_absolute()) {
        base = config;
    } else {
        const char* home = std::getenv("HOME");
        if (!home || !*home) {
            const passwd* entry = ::getpwuid(::getuid());
            home = entry && entry->pw_dir ? entry->pw_dir : "/";
        }
        base = fs::path(home) / ".config";
    }
    return base / "Ostrelin" / "Morvent.conf";
}

} // namespace morvent
