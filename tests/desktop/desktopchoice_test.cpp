// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/desktop.h"
#include "desktop/desktopchoice.h"
#include "desktop/emulated/emulateddesktop.h"
#include "desktop/gnome/gsettingskeys.h"
#include "support/casename.h"
#include "support/temphome.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace morvent {
namespace {

// The fields up to runningService describe the session, the last two the expected choice. A null
// pointer means unset, which the table keeps apart from an empty string.
struct ChoiceRow {
    const char* description;
    const char* morventDesktop;
    const char* currentDesktop;
    const char* display;
    const char* waylandDisplay;
    const char* swaySocket;
    const char* runningService; // the one bus name owned on the session bus
    const char* backend;
    // The expected key set is compared by address, so it must be one of the shared constants and
    // not an equal copy; it is null for backends that take no such keys.
    const GSettingsKeys* keys;
};

void PrintTo(const ChoiceRow& row, std::ostream* out)
{
    *out << row.description;
}

// A session with these environment variables (nullptr: unset) and one bus name owned.
SessionFacts SessionWith(const std::map<std::string, const char*>& variables, const char* runningService = nullptr)
{
    // Just the environment and the bus are filled in here. A test that needs an answer about the
    // compositor or wf-background sets those callbacks on the returned object.
    SessionFacts facts;
    // The map is captured by value because callers pass a temporary that is gone before
    // ChooseDesktop runs. The strings it points to are not copied and must live longer; the tests
    // here pass literals.
    facts.environment = [variables](const char* variable) -> const char* {
        const auto found = variables.find(variable);
        // A variable left out of the map and one mapped to nullptr look the same to the caller:
        // both are unset.
        return found == variables.end() ? nullptr : found->second;
    };
    // A std::string must not be built from a null pointer, so no service becomes an empty string,
    // which equals no real bus name.
    const std::string running = runningService ? runningService : "";
    // The comparison is by text, so the name asked for need not be the same pointer. The string is
    // captured by value because it is local to this function.
    facts.busNameOwned = [running](const char* name) { return running == name; };
    return facts;
}

SessionFacts FactsOf(const ChoiceRow& row)
{
    // XDG_SESSION_TYPE is not in this map, so in the table a Wayland session shows itself through
    // WAYLAND_DISPLAY alone.
    return SessionWith({{"MORVENT_DESKTOP", row.morventDesktop},
                        {"XDG_CURRENT_DESKTOP", row.currentDesktop},
                        {"DISPLAY", row.display},
                        {"WAYLAND_DISPLAY", row.waylandDisplay},
                        {"SWAYSOCK", row.swaySocket}},
                       row.runningService);
}

class DesktopChoiceTable : public ::testing::TestWithParam<ChoiceRow> {};

TEST_P(DesktopChoiceTable, PicksTheBackend)
{
    const auto& row = GetParam();
    const DesktopChoice choice = ChooseDesktop(FactsOf(row));
    // This stops the test before the next line would follow a null backend.
    ASSERT_NE(choice.backend, nullptr) << row.description;
    EXPECT_STREQ(choice.backend->name, row.backend) << row.description;
    // The keys are checked apart from the name because GNOME, Cinnamon and MATE share the backend
    // "gnome" and differ only here.
    EXPECT_EQ(choice.keys, row.keys) << row.description;
}

// The two typed nulls tell the columns apart in the long rows: kNone expects no key set, kUnset
// leaves a variable or service out.
const GSettingsKeys* const kNone = nullptr;
constexpr const char* kUnset = nullptr;

// The rows fix the order of the signs: MORVENT_DESKTOP first, then the names in
// XDG_CURRENT_DESKTOP from left to right, then a running service or sway's socket, then a display
// for x11, and last emulated. In "Foo:MATE:KDE" Foo is unknown, MATE matches and KDE is not
// reached. Names match in either case. When gnome is asked for, the session still picks the keys:
// X-Cinnamon gives Cinnamon's, while KDE, which has none, gives GNOME's.
INSTANTIATE_TEST_SUITE_P(
    Table, DesktopChoiceTable,
    ::testing::Values(
        ChoiceRow{"nothing set", kUnset, kUnset, kUnset, kUnset, kUnset, kUnset, "emulated", kNone},
        ChoiceRow{"empty values count as unset", "", "", "", "", "", kUnset, "emulated", kNone},
        ChoiceRow{"a display alone", kUnset, kUnset, ":0", kUnset, kUnset, kUnset, "x11", kNone},
        ChoiceRow{"window manager of its own", kUnset, "i3", ":0", kUnset, kUnset, kUnset, "x11", kNone},
        ChoiceRow{"Plasma", kUnset, "KDE", ":0", kUnset, kUnset, kUnset, "kde", kNone},
        ChoiceRow{"Plasma on Wayland", kUnset, "KDE", ":1", "wayland-0", kUnset, kUnset, "kde", kNone},
        ChoiceRow{"XFCE", kUnset, "XFCE", ":0", kUnset, kUnset, kUnset, "xfce", kNone},
        ChoiceRow{"LXQt", kUnset, "LXQt", ":0", kUnset, kUnset, kUnset, "lxqt", kNone},
        // pcmanfm-qt's own setting, not a swaybg of the layer-shell backend;
        // the display is XWayland's.
        ChoiceRow{"LXQt on labwc", kUnset, "LXQt:labwc:wlroots", ":0", "wayland-0", kUnset, "org.pcmanfm.PCManFM",
                  "lxqt", kNone},
        ChoiceRow{"LXQt on kwin_wayland", kUnset, "LXQt:kwin_wayland", kUnset, "wayland-0", kUnset, kUnset, "lxqt",
                  kNone},
        ChoiceRow{"sway", kUnset, "sway", kUnset, "wayland-1", "/run/sway.sock", kUnset, "sway", kNone},
        ChoiceRow{"plasmashell running, session unnamed", kUnset, kUnset, ":0", kUnset, kUnset, "org.kde.plasmashell",
                  "kde", kNone},
        ChoiceRow{"xfdesktop running under another name", kUnset, "Openbox", ":0", kUnset, kUnset, "org.xfce.xfdesktop",
                  "xfce", kNone},
        ChoiceRow{"pcmanfm-qt running", kUnset, kUnset, ":0", kUnset, kUnset, "org.pcmanfm.PCManFM", "lxqt", kNone},
        ChoiceRow{"sway's socket alone", kUnset, kUnset, kUnset, "wayland-1", "/run/sway.sock", kUnset, "sway", kNone},
        ChoiceRow{"GNOME", kUnset, "GNOME", ":0", kUnset, kUnset, kUnset, "gnome", &kGnomeKeys},
        ChoiceRow{"Ubuntu's list", kUnset, "ubuntu:GNOME", ":0", kUnset, kUnset, kUnset, "gnome", &kGnomeKeys},
        ChoiceRow{"GNOME on Wayland, no display", kUnset, "GNOME", kUnset, "wayland-0", kUnset, kUnset, "gnome",
                  &kGnomeKeys},
        ChoiceRow{"Unity's list", kUnset, "Unity:Unity7:ubuntu", kUnset, kUnset, kUnset, kUnset, "gnome", &kGnomeKeys},
        ChoiceRow{"Budgie", kUnset, "Budgie:GNOME", kUnset, kUnset, kUnset, kUnset, "gnome", &kGnomeKeys},
        ChoiceRow{"GNOME Flashback", kUnset, "GNOME-Flashback:GNOME", kUnset, kUnset, kUnset, kUnset, "gnome",
                  &kGnomeKeys},
        ChoiceRow{"Cinnamon", kUnset, "X-Cinnamon", kUnset, kUnset, kUnset, kUnset, "gnome", &kCinnamonKeys},
        ChoiceRow{"MATE, lower case", kUnset, "mate", ":0", kUnset, kUnset, kUnset, "gnome", &kMateKeys},
        ChoiceRow{"first known entry wins", kUnset, "Foo:MATE:KDE", kUnset, kUnset, kUnset, kUnset, "gnome",
                  &kMateKeys},
        ChoiceRow{"the session's name beats a running service", kUnset, "XFCE", ":0", kUnset, kUnset,
                  "org.kde.plasmashell", "xfce", kNone},
        ChoiceRow{"MORVENT_DESKTOP beats the session", "emulated", "GNOME", ":0", kUnset, kUnset, kUnset, "emulated",
                  kNone},
        ChoiceRow{"emulated asked on an unknown Wayland", "emulated", "Hyprland", kUnset, "wayland-1", kUnset, kUnset,
                  "emulated", kNone},
        ChoiceRow{"x11 asked on GNOME", "x11", "GNOME", ":0", kUnset, kUnset, kUnset, "x11", kNone},
        ChoiceRow{"x11 asked without display", "x11", kUnset, kUnset, kUnset, kUnset, kUnset, "x11", kNone},
        ChoiceRow{"gnome asked elsewhere", "gnome", "KDE", ":0", kUnset, kUnset, kUnset, "gnome", &kGnomeKeys},
        ChoiceRow{"gnome asked in Cinnamon", "gnome", "X-Cinnamon", kUnset, kUnset, kUnset, kUnset, "gnome",
                  &kCinnamonKeys},
        ChoiceRow{"sway asked by name", "sway", "GNOME", kUnset, kUnset, kUnset, kUnset, "sway", kNone},
        ChoiceRow{"kde asked in capitals", "KDE", kUnset, kUnset, kUnset, kUnset, kUnset, "kde", kNone},
        ChoiceRow{"name in capitals", "GNOME", kUnset, kUnset, kUnset, kUnset, kUnset, "gnome", &kGnomeKeys}),
    test::CaseName{});

TEST(DesktopChoice, UnknownNameIsAnErrorNamingTheAcceptedOnes)
{
    // The rest of the session would be a plain GNOME one, so the error proves that a bad
    // MORVENT_DESKTOP is not passed over in favour of what the session says.
    const SessionFacts facts = SessionWith(
        {{"MORVENT_DESKTOP", "kde-plasma"}, {"XDG_CURRENT_DESKTOP", "GNOME"}, {"DISPLAY", ":0"}});
    // The message has to be read, so the exception is caught by hand instead of with EXPECT_THROW.
    try {
        ChooseDesktop(facts);
        FAIL() << "an unknown desktop was accepted";
    } catch (const DesktopError& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find("kde-plasma"), std::string::npos) << message;
        EXPECT_NE(message.find("MORVENT_DESKTOP"), std::string::npos) << message;
        // The names come from the table itself, so a backend added there is expected in the
        // message without a change here.
        for (const DesktopBackend& backend : DesktopBackends())
            EXPECT_NE(message.find(backend.name), std::string::npos) << message;
    }
}

