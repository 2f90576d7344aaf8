// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/commandline.h"
#include "desktop/backends.h"
#include "support/casename.h"
#include "support/temphome.h"

#include <QImage>
#include <QString>

#include <gtest/gtest.h>

namespace morvent {
namespace {

namespace fs = std::filesystem;
using Action = StartupOptions::Action;

// Turns command lines into startup options, one table row at a time, and compares the action, the
// draw mode, the file, the exit status and the message with what the row expects. The fixture
// builds a small folder and makes it the current directory before the parse, because relative
// names are looked up there, and goes back afterwards. A separate test holds the usage text
// against the list of desktop backends, so the two cannot drift apart.
struct CommandLineCase {
    const char* description;
    std::vector<std::string> arguments;
    Action action;
    bool onlyDraw;
    std::optional<std::string> file;
    // 1 when the argument names no usable picture, as for "folder"; 2 when it is an unknown
    // option, as for "-x".
    int status = 0;           // for a refused command line
    // A row that leaves this empty accepts whatever message comes, since searching for an empty
    // string succeeds at position 0.
    const char* message = ""; // in the refusal's message
};

// Runs in a folder holding a picture, a file named "onlydraw" and a subfolder.
class CommandLine : public ::testing::TestWithParam<CommandLineCase> {
protected:
    void SetUp() override
    {
        const fs::path work = home.root() / "work";
        fs::create_directories(work / "folder");
        // Two bytes are no decodable image, yet the row for picture.bmp expects it to be accepted,
        // so the parse must not depend on reading the whole picture.
        test::WriteFileText(work / "picture.bmp", "BM");
        test::WriteFileText(work / "my pic.bmp", "BM");
        // Empty, so that the word without a minus finds a file and is refused as no picture, not
        // as missing.
        test::WriteFileText(work / "onlydraw", "");
        test::WriteFileText(work / "notes.txt", "not a picture\n");
        QImage(4, 3, QImage::Format_RGB32).save(QString::fromStdString((work / "photo.png").string()));
        // The current directory belongs to the whole process, so TearDown has to put it back for
        // later tests.
        m_previous = fs::current_path();
        fs::current_path(work);
    }
    void TearDown() override { fs::current_path(m_previous); }

