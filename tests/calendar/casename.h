#pragma once

#include <cctype>
#include <string>

namespace morvent::test {

// Names a table row's test after its description: letters and digits, words joined by '_'.
struct CaseName {
    template <class Info>
    std::string operator()(const Info& info) const
    {
        std::string name;
        bool gap = false;
        for (const char c : std::string(info.param.description)) {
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
};

} // namespace morvent::test
