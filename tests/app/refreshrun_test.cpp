// SPDX-License-Identifier: GPL-3.0-or-later
// The refresh timer's runs of the built program (MORVENT_REFRESH set, as the
// service sets it), in a private home.
#include "platform/instancelock.h"
#include "support/program.h"
#include "support/temphome.h"

#include <gtest/gtest.h>

namespace morvent {
namespace {

namespace fs = std::filesystem;
using test::Environment;
using test::Program;

class RefreshRunTest : public test::ProgramTest {
protected:
    // A service's environment: no display, the emulated desktop unless removed.
    Environment refresh(Environment more = {}) const
    {
        Environment environment{{"MORVENT_REFRESH", "1"},
                                {"DISPLAY", std::nullopt},
                                {"WAYLAND_DISPLAY", std::nullopt},
                                {"XDG_CURRENT_DESKTOP", std::nullopt},
                                {"QT_QPA_PLATFORM", std::nullopt}};
        for (const auto& [name, value] : more)
            environment[name] = value;
        return environment;
    }
    fs::path desktopFolder() const { return home.stateHome() / "morvent" / "desktop"; }
};

TEST_F(RefreshRunTest, GivesWayQuietlyToARunningCopy)
{
    InstanceLock held(home.runtimeDir());
    ASSERT_TRUE(held.acquired());
    Program refreshing(logs(), {"-OnlyDraw"}, refresh());
    EXPECT_EQ(refreshing.wait(), 0);
    EXPECT_EQ(refreshing.err(), "");
    EXPECT_EQ(refreshing.out(), "");
    EXPECT_FALSE(fs::exists(desktopFolder())) << "nothing drawn";
}

TEST_F(RefreshRunTest, WithoutAnyDesktopEndsWithExitOneAndAReasonInsteadOfDrawingTheEmulatedOne)
{
    Program refreshing(logs(), {"-OnlyDraw"}, refresh({{"MORVENT_DESKTOP", std::nullopt}}));
    EXPECT_EQ(refreshing.wait(), 1);
    EXPECT_NE(refreshing.err().find("cannot tell which desktop"), std::string::npos) << refreshing.err();
    EXPECT_NE(refreshing.err().find("import-environment"), std::string::npos);
    EXPECT_FALSE(fs::exists(desktopFolder()));
    EXPECT_FALSE(fs::exists(home.settingsFile()));
}

TEST_F(RefreshRunTest, OnTheDesktopItWasGivenDraws)
{
    Program refreshing(logs(), {"-OnlyDraw"}, refresh());
    EXPECT_EQ(refreshing.wait(), 0) << refreshing.err();
    EXPECT_TRUE(fs::exists(desktopFolder()));
    // Without the timer's mark the same environment is an ordinary headless run.
    Program logon(logs(), {"-OnlyDraw"},
                  refresh({{"MORVENT_REFRESH", std::nullopt}, {"MORVENT_DESKTOP", std::nullopt}}));
    EXPECT_EQ(logon.wait(), 0) << logon.err();
}

} // namespace
} // namespace morvent
