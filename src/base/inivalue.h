// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace morvent {

// The text of a value as it stands after the "=" of an INI line, in the escaped
// form the files of QSettings (IniFormat) use: quotes, backslash escapes, a
// doubled leading "@". Unlike QSettings, an unquoted ";" or "," is part of the
// text, so a hand-written path keeps them. nullopt when the value holds a typed
// value ("@Variant(...)", "@ByteArray(...)", ...) rather than text.
std::optional<std::string> DecodeIniValue(std::string_view raw);
// The text in that form, read back the same by DecodeIniValue and by QSettings.
// Bytes that are not ASCII are written as they are (UTF-8 stays UTF-8).
std::string EncodeIniValue(std::string_view text);

// Keys and section names: "%XX" and "%UXXXX" stand for a character, a backslash for "/".
std::string DecodeIniKey(std::string_view key);
// Letters, digits, "_", "-" and "." as they are, every other character escaped.
std::string EncodeIniKey(std::string_view key);

} // namespace morvent
