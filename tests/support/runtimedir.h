// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace morvent::test {

// Build machines and CI jobs often have no runtime folder; Qt would warn and fall
// back to a shared one. While this lives, a test process without one has a
// private folder instead.
class ScratchRuntimeDir {
public:
    ScratchRuntimeDir()
    {
        if (const char* set = std::getenv("XDG_RUNTIME_DIR"); set && *set)
            return;
        std::string pattern = (std::filesystem::temp_directory_path() / "morvent-test-runtime.XXXXXX").string();
        if (::mkdtemp(pattern.data())) {
            m_path = pattern;
            ::setenv("XDG_RUNTIME_DIR", m_path.c_str(), 1);
        }
    }
    ~ScratchRuntimeDir()
    {
        if (m_path.empty())
            return;
        ::unsetenv("XDG_RUNTIME_DIR");
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    ScratchRuntimeDir(const ScratchRuntimeDir&) = delete;
    ScratchRuntimeDir& operator=(const ScratchRuntimeDir&) = delete;

private:
    std::string m_path;
};

} // namespace morvent::test
