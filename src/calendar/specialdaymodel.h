// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/encodings.h"
#include "calendar/date.h"
#include "calendar/specialdays.h"

#include <functional>
#include <string>
#include <string_view>

namespace morvent {

// What the special-day editor shows of one record and stores back into it.
struct TSpecialDayEntry {
    int month = 1;
    int day = 1;
    int colorChoice = 0; // 0 to 9
    Color specialColor = 0x00FFFF;
    std::string comment;
    bool remind = false;

    bool operator==(const TSpecialDayEntry&) const = default;
};

enum class TEntryOutcome { Stored, StoredWithoutBackslashes, DateRefused };
enum class TNameVerdict { Accepted, Empty, Taken };

// A name as typed, cleaned of backslashes, with the verdict on it.
struct TNameCheck {
    std::string name;
    bool backslashesRemoved = false;
    TNameVerdict verdict = TNameVerdict::Accepted;
};

// The editing rules of the special-day table, on a working copy: at most
// MaxSpecialDays records; a new name must differ from every name exactly, a
// changed name from every name regardless of letter case (itself included);
// no backslash in a name or comment, since it separates the stored fields.
class TSpecialDayModel {
public:
    // Whether two names are the same regardless of letter case. The default folds
    // ASCII letters only; the dialog gives the toolkit's Unicode folding.
    using SameIgnoringCase = std::function<bool(std::string_view, std::string_view)>;

    explicit TSpecialDayModel(const TSpecialDayTable& table = {}, SameIgnoringCase sameIgnoringCase = {});

    const TSpecialDayTable& table() const { return m_table; }
    int count() const { return SpecialDayCount(m_table); }
    bool isFull() const { return count() >= MaxSpecialDays; }
    const std::string& name(int index) const { return m_table[static_cast<std::size_t>(index)].Name; }

    // The first of "新的1", "新的2", ... that no record has.
    std::string proposedName() const;
    TNameCheck checkNewName(std::string_view typed) const;
    TNameCheck checkRename(int index, std::string_view typed) const;

    // Appends a record for today that reminds and shows yellow; false when full.
    bool add(const std::string& name, const Date& today);
    void rename(int index, const std::string& name);
    // Removes the record; the later ones move up a slot.
    void remove(int index);

    // The record as the editors show it: a part that cannot be read shows as
    // 1/1, colour choice 0 and yellow.
    TSpecialDayEntry entry(int index) const;
    // Stores the editors into the record, unless the date is no yearly date.
    TEntryOutcome store(int index, const TSpecialDayEntry& entry);

    // Removes every backslash, each time the first one found.
    static std::string WithoutBackslashes(std::string text);

private:
    bool hasName(std::string_view name) const;
    TNameCheck cleaned(std::string_view typed) const;

    TSpecialDayTable m_table;
    SameIgnoringCase m_sameIgnoringCase;
};

} // namespace morvent
