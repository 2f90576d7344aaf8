// SPDX-License-Identifier: GPL-3.0-or-later
#include "shortcuts/compositorstart.h"

#include "platform/atomicfile.h"
#include "support/casename.h"
#include "support/compositorvariables.h"
#include "support/temphome.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>

namespace morvent {
namespace {

using test::CompositorVariables;
namespace fs = std::filesystem;
using test::ReadFileText;
using test::WriteFileText;

struct StartCase {
    const char* description;
    std::map<std::string, std::string> variables; // "@system" in a value: the system folder
    std::string file;                             // under XDG_CONFIG_HOME
    std::optional<std::string> before;            // the user's file; nullopt: none
    std::map<std::string, std::string> system;    // files of the system folder
    std::string after;                            // "@program" and "@system" stand for their paths
    std::string removed;                          // after the line is taken out again
};

void PrintTo(const StartCase& c, std::ostream* out)
{
    *out << c.description;
}

std::string Expanded(std::string text, const fs::path& program, const fs::path& system)
{
    for (const auto& [mark, value] : {std::pair<std::string, std::string>{"@program", program.string()},
                                      std::pair<std::string, std::string>{"@system", system.string()}})
        for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + value.size()))
            text.replace(at, mark.size(), value);
    return text;
}

class CompositorStartTest : public test::TempHomeTest, public ::testing::WithParamInterface<StartCase> {
protected:
    const fs::path program = home.root() / "bin" / "morvent";
    const fs::path system = home.root() / "etc-xdg";
};

// The line goes into the running compositor's own file once, below its section
// where it has one, and everything the user wrote stays as it was; a new file
// keeps what the system's own file gave. Taken out again, only the line goes.
TEST_P(CompositorStartTest, TheLineGoesInOnceAndOutAgainAndTheRestStays)
{
    const StartCase& c = GetParam();
    std::map<std::string, std::string> variables;
    for (const auto& [name, value] : c.variables)
        variables[name] = Expanded(value, program, system);
    CompositorVariables set(variables);
    for (const auto& [name, text] : c.system)
        WriteFileText(system / name, text);
    const fs::path file = home.configHome() / c.file;
    if (c.before) {
        WriteFileText(file, *c.before);
        fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    }

    const auto start = CompositorStartFor(program);
    ASSERT_TRUE(start);
    EXPECT_EQ(start->file, file);
    EXPECT_FALSE(HasStartLine(*start));
    AddStartLine(*start);
    EXPECT_TRUE(HasStartLine(*start));
    AddStartLine(*start);
    EXPECT_EQ(ReadFileText(file), Expanded(c.after, program, system));
    const fs::perms mode = fs::status(file).permissions();
    EXPECT_EQ(mode, c.before ? fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read
                             : fs::perms::owner_read | fs::perms::owner_write | fs::perms::owner_exec);

    EXPECT_TRUE(RemoveStartLine(*start));
    EXPECT_EQ(ReadFileText(file), Expanded(c.removed, program, system));
    EXPECT_EQ(fs::status(file).permissions(), mode);
    EXPECT_FALSE(RemoveStartLine(*start));
}

const StartCase kStartCases[] = {
    {"labwc without an autostart",
     {{"XDG_CURRENT_DESKTOP", "labwc:wlroots"}},
     "labwc/autostart",
     std::nullopt,
     {},
     "@program -OnlyDraw >/dev/null 2>&1 &\n",
     ""},
    {"labwc whose system autostart a new file would hide",
     {{"XDG_CURRENT_DESKTOP", "labwc:wlroots"}, {"XDG_CONFIG_DIRS", "/nonexistent:@system"}},
     "labwc/autostart",
     std::nullopt,
     {{"labwc/autostart", "lxqt-panel &\n"}},
     ". @system/labwc/autostart\n@program -OnlyDraw >/dev/null 2>&1 &\n",
     ". @system/labwc/autostart\n"},
    {"labwc, the user's autostart without a last line end",
     {{"XDG_CURRENT_DESKTOP", "labwc:wlroots"}},
     "labwc/autostart",
     "swaybg -i ~/sea.jpg &",
     {},
     "swaybg -i ~/sea.jpg &\n@program -OnlyDraw >/dev/null 2>&1 &\n",
     "swaybg -i ~/sea.jpg &\n"},
    {"sway by its socket",
     {{"SWAYSOCK", "/run/sway.sock"}},
     "sway/config",
     "bindsym Mod4+Return exec foot\n",
     {},
     "bindsym Mod4+Return exec foot\nexec @program -OnlyDraw\n",
     "bindsym Mod4+Return exec foot\n"},
    {"sway whose system configuration a new file would hide",
     {{"XDG_CURRENT_DESKTOP", "sway"}, {"XDG_CONFIG_DIRS", "@system"}},
     "sway/config",
     std::nullopt,
     {{"sway/config", "bindsym Mod4+Return exec foot\n"}},
     "include @system/sway/config\nexec @program -OnlyDraw\n",
     "include @system/sway/config\n"},
    {"wayfire with an autostart section",
     {{"XDG_CURRENT_DESKTOP", "Wayfire"}},
     "wayfire.ini",
     "[core]\nplugins = autostart\n\n[autostart]\nbar = waybar\n\n[input]\nxkb_layout = jp\n",
     {},
     "[core]\nplugins = autostart\n\n[autostart]\nmorvent = @program -OnlyDraw\nbar = waybar\n\n[input]\n"
     "xkb_layout = jp\n",
     "[core]\nplugins = autostart\n\n[autostart]\nbar = waybar\n\n[input]\nxkb_layout = jp\n"},
    {"wayfire without one",
     {{"XDG_CURRENT_DESKTOP", "wayfire"}},
     "wayfire.ini",
     "[core]\nplugins = autostart\n",
     {},
     "[core]\nplugins = autostart\n\n[autostart]\nmorvent = @program -OnlyDraw\n",
     "[core]\nplugins = autostart\n\n[autostart]\n"},
    {"river",
     {{"XDG_CURRENT_DESKTOP", "river"}},
     "river/init",
     "#!/bin/sh\nriverctl map normal Super Q close\n",
     {},
     "#!/bin/sh\nriverctl map normal Super Q close\nriverctl spawn '@program -OnlyDraw'\n",
     "#!/bin/sh\nriverctl map normal Super Q close\n"},
    {"niri by its socket",
     {{"NIRI_SOCKET", "/run/niri.sock"}},
     "niri/config.kdl",
     "prefer-no-csd\n",
     {},
     "prefer-no-csd\nspawn-at-startup \"@program\" \"-OnlyDraw\"\n",
     "prefer-no-csd\n"},
    {"Hyprland by its instance",
     {{"HYPRLAND_INSTANCE_SIGNATURE", "abc"}},
     "hypr/hyprland.conf",
     "monitor=,preferred,auto,1\n",
     {},
     "monitor=,preferred,auto,1\nexec-once = @program -OnlyDraw\n",
     "monitor=,preferred,auto,1\n"},
};
INSTANTIATE_TEST_SUITE_P(Table, CompositorStartTest, ::testing::ValuesIn(kStartCases), test::CaseName());

