// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/calendarstore.h"

#include "base/prompts.h"
#include "base/translatable.h"
#include "settings/settingstable.h"
#include "settings/store.h"

#include <filesystem>
#include <string>

namespace morvent {
namespace {

// Moves holidays, special days and event sources between numbered store values and the tables in
// memory, one value per month or record. The three treat a gap differently: a missing holiday
// month counts as a damaged store and leads to the reset dialog, an empty special day ends its
// list, and an unusable event source is skipped. Saving empties the slots behind a shortened list,
// so deleted records do not return at the next load.
std::string SpecialKey(int slot)
{
    return "Special" + std::to_string(slot);
}

std::string EventSourceKey(int slot)
{
    // Event sources are numbered from 1, special days from 0: slot 0 is "EventSource1" but
    // "Special0".
    return "EventSource" + std::to_string(slot + 1);
}

void ShowDamagedStore(SettingsStore& store, Prompts& prompts, const std::function<void()>& reinitialise,
                      const std::function<void()>& requestQuit)
{
    const Answer answer = prompts.showMessage(
        {QT_TRANSLATE_NOOP("Messages", "嚴重錯誤"),
         QT_TRANSLATE_NOOP("Messages", "設定已損壞：缺少假日清單。\n"
                                       "按「確定」會把所有設定重設為初始值，原來的設定檔會先另存一份附日期的副本；"
                                       "按「取消」則結束程式，不變更任何設定。"),
         MessageIcon::Warning, MessageButtons::OkCancel});
    // Any answer other than Ok goes straight to the quit request, with nothing written.
    if (answer == Answer::Ok) {
        // The user's settings are kept before anything of them is rewritten;
        // without the copy nothing is reset.
        std::filesystem::path copy;
        // Only a SettingsError is handled here; any other exception reaches the caller, also
        // before anything is reset.
        try {
            copy = store.keepDatedCopy();
        } catch (const SettingsError& error) {
            ShowError(prompts, error.withNote(QT_TRANSLATE_NOOP("Messages", "設定沒有被重設。")));
            if (requestQuit)
                requestQuit();
            return;
        }
        // A negative CharStep makes the next initialisation write every first-run value.
        WriteInteger(store, SettingKey::CharStep, -1);
        MessageRequest restart{"Morvent", QT_TRANSLATE_NOOP("Messages", "請重新啟動 Morvent。")};
        // Without a path to name, the message asks for the restart only.
        if (!copy.empty()) {
            restart.text = QT_TRANSLATE_NOOP("Messages", "原來的設定已另存為：\n%1\n請重新啟動 Morvent。");
            restart.arguments = {copy.string()};
        }
        prompts.showMessage(restart);
        // Must follow the write of the negative CharStep, which is what makes the initialisation
        // rewrite the values.
        if (reinitialise)
            reinitialise();
    }
    if (requestQuit)
        requestQuit();
}

} // namespace

void LoadHolidays(SettingsStore& store, Prompts& prompts, THolidayTable& table,
                  const std::function<void()>& reinitialise, const std::function<void()>& requestQuit)
{
    // Emptied first so no earlier days survive. If month 5 is missing, months 1 to 4 stay filled
    // and the rest stay empty.
    table = {};
    for (int month = 1; month <= 12; ++month) {
        const std::string_view key = KeyName(HolidayKey(month));
        const auto text = store.value(key);
        // This tests for a missing value, not an empty text; a month without holidays is no
        // damage.
        if (!text) {
            ShowDamagedStore(store, prompts, reinitialise, requestQuit);
            return;
        }
        table.assign(month, ParseHolidayList(*text, key));
    }
}

void SaveHolidays(SettingsStore& store, const THolidayTable& table)
{
    // All twelve months are written, even those without holidays, because loading takes a missing
    // one for damage.
    for (int month = 1; month <= 12; ++month)
        WriteSetting(store, HolidayKey(month), HolidayListText(table, month));
}

void LoadSpecialDays(const SettingsStore& store, TSpecialDayTable& table, CodePage codePage)
{
    table = {};
    for (int slot = 0; slot < MaxSpecialDays; ++slot) {
        const std::string value = ReadText(store, SpecialKey(slot), "");
        // The first empty slot ends the list: with Special2 empty, a filled Special3 is not read.
        if (value.empty())
            break;
        table[static_cast<std::size_t>(slot)] = CutSpecialDay(value, codePage);
    }
}

void SaveSpecialDays(SettingsStore& store, const TSpecialDayTable& table)
{
    const int count = SpecialDayCount(table);
    for (int slot = 0; slot < count; ++slot)
        WriteSetting(store, SpecialKey(slot), JoinSpecialDay(table[static_cast<std::size_t>(slot)]));
    // Values of records deleted since the last save end the table as empty texts.
    for (int slot = count; slot < MaxSpecialDays; ++slot)
        WriteSetting(store, SpecialKey(slot), "");
}

std::vector<TEventSource> LoadEventSources(const SettingsStore& store)
{
    std::vector<TEventSource> sources;
    for (int slot = 0; slot < MaxEventSources; ++slot) {
        // Gaps close up on loading: sources in slots 0 and 2 get indexes 0 and 1, so an index in
        // the list need not match the slot it was read from.
        if (auto source = CutEventSource(ReadText(store, EventSourceKey(slot), "")))
            sources.push_back(std::move(*source));
    }
    return sources;
}

void SaveEventSources(SettingsStore& store, const std::vector<TEventSource>& sources)
{
    for (int slot = 0; slot < MaxEventSources; ++slot) {
        const auto index = static_cast<std::size_t>(slot);
        // An old store without the keys stays without them while the list is empty.
        const bool present = store.value(EventSourceKey(slot)).has_value();
        // With two sources left of three, the third key is emptied, which loading reads just like
        // a missing one. Sources beyond MaxEventSources are not written.
        if (index < sources.size())
            WriteSetting(store, EventSourceKey(slot), JoinEventSource(sources[index]));
        else if (present)
            WriteSetting(store, EventSourceKey(slot), "");
    }
}

} // namespace morvent
