// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/inifile.h"
#include "base/inivalue.h"

#include <algorithm>

namespace morvent {
namespace {

// Splits INI text into lines, classifies each one, and finds, changes or removes entries before
// joining the lines again. The constructor cuts the text and analyse() fills in kind, section, key
// and value position, which matches(), find() and set() depend on; analyse() therefore has to run
// again after a change to the lines. Values stay encoded in the line text and are decoded in
// find(), so untouched lines come out of contents() byte for byte.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string_view Trim(std::string_view text)
{
    // The result is a view into the argument, valid while that text lives; text of blanks alone
    // gives an empty view.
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

// The position of the "=" that ends the key: the first outside quotes.
std::size_t EqualsOf(std::string_view line)
{
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        // A backslash hides the next character, so an escaped quote doesn't open or close a quoted
        // part. In "a=b"=1, quotes included, the result is 5, the second equals sign.
        if (line[i] == '\\')
            ++i;
        else if (line[i] == '"')
            quoted = !quoted;
        else if (line[i] == '=' && !quoted)
            return i;
    }
    return std::string_view::npos;
}

} // namespace

IniFile::IniFile(std::string_view contents)
{
    if (contents.starts_with(kByteOrderMark)) {
        m_byteOrderMark = true;
        contents.remove_prefix(kByteOrderMark.size());
    }
    // "\n", "\r\n" and a lone "\r" all end a line.
    std::size_t start = 0;
    // Text that ends with a line end adds no empty line after it, since start has then reached the
    // size.
    while (start < contents.size()) {
        const auto end = contents.find_first_of("\r\n", start);
        Line line;
        if (end == std::string_view::npos) {
            line.text = contents.substr(start);
            start = contents.size();
        } else {
            line.text = contents.substr(start, end - start);
            // A "\r\n" pair is one end; taken singly it would create an extra blank line.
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
    // Stays empty until the first heading, which puts earlier lines in the top level.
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
                // A heading without "]" doesn't change the section, so the lines after it still
                // count to the one before.
                line.kind = Kind::Bad;
            } else {
                line.kind = Kind::Section;
                const std::string_view name = Trim(text.substr(1, close - 1));
                // "[General]" is the top level, so a section really called General is spelled
                // "[%General]"; dropping the percent sign gives its name.
                if (SameIgnoringCase(name, "general"))
                    section.clear();
                else if (SameIgnoringCase(name, "%general"))
                    section = name.substr(1);
                else
                    section = DecodeIniKey(name);
            }
        } else if (const auto equals = EqualsOf(line.text); equals != std::string_view::npos) {
            line.kind = Kind::Entry;
            line.key = DecodeIniKey(Trim(std::string_view(line.text).substr(0, equals)));
            // Counted in the untrimmed line text, which is what find() cuts the value from.
            line.valueStart = equals + 1;
        } else {
            line.kind = Kind::Bad;
        }
        line.section = section;
        if (line.kind == Kind::Bad && m_firstBadLine == 0)
            m_firstBadLine = n + 1;
    }
}

// Sections must match exactly, keys only without regard to case. The indices come back in
// ascending order, and the erasing loops rely on that.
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
    // Searches backwards for the exact spelling, then falls back to the last match. With "Size=1"
    // followed by "size=2", "Size" finds 1 and "SIZE" finds 2.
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
    // A different spelling of the key counts as a change even when the text is equal, and a typed
    // value without text never equals the new one.
    if (const auto current = find(section, key); current && current->key == key && current->text == text)
        return false;
    const std::string entry = EncodeIniKey(key) + "=" + EncodeIniValue(text);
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
    // A section may appear in several parts; the last one wins. Comments and blank lines behind
    // its last value stay behind the new entry.
    for (std::size_t n = 0; n < m_lines.size(); ++n) {
        const Line& line = m_lines[n];
        if (line.section == section && (line.kind == Kind::Entry || line.kind == Kind::Section))
            after = n;
    }
    std::vector<Line> added;
    if (!after) {
        if (!m_lines.empty() && m_lines.back().kind != Kind::Blank)
            added.push_back(PlainLine("", end));
        const std::string name = EncodeIniKey(section);
        // Adds the percent sign to a section called General, which would otherwise be read back as
        // the top level.
        const std::string heading = section.empty() ? "General" : SameIgnoringCase(name, "general") ? "%" + name : name;
        added.push_back(PlainLine("[" + heading + "]", end));
        after = m_lines.empty() ? 0 : m_lines.size() - 1;
    }
    added.push_back(PlainLine(entry, end));
    // A last line without an end needs one first, or the new entry would be glued to it.
    if (!m_lines.empty() && m_lines[*after].end.empty())
        m_lines[*after].end = end;
    m_lines.insert(m_lines.begin() + std::ptrdiff_t(m_lines.empty() ? 0 : *after + 1), added.begin(), added.end());
    analyse();
    return true;
}

bool IniFile::remove(std::string_view section, std::string_view key)
{
    const auto found = matches(section, key);
    // Erased from the back so that the earlier indices still point at their lines.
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
