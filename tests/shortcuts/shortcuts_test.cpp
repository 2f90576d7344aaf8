// SPDX-License-Identifier: GPL-3.0-or-later
#include "shortcuts/shortcuts.h"

#include "settings/catalogue.h"
#include "settings/store.h"
#include "support/command.h"
#include "support/compositorvariables.h"
#include "support/memorystore.h"
#include "support/scriptedprompts.h"
#include "support/temphome.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace morvent {
namespace {

namespace fs = std::filesystem;
using test::ReadFileText;
using test::WriteFileText;

// Presses the Startup and Desktop buttons of the settings window against a temporary home, an
// in-memory store and scripted answers, then compares the files and messages that result. The
// fixture runs the first-run settings and clears the recorded messages, so a press normally leaves
// its question at index 0 and its outcome after it. On a compositor with a start-up file of its
// own, an offer comes in between. Tests that press twice share one Shortcuts object, which shows
// whether anything carries over from one press to the next.
std::vector<fs::path> FilesIn(const fs::path& folder)
{
    std::vector<fs::path> files;
    // With an error code the iterator doesn't throw: a folder that is missing or can't be read
    // gives an empty list.
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec))
        files.push_back(entry.path());
    return files;
}

// desktop-file-validate's verdict: empty when it has nothing to say.
std::string Validate(const fs::path& file)
{
    // The path is quoted because the entry's file name holds a run of blanks, which a shell would
    // split.
    auto [status, output] = test::RunCommand("desktop-file-validate " + test::ShellQuoted(file.string()));
    // A failure without any output must not look like a clean verdict, so it adds text of its own.
    if (status != 0)
        output += "(failed)";
    return output;
}

// The settings window's shortcuts after the first run, for a program installed
// in a folder with a blank in its name.
class ShortcutsTest : public test::TempHomeTest {
protected:
    ShortcutsTest()
    {
        InitialiseSettings(store, prompts);
        // Messages of the first run are dropped, so the tests can count and index from the first
        // press.
        prompts.shown.clear();
        shortcuts.executablePath = program;
    }

    fs::path autostart() const { return home.configHome() / "autostart"; }
    fs::path desktop() const { return home.root() / "Desktop"; }
    // The name that the first-run settings give the entry; tests that store another
    // StartupFileName expect another path.
    fs::path startupFile() const { return autostart() / "Morvent       StartUp.desktop"; }

    // Whatever compositor runs the tests, these see a desktop that runs XDG autostart.
    test::CompositorVariables noCompositor{std::map<std::string, std::string>{}};
    const fs::path program = home.root() / "my programs" / "morvent";
    test::MemoryStore store;
    test::ScriptedPrompts prompts;
    // Declared last because it is built from the store and the prompts, and members are built in
    // the order they are declared.
    Shortcuts shortcuts{store, prompts};
};

TEST_F(ShortcutsTest, StartupAsksWritesTheOnlyDrawEntryAndConfirms)
{
    // No answer is scripted here, and the entry is still written: the prompts then answer Yes.
    shortcuts.StartUpButtonClick();

    ASSERT_EQ(prompts.shown.size(), 2u);
    const auto& question = prompts.shown[0].request;
    EXPECT_EQ(question.caption, "登錄到Startup");
    EXPECT_EQ(question.text, "將Morvent附加「-OnlyDraw」登錄到Startup上。\n好嗎？");
    EXPECT_EQ(question.icon, MessageIcon::Question);
    EXPECT_EQ(question.buttons, MessageButtons::YesNo);
    const auto& done = prompts.shown[1].request;
    EXPECT_EQ(done.caption, "登錄到Startup");
    EXPECT_EQ(done.text, "已登錄到Startup！\n月曆會在登入時重新描繪。\n沒有執行中的systemd使用者管理程式，所以過了午夜"
                         "後及從休眠恢復後不會重新描繪。")
        << "the refresh is on by default; no user manager runs here";
    EXPECT_EQ(done.icon, MessageIcon::Information);
    EXPECT_EQ(done.buttons, MessageButtons::Ok);

    ASSERT_EQ(FilesIn(autostart()), std::vector<fs::path>{startupFile()});
    const std::string entry = ReadFileText(startupFile());
    // The blank in the program's folder makes the quotes necessary, and the argument has to stay
    // outside them.
    EXPECT_NE(entry.find("Exec=\"" + program.string() + "\" -OnlyDraw\n"), std::string::npos) << entry;
    // Path takes the rest of the line as it is, so the folder stands there without quotes, blank
    // included.
    EXPECT_NE(entry.find("Path=" + program.parent_path().string() + "/\n"), std::string::npos) << entry;
    EXPECT_EQ(Validate(startupFile()), "");
}

