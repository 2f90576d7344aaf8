// SPDX-License-Identifier: GPL-3.0-or-later
// What sway hands swaybg, the command that sets a background, and the
// monitors from sway's outputs, against small fixtures.
#include "desktop/desktop.h"
#include "desktop/sway/swaybackground.h"
#include "support/casename.h"
#include "support/temphome.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

namespace morvent {
namespace {

// Feeds literal inputs to the functions that read and build sway backgrounds, mostly as
// parameterised tables whose rows pair an input with the whole expected result. The words of a
// swaybg command line become SwayBackground entries and sway's JSON becomes SwayOutput entries;
// BackgroundOfOutput then joins the two. BackgroundCommand and the mode mappings cover the way
// back to sway. No sway runs here: the process tests write a small proc tree below the fixture's
// temporary home and pass that folder to RunningSwaybgArguments.
struct SwaybgCase {
    const char* description;
    // The words after the program name, which is not among them.
    std::vector<std::string> arguments;
    // Each entry is output, image, mode and colour, with an empty string for an image or colour
    // that was not given.
    std::vector<SwayBackground> expected;
};

class SwaybgArguments : public ::testing::TestWithParam<SwaybgCase> {};

TEST_P(SwaybgArguments, GiveEachOutputsBackground)
{
    EXPECT_EQ(ParseSwaybgArguments(GetParam().arguments), GetParam().expected);
}

// An -o opens an entry and the options after it belong to that entry until the next -o; options
// with no -o at all go to "*". So "-o DP-1 -o * -c #010203" leaves DP-1 with neither image nor
// colour, and only the "*" entry comes out. A colour alone gets the mode solid_color, and 336699
// gains its hash.
INSTANTIATE_TEST_SUITE_P(
    Sway, SwaybgArguments,
    ::testing::Values(SwaybgCase{"picture for every output",
                                 {"-o", "*", "-i", "/p/a b.png", "-m", "fill"},
                                 {{"*", "/p/a b.png", "fill", ""}}},
                      SwaybgCase{"picture with a colour around it",
                                 {"-o", "*", "-i", "/p/a.png", "-m", "fit", "-c", "#102030"},
                                 {{"*", "/p/a.png", "fit", "#102030"}}},
                      SwaybgCase{"a colour alone", {"-o", "*", "-c", "#ff0000"}, {{"*", "", "solid_color", "#ff0000"}}},
                      SwaybgCase{"outputs of their own after the wildcard",
                                 {"-o", "*", "-i", "/a.png", "-m", "tile", "-o", "HDMI-A-1", "-c", "#000000"},
                                 {{"*", "/a.png", "tile", ""}, {"HDMI-A-1", "", "solid_color", "#000000"}}},
                      SwaybgCase{"long options and a colour without its hash as swaybg takes it",
                                 {"--image", "/a.png", "--mode", "center", "--color", "336699"},
                                 {{"*", "/a.png", "center", "#336699"}}},
                      SwaybgCase{"an image without a mode is stretched, as by swaybg",
                                 {"-i", "/a.png"},
                                 {{"*", "/a.png", "stretch", ""}}},
                      SwaybgCase{"an output with nothing to show is left out",
                                 {"-o", "DP-1", "-o", "*", "-c", "#010203"},
                                 {{"*", "", "solid_color", "#010203"}}},
                      SwaybgCase{"nothing", {}, {}}),
    test::CaseName());

struct OutputsCase {
    const char* description;
    const char* json;
    // Each entry is {{name, {left, top, right, bottom}, primary}, identifier}. The identifier is
    // make, model and serial joined by blanks, and empty when the JSON has none of them.
    std::vector<SwayOutput> expected;
};

class Outputs : public ::testing::TestWithParam<OutputsCase> {};

TEST_P(Outputs, GiveEachMonitorInDevicePixels)
{
    EXPECT_EQ(ActiveOutputs(QJsonDocument::fromJson(GetParam().json)), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Sway, Outputs,
    ::testing::Values(
        // A scale of 2 halves the layout's rectangle; the mode stays in device pixels.
        OutputsCase{"scaled output keeps its mode's pixels",
                    R"([{"name":"eDP-1","active":true,"focused":true,"scale":2.0,"transform":"normal",
                        "make":"BOE","model":"0x095F","serial":"Unknown",
                        "rect":{"x":0,"y":0,"width":1280,"height":800},
                        "current_mode":{"width":2560,"height":1600,"refresh":60000}}])",
                    {{{"eDP-1", {0, 0, 2560, 1600}, true}, "BOE 0x095F Unknown"}}},
        OutputsCase{"turned output",
                    R"([{"name":"DP-1","active":true,"transform":"90","current_mode":{"width":1920,"height":1080}}])",
                    {{{"DP-1", {0, 0, 1080, 1920}, true}, ""}}},
        OutputsCase{"flipped and turned output",
                    R"([{"name":"DP-1","active":true,"transform":"flipped-270",
                        "current_mode":{"width":800,"height":600}}])",
                    {{{"DP-1", {0, 0, 600, 800}, true}, ""}}},
        // The corners in the layout times each output's own scale; the focus
        // does not make an output primary, the first one is.
        OutputsCase{"outputs left of and above the first, one of them scaled",
                    R"([{"name":"HDMI-A-1","active":true,"focused":false,"scale":1.0,
                         "rect":{"x":0,"y":0,"width":1024,"height":768},
                         "current_mode":{"width":1024,"height":768}},
                        {"name":"DP-2","active":true,"focused":true,"scale":2.0,
                         "rect":{"x":-1920,"y":0,"width":1920,"height":1080},
                         "current_mode":{"width":3840,"height":2160}},
                        {"name":"DP-3","active":true,"scale":1.5,
                         "rect":{"x":100,"y":-600,"width":800,"height":600},
                         "current_mode":{"width":1200,"height":900}}])",
                    {{{"HDMI-A-1", {0, 0, 1024, 768}, true}, ""},
                     {{"DP-2", {-3840, 0, 0, 2160}, false}, ""},
                     {{"DP-3", {150, -900, 1350, 0}, false}, ""}}},
        // sway 1.10 lists the newest output first; the one where the layout
        // starts stays the primary.
        OutputsCase{"the output at the layout's origin listed last",
                    R"([{"name":"HEADLESS-2","active":true,"rect":{"x":-480,"y":40,"width":480,"height":320},
                         "current_mode":{"width":480,"height":320}},
                        {"name":"HEADLESS-1","active":true,"rect":{"x":0,"y":0,"width":640,"height":400},
                         "current_mode":{"width":640,"height":400}}])",
                    {{{"HEADLESS-2", {-480, 40, 0, 360}, false}, ""}, {{"HEADLESS-1", {0, 0, 640, 400}, true}, ""}}},
        OutputsCase{"an inactive output is passed over and is not the primary",
                    R"([{"name":"DP-1","active":false,"focused":true,"current_mode":{"width":1024,"height":768}},
                        {"name":"DP-2","active":true,"current_mode":{"width":640,"height":400}}])",
                    {{{"DP-2", {0, 0, 640, 400}, true}, ""}}}),
    test::CaseName());

