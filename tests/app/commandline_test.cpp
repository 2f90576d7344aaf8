// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/commandline.h"
#include "desktop/backends.h"
#include "support/casename.h"
#include "support/temphome.h"

#include <gtest/gtest.h>

namespace morvent {
namespace {

namespace fs = std::filesystem;
using Action = StartupOptions::Action;

struct CommandLineCase {
    const char* description;
    std::vector<std::string> arguments;
    Action action;
    bool onlyDraw;
    std::optional<std::string> file;
};

// Runs in a folder holding a picture, a file named "onlydraw" and a subfolder.
class CommandLine : public ::testing::TestWithParam<CommandLineCase> {
protected:
    void SetUp() override
    {
        const fs::path work = home.root() / "work";
        fs::create_directories(work / "folder");
        test::WriteFileText(work / "picture.bmp", "BM");
        test::WriteFileText(work / "my pic.bmp", "BM");
        test::WriteFileText(work / "onlydraw", "");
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
    if (c.file)
        expected = (fs::current_path() / *c.file).lexically_normal().string();
    EXPECT_EQ(options.FileArgument, expected);
}

const std::optional<std::string> kNoFile;

INSTANTIATE_TEST_SUITE_P(
    Table, CommandLine,
    ::testing::Values(CommandLineCase{"NoArgument", {}, Action::Run, false, kNoFile},
                      CommandLineCase{"MixedCase", {"-OnlyDraw"}, Action::Run, true, kNoFile},
                      CommandLineCase{"UpperCase", {"-ONLYDRAW"}, Action::Run, true, kNoFile},
                      CommandLineCase{"LowerCase", {"-onlydraw"}, Action::Run, true, kNoFile},
                      CommandLineCase{"FollowedByAnything", {"-onlydraw", "--help", "x"}, Action::Run, true, kNoFile},
                      CommandLineCase{"SlashInsteadOfMinus", {"/onlydraw"}, Action::Run, false, kNoFile},
                      CommandLineCase{"WithoutMinusNamingNoFile", {"ONLYDRAW2"}, Action::Run, false, kNoFile},
                      CommandLineCase{"WithoutMinusNamingAFile", {"onlydraw"}, Action::Run, true, "onlydraw"},
                      CommandLineCase{"TrailingBlank", {"-onlydraw "}, Action::Run, false, kNoFile},
                      CommandLineCase{
                          "SecondArgumentIgnored", {"nothing-here", "-onlydraw"}, Action::Run, false, kNoFile},
                      CommandLineCase{"ExistingFile", {"picture.bmp"}, Action::Run, true, "picture.bmp"},
                      CommandLineCase{"ExistingFileThenMore", {"picture.bmp", "-x"}, Action::Run, true, "picture.bmp"},
                      CommandLineCase{"RelativeWithDots", {"./folder/../my pic.bmp"}, Action::Run, true, "my pic.bmp"},
                      CommandLineCase{"ExistingFolder", {"folder"}, Action::Run, false, kNoFile},
                      CommandLineCase{"EmptyArgument", {""}, Action::Run, false, kNoFile},
                      CommandLineCase{"Help", {"--help"}, Action::ShowHelp, false, kNoFile},
                      CommandLineCase{"Version", {"--version", "-onlydraw"}, Action::ShowVersion, false, kNoFile},
                      CommandLineCase{"HelpIsExact", {"--HELP"}, Action::Run, false, kNoFile},
                      CommandLineCase{"HelpOnlyFirst", {"-onlydraw", "--version"}, Action::Run, true, kNoFile}),
    test::CaseName{});

TEST(Usage, NamesTheModeAndTheDesktops)
{
    const std::string usage = UsageText();
    EXPECT_NE(usage.find("-OnlyDraw"), std::string::npos);
    EXPECT_NE(usage.find("MORVENT_DESKTOP"), std::string::npos);
    for (const DesktopBackend& backend : DesktopBackends()) {
        EXPECT_NE(usage.find(backend.name), std::string::npos) << backend.name;
        EXPECT_NE(usage.find(backend.description), std::string::npos) << backend.name;
    }
}

} // namespace
} // namespace morvent
