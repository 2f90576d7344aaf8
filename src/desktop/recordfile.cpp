// SPDX-License-Identifier: GPL-3.0-or-later
// GLib's headers come before Qt's: Qt's "signals" macro would break them.
#include <glib.h>

#include "desktop/recordfile.h"

#include "base/encodings.h"
#include "platform/atomicfile.h"

#include <cctype>
#include <fstream>
#include <memory>
#include <sstream>
#include <string_view>
#include <system_error>
#include <utility>

namespace morvent {
namespace fs = std::filesystem;

namespace {

// Names the form; the earlier forms never start with it.
constexpr std::string_view kFirstLine = "# The user's wallpaper, kept by Morvent while a picture of its own is shown";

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

// The form written now, and the one without groups before it.
std::optional<RecordFile::Groups> ParseLines(const std::string& text)
{
    RecordFile::Groups groups;
    std::string group;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line.front() == '#')
            continue;
        if (line.front() == '[' && line.back() == ']') {
            group = line.substr(1, line.size() - 2);
            groups[group];
            continue;
        }
        const auto equals = line.find('=');
        if (equals == std::string::npos)
            return std::nullopt;
        auto value = Unescaped(line.substr(equals + 1));
        if (!value)
            return std::nullopt;
        groups[group][line.substr(0, equals)] = std::move(*value);
    }
    return groups;
}

struct KeyFileDeleter {
    void operator()(GKeyFile* k) const { g_key_file_free(k); }
};

// The earlier form with groups, written by GLib; a value it cannot give as
// text is left out.
std::optional<RecordFile::Groups> ParseKeyFile(const std::string& text)
{
    std::unique_ptr<GKeyFile, KeyFileDeleter> file(g_key_file_new());
    if (!g_key_file_load_from_data(file.get(), text.data(), text.size(), G_KEY_FILE_NONE, nullptr))
        return std::nullopt;
    RecordFile::Groups groups;
    char** names = g_key_file_get_groups(file.get(), nullptr);
    for (char** name = names; *name; ++name) {
        auto& group = groups[*name];
        char** keys = g_key_file_get_keys(file.get(), *name, nullptr, nullptr);
        for (char** key = keys; key && *key; ++key) {
            if (char* value = g_key_file_get_string(file.get(), *name, *key, nullptr)) {
                group[*key] = value;
                g_free(value);
            }
        }
        g_strfreev(keys);
    }
    g_strfreev(names);
    return groups;
}

} // namespace

std::optional<RecordFile::Groups> RecordFile::load() const
{
    if (m_path.empty())
        return std::nullopt;
    std::ifstream in(m_path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream data;
    data << in.rdbuf();
    if (in.bad())
        return std::nullopt;
    const std::string text = data.str();
    // A key file starts with a group after its comments; the lines without
    // groups never read as one.
    if (!text.starts_with(kFirstLine)) {
        if (auto groups = ParseKeyFile(text))
            return groups;
    }
    return ParseLines(text);
}

void RecordFile::save(const Groups& groups) const
{
    if (m_path.empty())
        return;
    std::string text(kFirstLine);
    text += '\n';
    // The group "" sorts first: its lines stand before any group starts.
    for (const auto& [name, group] : groups) {
        if (!name.empty())
            text += "[" + name + "]\n";
        for (const auto& [key, value] : group)
            text += key + "=" + Escaped(value) + "\n";
    }
    std::error_code ec;
    fs::create_directories(m_path.parent_path(), ec);
    ReplaceFileAtomically(m_path, text);
}

void RecordFile::remove() const
{
    std::error_code ignored;
    if (!m_path.empty())
        fs::remove(m_path, ignored);
}

RecordFile RecordFile::forMonitor(const std::string& monitor) const
{
    if (monitor.empty() || m_path.empty())
        return *this;
    return RecordFile(m_path.parent_path() /
                      (m_path.stem().string() + MonitorSuffix(monitor) + m_path.extension().string()));
}

std::string MonitorSuffix(const std::string& monitor)
{
    if (monitor.empty())
        return {};
    // Output names are the desktop's: only what is safe in a file name is kept.
    std::string safe = "@";
    for (const char c : monitor)
        safe += (std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '.' || c == '_') ? c : '_';
    return safe;
}

} // namespace morvent
