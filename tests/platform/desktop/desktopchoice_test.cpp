/*
 * Checks how a desktop backend is chosen and then built. The table hands ChooseDesktop the three
 * values as plain arguments, so its rows need no change to the process's environment, and compares
 * the kind and the GSettings keys that come back. A name that is not accepted has to end in a
 * DesktopError listing the accepted ones. The last test goes through CreateDesktop, which takes no
 * arguments, and so sets MORVENT_DESKTOP itself before the call.
 */
#include "platform/desktop/desktop.h"
#include "platform/desktop/desktopchoice.h"
#include "platform/desktop/emulated/emulateddesktop.h"
#include "support/casename.h"
#include "support/temphome.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace morvent {
namespace {

// The three middle fields are the inputs, where nullptr stands for a variable that is not set;
// kind and keys are the expected result.
struct ChoiceRow {
    const char* description;
    const char* morventDesktop;
    const char* currentDesktop;
    const char* display;
    DesktopKind kind;
    const GSettingsKeys* keys;
};

// GoogleTest finds this by the row's type when it prints a parameter; without it the row would
// appear as raw bytes.
void PrintTo(const ChoiceRow& row, std::ostream* out)
{
    *out << row.description;
}

class DesktopChoiceTable : public ::testing::TestWithParam<ChoiceRow> {};

TEST_P(DesktopChoiceTable, PicksTheBackend)
{
    const auto& row = GetParam();
    const DesktopChoice choice = ChooseDesktop(row.morventDesktop, row.currentDesktop, row.display);
    EXPECT_EQ(choice.kind, row.kind) << row.description;
    // Compares addresses, not contents: the choice has to point at the very key table the row
    // names.
    EXPECT_EQ(choice.keys, row.keys) << row.description;
}

const GSettingsKeys* const kNone = nullptr;

// The rows fix the order of precedence. In "KDE:MATE:GNOME" KDE is passed over as unknown and MATE
// comes before GNOME, so the MATE keys win. Asking for "gnome" gives the GNOME keys under KDE but
// keeps Cinnamon's own keys under X-Cinnamon.
INSTANTIATE_TEST_SUITE_P(
    Table, DesktopChoiceTable,
    ::testing::Values(
        ChoiceRow{"nothing set", nullptr, nullptr, nullptr, DesktopKind::Emulated, kNone},
        ChoiceRow{"empty values count as unset", "", "", "", DesktopKind::Emulated, kNone},
        ChoiceRow{"a display alone", nullptr, nullptr, ":0", DesktopKind::X11, kNone},
        ChoiceRow{"unknown session with a display", nullptr, "KDE", ":0", DesktopKind::X11, kNone},
        ChoiceRow{"unknown session without a display", nullptr, "sway", nullptr, DesktopKind::Emulated, kNone},
        ChoiceRow{"GNOME", nullptr, "GNOME", ":0", DesktopKind::GSettings, &kGnomeKeys},
        ChoiceRow{"Ubuntu's list", nullptr, "ubuntu:GNOME", ":0", DesktopKind::GSettings, &kGnomeKeys},
        ChoiceRow{"GNOME on Wayland, no display", nullptr, "GNOME", nullptr, DesktopKind::GSettings, &kGnomeKeys},
        ChoiceRow{"Unity's list", nullptr, "Unity:Unity7:ubuntu", nullptr, DesktopKind::GSettings, &kGnomeKeys},
        ChoiceRow{"Budgie", nullptr, "Budgie:GNOME", nullptr, DesktopKind::GSettings, &kGnomeKeys},
        ChoiceRow{"GNOME Flashback", nullptr, "GNOME-Flashback:GNOME", nullptr, DesktopKind::GSettings, &kGnomeKeys},
        ChoiceRow{"Cinnamon", nullptr, "X-Cinnamon", nullptr, DesktopKind::GSettings, &kCinnamonKeys},
        ChoiceRow{"MATE, lower case", nullptr, "mate", ":0", DesktopKind::GSettings, &kMateKeys},
        ChoiceRow{"first known entry wins", nullptr, "KDE:MATE:GNOME", nullptr, DesktopKind::GSettings, &kMateKeys},
        ChoiceRow{"MORVENT_DESKTOP beats the session", "emulated", "GNOME", ":0", DesktopKind::Emulated, kNone},
        ChoiceRow{"x11 asked on GNOME", "x11", "GNOME", ":0", DesktopKind::X11, kNone},
        ChoiceRow{"x11 asked without display", "x11", nullptr, nullptr, DesktopKind::X11, kNone},
        ChoiceRow{"gnome asked elsewhere", "gnome", "KDE", ":0", DesktopKind::GSettings, &kGnomeKeys},
        ChoiceRow{"gnome asked in Cinnamon", "gnome", "X-Cinnamon", nullptr, DesktopKind::GSettings, &kCinnamonKeys},
        ChoiceRow{"name in capitals", "GNOME", nullptr, nullptr, DesktopKind::GSettings, &kGnomeKeys}),
    test::CaseName{});

TEST(DesktopChoice, UnknownNameIsAnErrorNamingTheAcceptedOnes)
{
    try {
        ChooseDesktop("kde-plasma", "GNOME", ":0");
        FAIL() << "an unknown desktop was accepted";
    } catch (const DesktopError& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find("kde-plasma"), std::string::npos) << message;
        EXPECT_NE(message.find("MORVENT_DESKTOP"), std::string::npos) << message;
        // Goes through the list itself, so a name added there is expected in the message too.
        for (const char* name : kDesktopNames)
            EXPECT_NE(message.find(name), std::string::npos) << message;
    }
}

class DesktopFactoryTest : public test::TempHomeTest {};

TEST_F(DesktopFactoryTest, BuildsTheChosenBackend)
{
    setenv("MORVENT_DESKTOP", "emulated", 1);
    // The temporary that owns the desktop lives until the whole comparison is done, so the cast
    // still looks at a living object.
    EXPECT_NE(dynamic_cast<EmulatedDesktop*>(CreateDesktop().get()), nullptr);
    // An unknown name must stop the creation instead of falling back to some other backend.
    setenv("MORVENT_DESKTOP", "wayland", 1);
    EXPECT_THROW(CreateDesktop(), DesktopError);
}

} // namespace
} // namespace morvent
