// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cctype>
#include <string>
#include <type_traits>

namespace morvent::test {

// Names a table row's test after its description (or name): letters and digits,
// words joined by '_'. Rows may also be pointers to such records.
struct CaseName {
    template <class Info>
    std::string operator()(const Info& info) const
    {
        std::string name;
        bool gap = false;
        for (const char c : std::string(Describe(info.param))) {
            if (std::isalnum(static_cast<unsigned char>(c))) {
                if (gap && !name.empty())
                    name += '_';
                name += c;
                gap = false;
            } else {
                gap = true;
            }
        }
        return name;
    }

private:
    template <class Row>
    static auto Describe(const Row& row)
    {
        if constexpr (std::is_pointer_v<Row>)
            return Describe(*row);
        else if constexpr (requires { row.description; })
            return row.description;
        else
            return row.name;
    }
};

} // namespace morvent::test
