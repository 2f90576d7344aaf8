#include "support/temphome.h"

#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>

namespace morvent::test {

namespace fs = std::filesystem;

TempHome::TempHome()
{
    std::random_device random;
    const fs::path base = fs::temp_directory_path();
    for (int attempt = 0; attempt < 100; ++attempt) {
        fs::path candidate = base / ("morvent-test-" + std::to_string(random()));
        if (fs::create_directory(candidate)) {
            m_root = candidate;
            break;
        }
    }
    if (m_root.empty())
        throw std::runtime_error("cannot make a temporary home");
    for (const auto& dir : {configHome(), stateHome(), dataHome(), runtimeDir(), tmpDir()})
        fs::create_directories(dir);
    fs::permissions(runtimeDir(), fs::perms::owner_all, fs::perm_options::replace);
    setenv("HOME", m_root.c_str(), 1);
    setenv("XDG_CONFIG_HOME", configHome().c_str(), 1);
    setenv("XDG_STATE_HOME", stateHome().c_str(), 1);
    setenv("XDG_DATA_HOME", dataHome().c_str(), 1);
    setenv("XDG_RUNTIME_DIR", runtimeDir().c_str(), 1);
    setenv("TMPDIR", tmpDir().c_str(), 1);
    const fs::path desktop = stateHome() / "morvent" / "desktop";
    setenv("MORVENT_DESKTOP_DIR", desktop.c_str(), 1);
    setenv("MORVENT_DESKTOP", "emulated", 1);
}

TempHome::~TempHome()
{
    std::error_code ignored;
    fs::remove_all(m_root, ignored);
}

std::string ReadFileText(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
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
