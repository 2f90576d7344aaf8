#include "wallpaper/wallpaperrecord.h"

#include "base/encodings.h"
#include "desktop/desktop.h"
#include "platform/atomicfile.h"
#include "platform/xdghome.h"

#include <array>
#include <fstream>
#include <system_error>
#include <utility>

namespace morvent {
namespace fs = std::filesystem;

namespace {

using Field = std::optional<std::string> SavedWallpaperValues::*;
constexpr std::array<std::pair<const char*, Field>, 5> kFields{{
    {"Wallpaper", &SavedWallpaperValues::Wallpaper},
    {"TileWallPaper", &SavedWallpaperValues::TileWallPaper},
    {"WallpaperStyle", &SavedWallpaperValues::WallpaperStyle},
    {"WallpaperOriginX", &SavedWallpaperValues::WallpaperOriginX},
    {"WallpaperOriginY", &SavedWallpaperValues::WallpaperOriginY},
}};
constexpr const char kShown[] = "Shown";
constexpr const char kHeader[] = "# The wallpaper values Morvent puts back; removed once they are back.\n";

// One value per line: the line break, other control bytes and '%' are written
// as %XX, every other byte as it is, so that any path survives.
std::string Escaped(const std::string& text)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f || c == '%') {
            out += '%';
            out += kHex[byte >> 4];
            out += kHex[byte & 15];
        } else {
            out += c;
        }
    }
    return out;
}

std::optional<std::string> Unescaped(const std::string& text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out += text[i];
            continue;
        }
        if (i + 2 >= text.size())
            return std::nullopt;
        const int high = HexDigit(text[i + 1]);
        const int low = HexDigit(text[i + 2]);
        if (high < 0 || low < 0)
            return std::nullopt;
        out += static_cast<char>(high * 16 + low);
        i += 2;
    }
    return out;
}

} // namespace

SavedWallpaperValues ReadSavedWallpaperValues(const Desktop& desktop)
{
    SavedWallpaperValues values;
    for (const auto& [name, field] : kFields)
        values.*field = desktop.savedValue(name);
    return values;
}

void WriteSavedWallpaperValues(Desktop& desktop, const SavedWallpaperValues& values)
{
    for (const auto& [name, field] : kFields) {
        if (const auto& text = values.*field)
            desktop.writeSavedValue(name, *text);
    }
}

std::optional<WallpaperRecord> WallpaperRecordFile::load() const
{
    if (m_path.empty())
        return std::nullopt;
    std::ifstream in(m_path, std::ios::binary);
    if (!in)
        return std::nullopt;
    WallpaperRecord record;
    bool hasShown = false;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line.front() == '#')
            continue;
        const auto equals = line.find('=');
        if (equals == std::string::npos)
            return std::nullopt;
        const std::string name = line.substr(0, equals);
        auto text = Unescaped(line.substr(equals + 1));
        if (!text)
            return std::nullopt;
        if (name == kShown) {
            record.shown = std::move(*text);
            hasShown = true;
            continue;
        }
        for (const auto& [fieldName, field] : kFields) {
            if (name == fieldName)
                record.user.*field = *text;
        }
    }
    if (!hasShown || in.bad())
        return std::nullopt;
    return record;
}

void WallpaperRecordFile::save(const WallpaperRecord& record) const
{
    if (m_path.empty())
        return;
    std::string text = kHeader;
    for (const auto& [name, field] : kFields) {
        if (const auto& value = record.user.*field)
            text += std::string(name) + "=" + Escaped(*value) + "\n";
    }
    text += std::string(kShown) + "=" + Escaped(record.shown) + "\n";
    std::error_code ec;
    fs::create_directories(m_path.parent_path(), ec);
    ReplaceFileAtomically(m_path, text);
}

void WallpaperRecordFile::remove() const
{
    std::error_code ignored;
    if (!m_path.empty())
        fs::remove(m_path, ignored);
}

fs::path DefaultWallpaperRecordPath(const std::string& desktopKey)
{
    return XdgHome("XDG_STATE_HOME", ".local/state") / "morvent" / ("saved-wallpaper-" + desktopKey + ".conf");
}

bool RecoverUserWallpaper(Desktop& desktop, const WallpaperRecordFile& file)
{
    const auto record = file.load();
    if (!record) {
        file.remove();
        return false;
    }
    const auto saved = desktop.savedValue("Wallpaper");
    // Any other wallpaper is one the user chose since: it wins.
    const bool ours = saved && (*saved == record->shown || saved == record->user.Wallpaper);
    if (ours)
        WriteSavedWallpaperValues(desktop, record->user);
    file.remove();
    return ours;
}

} // namespace morvent
