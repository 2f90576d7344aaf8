// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "settings/store.h"

#include <filesystem>

namespace morvent {

// The settings store as an INI file in the form QSettings (IniFormat) reads and
// writes. Values lie at the top level of the file ([General]); other sections,
// unknown keys and comments are kept byte for byte.
//
// Every call reads the file afresh, straight from the path's bytes, so a change
// by another program is seen at the next call. A write that changes nothing (a
// value already stored, a missing value removed) leaves the disk alone. Any other
// write replaces the whole file atomically under a lock, so the file on disk is
// always either the old one or the new one, and a failed write leaves the old
// one untouched. A file that is not INI text is reported and never rewritten.
class IniSettingsStore : public SettingsStore {
public:
    explicit IniSettingsStore(std::filesystem::path file);

    std::optional<std::string> value(std::string_view name) const override;
    void setValue(std::string_view name, std::string_view text) override;
    void removeValue(std::string_view name) override;
    // Beside the file: Morvent-damaged-20261217-143000.conf, flushed to disk.
    std::filesystem::path keepDatedCopy() override;

    const std::filesystem::path& file() const { return m_file; }

private:
    std::filesystem::path m_file;
};

// $XDG_CONFIG_HOME/Ostrelin/Morvent.conf, with ~/.config when XDG_CONFIG_HOME is
// unset, empty or not an absolute path.
std::filesystem::path DefaultSettingsPath();

} // namespace morvent
