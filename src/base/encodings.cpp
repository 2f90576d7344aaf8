// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/encodings.h"

#include <array>
#include <cctype>
#include <cstdio>
#include <limits>

namespace morvent {
namespace {

// Converts integers and colours between text and 32-bit values. The integer readers share
// ParseInteger, which passes digits after "$" to ParseHex; StrToInt turns its failure into an
// exception and ParseIntegerLenient into the fallback. ColorToText writes a name from the colour
// table or eight hexadecimal digits. TextToColor tries that same table first, then the system
// names, "clNone" and finally an integer, so whatever ColorToText writes reads back as the same
// value.
struct NamedColor {
    std::string_view name;
    std::uint32_t value;
};

// The sixteen colours ColorToText writes, in the order it looks them up.
constexpr std::array<NamedColor, 16> kNamedColors{{
    {"clBlack", 0x000000},
    {"clMaroon", 0x000080},
    {"clGreen", 0x008000},
    {"clOlive", 0x008080},
    {"clNavy", 0x800000},
    {"clPurple", 0x800080},
    {"clTeal", 0x808000},
    {"clGray", 0x808080},
    {"clSilver", 0xC0C0C0},
    {"clRed", 0x0000FF},
    {"clLime", 0x00FF00},
    {"clYellow", 0x00FFFF},
    {"clBlue", 0xFF0000},
    {"clFuchsia", 0xFF00FF},
    {"clAqua", 0xFFFF00},
    {"clWhite", 0xFFFFFF},
}};

// System-colour names, accepted when reading only: 0x80000000 plus their index.
constexpr std::array<std::string_view, 25> kSystemColorNames{{
    "clScrollBar",    "clBackground",     "clActiveCaption", "clInactiveCaption", "clMenu",
    "clWindow",       "clWindowFrame",    "clMenuText",      "clWindowText",      "clCaptionText",
    "clActiveBorder", "clInactiveBorder", "clAppWorkSpace",  "clHighlight",       "clHighlightText",
    "clBtnFace",      "clBtnShadow",      "clGrayText",      "clBtnText",         "clInactiveCaptionText",
    "clBtnHighlight", "cl3DDkShadow",     "cl3DLight",       "clInfoText",        "clInfoBk",
}};

bool EqualsIgnoringCase(std::string_view a, std::string_view b)
{
    // Names of unequal length can't match, and the loop below relies on this to index b with a's
    // positions.
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // The casts matter: std::tolower is undefined for a negative char, which a UTF-8 byte can
        // be.
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

// Hexadecimal digits as a 32-bit pattern (up to eight digits, as the classic
// conversion allows "$FFFFFFFF" for -1).
std::optional<std::uint32_t> ParseHex(std::string_view digits)
{
    if (digits.empty())
        return std::nullopt;
    std::uint64_t value = 0;
    for (char c : digits) {
        const int d = HexDigit(c);
        if (d < 0)
            return std::nullopt;
        value = value * 16 + std::uint64_t(d);
        // Checked after every digit, so the 64-bit sum can't overflow. The limit is on the value
        // and not on the digit count: leading zeros are accepted.
        if (value > 0xFFFFFFFFull)
            return std::nullopt;
    }
    return std::uint32_t(value);
}

} // namespace

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

std::optional<std::int32_t> ParseInteger(std::string_view text)
{
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // Catches a lone sign as well as empty text, and makes the front() below valid.
    if (text.empty())
        return std::nullopt;

    if (text.front() == '$') {
        const auto bits = ParseHex(text.substr(1));
        if (!bits)
            return std::nullopt;
        const auto value = static_cast<std::int32_t>(*bits);
        // Negating the unsigned pattern avoids signed overflow: "-$1" gives -1, and "-$80000000"
        // wraps to the lowest integer.
        return negative ? static_cast<std::int32_t>(0u - *bits) : value;
    }

    std::int64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
        // One more than the maximum is let through, because "-2147483648" has the magnitude
        // 2147483648 before its sign is applied. Stopping here also keeps long digit runs from
        // overflowing 64 bits.
        if (value > std::int64_t(std::numeric_limits<std::int32_t>::max()) + 1)
            return std::nullopt;
    }
    if (negative)
        value = -value;
    // Refuses "2147483648" without a minus, which the loop let pass.
    if (value > std::numeric_limits<std::int32_t>::max() || value < std::numeric_limits<std::int32_t>::min())
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

std::int32_t StrToInt(std::string_view text)
{
    if (const auto value = ParseInteger(text))
        return *value;
    throw ConversionError(QT_TRANSLATE_NOOP("Messages", "'%1' is not a valid integer value"), {std::string(text)});
}

std::int32_t ParseIntegerLenient(std::string_view text, std::int32_t fallback)
{
    // The prefix must come first, so "-0x10" goes to ParseInteger, fails at the "x" and yields the
    // fallback.
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        const auto bits = ParseHex(text.substr(2));
        return bits ? static_cast<std::int32_t>(*bits) : fallback;
    }
    return ParseInteger(text).value_or(fallback);
}

std::string ColorToText(std::uint32_t color)
{
    for (const auto& named : kNamedColors) {
        if (named.value == color)
            return std::string(named.name);
    }
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "$%08X", static_cast<unsigned>(color));
    return buffer;
}

std::uint32_t TextToColor(std::string_view text)
{
    for (const auto& named : kNamedColors) {
        if (EqualsIgnoringCase(text, named.name))
            return named.value;
    }
    for (std::size_t i = 0; i < kSystemColorNames.size(); ++i) {
        // The index is the position in the table: "clWindow" is at 5 and gives 0x80000005.
        // Reordering the table would change these values.
        if (EqualsIgnoringCase(text, kSystemColorNames[i]))
            return 0x80000000u + std::uint32_t(i);
    }
    if (EqualsIgnoringCase(text, "clNone"))
        return 0x1FFFFFFFu;
    // Negative numbers are kept as their bit pattern, so "-1" becomes 0xFFFFFFFF.
    if (const auto value = ParseInteger(text))
        return static_cast<std::uint32_t>(*value);
    throw ConversionError(QT_TRANSLATE_NOOP("Messages", "'%1' is not a valid colour"), {std::string(text)});
}

} // namespace morvent
