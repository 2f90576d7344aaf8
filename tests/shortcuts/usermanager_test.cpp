// SPDX-License-Identifier: GPL-3.0-or-later
// The refresh timer in a real systemd user manager of its own, under a scratch
// runtime folder: the timer, found missed (a midnight slept through), starts
// the service, which runs the built program.
#include "shortcuts/refreshtimer.h"

#include "support/command.h"
#include "support/launcher.h"
#include "support/temphome.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <optional>
#include <sys/time.h>
#include <thread>
#include <unistd.h>

namespace morvent {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using test::RunCommand;

constexpr char kManager[] = "/lib/systemd/systemd";

// A user manager started for the test, stopped when it goes.
class PrivateManager {
public:
    // Directly where the machine was booted with systemd; elsewhere (a
    // container) inside a private mount namespace whose /run says it was, which
    // only root can make. The manager and everything it runs are the real ones.
    // It starts timers.target rather than default.target: none of the user's
    // own services start in it.
    PrivateManager(const fs::path& runtime, const fs::path& log, bool inNamespace)
    {
        test::Launch launch;
        if (inNamespace) {
            launch.command = {"unshare",
                              "--mount",
                              "--propagation",
                              "private",
                              "sh",
                              "-c",
                              "mount -t tmpfs tmpfs /run && mkdir -p /run/systemd/system && exec \"$0\" --user "
                              "--unit=timers.target",
                              kManager};
        } else {
            launch.command = {kManager, "--user", "--unit=timers.target"};
        }
        launch.output = test::Sink::Fresh(log);
        launch.errors = launch.output;
        launch.newSession = true;
        m_manager.emplace(launch);
        const auto end = std::chrono::steady_clock::now() + 15s;
        while (std::chrono::steady_clock::now() < end && !m_manager->wait(0ms)) {
            std::error_code ec;
            if (fs::is_socket(runtime / "systemd" / "private", ec)) {
                m_running = true;
                return;
            }
            std::this_thread::sleep_for(50ms);
        }
    }
    ~PrivateManager()
    {
        // What has not left by then is killed with the child.
        if (!m_manager->wait(0ms)) {
            kill(m_manager->pid(), SIGTERM);
            m_manager->wait(10s);
        }
    }
    bool running() const { return m_running; }

private:
    std::optional<test::Child> m_manager;
    bool m_running = false;
};

std::string Show(const char* property)
{
    const auto [status, output] = RunCommand(std::string("systemctl --user show --value -p ") + property + " " +
                                             kRefreshServiceName);
    return status == 0 ? output.substr(0, output.find('\n')) : "(" + output + ")";
}

TEST(UserManager, MissedTimerStartsTheServiceWhichDrawsWithTheBuiltProgram)
{
    if (!fs::exists(kManager) || !test::HaveProgram("systemctl"))
        GTEST_SKIP() << "no systemd here (" << kManager << ")";
    test::TempHome home;
    const fs::path log = home.root() / "manager.log";
    std::optional<PrivateManager> manager;
    manager.emplace(home.runtimeDir(), log, false);
    if (!manager->running() && geteuid() == 0 && test::HaveProgram("unshare")) {
        manager.reset();
        manager.emplace(home.runtimeDir(), log, true);
        std::printf("the user manager runs in a private mount namespace (not booted with systemd)\n");
    }
    if (!manager->running())
        GTEST_SKIP() << "no systemd user manager can be started here: " << test::ReadFileText(log);

    // The timer last fired two days ago: its next start catches up at once.
    const fs::path stamp = home.dataHome() / "systemd" / "timers" / "stamp-morvent-refresh.timer";
    test::WriteFileText(stamp, "");
    const auto twoDaysAgo = fs::file_time_type::clock::now() - 48h;
    fs::last_write_time(stamp, twoDaysAgo);

    RefreshTimer timer;
    timer.executablePath = std::getenv("MORVENT_BINARY");
    timer.Enable();

    const auto end = std::chrono::steady_clock::now() + 60s;
    while (Show("ExecMainExitTimestampMonotonic") == "0" && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(200ms);
    EXPECT_NE(Show("ExecMainExitTimestampMonotonic"), "0") << "the service never ran: " << test::ReadFileText(log);
    EXPECT_EQ(Show("Result"), "success") << test::ReadFileText(log);
    EXPECT_EQ(Show("ExecMainStatus"), "0");
    EXPECT_TRUE(fs::exists(home.settingsFile())) << "the program ran as the service";
    EXPECT_TRUE(fs::exists(home.stateHome() / "morvent" / "desktop")) << "on the emulated desktop it was given";
    EXPECT_EQ(Show("ActiveState"), "inactive") << "a oneshot ends";
    EXPECT_NE(RunCommand("systemctl --user show --value -p NextElapseUSecRealtime " + std::string(kRefreshTimerName))
                  .second.find(" 00:00:"),
              std::string::npos)
        << "next after midnight";
}

} // namespace
} // namespace morvent
