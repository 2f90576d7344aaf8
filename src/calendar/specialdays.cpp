// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/specialdays.h"

#include "base/prompts.h"

#include <array>

namespace morvent {
namespace {

// Converts special-day records to and from one text of backslash-separated fields, and finds the
// colour and the reminders the table holds for a date. Cutting checks nothing: dates and colours
// stay text and are parsed at each lookup, where a record whose date cannot be read is passed
// over. The lookups cover the slots counted by SpecialDayCount, so they stop at the first empty
// name.
constexpr char kSeparator = '\\';
constexpr int kFieldCount = 6;

// The colour a record gives its day, or nullopt when it gives none or cannot be read.
std::optional<Color> RecordColor(const TSpecialDay& record, const TChoiceColors& colors)
{
    const auto choice = ParseInteger(record.ColorChoice);
    if (!choice)
        return std::nullopt;
    if (*choice == 1) {
        try {
            return TextToColor(record.SpecialColor) & 0xFFFFFFu;
        } catch (const ConversionError&) {
            return std::nullopt;
        }
    }
    // Choices 2 to 9 map to indexes 0 to 7 of the colours; 0 and numbers outside 1 to 9 give none.
    if (*choice >= 2 && *choice <= 9)
        return colors[static_cast<std::size_t>(*choice - 2)];
    return std::nullopt;
}

} // namespace

bool IsLeadByte(unsigned char byte, CodePage codePage)
{
    switch (codePage) {
    case CodePage::Big5:
        return byte >= 0x81 && byte <= 0xFE;
    case CodePage::ShiftJis:
        return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
    case CodePage::Utf8:
        // UTF-8 needs no skipping: the bytes of its multi-byte characters are all 0x80 or above,
        // so an ASCII character is never found inside one.
        break;
    }
    return false;
}

// The position is in bytes and counts from 1, which leaves 0 to mean not found.
int DbcsCharPos(std::string_view text, char c, CodePage codePage)
{
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == c)
            return static_cast<int>(i) + 1;
        // Steps over the second byte with the first. In Big5 the character 0xA5 0x5C ends in the
        // byte of a backslash, which must not count as a separator.
        i += IsLeadByte(static_cast<unsigned char>(text[i]), codePage) ? 2 : 1;
    }
    return 0;
}

TSpecialDay CutSpecialDay(std::string_view value, CodePage codePage)
{
    std::array<std::string, kFieldCount> fields;
    // Always fills six fields: "A\1/5" gives "A", "1/5" and four empty ones. Text after a sixth
    // separator is dropped.
    for (auto& field : fields) {
        const int position = DbcsCharPos(value, kSeparator, codePage);
        if (position > 0) {
            field = value.substr(0, static_cast<std::size_t>(position) - 1);
            value.remove_prefix(static_cast<std::size_t>(position));
        } else {
            field = value;
            value = {};
        }
    }
    return {fields[0], fields[1], fields[2], fields[3], fields[4], fields[5]};
}

std::string JoinSpecialDay(const TSpecialDay& record)
{
    std::string value;
    for (const std::string* field :
         {&record.Name, &record.Date, &record.ColorChoice, &record.SpecialColor, &record.Comment, &record.DialogFlag}) {
        // Compares addresses, not contents, so empty fields keep their separators and their places
        // when cut again.
        if (field != &record.Name)
            value += kSeparator;
        value += *field;
    }
    return value;
}

int SpecialDayCount(const TSpecialDayTable& table)
{
    int count = 0;
    while (count < MaxSpecialDays && !table[static_cast<std::size_t>(count)].Name.empty())
        ++count;
    return count;
}

std::optional<MonthDay> SpecialDayMonthDay(std::string_view date)
{
    const auto slash = date.find('/');
    if (slash == std::string_view::npos)
        return std::nullopt;
    const auto month = ParseInteger(date.substr(0, slash));
    // Reads at most three characters after the slash and checks no range: "12/25" gives 12 and 25,
    // "13/40" gives 13 and 40.
    const auto day = ParseInteger(date.substr(slash + 1, 3));
    if (!month || !day)
        return std::nullopt;
    return MonthDay{*month, *day};
}

std::optional<Color> SpecialDayColor(const TSpecialDayTable& table, int month, int day, const TChoiceColors& colors)
{
    std::optional<Color> result;
    const int count = SpecialDayCount(table);
    for (int slot = 0; slot < count; ++slot) {
        const TSpecialDay& record = table[static_cast<std::size_t>(slot)];
        if (record.ColorChoice == "0")
            continue;
        const auto date = SpecialDayMonthDay(record.Date);
        if (!date || date->month != month || date->day != day)
            continue;
        // The last matching slot with a colour wins; a later record without a readable colour
        // leaves the earlier result standing.
        if (const auto color = RecordColor(record, colors))
            result = color;
    }
    return result;
}

std::vector<std::string> SpecialDayReminderComments(const TSpecialDayTable& table, const Date& today)
{
    std::vector<std::string> comments;
    const int count = SpecialDayCount(table);
    for (int slot = 0; slot < count; ++slot) {
        const TSpecialDay& record = table[static_cast<std::size_t>(slot)];
        if (record.DialogFlag != "1")
            continue;
        const auto date = SpecialDayMonthDay(record.Date);
        if (!date || date->month != today.month || date->day != today.day)
            continue;
        // Added in slot order even when empty, so each due record gives one reminder.
        comments.push_back(record.Comment);
    }
    return comments;
}

std::vector<std::string> SpecialDayReminders(const TSpecialDayTable& table, const Date& today,
                                             std::string_view todayText)
{
    std::vector<std::string> texts;
    for (const std::string& comment : SpecialDayReminderComments(table, today)) {
        texts.push_back(WithArguments(kReminderText, {std::string(todayText), comment}));
    }
    return texts;
}

} // namespace morvent