    test::TempHome home;
    fs::path m_previous;
};

TEST_P(CommandLine, ChoosesTheRun)
{
    const CommandLineCase& c = GetParam();
    const StartupOptions options = ParseCommandLine(c.arguments);
    EXPECT_EQ(options.action, c.action);
    EXPECT_EQ(options.OnlyDrawMode, c.onlyDraw);
    // A picture named on the command line is kept by its full path, since the
    // name as typed would mean another file once stored.
    std::optional<std::string> expected;
    // The row gives the name relative to the work folder: for "./folder/../my pic.bmp" it is "my
    // pic.bmp", so the parser has to resolve the dots itself. Without a file, expected stays
    // empty, and a refused name must not be kept.
    if (c.file)
        expected = (fs::current_path() / *c.file).lexically_normal().string();
    EXPECT_EQ(options.FileArgument, expected);
    EXPECT_EQ(options.ExitStatus, c.status);
    EXPECT_NE(options.Message.find(c.message), std::string::npos) << options.Message;
    if (c.status == 2) {
        EXPECT_NE(options.Message.find(UsageText()), std::string::npos) << "the usage follows";
    }
}

const std::optional<std::string> kNoFile;

constexpr Action kRefuse = Action::Refuse;

// The first argument decides: "-onlydraw" followed by "--help" still draws, and "nothing-here"
// followed by "-onlydraw" is refused. The draw option is matched in upper, lower or mixed case
// with one or two minuses, while "--HELP" is unknown. A picture as argument turns the draw mode on
// as well.
INSTANTIATE_TEST_SUITE_P(
    Table, CommandLine,
    ::testing::Values(
        CommandLineCase{"NoArgument", {}, Action::Run, false, kNoFile},
        CommandLineCase{"MixedCase", {"-OnlyDraw"}, Action::Run, true, kNoFile},
        CommandLineCase{"UpperCase", {"-ONLYDRAW"}, Action::Run, true, kNoFile},
        CommandLineCase{"LowerCase", {"-onlydraw"}, Action::Run, true, kNoFile},
        CommandLineCase{"TwoMinuses", {"--onlydraw"}, Action::Run, true, kNoFile},
        CommandLineCase{"TwoMinusesMixedCase", {"--OnlyDraw"}, Action::Run, true, kNoFile},
        CommandLineCase{"FollowedByAnything", {"-onlydraw", "--help", "x"}, Action::Run, true, kNoFile},
        CommandLineCase{"SlashInsteadOfMinus", {"/onlydraw"}, kRefuse, false, kNoFile, 1, "no such file"},
        CommandLineCase{
            "WithoutMinusNamingNoFile", {"ONLYDRAW2"}, kRefuse, false, kNoFile, 1, "ONLYDRAW2: no such file"},
        CommandLineCase{"WithoutMinusNamingAFileThatIsNoPicture",
                        {"onlydraw"},
                        kRefuse,
                        false,
                        kNoFile,
                        1,
                        "onlydraw: not a picture"},
        CommandLineCase{"TextFile", {"notes.txt"}, kRefuse, false, kNoFile, 1, "notes.txt: not a picture"},
        CommandLineCase{"TrailingBlank", {"-onlydraw "}, kRefuse, false, kNoFile, 2, "unknown option \"-onlydraw \""},
        CommandLineCase{"UnknownOption", {"-x"}, kRefuse, false, kNoFile, 2, "unknown option \"-x\""},
        CommandLineCase{"UnknownLongOption", {"--draw", "picture.bmp"}, kRefuse, false, kNoFile, 2, "\"--draw\""},
        CommandLineCase{"LoneMinus", {"-"}, kRefuse, false, kNoFile, 2, "unknown option \"-\""},
        CommandLineCase{"SecondArgumentIgnored",
                        {"nothing-here", "-onlydraw"},
                        kRefuse,
                        false,
                        kNoFile,
                        1,
                        "nothing-here: no such file"},
        CommandLineCase{"ExistingFile", {"picture.bmp"}, Action::Run, true, "picture.bmp"},
        CommandLineCase{"Png", {"photo.png"}, Action::Run, true, "photo.png"},
        CommandLineCase{"ExistingFileThenMore", {"picture.bmp", "-x"}, Action::Run, true, "picture.bmp"},
        CommandLineCase{"RelativeWithDots", {"./folder/../my pic.bmp"}, Action::Run, true, "my pic.bmp"},
        CommandLineCase{"ExistingFolder", {"folder"}, kRefuse, false, kNoFile, 1, "folder: is a folder"},
        CommandLineCase{"EmptyArgument", {""}, kRefuse, false, kNoFile, 1, "no such file"},
        CommandLineCase{"Help", {"--help"}, Action::ShowHelp, false, kNoFile},
        CommandLineCase{"Version", {"--version", "-onlydraw"}, Action::ShowVersion, false, kNoFile},
        CommandLineCase{"HelpIsExact", {"--HELP"}, kRefuse, false, kNoFile, 2, "unknown option \"--HELP\""},
        CommandLineCase{"HelpOnlyFirst", {"-onlydraw", "--version"}, Action::Run, true, kNoFile}),
    test::CaseName{});

TEST(Usage, NamesTheModeAndTheDesktops)
{
    const std::string usage = UsageText();
    EXPECT_NE(usage.find("-OnlyDraw"), std::string::npos);
    EXPECT_NE(usage.find("MORVENT_DESKTOP"), std::string::npos);
    // A backend added to the list without a word in the usage fails here, named by the message.
    for (const DesktopBackend& backend : DesktopBackends()) {
        EXPECT_NE(usage.find(backend.name), std::string::npos) << backend.name;
        EXPECT_NE(usage.find(backend.description), std::string::npos) << backend.name;
    }
}

} // namespace
} // namespace morvent
