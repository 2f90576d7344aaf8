#include "settings/calendarstore.h"

#include "base/prompts.h"
#include "settings/settingstable.h"
#include "settings/store.h"

#include <string>

namespace morvent {
namespace {

std::string SpecialKey(int slot)
{
    return "Special" + std::to_string(slot);
}

void ShowDamagedStore(SettingsStore& store, Prompts& prompts, const std::function<void()>& reinitialise,
                      const std::function<void()>& requestQuit)
{
    const Answer answer = prompts.showMessage({"致命的エラー",
                                               "致命的エラー！ レジストリが壊れています！\n"
                                               "ＯＫを押すと、レジストリを初期状態に設定し直します。",
                                               MessageIcon::Warning, MessageButtons::OkCancel});
    if (answer == Answer::Ok) {
        // A negative CharStep makes the next initialisation write every first-run value.
        WriteInteger(store, SettingKey::CharStep, -1);
        prompts.showMessage({"Morvent", "もう一度起動し直してください。", MessageIcon::None, MessageButtons::Ok});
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
    table = {};
    for (int month = 1; month <= 12; ++month) {
        const std::string_view key = KeyName(HolidayKey(month));
        const auto text = store.value(key);
        if (!text) {
            ShowDamagedStore(store, prompts, reinitialise, requestQuit);
            return;
        }
        table.assign(month, ParseHolidayList(*text, key));
    }
}

void SaveHolidays(SettingsStore& store, const THolidayTable& table)
{
    for (int month = 1; month <= 12; ++month)
        WriteSetting(store, HolidayKey(month), HolidayListText(table, month));
}

void LoadSpecialDays(const SettingsStore& store, TSpecialDayTable& table, CodePage codePage)
{
    table = {};
    for (int slot = 0; slot < MaxSpecialDays; ++slot) {
        const std::string value = ReadText(store, SpecialKey(slot), "");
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

} // namespace morvent
