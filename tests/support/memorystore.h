// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "settings/store.h"

#include <map>
#include <string>

namespace morvent::test {

// A settings store in memory, with the same name matching as the real one.
class MemoryStore : public SettingsStore {
public:
    // Matching is by the folded name from Lower(), so a value set as "Holiday1" is also found as
    // "HOLIDAY1". An absent name gives nullopt, which has() relies on to tell it from a stored
    // empty text.
    std::optional<std::string> value(std::string_view name) const override
    {
        const auto it = m_values.find(Lower(name));
        if (it == m_values.end())
            return std::nullopt;
        return it->second.second;
    }
    void setValue(std::string_view name, std::string_view text) override
    {
        m_values[Lower(name)] = {std::string(name), std::string(text)};
        // Counts every setValue, even one that stores the same text again; removeValue leaves the
        // count alone.
        ++m_writes;
    }
    void removeValue(std::string_view name) override { m_values.erase(Lower(name)); }

    bool has(std::string_view name) const { return value(name).has_value(); }
    int writes() const { return m_writes; }

private:
    // Folds only A to Z, independent of the locale; bytes of non-ASCII UTF-8 characters pass
    // unchanged.
    static std::string Lower(std::string_view name)
    {
        std::string lower(name);
        for (char& c : lower) {
            if (c >= 'A' && c <= 'Z')
                c = char(c - 'A' + 'a');
        }
        return lower;
    }

    // Folded name to the name as last written and its text.
    std::map<std::string, std::pair<std::string, std::string>> m_values;
    int m_writes = 0;
};

} // namespace morvent::test
