#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <span>

namespace morvent {

class SettingsStore;
class Prompts;

// For each month a list of up to 31 day numbers in 32 slots; the first 0 ends it.
struct THolidayTable {
    std::array<std::array<std::uint16_t, 32>, 12> months{};

    // The entries of month 1 to 12, in list order; empty for any other month.
    std::span<const std::uint16_t> list(int month) const;
    // Replaces month 1 to 12 by the days up to the first 0, at most 31 of them.
    void assign(int month, std::span<const std::uint16_t> days);
    bool operator==(const THolidayTable&) const = default;
};

// Reads "Holiday1" to "Holiday12". A missing value means a damaged store: the user
// is asked; OK resets the store through reinitialise; both answers call requestQuit.
// Text that is no day list raises ConversionError.
void LoadHolidays(SettingsStore& store, Prompts& prompts, THolidayTable& table,
                  const std::function<void()>& reinitialise,
                  const std::function<void()>& requestQuit);
// Puts this year's equinox days into March and September unless "AutoCalcEquinox" is "1".
// A computed day that the month does not have is left out.
void AddEquinoxDays(const SettingsStore& store, THolidayTable& table, int year);
// Day of the equinox in month 3 or 9 of the year; 0 for any other month.
int EquinoxDay(int year, int month);
void SaveHolidays(SettingsStore& store, const THolidayTable& table);

} // namespace morvent
