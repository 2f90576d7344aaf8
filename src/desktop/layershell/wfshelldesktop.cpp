// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/layershell/wfshelldesktop.h"

#include "base/filebytes.h"
#include "desktop/desktopwrite.h"
#include "platform/atomicfile.h"
#include "platform/folders.h"
#include "platform/xdghome.h"

#include <QImageReader>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <thread>

namespace morvent {

namespace fs = std::filesystem;

namespace {

constexpr char kSection[] = "background";
constexpr char kImage[] = "image";
// The user's file as it was, for putting it back whole.
constexpr char kFileKey[] = "file";
constexpr char kNoFileKey[] = "no-file";
// Whether the user's file sets the picture, or leaves it to the defaults.
constexpr char kInFileKey[] = "in-file";

constexpr ArrangementWord<std::string_view> kModes[] = {
    {"stretch", {false, 2}},
    {"preserve_aspect", {false, 6}},
    {"fill_and_crop", {false, 10}},
};

[[noreturn]] void FailOn(const fs::path& file, int error)
{
    throw DesktopError(QT_TRANSLATE_NOOP("Messages", "Cannot write %1: %2"), {file.string(), std::strerror(error)});
}

std::optional<std::string> ReadWhole(const fs::path& file)
{
    try {
        return ReadFileBytes(file);
    } catch (const std::system_error& e) {
        throw DesktopError(QT_TRANSLATE_NOOP("Messages", "Cannot read %1: %2"), {file.string(), e.code().message()});
    }
}

// The whole of an open file.
std::string ReadFd(int fd, const fs::path& file)
{
    std::string text;
    char chunk[16384];
    for (off_t at = 0;;) {
        const ssize_t n = ::pread(fd, chunk, sizeof chunk, at);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            FailOn(file, errno);
        if (n == 0)
            return text;
        text.append(chunk, std::size_t(n));
        at += n;
    }
}

void WriteFd(int fd, std::string_view text, off_t at, const fs::path& file)
{
    for (std::size_t done = 0; done < text.size();) {
        const ssize_t n = ::pwrite(fd, text.data() + done, text.size() - done, at + off_t(done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            FailOn(file, errno);
        done += std::size_t(n);
    }
}

// Changes the file in place as change says, from what it holds under
// wf-config's exclusive lock (which a reading wf-background waits for). A
// last write after the lock is gone wakes a reader that found it taken.
void ChangeInPlace(const fs::path& file,
                   const std::function<std::optional<std::string>(const std::optional<std::string>&)>& change)
{
    const int fd = ::open(file.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0) {
        if (errno != ENOENT)
            FailOn(file, errno);
        // No file yet: made whole.
        if (const auto text = change(std::nullopt))
            WriteDesktopFile([&] { ReplaceFileAtomically(file, *text); });
        return;
    }
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if ((errno != EWOULDBLOCK && errno != EINTR) || std::chrono::steady_clock::now() > until)
            FailOn(file, errno);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    const std::string now = ReadFd(fd, file);
    const auto text = change(now);
    if (text == now)
        return;
    if (!text) {
        // The user had no file: it goes again.
        if (::unlink(file.c_str()) != 0)
            FailOn(file, errno);
        return;
    }
    // Longer first, then cut, so that a failure leaves at worst the old text
    // with the new one's start over it, which the record still mends.
    WriteFd(fd, *text, 0, file);
    if (::ftruncate(fd, off_t(text->size())) != 0 || ::fsync(fd) != 0)
        FailOn(file, errno);
    ::flock(fd, LOCK_UN);
    if (!text->empty())
        WriteFd(fd, std::string_view(*text).substr(text->size() - 1), off_t(text->size() - 1), file);
}

bool SameShown(const std::optional<std::string>& a, const std::optional<std::string>& b)
{
    return a.value_or(std::string()) == b.value_or(std::string());
}

std::string ExtraOf(const KeptWallpaperDesktop::Live& live, const char* key)
{
    const auto found = live.extra.find(key);
    return found == live.extra.end() ? std::string() : found->second;
}

} // namespace

WfShellDesktop::WfShellDesktop(std::string display, WfShellFiles files, fs::path copies, fs::path record)
    : LayerShellDesktop("wfshell", std::move(display), std::move(copies), std::move(record), {}),
      m_files(std::move(files))
{
}

namespace {

std::string SessionDisplay()
{
    const char* variable = std::getenv("WAYLAND_DISPLAY");
    return variable && *variable ? variable : "wayland-0";
}

} // namespace

std::optional<WfShellFiles> WfShellDesktop::SessionFiles()
{
    const auto background = FindWfBackground(SessionDisplay());
    if (!background)
        return std::nullopt;
    WfShellFiles files = WfShellFiles::ForCommandLine(background->command);
    std::error_code error;
    if (!fs::is_regular_file(files.user, error))
        return std::nullopt;
    return files;
}

std::unique_ptr<WfShellDesktop> WfShellDesktop::ForSession()
{
    auto files = SessionFiles();
    if (!files)
        return nullptr;
    return std::make_unique<WfShellDesktop>(SessionDisplay(), std::move(*files), DefaultCopiesFolder(),
                                            DefaultRecordFile("wfshell"));
}

KeptWallpaperDesktop::Live WfShellDesktop::readLive() const
{
    const auto text = ReadWhole(m_files.user);
    const WfShellBackground background = ReadWfShellBackground(m_files, text);
    Live live;
    live.picture = background.image;
    live.arrangement = background.fillMode;
    live.extra[kInFileKey] = background.imageInUserFile ? "1" : "0";
    live.extra[kFileKey] = text.value_or(std::string());
    if (!text)
        live.extra[kNoFileKey] = "1";
    return live;
}

std::optional<std::string> WfShellDesktop::rewritten(const std::optional<std::string>& now, const Live& live) const
{
    std::optional<std::string> base = now;
    if (live.extra.contains(kFileKey)) {
        // The user's own file comes back whole where it is as the program left
        // it: the user's with only the picture in place.
        const std::optional<std::string> users = ExtraOf(live, kNoFileKey) == "1"
                                                     ? std::nullopt
                                                     : std::optional<std::string>(ExtraOf(live, kFileKey));
        const WfShellBackground shown = ReadWfShellBackground(m_files, now);
        std::optional<std::string> left = users;
        if (shown.imageInUserFile)
            left = WithWfConfigValue(users.value_or(std::string()), kSection, kImage, shown.image);
        if (left && SameShown(left, now))
            base = users;
    }
    std::string text = base.value_or(std::string());
    const auto set = [&](const char* key, const std::string& value) {
        const auto changed = WithWfConfigValue(text, kSection, key, value);
        if (!changed)
            throw DesktopError(QT_TRANSLATE_NOOP("Messages", "wf-shell's settings cannot hold the picture %1"),
                               {value});
        text = *changed;
    };
    if (ExtraOf(live, kInFileKey) == "0")
        text = WithoutWfConfigValue(text, kSection, kImage);
    WfShellBackground result = ReadWfShellBackground(m_files, text);
    if (result.image != live.picture || (ExtraOf(live, kInFileKey) != "0" && !result.imageInUserFile))
        set(kImage, live.picture);
    if (result.fillMode != live.arrangement) {
        // Before 0.9, a flag in place of the mode.
        set("fill_mode", live.arrangement);
        if (ReadWfShellBackground(m_files, text).fillMode != live.arrangement) {
            text = WithoutWfConfigValue(text, kSection, "fill_mode");
            set("preserve_aspect", live.arrangement == "preserve_aspect" ? "true" : "false");
        }
    }
    if (!base && text.empty())
        return std::nullopt;
    return text;
}

void WfShellDesktop::writeLive(const Live& live)
{
    ChangeInPlace(m_files.user, [&](const std::optional<std::string>& now) { return rewritten(now, live); });
}

KeptWallpaperDesktop::Live WfShellDesktop::showing(const std::string& picture, const Live& user) const
{
    // A copy of the output's size shows as it is in every fill mode.
    Live live;
    live.picture = picture;
    live.arrangement = user.arrangement;
    live.extra[kInFileKey] = "1";
    return live;
}

SavedArrangement WfShellDesktop::savedArrangement(const std::string& arrangement) const
{
    // Any other word shows as preserve_aspect does.
    return SavedOfWord(kModes, std::string_view(arrangement)).value_or(SavedArrangement{false, 6});
}

std::string WfShellDesktop::arrangementFor(const SavedArrangement& saved, const std::string& current) const
{
    if (savedArrangement(current) == saved)
        return current;
    const auto word = WordOfSaved(kModes, saved);
    return word ? std::string(*word) : current;
}

KeptWallpaperDesktop::Live WfShellDesktop::withoutPicture(Live live) const
{
    live.picture.clear();
    live.extra[kInFileKey] = "1";
    return live;
}

KeptWallpaperDesktop::Live WfShellDesktop::withPicture(Live live, const std::string& picture) const
{
    live.picture = picture;
    live.extra[kInFileKey] = "1";
    return live;
}

std::string WfShellDesktop::pictureToPath(const std::string& value) const
{
    if (value.empty())
        return {};
    if (const auto folder = WfShellFolder(value))
        return folder->string();
    // A picture named relative to the session's folder, the home.
    if (fs::path(value).is_relative())
        return (XdgHome("HOME", "") / value).lexically_normal().string();
    return value;
}

std::string WfShellDesktop::currentPicture(const std::string& path) const
{
    std::error_code error;
    if (path.empty() || !fs::is_directory(path, error))
        return path;
    // wf-shell from 0.11 on names the picture it shows in its cache file.
    const fs::path cache = XdgHome("XDG_RUNTIME_DIR", "") / "wf-background.cache";
    std::ifstream in(cache);
    std::string shown;
    if (std::getline(in, shown) && !shown.empty()) {
        const auto rest = fs::path(shown).lexically_relative(path);
        if (!rest.empty() && !rest.string().starts_with("..") && fs::is_regular_file(shown, error))
            return shown;
    }
    // Before, the second of its list comes first, unless it shuffles them.
    std::vector<std::string> pictures;
    for (const fs::path& file : WfShellFolderFiles(path)) {
        if (QImageReader(QString::fromStdString(file.string())).canRead())
            pictures.push_back(file.string());
    }
    if (pictures.empty())
        return {};
    return pictures[1 % pictures.size()];
}

std::vector<std::string> WfShellDesktop::slideshowPictures(const std::string& path) const
{
    std::vector<std::string> pictures;
    std::error_code error;
    if (path.empty() || !fs::is_directory(path, error))
        return pictures;
    for (const fs::path& file : WfShellFolderFiles(path))
        pictures.push_back(file.string());
    return pictures;
}

Color WfShellDesktop::backgroundColor() const
{
    // What wf-background leaves around a picture it fits.
    return Rgb(0, 0, 0);
}

std::string WfShellDesktop::wallpaperFolder() const
{
    return "/usr/share/wayfire";
}

} // namespace morvent
