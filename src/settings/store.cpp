// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/store.h"

#include <string>

namespace morvent {
namespace {

// Typed reads and writes on top of a store that holds only text. Writes end in setValue, numbers
// as decimal text and flags as "1" or "0". Reads come in two families: those with a fallback use
// it for a missing value, while those built on ReadSetting see "0" instead and leave bad text to
// the conversion. A font record is four separate values whose names Join makes from one prefix.
std::string Join(std::string_view prefix, std::string_view suffix)
{
    std::string name(prefix);
    name += suffix;
    return name;
}

// The first count code points of UTF-8 text.
std::string FirstCharacters(const std::string& text, std::size_t count)
{
    // Counts only bytes that are not UTF-8 continuation bytes (10xxxxxx), so the cut falls before
    // a lead byte and never inside a character. For "aéb" (61 C3 A9 62) and count 2 it stops at
    // index 3 and returns "aé".
    std::size_t chars = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
            if (chars == count)
                return text.substr(0, i);
            ++chars;
        }
    }
    return text;
}

} // namespace

std::string ReadSetting(const SettingsStore& store, std::string_view name)
{
    return store.value(name).value_or("0");
}

void WriteSetting(SettingsStore& store, std::string_view name, std::string_view text)
{
    store.setValue(name, text);
}

std::string ReadText(const SettingsStore& store, std::string_view name, std::string_view fallback)
{
    if (auto text = store.value(name))
        return *text;
    return std::string(fallback);
}

std::int32_t ReadInteger(const SettingsStore& store, std::string_view name, std::int32_t fallback)
{
    const auto text = store.value(name);
    return text ? ParseIntegerLenient(*text, fallback) : fallback;
}

bool ReadFlag(const SettingsStore& store, std::string_view name, bool fallback)
{
    // Any nonzero number is on, so "2" is on here but off in ReadSettingFlag, which compares the
    // text with "1".
    return ReadInteger(store, name, fallback ? 1 : 0) != 0;
}

void WriteInteger(SettingsStore& store, std::string_view name, std::int32_t number)
{
    store.setValue(name, std::to_string(number));
}

void WriteFlag(SettingsStore& store, std::string_view name, bool on)
{
    store.setValue(name, on ? "1" : "0");
}

std::int32_t ReadStrictInteger(const SettingsStore& store, std::string_view name)
{
    return StrToInt(ReadSetting(store, name));
}

bool ReadSettingFlag(const SettingsStore& store, std::string_view name)
{
    return ReadSetting(store, name) == "1";
}

Color ReadColorSetting(const SettingsStore& store, std::string_view name)
{
    // The mask drops the top byte: 0xFF123456 becomes 0x123456.
    return TextToColor(ReadSetting(store, name)) & 0xFFFFFFu;
}

TFontSetting ReadFontSetting(const SettingsStore& store, std::string_view prefix)
{
    TFontSetting font;
    // Each part falls back by itself, so a record with only a name still gets size 20.
    font.FaceName = FirstCharacters(ReadText(store, Join(prefix, "Name"), "Arial"), 255);
    font.Size = ReadInteger(store, Join(prefix, "Size"), 20);
    font.Italic = ReadFlag(store, Join(prefix, "StyleItalic"), false);
    font.Bold = ReadFlag(store, Join(prefix, "StyleBold"), false);
    return font;
}

void WriteFontSetting(SettingsStore& store, std::string_view prefix, const TFontSetting& font)
{
    // These suffixes must match ReadFontSetting's, or the part reads back as its default.
    WriteSetting(store, Join(prefix, "Name"), font.FaceName);
    WriteInteger(store, Join(prefix, "Size"), font.Size);
    WriteFlag(store, Join(prefix, "StyleItalic"), font.Italic);
    WriteFlag(store, Join(prefix, "StyleBold"), font.Bold);
}

} // namespace morvent
