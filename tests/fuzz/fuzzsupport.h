// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// A property that does not hold: say which and abort, so that libFuzzer keeps the
// input as a crash and the corpus replay fails.
#define FUZZ_CHECK(condition)                                                                                          \
    do {                                                                                                               \
        if (!(condition)) {                                                                                            \
            std::fprintf(stderr, "%s:%d: property failed: %s\n", __FILE__, __LINE__, #condition);                      \
            std::abort();                                                                                              \
        }                                                                                                              \
    } while (0)

namespace morvent::fuzz {

inline std::string_view AsText(const std::uint8_t* data, std::size_t size)
{
    return {reinterpret_cast<const char*>(data), size};
}

// The input cut at each newline, at most max parts; the last part keeps the rest.
inline std::vector<std::string_view> Lines(std::string_view text, std::size_t max)
{
    std::vector<std::string_view> lines;
    while (lines.size() + 1 < max) {
        const auto end = text.find('\n');
        if (end == std::string_view::npos)
            break;
        lines.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    lines.push_back(text);
    return lines;
}

// A private folder for the files of one fuzz process, removed when it ends.
class WorkFolder {
public:
    static const std::filesystem::path& path()
    {
        static WorkFolder folder;
        return folder.m_path;
    }

private:
    WorkFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "morvent-fuzz-XXXXXX").string();
        if (!mkdtemp(pattern.data())) {
            std::perror("mkdtemp");
            std::abort();
        }
        m_path = pattern;
    }
    ~WorkFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }

    std::filesystem::path m_path;
};

void WriteBytes(const std::filesystem::path& path, std::string_view bytes);
std::string ReadBytes(const std::filesystem::path& path);

} // namespace morvent::fuzz
