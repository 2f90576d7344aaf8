// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file as any program or person may have left it. Reading gives a
// value or the store's error; a write either fails and leaves the file exactly as
// it was, or is read back while every other value stays as it was.
#include "fuzzsupport.h"

#include "settings/inisettingsstore.h"

#include <map>

namespace {

using namespace morvent;
namespace fs = std::filesystem;

constexpr const char* kNames[] = {"CharStep", "Holiday1", "FontName", "Special0", "SundayColor"};

std::map<std::string, std::optional<std::string>> ReadAll(const SettingsStore& store)
{
    std::map<std::string, std::optional<std::string>> values;
    for (const char* name : kNames)
        values[name] = store.value(name);
    return values;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes = fuzz::AsText(data, size);
    static unsigned runs = 0;
    const fs::path folder = fuzz::WorkFolder::path() / std::to_string(++runs);
    const fs::path file = folder / "Morvent.conf";
    fs::create_directories(folder);
    fuzz::WriteBytes(file, bytes);

    IniSettingsStore store(file);
    std::map<std::string, std::optional<std::string>> before;
    try {
        before = ReadAll(store);
    } catch (const SettingsError&) {
    }

    const std::string text = "30 \\ \"quoted\" ; not a comment = 新的1";
    try {
        store.setValue("charstep", text);
        FUZZ_CHECK(store.value("CharStep") == text);
        // Every other value that was there stays as it was.
        for (const auto& [name, value] : before) {
            if (name != "CharStep" && value)
                FUZZ_CHECK(store.value(name) == value);
        }
    } catch (const SettingsError&) {
        FUZZ_CHECK(fuzz::ReadBytes(file) == bytes);
    }

    std::error_code ignored;
    fs::remove_all(folder, ignored);
    return 0;
}
