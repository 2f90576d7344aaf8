// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/encodings.h"
#include "base/translatable.h"
#include "calendar/date.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace morvent {

struct TSpecialDay {
    std::string Name;
    std::string Date;        // "month/day", e.g. "4/8"
    std::string ColorChoice; // "0" to "9"
    std::string SpecialColor;
    std::string Comment;
    std::string DialogFlag; // "1": remind on the day

    bool operator==(const TSpecialDay&) const = default;
};

// 31 slots; present records fill them from slot 0; the first empty Name ends the table.
using TSpecialDayTable = std::array<TSpecialDay, 31>;
constexpr int MaxSpecialDays = 30;

enum class CodePage { Utf8, Big5, ShiftJis };

// Whether the byte begins a double-byte character in the code page (never in UTF-8,
// where no byte of a character is an ASCII byte).
bool IsLeadByte(unsigned char byte, CodePage codePage);
// 1-based position of c in text stepping over double-byte characters; 0 when absent.
int DbcsCharPos(std::string_view text, char c, CodePage codePage = CodePage::Utf8);
// Cuts a stored value into the six fields; missing trailing fields are empty.
TSpecialDay CutSpecialDay(std::string_view value, CodePage codePage = CodePage::Utf8);
std::string JoinSpecialDay(const TSpecialDay& record);
// Records present, at most MaxSpecialDays.
int SpecialDayCount(const TSpecialDayTable& table);

struct MonthDay {
    int month = 0;
    int day = 0;
};
// Month and day of a record's Date; nullopt when it has no "/" or either is no number.
std::optional<MonthDay> SpecialDayMonthDay(std::string_view date);

// The current colours that colour choices 2 to 9 name, in choice order: Sunday,
// weekday, Saturday, holiday, today, year-month, shadow, day box.
using TChoiceColors = std::array<Color, 8>;

// The colour the special days give month/day, or nullopt; the last match wins.
// Records whose Date, ColorChoice or SpecialColor cannot be read are skipped.
std::optional<Color> SpecialDayColor(const TSpecialDayTable& table, int month, int day, const TChoiceColors& colors);
// The comment of each record that reminds today, in table order.
std::vector<std::string> SpecialDayReminderComments(const TSpecialDayTable& table, const Date& today);
// The reminder's text, todayText and comment in their places.
inline constexpr const char* kReminderText = QT_TRANSLATE_NOOP("Messages", "今日 %1 は、\n%2");
// The text of one reminder per record that reminds today, in table order;
// todayText is today's short date as the platform writes it.
std::vector<std::string> SpecialDayReminders(const TSpecialDayTable& table, const Date& today,
                                             std::string_view todayText);

} // namespace morvent
