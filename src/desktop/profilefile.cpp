// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/profilefile.h"
#include "platform/atomicfile.h"

#include <fstream>
#include <iterator>
#include <sstream>
#include <vector>

namespace morvent {
namespace {

// Reads and changes single entries of a profile file by working on its lines. Both read and write
// load the whole file anew and walk it from the top, with SectionOf and KeyOf telling headers and
// entries apart, so nothing is cached between calls. write edits the list of lines, joins it again
// and replaces the file only if the text differs. The views returned by Trim, SectionOf and KeyOf
// point into the caller's line and are valid only as long as it is.
std::string_view Trim(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

bool SameName(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // Folds only A to Z, independent of the locale; other bytes must match exactly.
        auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i]))
            return false;
    }
    return true;
}

// The file's bytes; empty for a file that cannot be read.
std::string ReadText(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        // Drops the CR of a CRLF ending, so both kinds of file give the same lines; write puts
        // CRLF back.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

// "[Name]" gives Name; nullopt for any other line.
std::optional<std::string_view> SectionOf(std::string_view line)
{
    line = Trim(line);
    if (line.size() >= 2 && line.front() == '[' && line.back() == ']')
        return Trim(line.substr(1, line.size() - 2));
    return std::nullopt;
}

// The key of a "Key=Value" line, nullopt for comments and other lines.
std::optional<std::string_view> KeyOf(std::string_view line)
{
    const auto trimmed = Trim(line);
    if (trimmed.empty() || trimmed.front() == ';' || trimmed.front() == '#')
        return std::nullopt;
    const auto eq = line.find('=');
    if (eq == std::string_view::npos)
        return std::nullopt;
    return Trim(line.substr(0, eq));
}

} // namespace

std::optional<std::string> ProfileFile::read(std::string_view section, std::string_view key) const
{
    bool inSection = false;
    for (const auto& line : Lines(ReadText(m_path))) {
        if (const auto name = SectionOf(line)) {
            // Set anew at each header, so a section that appears twice is searched in both places;
            // the first matching key wins.
            inSection = SameName(*name, section);
            continue;
        }
        if (!inSection)
            continue;
        const auto lineKey = KeyOf(line);
        if (lineKey && SameName(*lineKey, key)) {
            // KeyOf has made sure there is a '='. Only the first one separates: "a=b=c" gives
            // "b=c".
            auto value = Trim(std::string_view(line).substr(line.find('=') + 1));
            // Removes one pair of quotes; the size test keeps a lone quote from counting as both
            // ends.
            if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
                value = value.substr(1, value.size() - 2);
            return std::string(value);
        }
    }
    return std::nullopt;
}

void ProfileFile::write(std::string_view section, std::string_view key, std::string_view value)
{
    const std::string before = ReadText(m_path);
    auto lines = Lines(before);
    const std::string entry = std::string(key) + "=" + std::string(value);

    std::optional<std::size_t> sectionEnd; // insertion point within the section
    bool inSection = false;
    bool written = false;
    for (std::size_t i = 0; i < lines.size() && !written; ++i) {
        if (const auto name = SectionOf(lines[i])) {
            // The section ends at the next header, so only its first occurrence is edited. An
            // entry added there still comes before any later one when read looks for it.
            if (inSection)
                break;
            inSection = SameName(*name, section);
            if (inSection)
                sectionEnd = i + 1;
            continue;
        }
        if (!inSection)
            continue;
        const auto lineKey = KeyOf(lines[i]);
        if (lineKey && SameName(*lineKey, key)) {
            lines[i] = entry;
            written = true;
        } else if (!Trim(lines[i]).empty()) {
            // Moves past lines with content but not past blank ones. With "[A]", "x=1", "", "[B]",
            // a new key for A goes in at index 2, before the blank line.
            sectionEnd = i + 1;
        }
    }
    if (!written) {
        if (sectionEnd) {
            lines.insert(lines.begin() + std::ptrdiff_t(*sectionEnd), entry);
        } else {
            // Sets the new section off with a blank line, unless the file is empty or already ends
            // in one.
            if (!lines.empty() && !Trim(lines.back()).empty())
                lines.emplace_back();
            lines.push_back("[" + std::string(section) + "]");
            lines.push_back(entry);
        }
    }

    // Every line gets CRLF, the last one too, so a file with bare LF endings differs from before
    // and is rewritten even if the entry was already right.
    std::ostringstream text;
    for (const auto& line : lines)
        text << line << "\r\n";
    // A file that already reads so is not rewritten (nor flushed to disk again).
    if (text.str() == before)
        return;
    ReplaceFileAtomically(m_path, text.str());
}

} // namespace morvent
