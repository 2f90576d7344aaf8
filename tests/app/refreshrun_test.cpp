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

// The reason in the journal is in the user's language, English for C.
TEST_F(RefreshRunTest, WithoutAnyDesktopEndsWithExitOneAndAReasonInsteadOfDrawingTheEmulatedOne)
{
    const struct {
        const char* locale;
        const char* reason;
    } cases[] = {{"C", "cannot tell which desktop"},
                 {"ja_JP.UTF-8", "どのデスクトップに描けばよいかわかりません"},
                 {"zh_TW.UTF-8", "不知道該畫在哪個桌面上"}};
    for (const auto& c : cases) {
        Program refreshing(logs(), {"-OnlyDraw"},
                           test::InLocale(refresh({{"MORVENT_DESKTOP", std::nullopt}}), c.locale));
        EXPECT_EQ(refreshing.wait(), 1) << c.locale;
        EXPECT_NE(refreshing.err().find(c.reason), std::string::npos) << c.locale << ": " << refreshing.err();
        EXPECT_NE(refreshing.err().find("import-environment"), std::string::npos) << c.locale;
    }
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