TEST(SwayOutputs, NoActiveOutputIsAnError)
{
    // Outputs that are all inactive count the same as no outputs: an exception, not an empty list,
    // so a caller that gets a list back can rely on an entry in it.
    EXPECT_THROW(ActiveOutputs(QJsonDocument::fromJson(R"([{"active":false}])")), DesktopError);
    EXPECT_THROW(ActiveOutputs(QJsonDocument::fromJson("[]")), DesktopError);
}

struct OutputBackgroundCase {
    const char* description;
    std::vector<SwayBackground> backgrounds;
    SwayBackground expected;
};

class OutputBackgrounds : public ::testing::TestWithParam<OutputBackgroundCase> {};

TEST_P(OutputBackgrounds, AreTheOnesSwaybgShowsThere)
{
    // Has both a connector name and an identifier, so that an entry can match through either.
    const SwayOutput output{{"DP-2", {0, 0, 800, 600}, false}, "Dell Inc. U2415 7MT0"};
    EXPECT_EQ(BackgroundOfOutput(GetParam().backgrounds, output), GetParam().expected);
}

// The four differ in image and mode, so a wrong pick shows up in the comparison. kOther names an
// output that is not the one under test.
const SwayBackground kEvery{"*", "/every.png", "fill", ""};
const SwayBackground kOther{"DP-1", "/other.png", "fit", "#102030"};
const SwayBackground kByName{"DP-2", "/own.png", "center", "#405060"};
const SwayBackground kById{"Dell Inc. U2415 7MT0", "/by-id.png", "tile", ""};

