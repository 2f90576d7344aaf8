// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace morvent {

// For each month a list of up to 31 day numbers in 32 slots; the first 0 ends it.
struct THolidayTable {
    std::array<std::array<std::uint16_t, 32>, 12> months{};

    // The entries of month 1 to 12, in list order; empty for any other month.
    std::span<const std::uint16_t> list(int month) const;
    // Replaces month 1 to 12 by the days up to the first 0, at most 31 of them.
    void assign(int month, std::span<const std::uint16_t> days);
    bool operator==(const THolidayTable&) const = default;
};

// The entries of a stored day list (numbers between single blanks), up to 31. Text
// that is no day list raises ConversionError naming the value name.
std::vector<std::uint16_t> ParseHolidayList(std::string_view text, std::string_view name);
// A month's list as stored: its days between single blanks.
std::string HolidayListText(const THolidayTable& table, int month);
// Puts this year's equinox days into March and September unless autoCalcEquinox
// (the stored "AutoCalcEquinox" flag) is set. A computed day that the month does
// not have is left out.
void AddEquinoxDays(THolidayTable& table, int year, bool autoCalcEquinox);
// Day of the equinox in month 3 or 9 of the year; 0 for any other month.
int EquinoxDay(int year, int month);

} // namespace morvent
