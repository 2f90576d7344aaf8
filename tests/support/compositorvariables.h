// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace morvent::test {

// The variables that name a compositor, each set or unset for one test and put
// back afterwards.
class CompositorVariables {
public:
    // A listed variable missing from values is unset, so the session the tests run in cannot show
    // through. A name in values that is not in the list below has no effect.
    explicit CompositorVariables(const std::map<std::string, std::string>& values)
    {
        for (const char* name : {"XDG_CURRENT_DESKTOP", "SWAYSOCK", "NIRI_SOCKET", "HYPRLAND_INSTANCE_SIGNATURE",
                                 "WAYFIRE_CONFIG_FILE", "XDG_CONFIG_DIRS"}) {
            const char* old = std::getenv(name);
            // Copied before the change, since setenv may invalidate what getenv returned. An unset
            // variable is kept apart from one set to empty text.
            m_saved.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
            if (const auto it = values.find(name); it != values.end())
                setenv(name, it->second.c_str(), 1);
            else
                unsetenv(name);
        }
    }
    ~CompositorVariables()
    {
        for (const auto& [name, value] : m_saved)
            value ? setenv(name.c_str(), value->c_str(), 1) : unsetenv(name.c_str());
    }
    // A copy would put the old values back a second time, when it ended.
    CompositorVariables(const CompositorVariables&) = delete;
    CompositorVariables& operator=(const CompositorVariables&) = delete;

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> m_saved;
};

} // namespace morvent::test