TEST_F(ShortcutsTest, NoWritesNothingAndSaysNothingMore)
{
    // One answer for each button, used up in order.
    prompts.answers = {Answer::No, Answer::No};
    shortcuts.StartUpButtonClick();
    shortcuts.DesktopButtonClick();
    // Two questions and nothing else: a No brings neither a confirmation nor an error.
    EXPECT_EQ(prompts.shown.size(), 2u);
    // Not even the folders may appear, so they can't be created before the answer is known.
    EXPECT_FALSE(fs::exists(autostart()));
    EXPECT_FALSE(fs::exists(desktop()));
}

// On a compositor that runs no XDG autostart the button also offers the line
// for the compositor's own file, which goes in only on Yes; a program path the
// file cannot take is said in the error box, the entry written all the same.
TEST_F(ShortcutsTest, OnLabwcStartupOffersTheCompositorsOwnFile)
{
    test::CompositorVariables labwc(std::map<std::string, std::string>{{"XDG_CURRENT_DESKTOP", "labwc:wlroots"}});
    const fs::path file = home.configHome() / "labwc" / "autostart";
    // The usual program path has a blank, which labwc's file can't take, so this test starts with
    // one that has none.
    shortcuts.executablePath = home.root() / "bin" / "morvent";
    // No has to come first: both passes share the same file, and after a Yes the line would
    // already be there and no offer would be made.
    for (const Answer answer : {Answer::No, Answer::Yes}) {
        prompts.shown.clear();
        prompts.answers = {Answer::Yes, answer};
        shortcuts.StartUpButtonClick();
        // The question, the offer for the compositor's file and the confirmation.
        ASSERT_EQ(prompts.shown.size(), 3u);
        const MessageRequest& offer = prompts.shown[1].request;
        EXPECT_EQ(offer.buttons, MessageButtons::YesNo);
        EXPECT_EQ(offer.arguments,
                  (std::vector<std::string>{"labwc", file.string(),
                                            shortcuts.executablePath.string() + " -OnlyDraw >/dev/null 2>&1 &"}));
        EXPECT_EQ(fs::exists(file), answer == Answer::Yes);
        EXPECT_TRUE(fs::exists(startupFile()));
    }
    prompts.shown.clear();
    shortcuts.StartUpButtonClick();
    EXPECT_EQ(prompts.shown.size(), 2u) << "the line is there: nothing more to offer";

    // Back to the path with a blank. The press has to report it as an error and leave the line of
    // the earlier path alone.
    shortcuts.executablePath = program;
    prompts.shown.clear();
    shortcuts.StartUpButtonClick();
    EXPECT_EQ(prompts.errors().size(), 1u);
    EXPECT_EQ(ReadFileText(file), (home.root() / "bin" / "morvent").string() + " -OnlyDraw >/dev/null 2>&1 &\n");
}

// Taking the program out of the start at logon undoes the Startup button
// wherever it wrote, also the line of a compositor that is not the one running
// now, and leaves the rest of that file and "RefreshDaily" as they were.
TEST_F(ShortcutsTest, RemoveStartupUndoesTheStartupButtonAndOnlyThat)
{
    const fs::path file = home.configHome() / "labwc" / "autostart";
    // A line of the user's own, which has to survive both the adding and the removing.
    WriteFileText(file, "waybar &\n");
    shortcuts.executablePath = home.root() / "bin" / "morvent";
    {
        // The block ends these variables before RemoveStartup runs, so the line has to be found
        // without labwc being the current desktop.
        test::CompositorVariables labwc(std::map<std::string, std::string>{{"XDG_CURRENT_DESKTOP", "labwc"}});
        prompts.answers = {Answer::Yes, Answer::Yes};
        shortcuts.StartUpButtonClick();
    }
    ASSERT_TRUE(fs::exists(startupFile()));
    // Makes sure the line really went in; without this, the comparison after the removal would
    // prove nothing.
    ASSERT_NE(ReadFileText(file), "waybar &\n");
    const fs::path otherEntry = autostart() / "other.desktop";
    WriteFileText(otherEntry, "[Desktop Entry]\n");

    const StartupRemoval removal = shortcuts.RemoveStartup();
    // The result names what was taken away: the path of the entry, and for each compositor line a
    // pair that begins with its file.
    EXPECT_EQ(removal.entry, startupFile());
    ASSERT_EQ(removal.lines.size(), 1u);
    EXPECT_EQ(removal.lines[0].first, file);
    EXPECT_FALSE(fs::exists(startupFile()));
    EXPECT_TRUE(fs::exists(otherEntry));
    EXPECT_EQ(ReadFileText(file), "waybar &\n");
    // The setting stays on, so registering again later brings the daily refresh back with it.
    EXPECT_EQ(ReadSetting(store, "RefreshDaily"), "1");

    // A second removal finds nothing left and reports just that, with no error.
    const StartupRemoval again = shortcuts.RemoveStartup();
    EXPECT_FALSE(again.entry);
    EXPECT_TRUE(again.lines.empty());
    EXPECT_FALSE(again.timer);
}

