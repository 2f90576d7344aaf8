#pragma once

#include "settings/store.h"

#include <filesystem>
#include <memory>
#include <mutex>

namespace morvent {

// The settings store as an INI file read and written with QSettings. Values lie at
// the top level of the file ([General]); other sections and unknown keys are kept.
//
// Every call reads the file afresh; only the parse of contents already seen is
// reused, so a change by another program is seen at the next call. A write
// replaces the whole file atomically, so the file on disk is always either the
// old one or the new one, and a failed write leaves the old one untouched. A file
// QSettings cannot parse is reported and never rewritten.
class IniSettingsStore : public SettingsStore {
public:
    explicit IniSettingsStore(std::filesystem::path file);

    std::optional<std::string> value(std::string_view name) const override;
    void setValue(std::string_view name, std::string_view text) override;
    void removeValue(std::string_view name) override;

    const std::filesystem::path& file() const { return m_file; }

private:
    struct Found {
        std::string key; // as the file spells it
        std::string text;
    };
    struct Parsed;
    std::optional<Found> lookup(std::string_view name) const;
    std::shared_ptr<const Parsed> parse(std::string_view name) const;

    std::filesystem::path m_file;
    // The last contents parsed and what they hold.
    mutable std::mutex m_parsedLock;
    mutable std::shared_ptr<const Parsed> m_parsed;
};

// $XDG_CONFIG_HOME/Ostrelin/Morvent.conf, with ~/.config when XDG_CONFIG_HOME is
// unset, empty or not an absolute path.
std::filesystem::path DefaultSettingsPath();

} // namespace morvent
