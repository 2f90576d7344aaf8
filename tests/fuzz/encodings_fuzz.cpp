// SPDX-License-Identifier: GPL-3.0-or-later
// TextToColor, ColorToText and the integer readers on any text, checked against
// each other and against the standard library's own number parsing.
#include "fuzzsupport.h"

#include "base/encodings.h"

#include <charconv>
#include <cstring>
#include <limits>

namespace {

using namespace morvent;

// Tests the integer and colour readers on arbitrary text by comparing them with a second,
// independent reading. Expected() splits off the sign and "$", uses IsDigits() to admit digits
// alone, and lets std::from_chars do the arithmetic. The entry point then holds ParseInteger to
// that result, and the strict, lenient and colour functions to ParseInteger. A broken property
// aborts the process.
bool IsDigits(std::string_view text, bool hex)
{
    // A lone sign or "$" leaves nothing here and so counts as no number.
    if (text.empty())
        return false;
    for (char c : text) {
        const bool digit = c >= '0' && c <= '9';
        const bool letter = (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
        if (!digit && !(hex && letter))
            return false;
    }
    return true;
}

struct Expectation {
    bool known = false; // the text is a sign, an optional "$" and digits
    std::optional<std::int32_t> value;
};

// What ParseInteger must give for a sign, an optional "$" and digits, as read by
// std::from_chars.
Expectation Expected(std::string_view text)
{
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    const bool hex = !text.empty() && text.front() == '$';
    if (hex)
        text.remove_prefix(1);
    if (!IsDigits(text, hex))
        return {};

    std::uint64_t magnitude = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude, hex ? 16 : 10);
    FUZZ_CHECK(end == text.data() + text.size());
    // The digits do not fit even in 64 bits, so there is no value.
    if (error == std::errc::result_out_of_range)
        return {true, std::nullopt};
    if (hex) {
        // Up to 32 bits as a two's complement pattern, then the sign.
        if (magnitude > 0xFFFFFFFFull)
            return {true, std::nullopt};
        // "$FFFFFFFF" gives -1, and "-$FFFFFFFF" gives 1, as the negation wraps in unsigned
        // arithmetic.
        const auto bits = static_cast<std::uint32_t>(magnitude);
        return {true, static_cast<std::int32_t>(negative ? 0u - bits : bits)};
    }
    // The negative side reaches one further: 2147483648 against 2147483647. Negating in 64 bits
    // keeps the minimum from overflowing.
    const std::int64_t limit = negative ? -std::int64_t(std::numeric_limits<std::int32_t>::min())
                                        : std::int64_t(std::numeric_limits<std::int32_t>::max());
    if (magnitude > std::uint64_t(limit))
        return {true, std::nullopt};
    const auto value = static_cast<std::int64_t>(magnitude);
    return {true, static_cast<std::int32_t>(negative ? -value : value)};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text = fuzz::AsText(data, size);

    const std::optional<std::int32_t> number = ParseInteger(text);
    const Expectation expected = Expected(text);
    FUZZ_CHECK(number == expected.value);

    // Must return exactly when ParseInteger has a value, and throw otherwise.
    try {
        const std::int32_t strict = StrToInt(text);
        FUZZ_CHECK(number && strict == *number);
    } catch (const ConversionError&) {
        FUZZ_CHECK(!number);
    }
    if (number)
        FUZZ_CHECK(ParseInteger(std::to_string(*number)) == number);

    // A bare "0x" has no digits after the prefix and takes the ordinary branch, where the fallback
    // is expected.
    const bool hexPrefix = size > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
    if (!hexPrefix) {
        // Two fallbacks show that refused text gives back the caller's own value.
        FUZZ_CHECK(ParseIntegerLenient(text, 7) == number.value_or(7));
        FUZZ_CHECK(ParseIntegerLenient(text, -9) == number.value_or(-9));
    } else {
        // "0x1F" must read like "$1F", which is 31; nine significant digits overflow and give the
        // fallback.
        const auto rest = ParseInteger("$" + std::string(text.substr(2)));
        const bool plainHex = IsDigits(text.substr(2), true);
        FUZZ_CHECK(ParseIntegerLenient(text, 7) == (plainHex && rest ? *rest : 7));
    }

    try {
        const std::uint32_t color = TextToColor(text);
        if (number)
            FUZZ_CHECK(color == static_cast<std::uint32_t>(*number));
        FUZZ_CHECK(TextToColor(ColorToText(color)) == color);
    } catch (const ConversionError&) {
        // Text may be a colour without being a number, but every number must be accepted as a
        // colour.
        FUZZ_CHECK(!number);
    }

    // Takes the first four bytes as a colour directly, so that any 32-bit value can reach
    // ColorToText, whatever the text says.
    if (size >= 4) {
        std::uint32_t color;
        std::memcpy(&color, data, sizeof color);
        const std::string written = ColorToText(color);
        FUZZ_CHECK(TextToColor(written) == color);
        FUZZ_CHECK(written.size() == 9 || written.rfind("cl", 0) == 0);
    }
    return 0;
}
