#include "settings/inisettingsstore.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <QTemporaryFile>
#include <QVariant>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace morvent {
namespace {

namespace fs = std::filesystem;

QString ToQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

std::string ToStdString(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    return std::string(bytes.constData(), std::size_t(bytes.size()));
}

QString ToQString(const fs::path& path)
{
    return QFile::decodeName(path.c_str());
}

std::string Quoted(std::string_view name)
{
    return "\"" + std::string(name) + "\"";
}

[[noreturn]] void FailRead(std::string_view name, const fs::path& file, const std::string& why)
{
    throw SettingsError("Cannot read the setting " + Quoted(name) + " from " + file.string() + ": " + why);
}

[[noreturn]] void FailWrite(std::string_view name, const fs::path& file, const std::string& why)
{
    throw SettingsError("Cannot store the setting " + Quoted(name) + " in " + file.string() + ": " + why);
}

std::string FormatErrorText()
{
    return "the file is not a valid settings (INI) file; it is left as it is, "
           "correct or remove it";
}

void CheckName(std::string_view name, const fs::path& file)
{
    // Names are flat: QSettings would read a slash or a backslash as a group.
    if (name.empty() || name.find_first_of("/\\") != std::string_view::npos)
        throw SettingsError("Invalid setting name " + Quoted(name) + " for " + file.string());
}

// Every operation parses its own copy of the file under a name that is used
// once. QSettings keeps one parsed copy of each file per process, refreshed only
// when the file's size or time changes, and keeps a change that failed to be
// saved pending for the next user of the same file name; a name of its own
// keeps each operation independent of those.
const QString kWorkingCopyPrefix = QStringLiteral(".Morvent.conf-");

QString WorkingCopyTemplate(const QString& folder)
{
    static std::atomic<unsigned> counter{0};
    return folder + QLatin1Char('/') + kWorkingCopyPrefix + QStringLiteral("%1-%2-XXXXXX").arg(getpid()).arg(++counter);
}

// Working copies are made beside the file only under the writers' lock, so any
// found there while holding it were left by a writer that died.
void RemoveLeftWorkingCopies(const QString& folder)
{
    const QDir dir(folder);
    for (const QString& name : dir.entryList({kWorkingCopyPrefix + QLatin1Char('*')}, QDir::Files | QDir::Hidden))
        QFile::remove(dir.filePath(name));
}

// The top-level keys that equal name when case is ignored; the exact one first.
QStringList MatchingKeys(const QStringList& keys, std::string_view name)
{
    const QString wanted = ToQString(name);
    QStringList matches;
    for (const QString& key : keys) {
        if (key.compare(wanted, Qt::CaseInsensitive) != 0)
            continue;
        if (key == wanted)
            matches.prepend(key);
        else
            matches.append(key);
    }
    return matches;
}

// Parses every section, so that a damaged line anywhere in the file is found.
bool ParsesCleanly(QSettings& settings)
{
    settings.allKeys();
    return settings.status() == QSettings::NoError;
}

// The file a write replaces: the target of a symbolic link, so that a linked
// settings file stays linked.
fs::path WriteTarget(const fs::path& file)
{
    const QFileInfo info(ToQString(file));
    if (info.isSymLink()) {
        const QString target = info.symLinkTarget();
        if (!target.isEmpty())
            return fs::path(QFile::encodeName(target).toStdString());
    }
    return file;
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

// Applies change to the file's keys and replaces the file with the result. The
// change returns false when there is nothing to write.
using Change = std::function<bool(QSettings&, const QStringList&)>;

void ModifyFile(const fs::path& file, std::string_view name, const Change& change)
{
    const fs::path target = WriteTarget(file);
    const QString targetPath = ToQString(target);
    const QString folder = ToQString(target.parent_path().empty() ? fs::path(".") : target.parent_path());

    if (!QDir().mkpath(folder))
        FailWrite(name, file, "cannot create the folder " + folder.toStdString());

    const QFileInfo info(targetPath);
    if (info.exists() && !info.isFile())
        FailWrite(name, file, "it is not a regular file");
    if (info.exists() && ::access(QFile::encodeName(targetPath).constData(), W_OK) != 0)
        FailWrite(name, file, std::strerror(errno));

    // Writers in other processes take the same lock, so that no change is lost
    // between reading the file and replacing it.
    WriterLock lock(QFile::encodeName(targetPath + QStringLiteral(".lock")).toStdString());
    if (const std::string why = lock.acquire(std::chrono::seconds(10)); !why.empty())
        FailWrite(name, file, why);

    RemoveLeftWorkingCopies(folder);

    QByteArray contents;
    if (info.exists()) {
        QFile source(targetPath);
        if (!source.open(QIODevice::ReadOnly))
            FailWrite(name, file, ToStdString(source.errorString()));
        contents = source.readAll();
        if (source.error() != QFileDevice::NoError)
            FailWrite(name, file, ToStdString(source.errorString()));
    }

    // The new file is made beside the old one and renamed over it only when it
    // is complete; QSettings saves it through QSaveFile, which flushes it to disk.
    QTemporaryFile copy(WorkingCopyTemplate(folder));
    if (!copy.open() || copy.write(contents) != contents.size() || !copy.flush())
        FailWrite(name, file, ToStdString(copy.errorString()));
    copy.close();
    const QString copyPath = copy.fileName();

    {
        QSettings settings(copyPath, QSettings::IniFormat);
        if (!ParsesCleanly(settings))
            FailWrite(name, file,
                      settings.status() == QSettings::FormatError ? FormatErrorText() : "the file cannot be read");
        if (!change(settings, MatchingKeys(settings.childKeys(), name)))
            return;
        settings.sync();
        if (settings.status() != QSettings::NoError)
            FailWrite(name, file, "the new file could not be written (is the disk full or read-only?)");
    }

    // The replacement keeps the old file's permissions.
    struct stat old {};
    if (::stat(QFile::encodeName(targetPath).constData(), &old) == 0)
        ::chmod(QFile::encodeName(copyPath).constData(), old.st_mode & 07777);
    if (::rename(QFile::encodeName(copyPath).constData(), QFile::encodeName(targetPath).constData()) != 0)
        FailWrite(name, file, std::strerror(errno));
}

} // namespace

IniSettingsStore::IniSettingsStore(fs::path file) : m_file(std::move(file)) {}

std::optional<std::string> IniSettingsStore::value(std::string_view name) const
{
    if (auto found = lookup(name))
        return std::move(found->text);
    return std::nullopt;
}

// A file's top-level values as parsed from one version of its contents.
struct IniSettingsStore::Parsed {
    QByteArray contents;
    QStringList keys;
    std::vector<std::optional<QString>> texts; // per key; empty when the value is no text
};

// Reads the file; null when it does not exist. Contents parsed before are not
// parsed again: QSettings gives the same values for the same bytes.
std::shared_ptr<const IniSettingsStore::Parsed> IniSettingsStore::parse(std::string_view name) const
{
    const QString path = ToQString(m_file);
    const QFileInfo info(path);
    if (!info.exists())
        return nullptr;

    QFile source(path);
    if (!source.open(QIODevice::ReadOnly))
        FailRead(name, m_file, ToStdString(source.errorString()));
    QByteArray contents = source.readAll();
    if (source.error() != QFileDevice::NoError)
        FailRead(name, m_file, ToStdString(source.errorString()));
    source.close();

    {
        const std::lock_guard guard(m_parsedLock);
        if (m_parsed && m_parsed->contents == contents)
            return m_parsed;
    }

    QTemporaryFile copy(WorkingCopyTemplate(QDir::tempPath()));
    if (!copy.open() || copy.write(contents) != contents.size() || !copy.flush())
        FailRead(name, m_file,
                 "cannot make a working copy in " + ToStdString(QDir::tempPath()) + ": " +
                     ToStdString(copy.errorString()));
    copy.close();

    auto parsed = std::make_shared<Parsed>();
    {
        QSettings settings(copy.fileName(), QSettings::IniFormat);
        if (!ParsesCleanly(settings))
            FailRead(name, m_file,
                     settings.status() == QSettings::FormatError ? FormatErrorText() : "the file cannot be read");
        parsed->keys = settings.childKeys();
        for (const QString& key : parsed->keys) {
            const QVariant value = settings.value(key);
            parsed->texts.push_back(value.metaType().id() == QMetaType::QString ? std::optional(value.toString())
                                                                                : std::nullopt);
        }
    }
    parsed->contents = std::move(contents);

    const std::lock_guard guard(m_parsedLock);
    m_parsed = parsed;
    return parsed;
}

std::optional<IniSettingsStore::Found> IniSettingsStore::lookup(std::string_view name) const
{
    CheckName(name, m_file);
    const auto parsed = parse(name);
    if (!parsed)
        return std::nullopt;

    const QStringList matches = MatchingKeys(parsed->keys, name);
    if (matches.isEmpty())
        return std::nullopt;
    const auto& text = parsed->texts[std::size_t(parsed->keys.indexOf(matches.front()))];
    if (!text)
        FailRead(name, m_file, "the value is not text");
    return Found{ToStdString(matches.front()), ToStdString(*text)};
}

void IniSettingsStore::setValue(std::string_view name, std::string_view text)
{
    CheckName(name, m_file);
    // Rewriting a value as it stands changes nothing; skipping it spares the disk
    // the flushes of a locked rewrite, which a drawing would pay dozens of times.
    if (const auto found = lookup(name); found && found->key == name && found->text == text)
        return;
    ModifyFile(m_file, name, [&](QSettings& settings, const QStringList& matches) {
        const QString key = ToQString(name);
        const QString value = ToQString(text);
        for (const QString& other : matches) {
            if (other != key)
                settings.remove(other);
        }
        settings.setValue(key, value);
        return true;
    });
}

void IniSettingsStore::removeValue(std::string_view name)
{
    CheckName(name, m_file);
    ModifyFile(m_file, name, [&](QSettings& settings, const QStringList& matches) {
        for (const QString& key : matches)
            settings.remove(key);
        return !matches.isEmpty();
    });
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
