// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace morvent::test {

// A fresh private home for one test: HOME, the XDG folders, TMPDIR and the
// emulated desktop all point into a temporary folder that is removed afterwards.
class TempHome {
public:
    TempHome();
    ~TempHome();
    TempHome(const TempHome&) = delete;
    TempHome& operator=(const TempHome&) = delete;

    const std::filesystem::path& root() const { return m_root; }
    std::filesystem::path configHome() const { return m_root / "config"; }
    std::filesystem::path stateHome() const { return m_root / "state"; }
    std::filesystem::path dataHome() const { return m_root / "data"; }
    std::filesystem::path runtimeDir() const { return m_root / "runtime"; }
    std::filesystem::path tmpDir() const { return m_root / "tmp"; }
    // $XDG_CONFIG_HOME/Ostrelin/Morvent.conf
    std::filesystem::path settingsFile() const { return configHome() / "Ostrelin" / "Morvent.conf"; }

private:
    void set(const char* name, const std::string& value);

    std::filesystem::path m_root;
    // The variables as they were, put back when the home goes away, so that the
    // next TempHome in the same process starts from the real temporary folder.
    std::vector<std::pair<std::string, std::optional<std::string>>> m_saved;
};

// Fixture base for tests that need a private home.
class TempHomeTest : public ::testing::Test {
protected:
    TempHome home;
};

std::string ReadFileText(const std::filesystem::path& path);
void WriteFileText(const std::filesystem::path& path, const std::string& text);

} // namespace morvent::test
