// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/temphome.h"

#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>

namespace morvent::test {

namespace fs = std::filesystem;

// Makes a randomly named folder tree, points the process environment into it and undoes both on
// destruction. Each variable is changed through set(), which first notes the former value for the
// destructor to put back. The environment is shared by the whole process, so homes that overlap
// have to end in the reverse order of their making. Two free functions read and write whole files
// for the tests.
TempHome::TempHome()
{
    std::random_device random;
    const fs::path base = fs::temp_directory_path();
    for (int attempt = 0; attempt < 100; ++attempt) {
        fs::path candidate = base / ("morvent-test-" + std::to_string(random()));
        // False means the folder already exists, so the loop draws another number instead of
        // sharing it.
        if (fs::create_directory(candidate)) {
            m_root = candidate;
            break;
        }
    }
    if (m_root.empty())
        throw std::runtime_error("cannot make a temporary home");
    for (const auto& dir : {configHome(), stateHome(), dataHome(), runtimeDir(), tmpDir()})
        fs::create_directories(dir);
    // The XDG specification wants the runtime folder open to its owner alone.
    fs::permissions(runtimeDir(), fs::perms::owner_all, fs::perm_options::replace);
    set("HOME", m_root.string());
    set("XDG_CONFIG_HOME", configHome().string());
    set("XDG_STATE_HOME", stateHome().string());
    set("XDG_DATA_HOME", dataHome().string());
    set("XDG_RUNTIME_DIR", runtimeDir().string());
    set("TMPDIR", tmpDir().string());
    set("MORVENT_DESKTOP_DIR", (stateHome() / "morvent" / "desktop").string());
    set("MORVENT_DESKTOP", "emulated");
}

TempHome::~TempHome()
{
    // Backwards, so that a variable set twice ends with its oldest value.
    for (auto it = m_saved.rbegin(); it != m_saved.rend(); ++it) {
        if (it->second)
            setenv(it->first.c_str(), it->second->c_str(), 1);
        else
            unsetenv(it->first.c_str());
    }
    std::error_code ignored;
    // A test may have taken rights away from the root folder; without them its contents could not
    // be removed.
    fs::permissions(m_root, fs::perms::owner_all, fs::perm_options::add, ignored);
    fs::remove_all(m_root, ignored);
}

void TempHome::set(const char* name, const std::string& value)
{
    const char* old = std::getenv(name);
    // Copies the old text before setenv, which may invalidate the pointer getenv returned. An
    // unset variable is kept as nullopt, apart from an empty one.
    m_saved.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
    setenv(name, value.c_str(), 1);
}

std::string ReadFileText(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    // A file that cannot be opened gives an empty string, the same as an empty file.
    text << in.rdbuf();
    return text.str();
}

void WriteFileText(const fs::path& path, const std::string& text)
{
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

} // namespace morvent::test
