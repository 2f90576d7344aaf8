#include "base/inifile.h"

#include <algorithm>

namespace morvent {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

bool IsAsciiAlnum(unsigned c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

int HexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

std::string_view Trim(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t\v\f");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t\v\f") - first + 1);
}

char AsciiLower(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

bool SameIgnoringCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return AsciiLower(x) == AsciiLower(y); });
}

// One UTF-16 unit (what an escape in these files stands for) as UTF-8.
void AppendUnit(std::string& out, char16_t unit)
{
    if (unit < 0x80) {
        out += char(unit);
    } else if (unit < 0x800) {
        out += char(0xC0 | (unit >> 6));
        out += char(0x80 | (unit & 0x3F));
    } else {
        out += char(0xE0 | (unit >> 12));
        out += char(0x80 | ((unit >> 6) & 0x3F));
        out += char(0x80 | (unit & 0x3F));
    }
}

// The UTF-16 units of UTF-8 text; a byte that is no part of UTF-8 counts as Latin-1.
std::vector<char16_t> Utf16Units(std::string_view text)
{
    std::vector<char16_t> units;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead >= 0xF0 && lead < 0xF5 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 1;
        char32_t point = length == 4 ? lead & 0x07 : length == 3 ? lead & 0x0F : length == 2 ? lead & 0x1F : lead;
        bool whole = length > 1 && i + length <= text.size() && lead < 0xF5;
        for (std::size_t k = 1; whole && k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            whole = (next & 0xC0) == 0x80;
            point = (point << 6) | (next & 0x3F);
        }
        if (!whole || point > 0x10FFFF) {
            units.push_back(lead);
            ++i;
            continue;
        }
        if (point >= 0x10000) {
            units.push_back(char16_t(0xD800 + ((point - 0x10000) >> 10)));
            units.push_back(char16_t(0xDC00 + ((point - 0x10000) & 0x3FF)));
        } else {
            units.push_back(char16_t(point));
        }
        i += length;
    }
    return units;
}

// Keys and section names: "%XX" and "%UXXXX" stand for a character, "\" for "/".
std::string UnescapeKey(std::string_view key)
{
    std::string out;
    for (std::size_t i = 0; i < key.size();) {
        if (key[i] == '\\') {
            out += '/';
            ++i;
            continue;
        }
        if (key[i] == '%' && i + 1 < key.size()) {
            const std::size_t digits = key[i + 1] == 'U' ? 4 : 2;
            const std::size_t first = i + 1 + (digits == 4 ? 1 : 0);
            if (first + digits <= key.size()) {
                unsigned unit = 0;
                bool ok = true;
                for (std::size_t k = first; k < first + digits && ok; ++k) {
                    ok = HexValue(key[k]) >= 0;
                    unit = unit * 16 + unsigned(std::max(HexValue(key[k]), 0));
                }
                if (ok) {
                    AppendUnit(out, char16_t(unit));
                    i = first + digits;
                    continue;
                }
            }
        }
        out += key[i++];
    }
    return out;
}

std::string EscapeKey(std::string_view key)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (const char16_t unit : Utf16Units(key)) {
        if (unit == '/') {
            out += '\\';
        } else if (IsAsciiAlnum(unit) || unit == '_' || unit == '-' || unit == '.') {
            out += char(unit);
        } else if (unit <= 0xFF) {
            out += '%';
            out += kHex[unit >> 4];
            out += kHex[unit & 0xF];
        } else {
            out += "%U";
            for (int shift = 12; shift >= 0; shift -= 4)
                out += kHex[(unit >> shift) & 0xF];
        }
    }
    return out;
}

// The position of the "=" that ends the key: the first outside quotes.
std::size_t EqualsOf(std::string_view line)
{
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '\\')
            ++i;
        else if (line[i] == '"')
            quoted = !quoted;
        else if (line[i] == '=' && !quoted)
            return i;
    }
    return std::string_view::npos;
}

// The items of "@Rect(1 2 3 4)" and its kind, as QSettings counts them.
std::size_t ArgumentCount(std::string_view value, std::size_t open)
{
    return std::size_t(std::count_if(value.begin() + std::ptrdiff_t(open) + 1, value.end(),
                                     [](char c) { return c == ' ' || c == ')'; }));
}

// What QSettings makes of unescaped text: a typed value, or text.
std::optional<std::string> TextOf(std::string_view s)
{
    if (!s.starts_with('@'))
        return std::string(s);
    if (s.back() == ')') {
        if (s.starts_with("@ByteArray(") || s.starts_with("@Variant(") || s.starts_with("@DateTime(") ||
            s == "@Invalid()")
            return std::nullopt;
        if (s.starts_with("@String("))
            return std::string(s.substr(8, s.size() - 9));
        if ((s.starts_with("@Rect(") && ArgumentCount(s, 5) == 4) ||
            (s.starts_with("@Size(") && ArgumentCount(s, 5) == 2) ||
            (s.starts_with("@Point(") && ArgumentCount(s, 6) == 2))
            return std::nullopt;
    }
    if (s.starts_with("@@"))
        s.remove_prefix(1);
    return std::string(s);
}

} // namespace