// Where two entries match, the more specific one stands last and wins: the name over the
// identifier, and either over "*". With no match the result still carries the output's own name,
// DP-2, with neither image nor colour.
INSTANTIATE_TEST_SUITE_P(
    Sway, OutputBackgrounds,
    ::testing::Values(
        OutputBackgroundCase{"its own after the one for every output", {kEvery, kOther, kByName}, kByName},
        OutputBackgroundCase{"by its identifier", {kEvery, kById}, kById},
        OutputBackgroundCase{"its name before its identifier", {kById, kByName}, kByName},
        OutputBackgroundCase{"the one for every output", {kOther, kEvery}, kEvery},
        OutputBackgroundCase{"another output's only: nothing", {kOther}, {"DP-2", "", "solid_color", ""}}),
    test::CaseName());

TEST(SwayCommand, NamesEachFormOfBackground)
{
    // The leading slash stays in front of the single quotes, so /w/a.png is sent as /'w/a.png'.
    EXPECT_EQ(BackgroundCommand({"*", "/w/a.png", "fill", ""}), "output * bg /'w/a.png' fill");
    EXPECT_EQ(BackgroundCommand({"*", "/w/a.png", "fit", "#112233"}), "output * bg /'w/a.png' fit #112233");
    // Without an image the colour takes the place of the path and comes before the mode; with an
    // image it comes last.
    EXPECT_EQ(BackgroundCommand({"*", "", "solid_color", "#445566"}), "output * bg #445566 solid_color");
    EXPECT_EQ(BackgroundCommand({"HDMI-A-1", "/a.png", "stretch", ""}), "output HDMI-A-1 bg /'a.png' stretch");
}

TEST(SwayCommand, RefusesPathsSwayCannotBeGiven)
{
    // Neither this nor the empty path has the leading slash that the quoted form starts with.
    EXPECT_THROW(SwayQuotedPath("relative.png"), DesktopError);
    EXPECT_THROW(SwayQuotedPath(""), DesktopError);
    // An absolute path is refused as well when it holds a line break; the quotes are not relied on
    // for that.
    EXPECT_THROW(SwayQuotedPath("/a\nexec touch /tmp/x"), DesktopError);
}

TEST(SwayCommand, RefusesOutputNamesThatAreNoConnectors)
{
    // The output name goes into the command without quotes, so blanks, separators, variables and
    // quotes in it would change what sway reads. A star is accepted as the whole name but not as
    // part of one, as "*DP" shows.
    for (const char* name : {"", "DP-1 bg /x.png fill; exec touch /tmp/x", "a,b", "$var", "\"DP-1\"", "*DP"})
        EXPECT_THROW(BackgroundCommand({name, "/a.png", "fill", ""}), DesktopError) << name;
}

struct ArrangementCase {
    const char* description;
    const char* mode;
    // The tiling flag, then the number of the WallpaperStyle.
    SavedArrangement values;
};

class Arrangements : public ::testing::TestWithParam<ArrangementCase> {};

