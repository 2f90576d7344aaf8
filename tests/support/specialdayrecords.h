// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calendar/specialdays.h"

#include <string>
#include <utility>
#include <vector>

namespace morvent::test {

// A special-day record with the fields a test does not care about at their usual values.
inline TSpecialDay Record(std::string name, std::string date = "1/1", std::string choice = "0",
                          std::string color = "$00FFFF", std::string comment = "", std::string flag = "0")
{
    return {std::move(name), std::move(date), std::move(choice), std::move(color), std::move(comment), std::move(flag)};
}

// A table holding the records in its first slots.
inline TSpecialDayTable Table(const std::vector<TSpecialDay>& records)
{
    TSpecialDayTable table;
    for (std::size_t i = 0; i < records.size(); ++i)
        table[i] = records[i];
    return table;
}

} // namespace morvent::test
