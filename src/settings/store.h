// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/encodings.h"
#include "base/fontsetting.h"
#include "base/translatable.h"

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace morvent {

// A failure of the settings store itself: a value that is not text, a file that
// cannot be parsed or written. The message names the value or the file.
class SettingsError : public TranslatableError {
public:
    using TranslatableError::TranslatableError;
};

// One flat set of named text values. Names are matched without regard to case.
// Every call is one complete operation: nothing is cached between calls, so a
// change made by another process is seen by the next call.
class SettingsStore {
public:
    virtual ~SettingsStore() = default;

    // The value's text, or nullopt when it is missing. SettingsError when the
    // value exists but is not text.
    virtual std::optional<std::string> value(std::string_view name) const = 0;
    // Creates or replaces the value (a differently cased name is replaced too).
    virtual void setValue(std::string_view name, std::string_view text) = 0;
    // Removes the value; a missing value is no error.
    virtual void removeValue(std::string_view name) = 0;
    // Keeps the store as it is now in a copy of its own, named with today's
    // date and time, before it is rewritten; the copy's path (empty for a
    // store kept in no file). SettingsError when it cannot be made.
    virtual std::filesystem::path keepDatedCopy() { return {}; }
};

// The text of a value; "0" when it is missing.
std::string ReadSetting(const SettingsStore& store, std::string_view name);
void WriteSetting(SettingsStore& store, std::string_view name, std::string_view text);

// The accessor's reads: never fail on bad text, give the default instead.
std::string ReadText(const SettingsStore& store, std::string_view name, std::string_view fallback);
std::int32_t ReadInteger(const SettingsStore& store, std::string_view name, std::int32_t fallback);
bool ReadFlag(const SettingsStore& store, std::string_view name, bool fallback);
void WriteInteger(SettingsStore& store, std::string_view name, std::int32_t number);
void WriteFlag(SettingsStore& store, std::string_view name, bool on);

// Strict reads of ReadSetting's text: ConversionError when it is no number or colour.
std::int32_t ReadStrictInteger(const SettingsStore& store, std::string_view name);
// "1" is on, anything else (the missing value's "0" included) is off.
bool ReadSettingFlag(const SettingsStore& store, std::string_view name);
// TextToColor of ReadSetting's text, low 24 bits.
Color ReadColorSetting(const SettingsStore& store, std::string_view name);

TFontSetting ReadFontSetting(const SettingsStore& store, std::string_view prefix);
void WriteFontSetting(SettingsStore& store, std::string_view prefix, const TFontSetting& font);

} // namespace morvent
