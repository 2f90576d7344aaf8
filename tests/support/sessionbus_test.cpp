// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/command.h"
#include "support/sessionbus.h"
#include "support/temphome.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <thread>

namespace morvent::test {
namespace {

// Runs a real dbus-daemon through SessionBus and checks that its address stands in the environment
// just while the object lives, and that its end takes the processes started on it along. Processes
// are picked out of the bus's own client list by their command line, read from /proc. Polling is
// bounded, so a process that fails to appear or to end becomes a failed check, not a hang. In both
// tests the bus lives in an inner block, because its destructor has to run before the closing
// checks.
std::string CommandLine(pid_t pid)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/cmdline", std::ios::binary);
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // The kernel ends each argument with a NUL byte: "sleep\0613\0" becomes "sleep 613 ", in which
    // a search for "sleep 613" succeeds.
    for (char& c : text)
        c = c == '\0' ? ' ' : c;
    return text;
}

std::optional<pid_t> ClientRunning(const SessionBus& bus, const std::string& commandLine)
{
    // 250 tries 20 ms apart wait for at least five seconds, since a process may show up only after
    // the command that started it has returned.
    for (int tries = 0; tries < 250; ++tries) {
        for (const pid_t pid : bus.clients())
            if (CommandLine(pid).find(commandLine) != std::string::npos)
                return pid;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return std::nullopt;
}

// Ended, or only waiting for a parent to reap it.
bool Gone(pid_t pid)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string stat;
    std::getline(in, stat);
    // The command name stands in parentheses and may itself hold spaces or ')', so the last ')' is
    // the one to count from: in "71 (sleep) Z 1" the state is two characters further on. A process
    // without a stat file yields an empty line, which counts as gone.
    const size_t close = stat.rfind(')');
    return close == std::string::npos || stat.substr(close + 2, 1) == "Z";
}

class SessionBusTest : public TempHomeTest {
protected:
    void SetUp() override
    {
        if (!SessionBus::Installed())
            GTEST_SKIP() << "dbus-daemon is not installed";
    }
};

TEST_F(SessionBusTest, AnswersOnItsOwnAddressAndPutsTheOldOneBack)
{
    setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/outer", 1);
    std::string socket;
    {
        SessionBus bus;
        EXPECT_EQ(bus.address(), std::getenv("DBUS_SESSION_BUS_ADDRESS"));
        const auto [status, output] = RunCommand(
            "dbus-send --session --print-reply --dest=org.freedesktop.DBus / org.freedesktop.DBus.GetId");
        EXPECT_EQ(status, 0) << output;
        socket = bus.address().substr(std::string("unix:path=").size());
        // Cuts off further address fields: "/tmp/x/bus,guid=ab" becomes "/tmp/x/bus". Without a
        // comma the text stays whole.
        socket = socket.substr(0, socket.find(','));
        EXPECT_TRUE(std::filesystem::exists(socket));
    }
    EXPECT_STREQ(std::getenv("DBUS_SESSION_BUS_ADDRESS"), "unix:path=/nonexistent/outer");
    EXPECT_FALSE(std::filesystem::exists(socket));
    unsetenv("DBUS_SESSION_BUS_ADDRESS");
}

// Services leave the daemon's process group (setsid) and outlive their parent;
// a client the test starts in a session of its own does too. Both must end.
TEST_F(SessionBusTest, EndsWhatItActivatedAndWhatWasStartedOnIt)
{
    // The service file goes into the private XDG_DATA_HOME before the bus starts, because the
    // daemon inherits its environment at that moment.
    const auto services = home.dataHome() / "dbus-1" / "services";
    std::filesystem::create_directories(services);
    WriteFileText(services / "org.morvent.test.Sleeper.service",
                  "[D-BUS Service]\nName=org.morvent.test.Sleeper\nExec=/usr/bin/setsid /bin/sleep 613\n");
    std::optional<pid_t> activated, started;
    {
        SessionBus bus;
        RunCommand("dbus-send --session --dest=org.morvent.test.Sleeper / org.morvent.test.Sleeper.Wake");
        activated = ClientRunning(bus, "sleep 613");
        RunCommand("setsid sleep 617 >/dev/null 2>&1 &");
        started = ClientRunning(bus, "sleep 617");
        ASSERT_TRUE(activated);
        ASSERT_TRUE(started);
    }
    for (int tries = 0; tries < 100 && !(Gone(*activated) && Gone(*started)); ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_TRUE(Gone(*activated));
    EXPECT_TRUE(Gone(*started));
}

} // namespace
} // namespace morvent::test