// A Wayland compositor no backend knows shows neither the root window nor the
// emulated desktop's files: success there would be a lie.
TEST(DesktopChoice, UnknownWaylandCompositorIsAnErrorNamingTheSupportedDesktops)
{
    struct Session {
        const char* currentDesktop;
        const char* display; // XWayland's, which nobody sees as a desktop
        const char* sessionType;
        const char* waylandDisplay;
    };
    // Each session shows Wayland by a different sign: both variables, WAYLAND_DISPLAY alone, or
    // XDG_SESSION_TYPE alone. The first also has a display, which must not lead to x11.
    for (const Session& s : {Session{"Hyprland", ":1", "wayland", "wayland-1"}, Session{kUnset, kUnset, kUnset, "w"},
                             Session{"niri", kUnset, "wayland", kUnset}}) {
        const SessionFacts facts = SessionWith({{"XDG_CURRENT_DESKTOP", s.currentDesktop},
                                                {"DISPLAY", s.display},
                                                {"XDG_SESSION_TYPE", s.sessionType},
                                                {"WAYLAND_DISPLAY", s.waylandDisplay}});
        try {
            ChooseDesktop(facts);
            // ADD_FAILURE records the failure and goes on, so the remaining sessions are still
            // tried; FAIL would leave the test.
            ADD_FAILURE() << "chose a backend for " << (s.currentDesktop ? s.currentDesktop : "(unset)");
        } catch (const DesktopError& e) {
            const std::string message = e.what();
            // These are the names a user knows, such as "KDE Plasma", and not the table's short
            // ones. The message must also point to MORVENT_DESKTOP as a way to choose by hand.
            for (const char* supported : {"GNOME", "KDE Plasma", "XFCE", "LXQt", "sway", "MORVENT_DESKTOP"})
                EXPECT_NE(message.find(supported), std::string::npos) << message;
            // The session known only by its WAYLAND_DISPLAY has no name to look for, and find()
            // must not be given a null pointer.
            if (s.currentDesktop) {
                EXPECT_NE(message.find(s.currentDesktop), std::string::npos) << message;
            }
        }
    }
}

