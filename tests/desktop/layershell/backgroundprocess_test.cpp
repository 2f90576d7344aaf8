// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/desktop.h"
#include "desktop/layershell/backgroundprocess.h"
#include "support/temphome.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <thread>

namespace morvent {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Checks how background processes are identified, recorded, started and stopped. A process is
// known by its id, start time and boot together, so a reused id is not mistaken for the one
// recorded. Tests of stamps and records read a made-up /proc under the test's home, where any
// state or reboot can be staged; tests of starting and stopping run a real sleep and look at the
// system's /proc.
class BackgroundProcessTest : public test::TempHomeTest {
protected:
    // A /proc of the test's own: one process with this state and start time.
    void fakeProcess(pid_t pid, const std::string& state, unsigned long long start, const std::string& boot = "boot-a")
    {
        // In the stat line the start time is the 22nd field: id, bracketed name and state come
        // first, then eighteen filler numbers. The name holds a space and a second pair of
        // brackets, so splitting at blanks or at the first closing bracket would read the wrong
        // field. Calling this again for the same id overwrites the process, and the boot id is
        // shared by all of them.
        const fs::path folder = proc() / std::to_string(pid);
        fs::create_directories(folder);
        // A command name with spaces and brackets, as any program may take.
        std::ofstream(folder / "stat") << pid << " (sway bg) (x) " << state
                                       << " 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 " << start << " 99 100\n";
        fs::create_directories(proc() / "sys/kernel/random");
        std::ofstream(proc() / "sys/kernel/random/boot_id") << boot << "\n";
    }
    fs::path proc() const { return home.root() / "proc"; }
    fs::path recordFile() const { return home.root() / "runtime" / "backgrounds.ini"; }

