#include "desktop/desktop.h"
#include "desktop/desktopchoice.h"
#include "desktop/emulated/emulateddesktop.h"
#include "support/casename.h"
#include "support/temphome.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace morvent {
namespace {

struct ChoiceRow {
    const char* description;
    const char* morventDesktop;
    const char* currentDesktop;
    const char* display;
    const char* waylandDisplay;
    const char* swaySocket;
    const char* runningService; // the one bus name owned on the session bus
    DesktopKind kind;
    const GSettingsKeys* keys;
};

void PrintTo(const ChoiceRow& row, std::ostream* out)
{
    *out << row.description;
}

SessionFacts FactsOf(const ChoiceRow& row)
{
    SessionFacts facts;
    facts.morventDesktop = row.morventDesktop;
    facts.currentDesktop = row.currentDesktop;
    facts.display = row.display;
    facts.waylandDisplay = row.waylandDisplay;
    facts.swaySocket = row.swaySocket;
    const std::string running = row.runningService ? row.runningService : "";
    facts.busNameOwned = [running](const char* name) { return running == name; };
    return facts;
}

class DesktopChoiceTable : public ::testing::TestWithParam<ChoiceRow> {};

TEST_P(DesktopChoiceTable, PicksTheBackend)
{
    const auto& row = GetParam();
    const DesktopChoice choice = ChooseDesktop(FactsOf(row));
    EXPECT_EQ(choice.kind, row.kind) << row.description;
    EXPECT_EQ(choice.keys, row.keys) << row.description;
}

const GSettingsKeys* const kNone = nullptr;
constexpr const char* kUnset = nullptr;

INSTANTIATE_TEST_SUITE_P(
    Table, DesktopChoiceTable,
    ::testing::Values(
        ChoiceRow{"nothing set", kUnset, kUnset, kUnset, kUnset, kUnset, kUnset, DesktopKind::Emulated, kNone},
        ChoiceRow{"empty values count as unset", "", "", "", "", "", kUnset, DesktopKind::Emulated, kNone},
        ChoiceRow{"a display alone", kUnset, kUnset, ":0", kUnset, kUnset, kUnset, DesktopKind::X11, kNone},
        ChoiceRow{"window manager of its own", kUnset, "i3", ":0", kUnset, kUnset, kUnset, DesktopKind::X11, kNone},
        ChoiceRow{"Plasma", kUnset, "KDE", ":0", kUnset, kUnset, kUnset, DesktopKind::Kde, kNone},
        ChoiceRow{"Plasma on Wayland", kUnset, "KDE", ":1", "wayland-0", kUnset, kUnset, DesktopKind::Kde, kNone},
        ChoiceRow{"XFCE", kUnset, "XFCE", ":0", kUnset, kUnset, kUnset, DesktopKind::Xfce, kNone},
        ChoiceRow{"LXQt", kUnset, "LXQt", ":0", kUnset, kUnset, kUnset, DesktopKind::Lxqt, kNone},
        ChoiceRow{"sway", kUnset, "sway", kUnset, "wayland-1", "/run/sway.sock", kUnset, DesktopKind::Sway, kNone},
        ChoiceRow{"plasmashell running, session unnamed", kUnset, kUnset, ":0", kUnset, kUnset, "org.kde.plasmashell",
                  DesktopKind::Kde, kNone},
        ChoiceRow{"xfdesktop running under another name", kUnset, "Openbox", ":0", kUnset, kUnset, "org.xfce.xfdesktop",
                  DesktopKind::Xfce, kNone},
        ChoiceRow{"pcmanfm-qt running", kUnset, kUnset, ":0", kUnset, kUnset, "org.pcmanfm.PCManFM", DesktopKind::Lxqt,
                  kNone},
        ChoiceRow{"sway's socket alone", kUnset, kUnset, kUnset, "wayland-1", "/run/sway.sock", kUnset,
                  DesktopKind::Sway, kNone},
        ChoiceRow{"GNOME", kUnset, "GNOME", ":0", kUnset, kUnset, kUnset, DesktopKind::GSettings, &kGnomeKeys},
        ChoiceRow{"Ubuntu's list", kUnset, "ubuntu:GNOME", ":0", kUnset, kUnset, kUnset, DesktopKind::GSettings,
                  &kGnomeKeys},
        ChoiceRow{"GNOME on Wayland, no display", kUnset, "GNOME", kUnset, "wayland-0", kUnset, kUnset,
                  DesktopKind::GSettings, &kGnomeKeys},
        ChoiceRow{"Unity's list", kUnset, "Unity:Unity7:ubuntu", kUnset, kUnset, kUnset, kUnset, DesktopKind::GSettings,
                  &kGnomeKeys},
        ChoiceRow{"Budgie", kUnset, "Budgie:GNOME", kUnset, kUnset, kUnset, kUnset, DesktopKind::GSettings,
                  &kGnomeKeys},
        ChoiceRow{"GNOME Flashback", kUnset, "GNOME-Flashback:GNOME", kUnset, kUnset, kUnset, kUnset,
                  DesktopKind::GSettings, &kGnomeKeys},
        ChoiceRow{"Cinnamon", kUnset, "X-Cinnamon", kUnset, kUnset, kUnset, kUnset, DesktopKind::GSettings,
                  &kCinnamonKeys},
        ChoiceRow{"MATE, lower case", kUnset, "mate", ":0", kUnset, kUnset, kUnset, DesktopKind::GSettings, &kMateKeys},
        ChoiceRow{"first known entry wins", kUnset, "Foo:MATE:KDE", kUnset, kUnset, kUnset, kUnset,
                  DesktopKind::GSettings, &kMateKeys},
        ChoiceRow{"the session's name beats a running service", kUnset, "XFCE", ":0", kUnset, kUnset,
                  "org.kde.plasmashell", DesktopKind::Xfce, kNone},
        ChoiceRow{"MORVENT_DESKTOP beats the session", "emulated", "GNOME", ":0", kUnset, kUnset, kUnset,
                  DesktopKind::Emulated, kNone},
        ChoiceRow{"emulated asked on an unknown Wayland", "emulated", "Hyprland", kUnset, "wayland-1", kUnset, kUnset,
                  DesktopKind::Emulated, kNone},
        ChoiceRow{"x11 asked on GNOME", "x11", "GNOME", ":0", kUnset, kUnset, kUnset, DesktopKind::X11, kNone},
        ChoiceRow{"x11 asked without display", "x11", kUnset, kUnset, kUnset, kUnset, kUnset, DesktopKind::X11, kNone},
        ChoiceRow{"gnome asked elsewhere", "gnome", "KDE", ":0", kUnset, kUnset, kUnset, DesktopKind::GSettings,
                  &kGnomeKeys},
        ChoiceRow{"gnome asked in Cinnamon", "gnome", "X-Cinnamon", kUnset, kUnset, kUnset, kUnset,
                  DesktopKind::GSettings, &kCinnamonKeys},
        ChoiceRow{"sway asked by name", "sway", "GNOME", kUnset, kUnset, kUnset, kUnset, DesktopKind::Sway, kNone},
        ChoiceRow{"kde asked in capitals", "KDE", kUnset, kUnset, kUnset, kUnset, kUnset, DesktopKind::Kde, kNone},
        ChoiceRow{"name in capitals", "GNOME", kUnset, kUnset, kUnset, kUnset, kUnset, DesktopKind::GSettings,
                  &kGnomeKeys}),
    test::CaseName{});

TEST(DesktopChoice, UnknownNameIsAnErrorNamingTheAcceptedOnes)
{
    SessionFacts facts;
    facts.morventDesktop = "kde-plasma";
    facts.currentDesktop = "GNOME";
    facts.display = ":0";
    try {
        ChooseDesktop(facts);
        FAIL() << "an unknown desktop was accepted";
    } catch (const DesktopError& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find("kde-plasma"), std::string::npos) << message;
        EXPECT_NE(message.find("MORVENT_DESKTOP"), std::string::npos) << message;
        for (const char* name : kDesktopNames)
            EXPECT_NE(message.find(name), std::string::npos) << message;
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
    for (const Session& s : {Session{"Hyprland", ":1", "wayland", "wayland-1"}, Session{kUnset, kUnset, kUnset, "w"},
                             Session{"niri", kUnset, "wayland", kUnset}}) {
        SessionFacts facts;
        facts.currentDesktop = s.currentDesktop;
        facts.display = s.display;
        facts.sessionType = s.sessionType;
        facts.waylandDisplay = s.waylandDisplay;
        try {
            ChooseDesktop(facts);
            ADD_FAILURE() << "chose a backend for " << (s.currentDesktop ? s.currentDesktop : "(unset)");
        } catch (const DesktopError& e) {
            const std::string message = e.what();
            for (const char* supported : {"GNOME", "KDE Plasma", "XFCE", "LXQt", "sway", "MORVENT_DESKTOP"})
                EXPECT_NE(message.find(supported), std::string::npos) << message;
            if (s.currentDesktop) {
                EXPECT_NE(message.find(s.currentDesktop), std::string::npos) << message;
            }
        }
    }
}

class DesktopFactoryTest : public test::TempHomeTest {};

TEST_F(DesktopFactoryTest, BuildsTheChosenBackend)
{
    setenv("MORVENT_DESKTOP", "emulated", 1);
    EXPECT_NE(dynamic_cast<EmulatedDesktop*>(CreateDesktop().get()), nullptr);
    setenv("MORVENT_DESKTOP", "wayland", 1);
    EXPECT_THROW(CreateDesktop(), DesktopError);
}

} // namespace
} // namespace morvent
