// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/shelllink.h"
#include "support/casename.h"
#include "support/command.h"
#include "support/temphome.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace morvent {
namespace {

namespace fs = std::filesystem;
using test::HaveProgram;
using test::ReadFileText;
using test::RunCommand;
using test::ShellQuoted;
using test::WriteFileText;

// --- Exec escaping -----------------------------------------------------------

struct ExecCase {
    const char* description;
    std::string folder;   // the program is /opt/<folder>/morvent
    std::string argument; // one argument after the program
    std::string expected; // the Exec value as written in the file
    // GLib looks for the program before it undoes "%%", so it cannot start one
    // whose path holds "%"; such rows are checked by their text only.
    bool glibCanStart = true;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ExecCase. Without it a failing row would be printed as the raw bytes of the struct.
std::ostream& operator<<(std::ostream& out, const ExecCase& c)
{
    return out << c.description;
}

// Holds no state of its own. The one table of rows feeds both tests below, so a new row is checked
// as text and, unless glibCanStart is false, by a real launch as well.
class ExecEscaping : public ::testing::TestWithParam<ExecCase> {};

// Two levels apply in turn: quoting of the argument, then escaping of the string in the file. For
// the folder $HOME the quoting turns $ into \$ and puts the whole path in double quotes; the
// string level then doubles the backslash, so the file holds "/opt/\\$HOME/morvent".
TEST_P(ExecEscaping, WrittenByBothLevelsOfTheRules)
{
    const auto& c = GetParam();
    EXPECT_EQ(DesktopExecValue({"/opt/" + c.folder + "/morvent", c.argument}), c.expected);
}

// The proof that matters: a desktop-entry launcher starts exactly that program
// with exactly that argument.
TEST_P(ExecEscaping, LauncherStartsExactlyThatProgram)
{
    const auto& c = GetParam();
    if (!c.glibCanStart)
        GTEST_SKIP() << "GLib cannot start a program whose path holds %";
    if (!HaveProgram("gio"))
        GTEST_SKIP() << "gio is not installed";
    test::TempHome home;
    // The folder of a row may hold a slash, as the non-ASCII row does, so several levels can be
    // needed. The program lies under the temporary home here, not under /opt, which is why this
    // test never looks at c.expected.
    const fs::path folder = home.root() / c.folder;
    fs::create_directories(folder);
    const fs::path program = folder / "morvent";
    const fs::path record = home.root() / "started.txt";
    // printf reuses its format for each further value, so the record gets the program's own path
    // on the first line and one line for each argument. An argument split in two, or an extra one,
    // would show up as an extra line, and an empty argument as a blank one.
    WriteFileText(program, "#!/bin/sh\nprintf '%s\\n' \"$0\" \"$@\" > " + ShellQuoted(record.string()) + "\n");
    fs::permissions(program, fs::perms::owner_all);

    ShellLink link;
    // Path and argument go in unescaped; the escaping under test happens when the link is saved.
    link.Target = program.string();
    link.Arguments = {c.argument};
    // No shell folder is chosen, so the full path is taken as it stands and the entry stays out of
    // the autostart and desktop folders.
    link.setFileName((home.root() / "entry.desktop").string());
    link.save();

    // The status is that of gio, not of the started program. What the program received can be
    // learned from its record alone.
    const auto [status, output] = RunCommand("gio launch " + ShellQuoted(link.fileName().string()));
    ASSERT_EQ(status, 0) << output << ReadFileText(link.fileName());
    // gio may return before the program has run, so the record is polled for up to 100 times 50
    // ms, about five seconds. If it never appears, the comparison below fails.
    for (int i = 0; i < 100 && !fs::exists(record); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    // The shell creates the record when it sets up the redirection, before printf writes to it.
    // The file can therefore exist and still be empty, and this pause gives the text time to
    // arrive.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(ReadFileText(record), program.string() + "\n" + c.argument + "\n") << ReadFileText(link.fileName());
}

// The C++ literals add a third level to the two in the file. One backslash in a folder is doubled
// by the quoting and doubled again by the string level, so the file holds four and the literal
// eight. A tab or newline takes the string level alone and is written \t or \n. A percent sign is
// doubled but does not by itself call for quotes, and neither do characters outside ASCII; an
// empty argument needs the quotes to exist at all.
INSTANTIATE_TEST_SUITE_P(
    HardPaths, ExecEscaping,
    ::testing::Values(
        ExecCase{"plain", "bin", "-OnlyDraw", "/opt/bin/morvent -OnlyDraw"},
        ExecCase{"blanks", "My Programs", "-OnlyDraw", "\"/opt/My Programs/morvent\" -OnlyDraw"},
        ExecCase{"double quotes", "say \"hi\"", "-OnlyDraw", "\"/opt/say \\\\\"hi\\\\\"/morvent\" -OnlyDraw"},
        ExecCase{"single quote", "it's", "-OnlyDraw", "\"/opt/it's/morvent\" -OnlyDraw"},
        ExecCase{"dollar", "$HOME", "-OnlyDraw", "\"/opt/\\\\$HOME/morvent\" -OnlyDraw"},
        ExecCase{"backtick", "a`b`", "-OnlyDraw", "\"/opt/a\\\\`b\\\\`/morvent\" -OnlyDraw"},
        ExecCase{"backslash", "back\\slash", "-OnlyDraw", "\"/opt/back\\\\\\\\slash/morvent\" -OnlyDraw"},
        ExecCase{"percent in the program", "100%", "-OnlyDraw", "/opt/100%%/morvent -OnlyDraw", false},
        ExecCase{"field code in the program", "%f", "-OnlyDraw", "/opt/%%f/morvent -OnlyDraw", false},
        ExecCase{"percent in an argument", "bin", "%u", "/opt/bin/morvent %%u"},
        ExecCase{"percent and quotes in a quoted argument", "bin", "50% \"off\"",
                 "/opt/bin/morvent \"50%% \\\\\"off\\\\\"\""},
        ExecCase{"shell characters", "a&b;c|d<e>f*g?h#i(j)k~l", "-OnlyDraw",
                 "\"/opt/a&b;c|d<e>f*g?h#i(j)k~l/morvent\" -OnlyDraw"},
        ExecCase{"tab and newline", "tab\there\nline", "-OnlyDraw", "\"/opt/tab\\there\\nline/morvent\" -OnlyDraw"},
        ExecCase{"non-ASCII", "使用者/ユーザー", "-OnlyDraw", "/opt/使用者/ユーザー/morvent -OnlyDraw"},
        ExecCase{"non-ASCII with blanks", "桌面 程式", "-OnlyDraw", "\"/opt/桌面 程式/morvent\" -OnlyDraw"},
        ExecCase{"empty argument", "bin", "", "/opt/bin/morvent \"\""},
        ExecCase{"everything at once", "a b\"c$d%e\\f`g", "$x \\y",
                 "\"/opt/a b\\\\\"c\\\\$d%%e\\\\\\\\f\\\\`g/morvent\" \"\\\\$x \\\\\\\\y\"", false}),
    test::CaseName{});

// The blank at the front becomes \s while the one at the end stays a blank. Backslash, newline,
// tab and carriage return each become a backslash with one character after it.
TEST(DesktopStringValue, EscapesBackslashControlsAndALeadingBlank)
{
    EXPECT_EQ(DesktopStringValue(" a\\b\nc\td\re "), "\\sa\\\\b\\nc\\td\\re ");
}

// --- File names and folders --------------------------------------------------

struct NameCase {
    const char* description;
    std::string text;
    std::string expected; // empty: refused
};

// Does for NameCase what the operator above does for ExecCase: failures show the row's
// description.
std::ostream& operator<<(std::ostream& out, const NameCase& c)
{
    return out << c.description;
}

class LinkFileNames : public ::testing::TestWithParam<NameCase> {};

TEST_P(LinkFileNames, OnlyTheNamePartWithTheExtension)
{
    const auto& c = GetParam();
    // An empty expected text stands for a throw, so a row cannot ask for an empty result. That
    // fits the rule tested here: a text with no name part is refused with ShellLinkError, not
    // turned into a bare extension.
    if (c.expected.empty())
        EXPECT_THROW(LinkFileName(c.text), ShellLinkError);
    else
        EXPECT_EQ(LinkFileName(c.text), c.expected);
}

// What follows the last slash is the name. The extension is recognised in any case and written in
// lower case, otherwise it is appended, so ".." becomes the ordinary name "...desktop" and cannot
// climb. The NUL row passes its length of 3, because a string built from the bare literal would
// end at the NUL and test "a" instead.
INSTANTIATE_TEST_SUITE_P(
    Names, LinkFileNames,
    ::testing::Values(NameCase{"no extension", "Morvent", "Morvent.desktop"},
                      NameCase{"extension kept", "Morvent       StartUp.desktop", "Morvent       StartUp.desktop"},
                      NameCase{"extension in capitals written in lower case", "Start.DeskTop", "Start.desktop"},
                      NameCase{"another extension gets ours too", "Start.lnk", "Start.lnk.desktop"},
                      NameCase{"absolute path", "/etc/xdg/autostart/evil.desktop", "evil.desktop"},
                      NameCase{"climbing path", "../../../.bashrc", ".bashrc.desktop"},
                      NameCase{"dot dot alone", "..", "...desktop"}, NameCase{"a slash alone", "/", ""},
                      NameCase{"ends in a slash", "folder/", ""}, NameCase{"empty", "", ""},
                      NameCase{"NUL inside", std::string("a\0b", 3), ""}),
    test::CaseName{});

class ShellLinkTest : public test::TempHomeTest {
protected:
    fs::path autostart() const { return home.configHome() / "autostart"; }

    // The folder is set before the name. Inside a special folder the name is reduced to its last
    // part and gets the extension; with no folder the same text would be taken unchanged.
    ShellLink startupLink()
    {
        ShellLink link;
        link.Target = "/usr/bin/morvent";
        link.Arguments = {"-OnlyDraw"};
        link.setShellFolder(ShellFolder::Startup);
        link.setFileName("Morvent StartUp");
        return link;
    }
};

TEST_F(ShellLinkTest, SpecialFoldersAreTheXdgOnes)
{
    EXPECT_EQ(ShellFolderPath(ShellFolder::Startup), autostart());
    EXPECT_EQ(ShellFolderPath(ShellFolder::Desktop), home.root() / "Desktop");

    // The desktop as the user's own folder settings name it, read afresh.
    WriteFileText(home.configHome() / "user-dirs.dirs", "XDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"\n");
    // The same call now gives another answer within one process, so the folder must not be
    // remembered from the first lookup.
    EXPECT_EQ(ShellFolderPath(ShellFolder::Desktop), home.root() / "Schreibtisch");

    // A relative XDG_CONFIG_HOME does not count.
    setenv("XDG_CONFIG_HOME", "relative/config", 1);
    // The fallback is .config under the home folder, not a path relative to the current directory.
    EXPECT_EQ(ShellFolderPath(ShellFolder::Startup), home.root() / ".config" / "autostart");
}

TEST_F(ShellLinkTest, ChangingTheFolderMovesTheNameAndANewNameStaysInTheFolder)
{
    ShellLink link = startupLink();
    EXPECT_EQ(link.fileName(), autostart() / "Morvent StartUp.desktop");

    link.setShellFolder(ShellFolder::Desktop);
    // The folder changes and the name stays. The next step is the reverse: a new name leaves the
    // folder alone.
    EXPECT_EQ(link.fileName(), home.root() / "Desktop" / "Morvent StartUp.desktop");
    link.setFileName("Morvent");
    EXPECT_EQ(link.fileName(), home.root() / "Desktop" / "Morvent.desktop");

    link.setShellFolder(ShellFolder::Startup);
    EXPECT_EQ(link.fileName(), autostart() / "Morvent.desktop");
    link.setFileName("/tmp/elsewhere/../x.desktop");
    // The folders in the given text, including the "..", are dropped before the name is joined to
    // the autostart folder, so a file name cannot lead out of a special folder.
    EXPECT_EQ(link.fileName(), autostart() / "x.desktop");

    // Outside the special folders a file name is taken as it is.
    link.setShellFolder(ShellFolder::None);
    link.setFileName("/somewhere/else.txt");
    EXPECT_EQ(link.fileName(), fs::path("/somewhere/else.txt"));
}

TEST_F(ShellLinkTest, SavingMakesTheFolderAndReplacesFileAndPlantedLink)
{
    ShellLink link = startupLink();
    link.WorkingDir = "/usr/bin/";
    link.FileIcon.FileName = "morvent";
    link.save();
    // Comparing the whole file fixes the order of the keys as well as their values. Name is the
    // file name without its extension, and no Comment line appears because no description was set.
    EXPECT_EQ(ReadFileText(link.fileName()), "[Desktop Entry]\n"
                                             "Type=Application\n"
                                             "Version=1.4\n"
                                             "Name=Morvent StartUp\n"
                                             "Exec=/usr/bin/morvent -OnlyDraw\n"
                                             "Path=/usr/bin/\n"
                                             "Icon=morvent\n"
                                             "Terminal=false\n");

    link.Arguments.clear();
    link.save();
    // The newline belongs to the searched text: with no arguments the line must end right after
    // the program, without a trailing blank.
    EXPECT_NE(ReadFileText(link.fileName()).find("Exec=/usr/bin/morvent\n"), std::string::npos);

    // A link planted at the path is replaced, and what it points to left alone.
    const fs::path victim = home.root() / "victim.txt";
    WriteFileText(victim, "mine");
    // Creating a symbolic link fails where a file already exists, so the saved entry has to go
    // first.
    fs::remove(link.fileName());
    fs::create_symlink(victim, link.fileName());
    link.save();
    // is_symlink looks at the path itself and does not follow it. Together with the untouched
    // victim this shows that saving puts a new file in place and does not write through the link.
    EXPECT_FALSE(fs::is_symlink(link.fileName()));
    EXPECT_EQ(ReadFileText(victim), "mine");
}

TEST_F(ShellLinkTest, TrustedLinkIsExecutable)
{
    ShellLink link = startupLink();
    link.Trusted = true;
    link.save();
    // The masked permissions are still an fs::perms value, which does not convert to bool, hence
    // the comparison with none.
    EXPECT_NE(fs::status(link.fileName()).permissions() & fs::perms::owner_exec, fs::perms::none);
}

TEST_F(ShellLinkTest, DescriptionBecomesTheComment)
{
    ShellLink link = startupLink();
    link.Description = " Draws the calendar";
    // contents() gives the text without writing a file. The leading blank arrives as \s, as
    // DesktopStringValue writes it.
    EXPECT_NE(link.contents().find("Comment=\\sDraws the calendar\n"), std::string::npos);
}

TEST_F(ShellLinkTest, FolderThatCannotBeMadeIsAnErrorAndWritesNothing)
{
    // An ordinary file takes the place of the autostart folder, so the folder cannot be created
    // even by root and this test needs no skip.
    WriteFileText(autostart(), "a file where the folder should be");
    ShellLink link = startupLink();
    // Caught by hand, not with EXPECT_THROW, because the message is examined too: it has to name
    // the folder that could not be made.
    try {
        link.save();
        FAIL() << "saved into a file";
    } catch (const ShellLinkError& e) {
        EXPECT_NE(std::string(e.what()).find(autostart().string()), std::string::npos) << e.what();
    }
    EXPECT_EQ(ReadFileText(autostart()), "a file where the folder should be");
}

TEST_F(ShellLinkTest, ReadOnlyFolderIsAnErrorAndKeepsTheOldFile)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "permissions do not stop root";
    ShellLink link = startupLink();
    link.save();
    const std::string old = ReadFileText(link.fileName());
    // Without write permission no entry can be added, renamed or removed, yet the folder can still
    // be listed and its files read. The old file itself stays writable, so writing over it in
    // place would succeed; the expected error depends on saving through a new entry in the folder.
    fs::permissions(autostart(), fs::perms::owner_read | fs::perms::owner_exec, fs::perm_options::replace);
    link.Arguments = {"-other"};
    EXPECT_THROW(link.save(), ShellLinkError);
    // EXPECT_THROW does not end the test, so this line is reached either way. The folder has to be
    // writable again for its contents to be deleted later.
    fs::permissions(autostart(), fs::perms::owner_all, fs::perm_options::replace);
    EXPECT_EQ(ReadFileText(link.fileName()), old);
    // One entry means the failed save left no temporary file beside the old one.
    EXPECT_EQ(std::distance(fs::directory_iterator(autostart()), fs::directory_iterator()), 1);
}

// Refused with a whole sentence saying which part, translated where shown.
TEST_F(ShellLinkTest, TextThatIsNotUtf8IsRefused)
{
    const struct {
        // A plain function pointer is enough, since the lambdas capture nothing. Each one spoils
        // one part of an otherwise valid link, so the error can be matched to that part.
        void (*spoil)(ShellLink&);
        const char* says;
    } cases[] = {
        {[](ShellLink& link) { link.Target = "/opt/\xff/morvent"; }, "its program path"},
        {[](ShellLink& link) {
             // The bad argument is the second, so a check that stopped after the first would miss
             // it.
             link.Arguments = {"-OnlyDraw", "\xff"};
         },
         "one of its arguments"},
        {[](ShellLink& link) { link.Description = "\xfe"; }, "its description"},
    };
    for (const auto& c : cases) {
        ShellLink link = startupLink();
        c.spoil(link);
        try {
            link.save();
            // Records the failure without leaving the test, so the remaining parts are still
            // tried.
            ADD_FAILURE() << c.says << " was taken";
        } catch (const ShellLinkError& e) {
            EXPECT_NE(e.text().find(c.says), std::string::npos) << e.text();
            EXPECT_TRUE(e.arguments().empty()) << "one marked text, no English piece as a value";
        }
        // The home starts without this file and the name is the same for each part, so a file here
        // would mean something was written before the refusal.
        EXPECT_FALSE(fs::exists(link.fileName())) << c.says;
    }
}

TEST_F(ShellLinkTest, ValidatorAcceptsHardPaths)
{
    if (!HaveProgram("desktop-file-validate"))
        GTEST_SKIP() << "desktop-file-validate is not installed";
    ShellLink link = startupLink();
    link.Target = "/opt/a b\"c$d%e\\f`g 桌面/morvent";
    link.WorkingDir = "/opt/a b\"c$d%e\\f`g 桌面/";
    link.Arguments = {"-OnlyDraw", "%f", ""};
    link.Description = "Tab\there";
    link.save();
    const auto [status, output] = RunCommand("desktop-file-validate " + ShellQuoted(link.fileName().string()));
    EXPECT_EQ(status, 0) << output;
    // The validator can print warnings and still end with status 0, so silence is asked for as
    // well.
    EXPECT_EQ(output, "");
}

} // namespace
} // namespace morvent
