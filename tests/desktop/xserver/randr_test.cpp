// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/xserver/randr.h"
#include "desktop/xserver/rootwindow.h"
#include "support/command.h"
#include "xvfb.h"

#include <gtest/gtest.h>

namespace morvent {
namespace {

// Checks what is read from an X root window, against a real Xvfb server where one is installed and
// against hand-built data where none is needed. The server tests skip themselves when their
// programs are absent, and each starts its own server, which lives until the test's scope ends.
// The last test covers the choice of primary monitor without any server.
TEST(RandrScreen, ReadsTheScreenAndItsMonitorFromTheServer)
{
    if (!test::Xvfb::Installed())
        GTEST_SKIP() << "Xvfb is not installed; scripts/setup.sh installs it";
    const test::Xvfb server(800, 480);
    const RandrScreen screen = ReadRandrScreen(RootWindow(server.display()));
    EXPECT_EQ(screen.width, 800);
    EXPECT_EQ(screen.height, 480);
    // Fatal on a mismatch, because the next checks index the first monitor.
    ASSERT_EQ(screen.monitors.size(), 1u);
    // Xvfb's one output is called "screen", as desktops name it in their settings.
    EXPECT_EQ(screen.monitors[0].name, "screen");
    EXPECT_EQ(screen.monitors[0].rect, (Rect{0, 0, 800, 480}));
    ASSERT_NE(screen.primary(), nullptr);
    EXPECT_EQ(screen.primary()->name, "screen");
}

TEST(RootWindowCardinal, ReadsTheCurrentDesktopWhenAWindowManagerSetsIt)
{
    if (!test::Xvfb::Installed() || !test::HaveProgram("xprop"))
        GTEST_SKIP() << "Xvfb or xprop is not installed; scripts/setup.sh installs them";
    const test::Xvfb server(320, 200);
    // No window manager runs on this server, so the property does not exist until xprop sets it.
    EXPECT_EQ(RootWindow(server.display()).cardinal("_NET_CURRENT_DESKTOP"), std::nullopt);
    const auto [status, output] = test::RunCommand(
        "DISPLAY=" + server.display() + " xprop -root -f _NET_CURRENT_DESKTOP 32c -set _NET_CURRENT_DESKTOP 3");
    ASSERT_EQ(status, 0) << output;
    EXPECT_EQ(RootWindow(server.display()).cardinal("_NET_CURRENT_DESKTOP"), 3u);
    // A property of another type is no number.
    test::RunCommand("DISPLAY=" + server.display() +
                     " xprop -root -f _NET_CURRENT_DESKTOP 8s -set _NET_CURRENT_DESKTOP x");
    // The property exists now but as an 8-bit string, so the result must be empty again and not
    // the earlier 3.
    EXPECT_EQ(RootWindow(server.display()).cardinal("_NET_CURRENT_DESKTOP"), std::nullopt);
}

TEST(RandrScreen, PrimaryIsTheMarkedMonitorElseTheFirst)
{
    RandrScreen screen{300, 100, {{"A", {0, 0, 100, 100}, false}, {"B", {100, 0, 200, 100}, false}}};
    EXPECT_EQ(screen.primary()->name, "A");
    screen.monitors[1].primary = true;
    EXPECT_EQ(screen.primary()->name, "B");
    // With no monitors there is no first one to fall back on, so the result is a null pointer.
    screen.monitors.clear();
    EXPECT_EQ(screen.primary(), nullptr);
}

} // namespace
} // namespace morvent
