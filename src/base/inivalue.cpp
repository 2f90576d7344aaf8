// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/inivalue.h"
#include "base/encodings.h"

#include <algorithm>
#include <vector>

namespace morvent {
namespace {

// Translates INI keys and values between their escaped form and plain UTF-8 text, following
// QSettings. Keys are escaped one UTF-16 unit at a time: EncodeIniKey gets the units from
// Utf16Units, and DecodeIniKey writes each with AppendUnit. DecodeIniValue removes quotes, escapes
// and outer blanks in one pass, then lets TextOf tell text from typed values, which have no text
// and give nullopt. EncodeIniValue adds the quotes, escapes and doubled "@" that this reading
// takes away again.
bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

bool IsAsciiAlnum(unsigned c)
{
    // Explicit ranges keep the test independent of the locale and valid for units beyond a char,
    // which std::isalnum doesn't accept.
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// One UTF-16 unit (what an escape in these files stands for) as UTF-8.
void AppendUnit(std::string& out, char16_t unit)
{
    if (unit < 0x80) {
        out += char(unit);
    } else if (unit < 0x800) {
        // Two bytes carry 5 and 6 bits: unit 0xE9 becomes C3 A9.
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
        // The lead < 0xF5 test is needed because bytes from 0xF5 up were given length 3 above. A
        // sequence cut off by the end of the text isn't whole either.
        bool whole = length > 1 && i + length <= text.size() && lead < 0xF5;
        for (std::size_t k = 1; whole && k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            whole = (next & 0xC0) == 0x80;
            point = (point << 6) | (next & 0x3F);
        }
        // Plain ASCII, with length 1, takes this path too. Only one byte is consumed, so the bytes
        // after a broken lead are examined afresh.
        if (!whole || point > 0x10FFFF) {
            units.push_back(lead);
            ++i;
            continue;
        }
        if (point >= 0x10000) {
            // Points above 0xFFFF need a surrogate pair: 0x1F600 less 0x10000 is 0xF600, which
            // gives 0xD83D and 0xDE00.
            units.push_back(char16_t(0xD800 + ((point - 0x10000) >> 10)));
            units.push_back(char16_t(0xDC00 + ((point - 0x10000) & 0x3FF)));
        } else {
            units.push_back(char16_t(point));
        }
        i += length;
    }
    return units;
}

// The items of "@Rect(1 2 3 4)" and its kind, as QSettings counts them.
std::size_t ArgumentCount(std::string_view value, std::size_t open)
{
    // Each item ends in a blank or the closing bracket, so "@Rect(1 2 3 4)" counts three blanks
    // and one bracket, four items. The open argument is the position of "(".
    return std::size_t(std::count_if(value.begin() + std::ptrdiff_t(open) + 1, value.end(),
                                     [](char c) { return c == ' ' || c == ')'; }));
}

// What QSettings makes of unescaped text: a typed value, or text.
std::optional<std::string> TextOf(std::string_view s)
{
    if (!s.starts_with('@'))
        return std::string(s);
    // The leading "@" was found above, so s isn't empty and back() is valid.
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
    // A doubled "@" marks text that really starts with one: "@@home" reads as "@home". A single
    // "@" with no known type is left alone.
    if (s.starts_with("@@"))
        s.remove_prefix(1);
    return std::string(s);
}

} // namespace

std::string DecodeIniKey(std::string_view key)
{
    std::string out;
    for (std::size_t i = 0; i < key.size();) {
        if (key[i] == '\\') {
            out += '/';
            ++i;
            continue;
        }
        if (key[i] == '%' && i + 1 < key.size()) {
            // Only a capital U announces four digits; "%41" is "A" and "%U20AC" is the euro sign.
            const std::size_t digits = key[i + 1] == 'U' ? 4 : 2;
            const std::size_t first = i + 1 + (digits == 4 ? 1 : 0);
            if (first + digits <= key.size()) {
                unsigned unit = 0;
                bool ok = true;
                for (std::size_t k = first; k < first + digits && ok; ++k) {
                    ok = HexDigit(key[k]) >= 0;
                    // The -1 of a bad digit is raised to 0 before the unsigned sum; ok has already
                    // marked the escape as failed.
                    unit = unit * 16 + unsigned(std::max(HexDigit(key[k]), 0));
                }
                if (ok) {
                    AppendUnit(out, char16_t(unit));
                    i = first + digits;
                    continue;
                }
            }
        }
        // Ordinary characters come here, and so does the percent sign of a malformed or cut-off
        // escape, which is then kept as text.
        out += key[i++];
    }
    return out;
}

std::string EncodeIniKey(std::string_view key)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (const char16_t unit : Utf16Units(key)) {
        // A slash in a key is stored as a backslash, the reverse of what DecodeIniKey does.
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
        // Moving the mark here protects what has been read so far from the trimming at the end.
        keep = out.size();
    };
    skipBlanks();
    while (i < raw.size()) {
        const char c = raw[i++];
        if (c == '"') {
            quoted = true;
            inQuotes = !inQuotes;
            // Blanks after a closing quote are dropped, so two quoted parts with a space between
            // them join directly.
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
        // The table holds pairs, the escape letter at an even position and its character after it.
        // An odd position means a raw control character followed the backslash, which is no named
        // escape.
        if (const auto at = kNamed.find(e); at != std::string_view::npos && at % 2 == 0) {
            out += kNamed[at + 1];
        } else if (e == 'x' || (e >= '0' && e <= '7')) {
            // "\x" takes every hexadecimal digit after it, "\0" every octal one.
            const bool hex = e == 'x';
            char16_t unit = hex ? 0 : char16_t(e - '0');
            bool any = !hex;
            for (; i < raw.size(); ++i) {
                const int digit = hex ? HexDigit(raw[i]) : (raw[i] >= '0' && raw[i] <= '7' ? raw[i] - '0' : -1);
                if (digit < 0)
                    break;
                // The cast keeps the low 16 bits, so in a longer run of digits the last ones
                // decide.
                unit = char16_t((unit << (hex ? 4 : 3)) + digit);
                any = true;
            }
            // "\x" without a digit after it adds nothing.
            if (any)
                AppendUnit(out, unit);
        } else {
            // QSettings never writes another escape; a hand-written one
            // ("C:\pics") keeps its backslash.
            out += c;
            out += e;
        }
        // A blank made by an escape is part of the value: in an unquoted a\t followed by spaces,
        // the spaces go and the tab stays.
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
        // Values below 16 get a single digit, so byte 1 is written "\x1".
        if (c >= 16)
            out += kHex[c >> 4];
        out += kHex[c & 0xF];
        escapeNextDigit = true;
    };
    // Doubles a leading "@" so that TextOf doesn't take the text for a typed value.
    const std::string doubled = text.starts_with('@') ? "@" + std::string(text) : std::string(text);
    for (const char c : doubled) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == ';' || c == ',' || c == '=')
            needsQuotes = true;
        // The reader takes in every digit after a numeric escape, so byte 1 followed by "a" is
        // written "\x1\x61"; "\x1a" would read as one character. The flag stays set, and further
        // hexadecimal digits are escaped too.
        if (escapeNextDigit && HexDigit(c) >= 0) {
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
    // Unquoted outer spaces would be trimmed on reading. Tabs need no test here because they were
    // already written as "\t".
    if (needsQuotes || (!out.empty() && (out.front() == ' ' || out.back() == ' ')))
        out = '"' + out + '"';
    return out;
}

} // namespace morvent