TEST_F(ShortcutsTest, StartupTwiceReplacesTheSameFile)
{
    shortcuts.StartUpButtonClick();
    const std::string first = ReadFileText(startupFile());
    shortcuts.StartUpButtonClick();
    EXPECT_EQ(FilesIn(autostart()), std::vector<fs::path>{startupFile()});
    // The second press writes the same bytes again under the same name; nothing is appended and no
    // numbered copy appears.
    EXPECT_EQ(ReadFileText(startupFile()), first);
    EXPECT_TRUE(prompts.errors().empty());
}

TEST_F(ShortcutsTest, DesktopThenStartupKeepEachTheirOwnArguments)
{
    // The desktop entry comes first, so an argument or name left over from it would show up in the
    // startup entry.
    shortcuts.DesktopButtonClick();
    shortcuts.StartUpButtonClick();

    EXPECT_EQ(prompts.texts(),
              (std::vector<std::string>{"作這軟體的捷徑到桌面上。\n好嗎？", "在桌面已做好捷徑！",
                                        "將Morvent附加「-OnlyDraw」登錄到Startup上。\n好嗎？",
                                        "已登錄到Startup！\n月曆會在登入時重新描繪。\n沒有執行中的systemd使用者管理程式"
                                        "，所以過了午夜後及從休眠恢復後不會重新描繪。"}));
    EXPECT_EQ(prompts.shown[0].request.caption, "登錄到桌面");
    EXPECT_EQ(prompts.shown[0].request.buttons, MessageButtons::YesNo);
    EXPECT_EQ(prompts.shown[1].request.caption, "登錄到桌面");
    EXPECT_EQ(prompts.shown[1].request.icon, MessageIcon::Information);

    const fs::path desktopFile = desktop() / "Morvent.desktop";
    ASSERT_EQ(FilesIn(desktop()), std::vector<fs::path>{desktopFile});
    const std::string entry = ReadFileText(desktopFile);
    // The line break right after the closing quote shows that the desktop entry starts the program
    // without an argument.
    EXPECT_NE(entry.find("Exec=\"" + program.string() + "\"\n"), std::string::npos) << entry;
    EXPECT_NE(entry.find("Name=Morvent\n"), std::string::npos) << entry;
    // Many desktops start a file on the desktop only if it is executable; an autostart entry needs
    // no such bit, and the last check expects it to be absent.
    EXPECT_NE(fs::status(desktopFile).permissions() & fs::perms::owner_exec, fs::perms::none);
    EXPECT_EQ(Validate(desktopFile), "");

    ASSERT_EQ(FilesIn(autostart()), std::vector<fs::path>{startupFile()});
    EXPECT_NE(ReadFileText(startupFile()).find("\" -OnlyDraw\n"), std::string::npos);
    EXPECT_EQ(fs::status(startupFile()).permissions() & fs::perms::owner_exec, fs::perms::none);
}

TEST_F(ShortcutsTest, NameWithoutExtensionGetsOne)
{
    WriteSetting(store, "StartupFileName", "Mein Kalender");
    shortcuts.StartUpButtonClick();
    EXPECT_EQ(FilesIn(autostart()), std::vector<fs::path>{autostart() / "Mein Kalender.desktop"});
    EXPECT_EQ(shortcuts.StartupShortcutPath(), autostart() / "Mein Kalender.desktop");
}

