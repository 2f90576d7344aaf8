#pragma once

#include "settings/calendarsettings.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace morvent {

class SettingsStore;
class Prompts;
class Clock;

struct TSpecialDay {
    std::string Name;
    std::string Date;        // "month/day", e.g. "4/8"
    std::string ColorChoice; // "0" to "9"
    std::string SpecialColor;
    std::string Comment;
    std::string DialogFlag;  // "1": remind on the day

    bool operator==(const TSpecialDay&) const = default;
};

// 31 slots; present records fill them from slot 0; the first empty Name ends the table.
using TSpecialDayTable = std::array<TSpecialDay, 31>;
constexpr int MaxSpecialDays = 30;

enum class CodePage { Utf8, Big5, ShiftJis };

// 1-based position of c in text stepping over double-byte characters; 0 when absent.
int DbcsCharPos(std::string_view text, char c, CodePage codePage = CodePage::Utf8);
// Cuts a stored value into the six fields; missing trailing fields are empty.
TSpecialDay CutSpecialDay(std::string_view value, CodePage codePage = CodePage::Utf8);
std::string JoinSpecialDay(const TSpecialDay& record);
int SpecialDayCount(const TSpecialDayTable& table);

void LoadSpecialDays(const SettingsStore& store, TSpecialDayTable& table);
void SaveSpecialDays(SettingsStore& store, const TSpecialDayTable& table);
// The colour the special days give month/day, or nullopt; the last match wins.
std::optional<Color> SpecialDayColor(const TSpecialDayTable& table, int month, int day,
                                     const TCalendarSettings& colors);
void ShowSpecialDayReminders(const TSpecialDayTable& table, Prompts& prompts, const Clock& clock);

} // namespace morvent