std::optional<std::string> DecodeIniValue(std::string_view raw)
{
    std::string out;
    bool quoted = false; // some of the value was in quotes: its blanks are kept
    bool inQuotes = false;
    std::size_t keep = 0; // trailing blanks are cut back to here at most
    std::size_t i = 0;
    const auto skipBlanks = [&] {
        while (i < raw.size() && IsBlank(raw[i]))
            ++i;
        keep = out.size();
    };
    skipBlanks();
    while (i < raw.size()) {
        const char c = raw[i++];
        if (c == '"') {
            quoted = true;
            inQuotes = !inQuotes;
            if (!inQuotes)
                skipBlanks();
            continue;
        }
        if (c != '\\') {
            out += c;
            continue;
        }
        if (i == raw.size())
            break;
        const char e = raw[i++];
        static constexpr std::string_view kNamed = "a\ab\bf\fn\nr\rt\tv\v\"\"?\?''\\\\";
        if (const auto at = kNamed.find(e); at != std::string_view::npos && at % 2 == 0) {
            out += kNamed[at + 1];
        } else if (e == 'x' || (e >= '0' && e <= '7')) {
            // "\x" takes every hexadecimal digit after it, "\0" every octal one.
            const bool hex = e == 'x';
            char16_t unit = hex ? 0 : char16_t(e - '0');
            bool any = !hex;
            for (; i < raw.size(); ++i) {
                const int digit = hex ? HexValue(raw[i]) : (raw[i] >= '0' && raw[i] <= '7' ? raw[i] - '0' : -1);
                if (digit < 0)
                    break;
                unit = char16_t((unit << (hex ? 4 : 3)) + digit);
                any = true;
            }
            if (any)
                AppendUnit(out, unit);
        } else {
            // QSettings never writes another escape; a hand-written one
            // ("C:\pics") keeps its backslash.
            out += c;
            out += e;
        }
        keep = out.size();
    }
    if (!quoted) {
        while (out.size() > keep && IsBlank(out.back()))
            out.pop_back();
    }
    return TextOf(out);
}

std::string EncodeIniValue(std::string_view text)
{
    std::string out;
    bool needsQuotes = text.starts_with('#') || text.starts_with('"');
    bool escapeNextDigit = false; // after "\0" or "\xHH", which would take it in
    const auto hexEscape = [&](unsigned char c) {
        static constexpr char kHex[] = "0123456789abcdef";
        out += "\\x";
        if (c >= 16)
            out += kHex[c >> 4];
        out += kHex[c & 0xF];
        escapeNextDigit = true;
    };
    const std::string doubled = text.starts_with('@') ? "@" + std::string(text) : std::string(text);
    for (const char c : doubled) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == ';' || c == ',' || c == '=')
            needsQuotes = true;
        if (escapeNextDigit && HexValue(c) >= 0) {
            hexEscape(byte);
            continue;
        }
        escapeNextDigit = false;
        static constexpr std::string_view kNamed = "\aa\bb\ff\nn\rr\tt\vv\"\"\\\\";
        if (c == '\0') {
            out += "\\0";
            escapeNextDigit = true;
        } else if (const auto at = kNamed.find(c); at != std::string_view::npos && at % 2 == 0) {
            out += '\\';
            out += kNamed[at + 1];
        } else if (byte <= 0x1F) {
            hexEscape(byte);
        } else {
            out += c;
        }
    }
    if (needsQuotes || (!out.empty() && (out.front() == ' ' || out.back() == ' ')))
        out = '"' + out + '"';
    return out;
}

IniFile::IniFile(std::string_view contents)
{
    if (contents.starts_with(kByteOrderMark)) {
        m_byteOrderMark = true;
        contents.remove_prefix(kByteOrderMark.size());
    }
    // "\n", "\r\n" and a lone "\r" all end a line.
    std::size_t start = 0;
    while (start < contents.size()) {
        const auto end = contents.find_first_of("\r\n", start);
        Line line;
        if (end == std::string_view::npos) {
            line.text = contents.substr(start);
            start = contents.size();
        } else {
            line.text = contents.substr(start, end - start);
            const bool pair = contents[end] == '\r' && end + 1 < contents.size() && contents[end + 1] == '\n';
            line.end = contents.substr(end, pair ? 2 : 1);
            start = end + line.end.size();
        }
        m_lines.push_back(std::move(line));
    }
    analyse();
}

