// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/backends.h"
#include "support/temphome.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace morvent {
namespace {

namespace fs = std::filesystem;

fs::path SourceFile(const char* name)
{
    const char* folder = std::getenv("MORVENT_SOURCE_DIR");
    return fs::path(folder ? folder : "") / name;
}

std::vector<std::string> Sorted(std::vector<std::string> names)
{
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<std::string> TableNames()
{
    std::vector<std::string> names;
    for (const DesktopBackend& backend : DesktopBackends())
        names.emplace_back(backend.name);
    return names;
}

// The "- `name`: ..." items of the README's section "## Desktops", up to the
// next heading.
std::vector<std::string> ReadmeNames(const std::string& readme)
{
    std::istringstream lines(readme);
    std::vector<std::string> names;
    bool inSection = false;
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with("#")) {
            if (inSection)
                break;
            inSection = line == "## Desktops";
        } else if (inSection && line.starts_with("- `")) {
            const auto end = line.find("`:", 3);
            if (end != std::string::npos)
                names.push_back(line.substr(3, end - 3));
        }
    }
    return names;
}

// The tags of the list that follows ".B MORVENT_DESKTOP" in the man page: each
// ".TP" between its ".RS" and ".RE" is followed by ".B name".
std::vector<std::string> ManualNames(const std::string& manual)
{
    std::istringstream lines(manual);
    std::vector<std::string> names;
    enum { Before, Entry, List } where = Before;
    bool tag = false;
    for (std::string line; std::getline(lines, line);) {
        if (where == Before && line == ".B MORVENT_DESKTOP")
            where = Entry;
        else if (where == Entry && line == ".RS")
            where = List;
        else if (where == List && line == ".RE")
            break;
        else if (where == List && tag && line.starts_with(".B "))
            names.push_back(line.substr(3));
        tag = line.starts_with(".TP");
    }
    return names;
}

// What MORVENT_DESKTOP accepts is documented in the man page and the README:
// a backend added to the table, or taken out, shows up here until both say so.
TEST(DesktopBackends, ManualAndReadmeNameTheBackendsOfTheTable)
{
    const std::vector<std::string> table = Sorted(TableNames());
    ASSERT_FALSE(table.empty());
    const std::string readme = test::ReadFileText(SourceFile("README.md"));
    const std::string manual = test::ReadFileText(SourceFile("resources/morvent.1"));
    ASSERT_FALSE(readme.empty()) << "no README.md under MORVENT_SOURCE_DIR";
    ASSERT_FALSE(manual.empty()) << "no resources/morvent.1 under MORVENT_SOURCE_DIR";
    EXPECT_EQ(Sorted(ReadmeNames(readme)), table) << "README.md, section \"Desktops\"";
    EXPECT_EQ(Sorted(ManualNames(manual)), table) << "resources/morvent.1, MORVENT_DESKTOP";
}

// A name or a session word given twice would leave the later row unreachable by it.
TEST(DesktopBackends, NamesAndSessionWordsAreEachOnOneRow)
{
    std::vector<std::string> words;
    for (const DesktopBackend& backend : DesktopBackends()) {
        EXPECT_EQ(BackendNamed(backend.name), &backend) << backend.name;
        EXPECT_FALSE(std::string(backend.description).empty()) << backend.name;
        for (const SessionWord& word : backend.sessionWords)
            words.emplace_back(word.word);
    }
    words = Sorted(words);
    EXPECT_EQ(std::adjacent_find(words.begin(), words.end()), words.end()) << "a session word on two rows";
    EXPECT_EQ(BackendNamed("nonesuch"), nullptr);
}

} // namespace
} // namespace morvent
