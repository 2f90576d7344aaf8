#include "settings/catalogue.h"

#include "settings/settingstable.h"

#include <algorithm>
#include <array>

namespace morvent {
namespace {

// Keys of older versions, taken over by the migration and then removed.
constexpr std::string_view kOldStyleKey = "CalenderStyle";
constexpr std::string_view kOldTypeKey = "CalenderType";

// The per-font copies of the common font that the migration makes.
constexpr std::array<std::string_view, 3> kFontCopies{"Font0", "Font1", "Font2"};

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
        for (const SettingRow* row : rows)
            list.push_back({row->key, *row->firstRun});
        return list;
    }();
    return values;
}

MessageRequest AcknowledgementMessage()
{
    return MessageRequest{
        "謝辭",
        "謝謝您抓下此軟體。\n"
        "從現在開始將初期狀態設定於REGISTORY上。\n"
        "請永遠愛護它，並請多多指教。 Morvent 開發團隊",
        MessageIcon::Information,
        MessageButtons::Ok,
    };
}

void InitialiseSettings(SettingsStore& store, Prompts& prompts)
{
    // A missing or negative "CharStep" marks a new (or reset) store.
    if (ReadInteger(store, "CharStep", -1) < 0) {
        prompts.showMessage(AcknowledgementMessage());
        for (const auto& value : FirstRunValues())
            WriteSetting(store, value.key, value.text);
    }

    // Bring values of older versions up to date. Each step writes only what is
    // missing, so a store that is up to date is left alone.
    if (const int style = ReadInteger(store, kOldStyleKey, -1); style != -1)
        WriteInteger(store, "CalendarStyle", style);
    if (const int type = ReadInteger(store, kOldTypeKey, -1); type != -1)
        WriteInteger(store, "CalendarType", type);
    if (ReadInteger(store, "CharStep2", -1) < 0)
        WriteInteger(store, "CharStep2", ReadInteger(store, "CharStep", 0));
    if (ReadInteger(store, "VersionInfo", 0) < kSettingsVersion)
        WriteInteger(store, "VersionInfo", kSettingsVersion);
    if (ReadText(store, "StartupFileName", "").empty())
        WriteSetting(store, "StartupFileName", kDefaultStartupFileName);
    // A stored 100 counts as missing.
    if (ReadInteger(store, "SlashLean", 100) == 100)
        WriteInteger(store, "SlashLean", 6);
    if (ReadInteger(store, "SameFont", -1) < 0) {
        WriteInteger(store, "SameFont", 1);
        const TFontSetting common = ReadFontSetting(store, "Font");
        for (const auto prefix : kFontCopies)
            WriteFontSetting(store, prefix, common);
    }

    store.removeValue(kOldStyleKey);
    store.removeValue(kOldTypeKey);
}

} // namespace morvent