TEST_F(ShortcutsTest, StoredPathNeverLeadsOutOfTheAutostartFolder)
{
    const fs::path outside = home.root() / "outside";
    // Only the part after the last slash is used: this path gives evil.desktop, and "../../escape"
    // gives escape.desktop, both inside the autostart folder.
    WriteSetting(store, "StartupFileName", (outside / "evil.desktop").string());
    shortcuts.StartUpButtonClick();
    WriteSetting(store, "StartupFileName", "../../escape");
    shortcuts.StartUpButtonClick();

    EXPECT_FALSE(fs::exists(outside));
    EXPECT_FALSE(fs::exists(home.root() / "escape.desktop"));
    EXPECT_FALSE(fs::exists(home.configHome() / "escape.desktop"));
    auto files = FilesIn(autostart());
    // A directory is listed in no fixed order, so the names are sorted before they are compared.
    std::sort(files.begin(), files.end());
    EXPECT_EQ(files, (std::vector<fs::path>{autostart() / "escape.desktop", autostart() / "evil.desktop"}));
}

TEST_F(ShortcutsTest, NameWithNothingAfterTheSlashIsShownAsAnError)
{
    // Nothing is left after the last slash, so there is no file name to write to, and
    // StartupShortcutPath gives an empty path.
    WriteSetting(store, "StartupFileName", "/");
    shortcuts.StartUpButtonClick();
    ASSERT_EQ(prompts.errors().size(), 1u);
    EXPECT_EQ(prompts.shown.size(), 2u); // the question and the error, no confirmation
    EXPECT_TRUE(FilesIn(autostart()).empty());
    EXPECT_TRUE(shortcuts.StartupShortcutPath().empty());
}

TEST_F(ShortcutsTest, FolderThatCannotBeWrittenShowsTheErrorOnly)
{
    // The two buttons fail in different places: here a file stands where the autostart folder
    // should be, and on the desktop a folder has the name of the entry.
    WriteFileText(autostart(), "not a folder");
    fs::create_directories(home.root() / "Desktop" / "Morvent.desktop"); // a folder in the way
    // Counted after the first run, so that any setting written by a failed press would show.
    const int writesBefore = store.writes();

    shortcuts.StartUpButtonClick();
    shortcuts.DesktopButtonClick();

    // Each press gives its question and then its error, so the errors are at index 1 and 3.
    ASSERT_EQ(prompts.shown.size(), 4u);
    EXPECT_EQ(prompts.shown[1].kind, "error");
    EXPECT_NE(prompts.shown[1].request.text.find(autostart().string()), std::string::npos)
        << prompts.shown[1].request.text;
    EXPECT_EQ(prompts.shown[3].kind, "error");
    EXPECT_EQ(store.writes(), writesBefore);
    EXPECT_EQ(ReadFileText(autostart()), "not a folder");
    EXPECT_TRUE(fs::is_directory(home.root() / "Desktop" / "Morvent.desktop"));
}

TEST_F(ShortcutsTest, PromptAndButtonWriteIdenticalFiles)
{
    shortcuts.CreateStartupShortcut();
    // CreateStartupShortcut writes the entry without asking or confirming; the messages belong to
    // the button.
    EXPECT_TRUE(prompts.shown.empty());
    const std::string fromPrompt = ReadFileText(startupFile());
    // Removed so that the comparison below can't pass on the file that is already there.
    fs::remove(startupFile());

    // A fresh window, its shell link used for the desktop before.
    Shortcuts other(store, prompts);
    other.executablePath = program;
    other.DesktopButtonClick();
    other.StartUpButtonClick();
    EXPECT_EQ(ReadFileText(startupFile()), fromPrompt);
}

TEST_F(ShortcutsTest, StartupFileIsLookedForUnderTheStoredName)
{
    EXPECT_EQ(shortcuts.StartupShortcutPath(), startupFile());
    WriteSetting(store, "StartupFileName", "sub/Other.DESKTOP");
    // The folder is dropped, and the ending is recognised whatever its case: .DESKTOP becomes
    // .desktop, with no second one added.
    EXPECT_EQ(shortcuts.StartupShortcutPath(), autostart() / "Other.desktop");
}

} // namespace
} // namespace morvent