void IniFile::analyse()
{
    m_firstBadLine = 0;
    std::string section;
    for (std::size_t n = 0; n < m_lines.size(); ++n) {
        Line& line = m_lines[n];
        const std::string_view text = Trim(line.text);
        line.key.clear();
        if (text.empty()) {
            line.kind = Kind::Blank;
        } else if (text.front() == ';' || text.front() == '#') {
            line.kind = Kind::Comment;
        } else if (text.front() == '[') {
            const auto close = text.find(']');
            if (close == std::string_view::npos) {
                line.kind = Kind::Bad;
            } else {
                line.kind = Kind::Section;
                const std::string_view name = Trim(text.substr(1, close - 1));
                if (SameIgnoringCase(name, "general"))
                    section.clear();
                else if (SameIgnoringCase(name, "%general"))
                    section = name.substr(1);
                else
                    section = UnescapeKey(name);
            }
        } else if (const auto equals = EqualsOf(line.text); equals != std::string_view::npos) {
            line.kind = Kind::Entry;
            line.key = UnescapeKey(Trim(std::string_view(line.text).substr(0, equals)));
            line.valueStart = equals + 1;
        } else {
            line.kind = Kind::Bad;
        }
        line.section = section;
        if (line.kind == Kind::Bad && m_firstBadLine == 0)
            m_firstBadLine = n + 1;
    }
}

std::vector<std::size_t> IniFile::matches(std::string_view section, std::string_view key) const
{
    std::vector<std::size_t> found;
    for (std::size_t n = 0; n < m_lines.size(); ++n) {
        const Line& line = m_lines[n];
        if (line.kind == Kind::Entry && line.section == section && SameIgnoringCase(line.key, key))
            found.push_back(n);
    }
    return found;
}

std::optional<IniFile::Value> IniFile::find(std::string_view section, std::string_view key) const
{
    const auto found = matches(section, key);
    if (found.empty())
        return std::nullopt;
    const auto exact = std::find_if(found.rbegin(), found.rend(), [&](std::size_t n) { return m_lines[n].key == key; });
    const Line& line = m_lines[exact != found.rend() ? *exact : found.back()];
    return Value{line.key, DecodeIniValue(std::string_view(line.text).substr(line.valueStart))};
}

std::string IniFile::newLineEnd() const
{
    for (const Line& line : m_lines) {
        if (!line.end.empty())
            return line.end;
    }
    return "\n";
}

bool IniFile::set(std::string_view section, std::string_view key, std::string_view text)
{
    if (const auto current = find(section, key); current && current->key == key && current->text == text)
        return false;
    const std::string entry = EscapeKey(key) + "=" + EncodeIniValue(text);
    const std::string end = newLineEnd();
    auto found = matches(section, key);
    if (!found.empty()) {
        m_lines[found.front()].text = entry;
        for (auto it = found.rbegin(); std::next(it) != found.rend(); ++it)
            m_lines.erase(m_lines.begin() + std::ptrdiff_t(*it));
        analyse();
        return true;
    }
    // After the last value (or the heading) of the last part of the section.
    std::optional<std::size_t> after;
    for (std::size_t n = 0; n < m_lines.size(); ++n) {
        const Line& line = m_lines[n];
        if (line.section == section && (line.kind == Kind::Entry || line.kind == Kind::Section))
            after = n;
    }
    std::vector<Line> added;
    if (!after) {
        if (!m_lines.empty() && m_lines.back().kind != Kind::Blank)
            added.push_back(PlainLine("", end));
        const std::string name = EscapeKey(section);
        const std::string heading = section.empty() ? "General" : SameIgnoringCase(name, "general") ? "%" + name : name;
        added.push_back(PlainLine("[" + heading + "]", end));
        after = m_lines.empty() ? 0 : m_lines.size() - 1;
    }
    added.push_back(PlainLine(entry, end));
    if (!m_lines.empty() && m_lines[*after].end.empty())
        m_lines[*after].end = end;
    m_lines.insert(m_lines.begin() + std::ptrdiff_t(m_lines.empty() ? 0 : *after + 1), added.begin(), added.end());
    analyse();
    return true;
}

bool IniFile::remove(std::string_view section, std::string_view key)
{
    const auto found = matches(section, key);
    for (auto it = found.rbegin(); it != found.rend(); ++it)
        m_lines.erase(m_lines.begin() + std::ptrdiff_t(*it));
    analyse();
    return !found.empty();
}

std::string IniFile::contents() const
{
    std::string out(m_byteOrderMark ? kByteOrderMark : std::string_view());
    for (const Line& line : m_lines)
        out += line.text + line.end;
    return out;
}

} // namespace morvent
