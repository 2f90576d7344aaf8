// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/catalogue.h"

#include "base/translatable.h"
#include "settings/settingstable.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

namespace morvent {
namespace {

// A key that older versions wrote and this one no longer reads. A renamed key's
// number moves to its new name first; every old key is then removed.
struct OldKey {
    std::string_view key;
    std::optional<SettingKey> renamedTo; // none: only removed
};

constexpr std::array<OldKey, 2> kOldKeys{{
    {"CalenderStyle", SettingKey::CalendarStyle},
    {"CalenderType", SettingKey::CalendarType},
}};

// The per-font copies of the common font that the migration makes.
constexpr std::array<SettingKey, 3> kFontCopies{SettingKey::Font0, SettingKey::Font1, SettingKey::Font2};

// The label formats of an English first run: the month's name and the
// weekdays' initials, which fit the first-run spacing of the seven columns
// where "Su", "Mo", ... would run into each other.
constexpr std::array<std::pair<SettingKey, std::string_view>, 2> kEnglishLabels{{
    {SettingKey::MonthDraw, "2"},
    {SettingKey::DayDraw, "1"},
}};

} // namespace

const std::vector<FirstRunValue>& FirstRunValues()
{
    static const std::vector<FirstRunValue> values = [] {
        std::vector<const SettingRow*> rows;
        for (const SettingRow& row : SettingRows())
            if (row.firstRun)
                rows.push_back(&row);
        std::stable_sort(rows.begin(), rows.end(),
                         [](const SettingRow* a, const SettingRow* b) { return a->firstRunStep < b->firstRunStep; });
        std::vector<FirstRunValue> list;
        list.reserve(rows.size());
        for (const SettingRow* row : rows)
            list.push_back({row->key, *row->firstRun});
        return list;
    }();
    return values;
}

std::vector<FirstRunValue> FirstRunValues(const FirstRunLocale& locale)
{
    std::vector<FirstRunValue> values = FirstRunValues();
    if (locale.englishLabels) {
        for (FirstRunValue& value : values) {
            for (const auto& [key, text] : kEnglishLabels)
                if (value.key == KeyName(key))
                    value.text = text;
        }
    }
    // Absent means Sunday, as it always has.
    if (locale.mondayStart)
        values.push_back({KeyName(SettingKey::MondayStart), "1"});
    return values;
}

MessageRequest AcknowledgementMessage()
{
    return MessageRequest{
        QT_TRANSLATE_NOOP("Messages", "謝辭"),
        QT_TRANSLATE_NOOP("Messages", "謝謝您抓下此軟體。\n"
                                      "從現在開始將初期狀態設定於REGISTORY上。\n"
                                      "請永遠愛護它，並請多多指教。 Morvent 開發團隊"),
        MessageIcon::Information,
        MessageButtons::Ok,
    };
}

void InitialiseSettings(SettingsStore& store, Prompts& prompts, const FirstRunLocale& locale)
{
    // A missing or negative "CharStep" marks a new (or reset) store.
    if (ReadInteger(store, SettingKey::CharStep, -1) < 0) {
        prompts.showMessage(AcknowledgementMessage());
        for (const auto& value : FirstRunValues(locale))
            WriteSetting(store, value.key, value.text);
    }

    // Bring values of older versions up to date. Each step writes only what is
    // missing, so a store that is up to date is left alone.
    for (const OldKey& old : kOldKeys) {
        if (!old.renamedTo)
            continue;
        if (const int number = ReadInteger(store, old.key, -1); number != -1)
            WriteInteger(store, *old.renamedTo, number);
    }
    if (ReadInteger(store, SettingKey::CharStep2, -1) < 0)
        WriteInteger(store, SettingKey::CharStep2, ReadInteger(store, SettingKey::CharStep, 0));
    if (ReadInteger(store, SettingKey::VersionInfo, 0) < kSettingsVersion)
        WriteInteger(store, SettingKey::VersionInfo, kSettingsVersion);
    if (ReadText(store, SettingKey::StartupFileName, "").empty())
        WriteSetting(store, SettingKey::StartupFileName, kDefaultStartupFileName);
    // A stored 100 counts as missing.
    if (ReadInteger(store, SettingKey::SlashLean, 100) == 100)
        WriteInteger(store, SettingKey::SlashLean, 6);
    if (ReadInteger(store, SettingKey::SameFont, -1) < 0) {
        WriteInteger(store, SettingKey::SameFont, 1);
        const TFontSetting common = ReadFontSetting(store, SettingKey::Font);
        for (const SettingKey copy : kFontCopies)
            WriteFontSetting(store, copy, common);
    }

    for (const OldKey& old : kOldKeys)
        store.removeValue(old.key);
}

} // namespace morvent