class CompositorStartEdges : public test::TempHomeTest {};

// Desktops that run XDG autostart need nothing more; a compositor whose file is
// missing and would lose its defaults to a new one gets the line in a message
// and no file; a path no parser can be trusted with is refused.
TEST_F(CompositorStartEdges, NothingWrittenWhereItIsNotNeededOrNotSafe)
{
    const fs::path program = home.root() / "bin" / "morvent";
    {
        CompositorVariables set(std::map<std::string, std::string>{{"XDG_CURRENT_DESKTOP", "GNOME"}});
        EXPECT_FALSE(CompositorStartFor(program));
    }
    // lxqt-session runs XDG autostart on any compositor; a second line in
    // labwc's file would start the program twice.
    for (const char* lxqt : {"LXQt:labwc:wlroots", "LXQt:wlroots", "LXQt:sway:wlroots"}) {
        CompositorVariables set(std::map<std::string, std::string>{{"XDG_CURRENT_DESKTOP", lxqt}});
        EXPECT_FALSE(CompositorStartFor(program)) << lxqt;
    }
    {
        CompositorVariables set(std::map<std::string, std::string>{{"XDG_CURRENT_DESKTOP", "niri"}});
        const auto start = CompositorStartFor(program);
        ASSERT_TRUE(start);
        try {
            AddStartLine(*start);
            FAIL() << "a missing niri configuration was written";
        } catch (const FileError& e) {
            EXPECT_NE(std::string(e.what()).find("spawn-at-startup"), std::string::npos) << e.what();
        }
        EXPECT_FALSE(fs::exists(start->file));
    }
    {
        CompositorVariables set(std::map<std::string, std::string>{{"XDG_CURRENT_DESKTOP", "labwc"}});
        EXPECT_THROW(CompositorStartFor(home.root() / "my programs" / "morvent"), TranslatableError);
        EXPECT_THROW(CompositorStartFor("/opt/m;rm -rf ~/morvent"), TranslatableError);
    }
}

// A start-up file kept as a link into a dotfiles folder stays a link: the line
// goes into the file it points at, and out again, and the user's copy is the
// one that changes.
TEST_F(CompositorStartEdges, ALinkedStartUpFileStaysALink)
{
    CompositorVariables set(std::map<std::string, std::string>{{"XDG_CURRENT_DESKTOP", "sway"}});
    const fs::path dotfile = home.root() / "dotfiles" / "sway" / "config";
    WriteFileText(dotfile, "bindsym Mod4+Return exec foot\n");
    const fs::path link = home.configHome() / "sway" / "config";
    fs::create_directories(link.parent_path());
    fs::create_symlink(dotfile, link);

    const auto start = CompositorStartFor(home.root() / "bin" / "morvent");
    ASSERT_TRUE(start);
    AddStartLine(*start);
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(ReadFileText(dotfile),
              "bindsym Mod4+Return exec foot\nexec " + (home.root() / "bin" / "morvent").string() + " -OnlyDraw\n");
    EXPECT_TRUE(RemoveStartLine(*start));
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(ReadFileText(dotfile), "bindsym Mod4+Return exec foot\n");
}

} // namespace
} // namespace morvent
