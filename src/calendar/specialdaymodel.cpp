// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/specialdaymodel.h"

#include "calendar/styles.h"

#include <algorithm>

namespace morvent {
namespace {

// Edits special-day records on a copy of the table, which the caller reads back through table(). A
// typed name goes through checkNewName or checkRename first, and the cleaned name in the result is
// the one to pass to add or rename, as those two check nothing about it. Records fill the slots
// from the front and the first empty name ends them, so an empty name would hide the records
// behind it.
constexpr char kBackslash = '\\';
constexpr Color kNewRecordColor = 0x00FFFF; // yellow

char AsciiLower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool AsciiSameIgnoringCase(std::string_view a, std::string_view b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return AsciiLower(x) == AsciiLower(y); });
}

std::string DateText(int month, int day)
{
    return std::to_string(month) + "/" + std::to_string(day);
}

} // namespace

// Calling an empty function would throw, so the ASCII comparison takes its place here and
// checkRename can call the member without a test.
TSpecialDayModel::TSpecialDayModel(const TSpecialDayTable& table, SameIgnoringCase sameIgnoringCase)
    : m_table(table),
      m_sameIgnoringCase(sameIgnoringCase ? std::move(sameIgnoringCase) : SameIgnoringCase(AsciiSameIgnoringCase))
{
}

bool TSpecialDayModel::hasName(std::string_view name) const
{
    const auto end = m_table.begin() + count();
    return std::any_of(m_table.begin(), end, [name](const TSpecialDay& record) { return record.Name == name; });
}

std::string TSpecialDayModel::proposedName() const
{
    // Needs no upper bound, since the records can take only count() numbers. With 新的1 and 新的3
    // present the result is 新的2.
    for (int n = 1;; ++n) {
        std::string proposal = "新的" + std::to_string(n);
        if (!hasName(proposal))
            return proposal;
    }
}

TNameCheck TSpecialDayModel::cleaned(std::string_view typed) const
{
    TNameCheck check{std::string(typed)};
    if (DbcsCharPos(check.name, kBackslash) > 0) {
        check.backslashesRemoved = true;
        check.name = WithoutBackslashes(std::move(check.name));
    }
    // Tested after the removal, so a lone backslash ends as Empty with backslashesRemoved set.
    if (check.name.empty())
        check.verdict = TNameVerdict::Empty;
    return check;
}

TNameCheck TSpecialDayModel::checkNewName(std::string_view typed) const
{
    TNameCheck check = cleaned(typed);
    if (check.verdict == TNameVerdict::Accepted && hasName(check.name))
        check.verdict = TNameVerdict::Taken;
    return check;
}

TNameCheck TSpecialDayModel::checkRename(int index, std::string_view typed) const
{
    TNameCheck check = cleaned(typed);
    // The unchanged name passes before the search, which would otherwise find the record itself
    // and answer Taken.
    if (check.verdict != TNameVerdict::Accepted || check.name == name(index))
        return check;
    // Compared regardless of case with every name, so a change of letter case
    // alone finds the record itself.
    const auto end = m_table.begin() + count();
    if (std::any_of(m_table.begin(), end,
                    [&](const TSpecialDay& record) { return m_sameIgnoringCase(record.Name, check.name); }))
        check.verdict = TNameVerdict::Taken;
    return check;
}

bool TSpecialDayModel::add(const std::string& name, const Date& today)
{
    const int slot = count();
    if (slot >= MaxSpecialDays)
        return false;
    // Colour choice "1" is the one that makes the record's own SpecialColor count.
    m_table[static_cast<std::size_t>(slot)] = {name, DateText(today.month, today.day), "1", "$00FFFF", name + "です",
                                               "1"};
    return true;
}

void TSpecialDayModel::rename(int index, const std::string& name)
{
    m_table[static_cast<std::size_t>(index)].Name = name;
}

void TSpecialDayModel::remove(int index)
{
    for (auto slot = static_cast<std::size_t>(index); slot + 1 < m_table.size(); ++slot)
        m_table[slot] = m_table[slot + 1];
    // The shift leaves the last slot equal to the one before it, so it is cleared. Removing B from
    // A, B, C gives A, C and an empty slot.
    m_table.back() = {};
}

TSpecialDayEntry TSpecialDayModel::entry(int index) const
{
    const TSpecialDay& record = m_table[static_cast<std::size_t>(index)];
    TSpecialDayEntry entry;
    if (const auto date = SpecialDayMonthDay(record.Date)) {
        entry.month = date->month;
        entry.day = date->day;
    }
    const auto choice = ParseInteger(record.ColorChoice);
    entry.colorChoice = choice && *choice >= 0 && *choice <= 9 ? *choice : 0;
    // Set before the parse, so yellow stays when TextToColor throws.
    entry.specialColor = kNewRecordColor;
    try {
        entry.specialColor = TextToColor(record.SpecialColor);
    } catch (const ConversionError&) {
    }
    entry.comment = record.Comment;
    entry.remind = record.DialogFlag == "1";
    return entry;
}

TEntryOutcome TSpecialDayModel::store(int index, const TSpecialDayEntry& entry)
{
    // Refused before the first write, so the record keeps its old fields.
    if (!IsYearlyDate(entry.month, entry.day))
        return TEntryOutcome::DateRefused;
    TSpecialDay& record = m_table[static_cast<std::size_t>(index)];
    record.Date = DateText(entry.month, entry.day);
    record.ColorChoice = std::to_string(entry.colorChoice);
    record.SpecialColor = ColorToText(entry.specialColor);
    const bool backslashes = DbcsCharPos(entry.comment, kBackslash) > 0;
    record.Comment = backslashes ? WithoutBackslashes(entry.comment) : entry.comment;
    record.DialogFlag = entry.remind ? "1" : "0";
    return backslashes ? TEntryOutcome::StoredWithoutBackslashes : TEntryOutcome::Stored;
}

std::string TSpecialDayModel::WithoutBackslashes(std::string text)
{
    // Each search starts again at the front, because a scan from the middle could take the second
    // byte of a double-byte character for a backslash. Every round removes one byte, so the loop
    // ends.
    for (int position = DbcsCharPos(text, kBackslash); position > 0; position = DbcsCharPos(text, kBackslash))
        text.erase(static_cast<std::size_t>(position) - 1, 1);
    return text;
}

} // namespace morvent