TEST_P(Arrangements, MapBothWays)
{
    // The result is an optional, so a mode it does not know would compare unequal here. Each row
    // has to hold in both directions.
    EXPECT_EQ(ArrangementOfMode(GetParam().mode), GetParam().values);
    EXPECT_EQ(ModeOfArrangement(GetParam().values), GetParam().mode);
}

INSTANTIATE_TEST_SUITE_P(Sway, Arrangements,
                         ::testing::Values(ArrangementCase{"tiled from the top left", "tile", {true, 0}},
                                           ArrangementCase{"centred at its size", "center", {false, 0}},
                                           ArrangementCase{"stretched", "stretch", {false, 2}},
                                           ArrangementCase{"fitted with the colour around", "fit", {false, 6}},
                                           ArrangementCase{"zoomed and cropped", "fill", {false, 10}}),
                         test::CaseName());

TEST(SwayArrangements, ValuesSwayHasNoModeFor)
{
    // These go one way only: 22 becomes fill, and fill maps back to 10.
    EXPECT_EQ(ModeOfArrangement({false, 22}), "fill"); // spanned: each output zoomed
    // The tiling flag gives tile with style 0, but a style of 2 overrides it.
    EXPECT_EQ(ModeOfArrangement({true, 2}), "stretch");
    // A number without a mode of its own falls back to fill.
    EXPECT_EQ(ModeOfArrangement({false, 7}), "fill");
    // A plain colour has no picture to arrange, hence no value.
    EXPECT_EQ(ArrangementOfMode("solid_color"), std::nullopt);
}

TEST(SwayColors, ReadAsSwayWritesThem)
{
    EXPECT_EQ(SwayColor("#102030"), Rgb(0x10, 0x20, 0x30));
    EXPECT_EQ(SwayColor("#A0b0C0"), Rgb(0xa0, 0xb0, 0xc0));
    EXPECT_EQ(SwayColor(""), std::nullopt);
    // Stricter than ParseSwaybgArguments, which takes a colour without its hash and adds one.
    EXPECT_EQ(SwayColor("102030"), std::nullopt);
    EXPECT_EQ(SwayColor("#10203g"), std::nullopt);
    // Eight digits are refused, not cut down to the first six.
    EXPECT_EQ(SwayColor("#10203040"), std::nullopt);
}

struct VersionCase {
    const char* description;
    const char* answer; // to GET_VERSION
    Color expected;
};

class UncolouredBackgrounds : public ::testing::TestWithParam<VersionCase> {};

TEST_P(UncolouredBackgrounds, AreWhatThatSwayShows)
{
    const auto& c = GetParam();
    EXPECT_EQ(UncolouredBackground(QJsonDocument::fromJson(c.answer)), c.expected);
}

constexpr Color kGrey = Rgb(0x3f, 0x3f, 0x3f);
constexpr Color kBlack = Rgb(0, 0, 0);

// The change lies between 1.8 and 1.9, and the parts are compared as numbers: 1.10 is later than
// 1.9, though it would sort before it as text. The major number counts first, so 2.0 is black
// despite its minor 0. Only numeric major and minor fields count; without them the answer is
// black, even when human_readable says 1.7.
const VersionCase kVersionCases[] = {
    {"Debian 12's", R"({"human_readable": "1.7", "major": 1, "minor": 7, "patch": 0})", kGrey},
    {"the last before the scene", R"({"major": 1, "minor": 8, "patch": 1})", kGrey},
    {"the first drawn as a scene", R"({"major": 1, "minor": 9, "patch": 0})", kBlack},
    {"Debian 13's", R"({"human_readable": "1.10.1", "major": 1, "minor": 10, "patch": 1})", kBlack},
    {"a later major version", R"({"major": 2, "minor": 0, "patch": 0})", kBlack},
    {"no numbers", R"({"human_readable": "1.7"})", kBlack},
    {"numbers as text", R"({"major": "1", "minor": "7"})", kBlack},
    {"no answer", "", kBlack},
};
INSTANTIATE_TEST_SUITE_P(Sway, UncolouredBackgrounds, ::testing::ValuesIn(kVersionCases), test::CaseName());

