// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/desktop.h"
#include "desktop/layershell/layershelldesktop.h"
#include "desktop/layershell/userbackground.h"
#include "support/temphome.h"

#include <gtest/gtest.h>

#include <fstream>

namespace morvent {

// Tests how the wallpaper that a user's own background program shows is found and read, and how a
// swaybg command line is made from such a wallpaper. The fixture writes a fake /proc below a
// temporary home, lets the finder search it and answers the finder's queries itself, keeping a
// list of them. The parsers of the daemons' answers are then tested on plain strings, and the
// command builder is checked by sending its result back through the argument parser. The printer
// here makes failed comparisons readable and must stay in the type's namespace, where GoogleTest
// finds it by argument-dependent lookup.
inline void PrintTo(const SwayBackground& background, std::ostream* os)
{
    *os << "-o " << background.output << " -i '" << background.image << "' -m " << background.mode << " -c '"
        << background.color << "'";
}

namespace {

namespace fs = std::filesystem;

class UserBackgroundTest : public test::TempHomeTest {
protected:
    // A process of the fake /proc: its command line, Wayland display and start.
    void process(pid_t pid, const std::vector<std::string>& command, const std::string& display,
                 unsigned long long start, const fs::path& cwd = "/")
    {
        const fs::path folder = proc() / std::to_string(pid);
        fs::create_directories(folder);
        std::ofstream cmdline(folder / "cmdline", std::ios::binary);
        // A NUL ends each word, as in the kernel's own cmdline, so a word with blanks in it stays
        // one argument.
        for (const std::string& word : command)
            cmdline << word << '\0';
        std::ofstream environ(folder / "environ", std::ios::binary);
        environ << "HOME=/home/u" << '\0';
        if (!display.empty())
            environ << "WAYLAND_DISPLAY=" << display << '\0';
        // The start time has to be field 22 of the line: pid, name and state are fields 1 to 3,
        // the numbers 1 to 18 fill 4 to 21, and the start follows.
        std::ofstream(folder / "stat") << pid << " (x) S 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 " << start
                                       << " 1\n";
        // The link's target need not exist. A link already there makes this throw, so a test can
        // use each pid just once.
        fs::create_symlink(cwd, folder / "cwd");
    }
    fs::path proc() const { return home.root() / "proc"; }

    UserBackground find(const std::string& output, const std::set<pid_t>& ours = {})
    {
        // The display is fixed to wayland-1, so a process given another one counts as foreign. The
        // callback stands in for running a query.
        return FindUserBackground(output, "wayland-1", ours, proc(), [this](const std::vector<std::string>& command) {
            asked.push_back(command);
            return answer;
        });
    }