// A layer-shell compositor is found by asking its registry, never by its name;
// a desktop that names itself, or sway's socket, still wins.
TEST(DesktopChoice, LayerShellIsAskedOfTheCompositor)
{
    // Every row is a Wayland session, as WAYLAND_DISPLAY is set for all of them in the loop. What
    // varies is the name, the other signs and the compositor's answer.
    struct Row {
        const char* description;
        const char* currentDesktop;
        const char* display;
        const char* swaySocket;
        std::optional<bool> offers; // nullopt: the compositor cannot be reached
        const char* backend;        // nullptr: an error
        bool wfBackground = false;  // wf-background runs and watches its settings file
    };
    // The wfshell backend needs two things at once: Wayfire among the session's names and
    // wf-background watching. With one of them alone, as in the first row or on labwc, the choice
    // stays layershell. A plain no and an unreachable compositor both end in an error, but with
    // different messages.
    const Row rows[] = {
        {"wayfire, named as its session file does", "Wayfire", kUnset, kUnset, true, "layershell", false},
        {"wayfire with wf-shell's wf-background", "Wayfire", kUnset, kUnset, true, "wfshell", true},
        {"wayfire in capitals, among other names", "wlroots:WAYFIRE", kUnset, kUnset, true, "wfshell", true},
        {"wf-background on another compositor", "labwc:wlroots", kUnset, kUnset, true, "layershell", true},
        {"labwc", "labwc:wlroots", kUnset, kUnset, true, "layershell", false},
        {"Hyprland with XWayland's display", "Hyprland", ":1", kUnset, true, "layershell", false},
        {"sway without its socket or a name", kUnset, kUnset, kUnset, true, "layershell", false},
        {"sway with its socket", kUnset, kUnset, "/run/sway.sock", true, "sway", false},
        {"GNOME names itself", "GNOME", kUnset, kUnset, true, "gnome", false},
        {"Plasma names itself, in small letters", "kde", kUnset, kUnset, true, "kde", false},
        {"Weston has no layer shell", "weston", kUnset, kUnset, false, nullptr, false},
        {"a compositor that cannot be reached", "niri", kUnset, kUnset, std::nullopt, nullptr, false},
    };
    for (const Row& row : rows) {
        SessionFacts facts = SessionWith({{"XDG_CURRENT_DESKTOP", row.currentDesktop},
                                          {"DISPLAY", row.display},
                                          {"WAYLAND_DISPLAY", "wayland-1"},
                                          {"SWAYSOCK", row.swaySocket}});
        // The list is new for each row, so questions asked for one session are not counted for the
        // next.
        std::vector<std::string> asked;
        // Capturing by reference is enough because ChooseDesktop is called within the same turn of
        // the loop, while row and asked still exist.
        facts.waylandGlobal = [&](const char* global) {
            asked.emplace_back(global);
            return row.offers;
        };
        facts.wfBackgroundWatching = [&] { return row.wfBackground; };
        try {
            const DesktopChoice choice = ChooseDesktop(facts);
            // A backend chosen where an error was due is compared with "(an error)", which matches
            // no name and reads well in the failure.
            EXPECT_STREQ(choice.backend->name, row.backend ? row.backend : "(an error)") << row.description;
            // The whole list is compared, so the layer shell must be the one global asked for, and
            // asked for once. Rows won by a name or a socket are not held to this.
            if (std::string(choice.backend->name) == "layershell") {
                EXPECT_EQ(asked, std::vector<std::string>{"zwlr_layer_shell_v1"}) << row.description;
            }
        } catch (const DesktopError& e) {
            // An exception is right only in rows without a backend; in the others this line
            // reports it with its message.
            EXPECT_EQ(row.backend, nullptr) << row.description << ": " << e.what();
            const std::string message = e.what();
            // The test is whether an answer exists, not whether it is yes. Weston's false is an
            // answer, so the message must name the protocol; only nullopt leads to "cannot be
            // reached".
            const char* missing = row.offers ? "zwlr_layer_shell_v1" : "cannot be reached";
            EXPECT_NE(message.find(missing), std::string::npos) << row.description << ": " << message;
        }
    }
}