    static bool WaitGone(const ProcessStamp& stamp)
    {
        // Looks up to 200 times, 10 ms apart, so it gives up after about two seconds; the return
        // then asks once more.
        for (int i = 0; i < 200 && StillRuns(stamp); ++i)
            std::this_thread::sleep_for(10ms);
        return !StillRuns(stamp);
    }
};

TEST_F(BackgroundProcessTest, StampIsTheStartTimeOfThatBoot)
{
    fakeProcess(4242, "S", 123456);
    EXPECT_EQ(StampOf(4242, proc()), (ProcessStamp{4242, 123456, "boot-a"}));
    fakeProcess(4243, "Z", 5);
    EXPECT_EQ(StampOf(4243, proc()), std::nullopt) << "a zombie runs no more";
    EXPECT_EQ(StampOf(4244, proc()), std::nullopt);
}

// The record names the program's own processes only while they are the same
// processes: an id reused by another program, after an exit or a reboot, is
// not the program's.
TEST_F(BackgroundProcessTest, StaleRecordNamesNothing)
{
    // The line break, brackets and equals sign would read as a section and a key if written
    // unescaped, so this name also checks that any output name survives the file.
    const std::string output = "DP-1\n[Process 9]=x";
    OwnProcesses own(recordFile(), proc());
    fakeProcess(4242, "S", 1000);
    own.record(output, {4242, 1000, "boot-a"});
    // No folder was faked for 4250, so this process counts as ended although it stays in the
    // record.
    own.record("HDMI-A-1", {4250, 7, "boot-a"});
    EXPECT_EQ(own.running(output), (ProcessStamp{4242, 1000, "boot-a"}));
    EXPECT_EQ(own.running("HDMI-A-1"), std::nullopt) << "it ended";

    struct Case {
        const char* description;
        const char* state;
        unsigned long long start;
        const char* boot;
    };
    for (const Case& c : {Case{"the id went to a later process", "S", 2000, "boot-a"},
                          Case{"the same id and start time after a reboot", "S", 1000, "boot-b"},
                          Case{"it ended and waits to be reaped", "Z", 1000, "boot-a"}}) {
        fakeProcess(4242, c.state, c.start, c.boot);
        // A fresh object for each case, so the answer comes from the file and not from anything
        // own might remember.
        EXPECT_EQ(OwnProcesses(recordFile(), proc()).running(output), std::nullopt) << c.description;
    }
    own.forget(output);
    // Ended processes stay recorded until they are forgotten: of the two entries, HDMI-A-1 is
    // left. Forgetting the last one removes the file.
    EXPECT_EQ(own.recorded().size(), 1u);
    own.forget("HDMI-A-1");
    EXPECT_FALSE(fs::exists(recordFile()));
}

TEST_F(BackgroundProcessTest, StopsOnlyTheStampedProcess)
{
    const std::string sleep = FindProgram("sleep");
    ASSERT_FALSE(sleep.empty());
    // Long enough to outlast the test, yet it ends by itself should an assertion return early.
    const ProcessStamp stamp = StartDetached({sleep, "60"});
    ASSERT_TRUE(StillRuns(stamp));
    // Another process now holding the id: a start time of its own.
    StopStamped({stamp.pid, stamp.start + 1, stamp.boot});
    StopStamped({stamp.pid, stamp.start, "another boot"});
    // A signal sent by mistake needs a moment to take effect; checked at once, the process might
    // still seem to run.
    std::this_thread::sleep_for(100ms);
    EXPECT_TRUE(StillRuns(stamp)) << "a process the record does not name was stopped";
    StopStamped(stamp);
    EXPECT_TRUE(WaitGone(stamp));
}

TEST_F(BackgroundProcessTest, StartsDetachedWithNothingOfOurs)
{
    // A descriptor that a child would inherit unless it is closed for it.
    fs::create_directories(recordFile().parent_path());
    const int held = ::open(recordFile().parent_path().c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_GE(held, 0);
    const std::string sleep = FindProgram("sleep");
    const ProcessStamp stamp = StartDetached({sleep, "60"});
    const fs::path self = fs::path("/proc") / std::to_string(stamp.pid);
    // Asleep in the program: past its loader, which has files of its own open.
    for (int i = 0; i < 200; ++i) {
        // Opened anew in each round to get the current state.
        std::ifstream stat(self / "stat");
        std::string text;
        std::getline(stat, text);
        if (CommandLineOf(stamp.pid).at(0) == sleep && text.find(") S ") != std::string::npos)
            break;
        std::this_thread::sleep_for(10ms);
    }
    EXPECT_NE(getsid(stamp.pid), getsid(0)) << "not in a session of its own";
    std::ifstream status(self / "status");
    std::string line;
    // Stops with line still holding the PPid entry, which the next check compares with this test's
    // own id.
    while (std::getline(status, line) && !line.starts_with("PPid:")) {
    }
    EXPECT_NE(line, "PPid:\t" + std::to_string(getpid())) << "still a child of ours";
    std::vector<std::string> descriptors;
    for (const auto& fd : fs::directory_iterator(self / "fd"))
        descriptors.push_back(fd.path().filename().string() + " " + fs::read_symlink(fd.path()).string());
    // The exact list also rules out the folder held open above, which would show up as a fourth
    // entry.
    EXPECT_EQ(descriptors, (std::vector<std::string>{"0 /dev/null", "1 /dev/null", "2 /dev/null"}));
    StopStamped(stamp);
    EXPECT_TRUE(WaitGone(stamp));
    ::close(held);
}

TEST_F(BackgroundProcessTest, AProgramThatCannotStartIsAnError)
{
    EXPECT_THROW(StartDetached({(home.root() / "no-such-program").string()}), DesktopError);
    const fs::path notProgram = home.root() / "not-a-program";
    // Written as a plain file without execute permission, so it exists but cannot be run, unlike
    // the missing path above.
    std::ofstream(notProgram) << "text";
    EXPECT_THROW(StartDetached({notProgram.string()}), DesktopError);
    EXPECT_EQ(FindProgram("no-such-program-anywhere"), "");
}

TEST_F(BackgroundProcessTest, AProcessThatEndsIsNeverIdle)
{
    const ProcessStamp stamp = StartDetached({FindProgram("sleep"), "0.05"});
    // The sleep ends after 0.05 s, well within the 5 s limit, and that ending must be reported as
    // false and not taken for idleness.
    EXPECT_FALSE(WaitUntilIdle(stamp, 5s));
}

} // namespace
} // namespace morvent
