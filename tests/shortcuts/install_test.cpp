// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/version.h"
#include "support/command.h"
#include "support/temphome.h"

#include <gtest/gtest.h>

#include <string>

namespace morvent {
namespace {

namespace fs = std::filesystem;

using test::HaveProgram;
using test::RunCommand;

// Everything a desktop needs lands where desktops look for it.
TEST(Install, PutsProgramMenuEntryIconWallpaperAndManualInTheUsualPlaces)
{
    test::TempHome home;
    const fs::path prefix = home.root() / "prefix";
    // The real install step runs from the build folder into an empty temporary prefix. Its status
    // is asserted, not just expected, because every check below reads what it put there.
    const auto [status, output] = RunCommand(
        "'" MORVENT_CMAKE_COMMAND "' --install '" MORVENT_BUILD_DIR "' --prefix '" + prefix.string() + "'");
    ASSERT_EQ(status, 0) << output;

    EXPECT_TRUE(fs::is_regular_file(prefix / "bin" / "morvent"));
    // A copied program can exist and still not be startable, so the owner's execute bit is checked
    // on its own.
    EXPECT_NE(fs::status(prefix / "bin" / "morvent").permissions() & fs::perms::owner_exec, fs::perms::none);
    // The menu entry and the AppStream file are named by the id the program
    // gives the shell, and each passes its validator without a remark.
    const std::string id = kApplicationId;
    const fs::path entry = prefix / "share" / "applications" / (id + ".desktop");
    ASSERT_TRUE(fs::is_regular_file(entry));
    const auto [valid, complaints] = RunCommand("desktop-file-validate '" + entry.string() + "'");
    EXPECT_EQ(valid, 0) << complaints;
    // The validator can print hints and still exit with 0, so the status alone would let them
    // through.
    EXPECT_EQ(complaints, "");
    const fs::path metainfo = prefix / "share" / "metainfo" / (id + ".metainfo.xml");
    ASSERT_TRUE(fs::is_regular_file(metainfo));
    const auto [checked, remarks] = RunCommand("appstreamcli validate --no-net --pedantic --no-color '" +
                                               metainfo.string() + "' 2>&1");
    EXPECT_EQ(checked, 0) << remarks;
    // The line break put in front lets a remark on the very first line match too: "E: x" becomes
    // "\nE: x". Only errors and warnings count; the milder remarks that --pedantic adds are let
    // through.
    for (const char* flaw : {"\nE: ", "\nW: "})
        EXPECT_EQ(("\n" + remarks).find(flaw), std::string::npos) << remarks;
    // The tree as installed: the launchable names the installed entry.
    const auto [tree, treeRemarks] = RunCommand("appstreamcli validate-tree --no-net --no-color '" + prefix.string() +
                                                "' 2>&1");
    EXPECT_EQ(tree, 0) << treeRemarks;
    const std::string info = test::ReadFileText(metainfo);
    // The version and date compiled into the program must appear together in one release element,
    // so changing either without the AppStream file fails here.
    EXPECT_NE(info.find("<release version=\"" + std::string(kVersion) + "\" date=\"" + kVersionDate + "\""),
              std::string::npos)
        << info;
    EXPECT_TRUE(fs::is_regular_file(prefix / "share" / "icons" / "hicolor" / "scalable" / "apps" / "morvent.svg"));
    EXPECT_TRUE(fs::is_regular_file(prefix / "share" / "morvent" / "wallpapers" / "morvent-sample.png"));

    // The refresh timer's units, the service naming the installed program.
    const fs::path units = prefix / "lib" / "systemd" / "user";
    ASSERT_TRUE(fs::is_regular_file(units / "morvent-refresh.timer"));
    const std::string service = test::ReadFileText(units / "morvent-refresh.service");
    // The path depends on the prefix chosen at install time, so it can't be a fixed text in the
    // unit. The line break at the end of the searched text shows that no further argument follows
    // -OnlyDraw.
    EXPECT_NE(service.find("ExecStart=" + (prefix / "bin" / "morvent").string() + " -OnlyDraw\n"), std::string::npos)
        << service;
    // The manual is checked below; verify would look for it on man's own path.
    if (HaveProgram("systemd-analyze")) {
        const auto [verified, problems] = RunCommand("systemd-analyze --user verify --man=no '" +
                                                     (units / "morvent-refresh.timer").string() + "' '" +
                                                     (units / "morvent-refresh.service").string() + "'");
        EXPECT_EQ(verified, 0) << problems;
        EXPECT_EQ(problems, "");
        const std::string timer = test::ReadFileText(units / "morvent-refresh.timer");
        // "OnCalendar=" is 11 characters long, so this is where the value starts; it runs up to
        // the end of that line.
        const auto at = timer.find("OnCalendar=") + 11;
        const auto [parsed, calendar] = RunCommand("systemd-analyze calendar '" +
                                                   timer.substr(at, timer.find('\n', at) - at) + "'");
        EXPECT_EQ(parsed, 0) << calendar;
        // systemd-analyze rewrites the expression in its full form, so any spelling passes that
        // means every day at five seconds past midnight.
        EXPECT_NE(calendar.find("Normalized form: *-*-* 00:00:05"), std::string::npos) << calendar;
    }

    const fs::path manual = prefix / "share" / "man" / "man1" / "morvent.1";
    ASSERT_TRUE(fs::is_regular_file(manual));
    std::string page = test::ReadFileText(manual);
    // Only the backslash goes and the minus stays, so "\-OnlyDraw" becomes "-OnlyDraw" and the
    // plain words below can be found. Each pass takes away one match, which ends the loop.
    for (std::size_t at; (at = page.find("\\-")) != std::string::npos;)
        page.erase(at, 1); // troff's minus sign
    for (const char* needed : {"-OnlyDraw", "PICTURE", "MORVENT_DESKTOP", "Morvent.conf", "autostart"})
        EXPECT_NE(page.find(needed), std::string::npos) << needed;
    if (HaveProgram("man")) {
        // -l reads this very file instead of searching man's path, and the rendered page is sent
        // to /dev/null so that it doesn't count as a warning.
        const auto [rendered, warnings] = RunCommand("man --warnings -l '" + manual.string() + "' > /dev/null");
        EXPECT_EQ(rendered, 0) << warnings;
        EXPECT_EQ(warnings, "");
    }
}

} // namespace
} // namespace morvent
