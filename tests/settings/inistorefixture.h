// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "settings/inisettingsstore.h"
#include "support/temphome.h"

#include <filesystem>
#include <string>
#include <vector>

namespace morvent::test {

class IniStoreTest : public TempHomeTest {
protected:
    // Like /tmp, so that a child running as another user can work in it.
    void ShareTemporaryFolder() const
    {
        std::filesystem::permissions(home.tmpDir(), std::filesystem::perms(01777),
                                     std::filesystem::perm_options::replace);
    }

    std::filesystem::path file() const { return home.settingsFile(); }
    IniSettingsStore store{home.settingsFile()};

    // What is in the settings folder besides the settings file itself.
    std::vector<std::string> Leftovers() const
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(file().parent_path())) {
            if (entry.path().filename() != "Morvent.conf")
                names.push_back(entry.path().filename().string());
        }
        return names;
    }
};

} // namespace morvent::test