TEST(DesktopChoice, AnXSessionNeverAsksAWaylandRegistry)
{
    SessionFacts facts = SessionWith({{"DISPLAY", ":0"}});
    // The callback replies yes after recording the failure, so a wrong question also pulls the
    // choice towards a layer-shell backend and away from the x11 expected below.
    facts.waylandGlobal = [](const char*) -> std::optional<bool> {
        ADD_FAILURE() << "asked a Wayland compositor in an X session";
        return true;
    };
    EXPECT_STREQ(ChooseDesktop(facts).backend->name, "x11");
}

class DesktopFactoryTest : public test::TempHomeTest {};

TEST_F(DesktopFactoryTest, BuildsTheChosenBackend)
{
    // CreateDesktop takes no SessionFacts, so the choice is steered through the process
    // environment. The last argument overwrites a value that is already set.
    setenv("MORVENT_DESKTOP", "emulated", 1);
    // The cast gives null for another backend's class. The temporary desktop lives until the end
    // of this statement, long enough for the check, and its pointer is not kept.
    EXPECT_NE(dynamic_cast<EmulatedDesktop*>(CreateDesktop().get()), nullptr);
    // No backend is named "wayland", so this shows that the error of ChooseDesktop reaches the
    // caller of CreateDesktop instead of turning into a default desktop.
    setenv("MORVENT_DESKTOP", "wayland", 1);
    EXPECT_THROW(CreateDesktop(), DesktopError);
}

} // namespace
} // namespace morvent
