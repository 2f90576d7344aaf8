// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/inivalue.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace morvent {

// An INI file kept line by line, so that a change rewrites only the line it
// concerns and every other byte, comments included, stays as it was.
//
// Sections are named as QSettings names them: "[General]" (in any case) and the
// lines before the first section are the top level, named "" here. Keys match
// exactly first, else without regard to ASCII case; lines starting with ";" or
// "#" are comments. A UTF-8 byte-order mark at the start is skipped and kept.
class IniFile {
public:
    IniFile() = default;
    explicit IniFile(std::string_view contents);

    // The first line (counted from 1) that is neither a section, a value, a
    // comment nor blank; 0 when every line is one of those.
    std::size_t firstBadLine() const { return m_firstBadLine; }

    struct Value {
        std::string key; // as the file spells it
        std::optional<std::string> text;
    };
    // Of several lines with the key the last counts, as for QSettings.
    std::optional<Value> find(std::string_view section, std::string_view key) const;

    // Gives key the text, in this spelling, and removes its other spellings; a
    // new key goes at the end of its section, a new section at the end of the
    // file. False when the key already held the text and nothing changed.
    bool set(std::string_view section, std::string_view key, std::string_view text);
    // False when there was nothing to remove.
    bool remove(std::string_view section, std::string_view key);

    std::string contents() const;

private:
    enum class Kind { Blank, Comment, Section, Entry, Bad };
    struct Line {
        std::string text; // without its end
        std::string end;  // "\n", "\r\n", "\r" or "" for a last line without one
        Kind kind = Kind::Blank;
        std::string section; // the section it lies in; for a section line, its name
        std::string key;     // decoded
        std::size_t valueStart = 0;
    };
    static Line PlainLine(std::string text, std::string end)
    {
        Line line;
        line.text = std::move(text);
        line.end = std::move(end);
        return line;
    }
    void analyse();
    std::vector<std::size_t> matches(std::string_view section, std::string_view key) const;
    std::string newLineEnd() const;

    bool m_byteOrderMark = false;
    std::vector<Line> m_lines;
    std::size_t m_firstBadLine = 0;
};

} // namespace morvent