    // Grows over all find() calls of one test and is not cleared between them.
    std::vector<std::vector<std::string>> asked;
    // What the next queries return; nullopt plays a query that failed.
    std::optional<std::string> answer;
};

TEST_F(UserBackgroundTest, UsersSwaybgOfThisDisplayIsRead)
{
    // The relative picture is resolved against the process's folder, /home/u, giving
    // /home/u/pictures/sea.png, and the colour 203040 comes back as #203040.
    process(100, {"swaybg", "-o", "DP-1", "-i", "pictures/sea.png", "-m", "fit", "-c", "203040"}, "wayland-1", 50,
            "/home/u");
    // These three started later than 100, so each would win if its display, its output or its
    // program name were not looked at.
    process(101, {"/usr/bin/swaybg", "-i", "/elsewhere.png"}, "wayland-2", 90);
    process(102, {"swaybg", "-o", "HDMI-A-1", "-i", "/only-hdmi.png"}, "wayland-1", 95);
    process(103, {"sleep", "-i", "/not-a-background.png"}, "wayland-1", 99);

    const UserBackground dp = find("DP-1");
    EXPECT_EQ(dp.shown, (SwayBackground{"DP-1", "/home/u/pictures/sea.png", "fit", "#203040"}));
    EXPECT_EQ(dp.pid, 100);
    // Another output's swaybg leaves this one alone.
    EXPECT_EQ(find("eDP-1").shown, (SwayBackground{"eDP-1", "", "solid_color", ""}));
    EXPECT_EQ(find("DP-1", {100}).shown, (SwayBackground{"DP-1", "", "solid_color", ""})) << "one of ours";

    // The newest for every output wins.
    process(104, {"swaybg", "-i", "/newest.png", "-m", "tile"}, "wayland-1", 200);
    // 104 names no output and so counts for DP-1 too; its start of 200 beats the 50 of process
    // 100.
    EXPECT_EQ(find("DP-1").shown, (SwayBackground{"DP-1", "/newest.png", "tile", ""}));
    EXPECT_TRUE(asked.empty()) << "a swaybg needs no query";
}

TEST_F(UserBackgroundTest, DaemonsAreAskedTheirOwnQuery)
{
    process(200, {"swww-daemon"}, "wayland-1", 10);
    answer = "DP-1: 1920x1080, scale: 1, currently displaying: image: /pictures/hill top.jpg\n";
    EXPECT_EQ(find("DP-1").shown, (SwayBackground{"DP-1", "/pictures/hill top.jpg", "fill", ""}));
    // Compared before the second find(), which may add to the list.
    EXPECT_EQ(asked, (std::vector<std::vector<std::string>>{{"swww", "query"}}));
    answer = std::nullopt;
    EXPECT_EQ(find("DP-1").shown, (SwayBackground{"DP-1", "", "solid_color", ""})) << "a query that failed";
}

TEST(BackgroundQueries, AnswersAreReadForTheOutput)
{
    struct Row {
        const char* description;
        std::optional<SwayBackground> (*parse)(const std::string&, const std::string&);
        const char* answer;
        std::optional<SwayBackground> expected;
    };
    // The loop asks for DP-1 in every row. DP-10 begins with the same letters and must not match.
    const Row rows[] = {
        {"swww, a picture", ParseSwwwQuery,
         "HDMI-A-1: 1280x1024, scale: 1, currently displaying: image: /a.png\n"
         "DP-1: 1920x1080, scale: 2, currently displaying: image: /b c.png\n",
         SwayBackground{"DP-1", "/b c.png", "fill", ""}},
        {"swww, older lines", ParseSwwwQuery, ": DP-1: 1920x1080, scale: 1, currently displaying: image: /d.png",
         SwayBackground{"DP-1", "/d.png", "fill", ""}},
        {"swww, a colour", ParseSwwwQuery, "DP-1: 1920x1080, scale: 1, currently displaying: color: 102030",
         SwayBackground{"DP-1", "", "solid_color", "#102030"}},
        {"swww, another output only", ParseSwwwQuery, "DP-10: 1x1, currently displaying: image: /e.png", std::nullopt},
        {"hyprpaper, covered", ParseHyprpaperActive, "eDP-1 = /x.png\nDP-1 = /y.png\n",
         SwayBackground{"DP-1", "/y.png", "fill", ""}},
        {"hyprpaper, contained", ParseHyprpaperActive, "DP-1 = contain:/z.png",
         SwayBackground{"DP-1", "/z.png", "fit", ""}},
        {"hyprpaper, nothing", ParseHyprpaperActive, "no wallpapers active", std::nullopt},
        {"wpaperd", ParseWpaperdWallpaper, "/w.png\n", SwayBackground{"DP-1", "/w.png", "fill", ""}},
        {"wpaperd, an error text", ParseWpaperdWallpaper, "error: no such output\n", std::nullopt},
    };
    for (const Row& row : rows)
        EXPECT_EQ(row.parse(row.answer, "DP-1"), row.expected) << row.description;
}

// Output names reach swaybg as arguments of their own, whatever they hold;
// what names no output is refused.
TEST(SwaybgCommand, EveryOutputNameIsOneArgument)
{
    for (const std::string name : {"DP-1", "-o", "--image=/etc/passwd", "a b;$(touch x) 'q\"", "HDMI\\1 ü"}) {
        const SwayBackground shown{name, "/p q.png", "fit", "#102030"};
        const auto command = SwaybgCommand("/usr/bin/swaybg", shown);
        EXPECT_EQ(command, (std::vector<std::string>{"/usr/bin/swaybg", "--output", name, "--image", "/p q.png",
                                                     "--mode", "fit", "--color", "#102030"}))
            << name;
        // The parser gets the words without the program's name and must return the one background
        // that went in.
        EXPECT_EQ(ParseSwaybgArguments({command.begin() + 1, command.end()}), std::vector<SwayBackground>{shown})
            << name;
    }
    // Without a picture there is no --image at all, and an empty colour is passed as #000000.
    EXPECT_EQ(SwaybgCommand("swaybg", {"DP-1", "", "solid_color", ""}),
              (std::vector<std::string>{"swaybg", "--output", "DP-1", "--mode", "solid_color", "--color", "#000000"}));
    for (const std::string name : {"", "*", "DP\n1", "DP\x7f"})
        EXPECT_THROW(SwaybgCommand("swaybg", {name, "/p.png", "fit", ""}), DesktopError) << name;
}

} // namespace
} // namespace morvent
