// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/translatable.h"

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace morvent {

// 24-bit colour, red in the low byte, green in the second, blue in the third.
using Color = std::uint32_t;

constexpr Color Rgb(int red, int green, int blue)
{
    return Color(red & 0xFF) | (Color(green & 0xFF) << 8) | (Color(blue & 0xFF) << 16);
}
constexpr int RedOf(Color c)
{
    return int(c & 0xFF);
}
constexpr int GreenOf(Color c)
{
    return int((c >> 8) & 0xFF);
}
constexpr int BlueOf(Color c)
{
    return int((c >> 16) & 0xFF);
}

// Text that should have been a number or a colour name and is not.
class ConversionError : public TranslatableError {
public:
    using TranslatableError::TranslatableError;
};

// The value of a hexadecimal digit, -1 for any other character.
int HexDigit(char c);

// Decimal, or hexadecimal after "$", with an optional sign; nullopt when the text
// is not such a number or does not fit in 32 bits.
std::optional<std::int32_t> ParseInteger(std::string_view text);

// The strict reader: ParseInteger or a ConversionError naming the text.
std::int32_t StrToInt(std::string_view text);

// The lenient reader: also "0x"/"0X" hexadecimal when the text is longer than two
// characters; the default when the text is no number.
std::int32_t ParseIntegerLenient(std::string_view text, std::int32_t fallback);

// "clRed" and friends for the sixteen named colours, else "$" and eight upper-case
// hexadecimal digits.
std::string ColorToText(std::uint32_t color);

// Colour names (any letter case, system-colour names included) or an integer;
// ConversionError otherwise. The result is not masked: callers keep the low 24 bits.
std::uint32_t TextToColor(std::string_view text);

} // namespace morvent