// A process table made by the test: swaybg processes of two sways, an old one of
// ours still leaving while the new one runs.
class SwaybgProcesses : public test::TempHomeTest {
protected:
    // Command and environment are written as they are given, so the caller supplies the NUL after
    // each entry, as Linux has it in /proc. A higher start means a later process.
    void process(const std::string& pid, const std::string& command, const std::string& environment,
                 unsigned long long start)
    {
        const std::filesystem::path folder = home.root() / "proc" / pid;
        std::filesystem::create_directories(folder);
        test::WriteFileText(folder / "cmdline", command);
        test::WriteFileText(folder / "environ", environment);
        std::string stat = pid + " (swaybg) S";
        // The pid, the name and the state are fields 1 to 3. This fills 4 to 21, so that start
        // lands in field 22, where Linux keeps a process's start time.
        for (int field = 4; field < 22; ++field)
            stat += " 1";
        test::WriteFileText(folder / "stat", stat + " " + std::to_string(start) + " 0 0\n");
    }
};

TEST_F(SwaybgProcesses, TheNewestOfThisSwayIsRead)
{
    using namespace std::string_literals;
    // The s suffix keeps the whole length; without it the string would end at the first NUL and
    // lose SWAYSOCK. A digit straight after \0 would be read as part of the escape.
    const std::string ours = "HOME=/h\0SWAYSOCK=/run/sway-ipc.1.sock\0"s;
    process("100", "swaybg\0-o\0*\0-i\0/old.png\0-m\0fill\0"s, ours, 500);
    // Wins over process 100 because 900 is later than 500. Its program is given with a folder, and
    // the blank in the image's name must not split the argument.
    process("200", "/usr/bin/swaybg\0-o\0*\0-i\0/new one.png\0-m\0fit\0"s, ours, 900);
    // Started later, but its socket is another sway's.
    process("300", "swaybg\0-o\0*\0-c\0#ffffff\0"s, "SWAYSOCK=/run/sway-ipc.2.sock\0"s, 1000);
    // Has the right socket and a later start, but is not swaybg.
    process("400", "sway\0"s, ours, 1200);
    // The latest start of all, so it would win if a folder whose name is not a number were
    // counted.
    process("self", "swaybg\0-i\0/not-a-process.png\0"s, ours, 2000);
    const std::vector<std::string> expected{"-o", "*", "-i", "/new one.png", "-m", "fit"};
    EXPECT_EQ(RunningSwaybgArguments("/run/sway-ipc.1.sock", home.root() / "proc"), expected);
    // No swaybg for that socket gives an empty list, not an error.
    EXPECT_EQ(RunningSwaybgArguments("/run/sway-ipc.3.sock", home.root() / "proc"), std::vector<std::string>{});
}

TEST_F(SwaybgProcesses, AProcessThatCannotBeReadIsPassedOver)
{
    using namespace std::string_literals;
    const std::string ours = "SWAYSOCK=/run/sway-ipc.1.sock\0"s;
    process("100", "swaybg\0-i\0/shown.png\0"s, ours, 500);
    // What a process leaving while it is read gives (ESRCH), a read error, is
    // what a folder in place of its command line gives too (EISDIR).
    std::filesystem::create_directories(home.root() / "proc" / "200" / "cmdline");
    // Later than process 100, so it would be chosen if its environment could be read and named the
    // socket.
    process("300", "swaybg\0-i\0/other.png\0"s, "", 900);
    // The file has to go first, as a folder cannot take its name while it is there.
    std::filesystem::remove(home.root() / "proc" / "300" / "environ");
    std::filesystem::create_directories(home.root() / "proc" / "300" / "environ");
    const std::vector<std::string> expected{"-i", "/shown.png"};
    EXPECT_EQ(RunningSwaybgArguments("/run/sway-ipc.1.sock", home.root() / "proc"), expected);
}

} // namespace
} // namespace morvent
