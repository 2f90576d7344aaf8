// SPDX-License-Identifier: GPL-3.0-or-later
// The settings store under processes that die in the middle of a write and under
// processes that write at the same time. The writers are separate programs
// (morvent_storewriter) that report each write that has returned.
#include "sanitized.h"
#include "settings/inisettingsstore.h"
#include "storepayload.h"
#include "support/temphome.h"

#include <gtest/gtest.h>

#include <QSettings>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <iostream>
#include <optional>
#include <poll.h>
#include <random>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

// Runs the store writer as child processes and compares the steps they report over a pipe with
// what the store then reads from the file. One test kills a writer in each round, one plants a
// dead writer's remains by hand, and one lets two writers add keys to the same file. A report
// follows the return of its write, so a reported step must be in the file, while the single step
// after it may or may not be. Parent and child compute keys and payloads from the step number
// alone, so no values need to be passed between them.
extern char** environ;

namespace morvent {
namespace {

namespace fs = std::filesystem;
using test::StepKey;
using test::StepPayload;

// A running storewriter with its standard output (and input) on pipes.
class Writer {
public:
    explicit Writer(const std::vector<std::string>& args)
    {
        int out[2];
        int in[2];
        if (pipe(out) != 0 || pipe(in) != 0)
            throw std::runtime_error("pipe failed");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
        // The child carries out these actions in the order they were added, so the pipe ends are
        // copied onto standard output and input before the four originals are closed.
        for (int fd : {out[0], out[1], in[0], in[1]})
            posix_spawn_file_actions_addclose(&actions, fd);
        std::vector<std::string> all{MORVENT_STOREWRITER};
        all.insert(all.end(), args.begin(), args.end());
        // These pointers lead into the strings of all, which must not change or grow from here
        // until the spawn has returned.
        std::vector<char*> argv;
        for (auto& a : all)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        const int error = posix_spawn(&m_pid, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        ::close(out[1]);
        ::close(in[0]);
        // The parent's copy of out[1] is closed by now. While it stayed open, reading m_out would
        // never reach the end of the output and next() would sit out its timeout.
        m_out = out[0];
        m_in = in[1];
        // posix_spawn returns its error number and need not set errno.
        if (error != 0)
            throw std::runtime_error("cannot start " + all[0]);
    }
    ~Writer()
    {
        // wait() sets m_pid to -1, so a process already collected is not signalled again; its
        // number may belong to another process by then.
        if (m_pid > 0) {
            ::kill(m_pid, SIGKILL);
            waitpid(m_pid, nullptr, 0);
        }
        ::close(m_out);
        ::close(m_in);
    }

    // Only the names mode reads this byte. Holding it back until both writers are spawned lets
    // their writes overlap instead of being spread out by the time each takes to start.
    void start() { ASSERT_EQ(::write(m_in, "g", 1), 1); }

    // The next step reported; nullopt at the end of the output or after the timeout.
    std::optional<long> next(std::chrono::milliseconds timeout = std::chrono::seconds(30))
    {
        // One read can bring several lines or part of one. With "12\n13\n1" in the buffer, two
        // calls return 12 and 13 without polling, and the last 1 stays until the rest of its line
        // arrives. A line cut off by the end of the output is not reported.
        for (;;) {
            if (const auto end = m_buffer.find('\n'); end != std::string::npos) {
                const long step = std::stol(m_buffer.substr(0, end));
                m_buffer.erase(0, end + 1);
                return step;
            }
            pollfd fd{m_out, POLLIN, 0};
            const int ready = poll(&fd, 1, int(timeout.count()));
            // After a signal the poll begins again with the full timeout.
            if (ready < 0 && errno == EINTR)
                continue;
            if (ready <= 0)
                return std::nullopt;
            char chunk[256];
            const ssize_t n = ::read(m_out, chunk, sizeof chunk);
            if (n <= 0)
                return std::nullopt;
            m_buffer.append(chunk, std::size_t(n));
        }
    }

    // Does not collect the process or close the pipe, so reports written before the death can
    // still be read with next().
    void kill() { ::kill(m_pid, SIGKILL); }

    // The wait status once the writer has ended.
    int wait()
    {
        int status = 0;
        waitpid(m_pid, &status, 0);
        m_pid = -1;
        return status;
    }

private:
    pid_t m_pid = -1;
    int m_out = -1;
    int m_in = -1;
    std::string m_buffer;
};

class StoreCrashTest : public test::TempHomeTest {
protected:
    fs::path file() const { return home.settingsFile(); }

    // Files in the settings folder that are neither the settings nor their lock.
    int Leftovers() const
    {
        int count = 0;
        for (const auto& entry : fs::directory_iterator(file().parent_path())) {
            const auto name = entry.path().filename().string();
            count += name != "Morvent.conf" && name != "Morvent.conf.lock";
        }
        return count;
    }
};

// The largest step up to last that wrote the slot of step.
long LastWriteOfSlot(long slot, long last)
{
    // For slot 1 and last 8, (8 - 1) % 5 is 2, which gives step 6, and 6 % 5 is 1 again. The added
    // kStepSlots keeps the remainder from going negative when slot is greater than last; the
    // result is then below zero, meaning no write yet. The kill test starts with last at 4, so it
    // does not meet that case.
    return last - ((last - slot) % test::kStepSlots + test::kStepSlots) % test::kStepSlots;
}

TEST_F(StoreCrashTest, KilledWritersNeverTearTheFile)
{
    constexpr int kKills = test::kSanitized ? 80 : 200;
    IniSettingsStore store(file());
    std::string witness;
    // Fills more than 20000 bytes with non-ASCII text, backslashes, quotes and semicolons, which
    // an INI file has to escape or quote. The writers do not set this key, so a changed value
    // means that their writes to other keys damaged it.
    for (int i = 0; witness.size() < 20000; ++i)
        witness += "新的" + std::to_string(i) + " \\ \"; ";
    store.setValue("Witness", witness);
    long last = test::kStepSlots - 1; // the last step known to be written
    for (long step = 0; step <= last; ++step)
        store.setValue(StepKey(step), StepPayload(step));

    // The fixed seed repeats the same counts and delays in each run, though where a kill lands
    // still depends on timing.
    std::mt19937 random(20260101);
    int kills = 0, checked = 0, landed = 0;
    for (int round = 0; round < kKills; ++round) {
        // The count is far more than a round gets through, so the writer is still busy when the
        // signal comes.
        Writer writer({file().string(), "steps", std::to_string(last + 1), "1000000"});
        // From 0 to 5 reports are awaited; with 0 the kill may come while the writer is still
        // starting.
        const int acknowledged = int(random() % 6);
        for (int i = 0; i < acknowledged; ++i) {
            const auto step = writer.next();
            ASSERT_TRUE(step) << "the writer stopped in round " << round;
            last = *step;
        }
        usleep(useconds_t(random() % 4000));
        writer.kill();
        // Collects reports sent between the last read and the death. Without them last would be
        // too low, and more than one step could seem to be under way.
        while (const auto step = writer.next())
            last = *step;
        const int status = writer.wait();
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "the writer ended by itself in round " << round << ", status " << status;
        ++kills;

        {
            QSettings parsed(QString::fromStdString(file().string()), QSettings::IniFormat);
            parsed.allKeys();
            ASSERT_EQ(parsed.status(), QSettings::NoError) << "round " << round;
        }
        ASSERT_EQ(store.value("Witness"), witness) << "round " << round;
        ++checked;
        // Each slot holds its last written step, or the step under way when the
        // writer died.
        const long pending = last + 1;
        for (long slot = 0; slot < test::kStepSlots; ++slot) {
            const auto value = store.value(StepKey(slot));
            ASSERT_TRUE(value) << "round " << round;
            ++checked;
            if (*value == StepPayload(LastWriteOfSlot(slot, last)))
                continue;
            // With last at 12, pending is 13, which belongs to slot 3. That slot may hold step 13
            // or its earlier step 8; the other slots must hold their last reported step.
            ASSERT_TRUE(pending % test::kStepSlots == slot && *value == StepPayload(pending))
                << "round " << round << ": " << StepKey(slot) << " holds '" << value->substr(0, 40)
                << "...', neither step " << LastWriteOfSlot(slot, last) << " nor " << pending;
            ++landed;
            // The unreported write counts as done, so the next round starts after it and expects
            // it in its slot.
            last = pending;
        }
    }

    // A writer after all those kills still gets the file.
    Writer writer({file().string(), "steps", std::to_string(last + 1), "10"});
    for (int i = 0; i < 10; ++i)
        ASSERT_TRUE(writer.next()) << "the writer after the kills made no progress";
    // A wait status of 0 means a normal exit with code 0, not a death by signal.
    EXPECT_EQ(writer.wait(), 0);
    EXPECT_EQ(Leftovers(), 0) << "working files of the killed writers are still there";

    std::cout << "store crash test: " << kills << " writers killed, " << checked << " values checked after the kills, "
              << landed << " writes found done though never reported\n";
    RecordProperty("kills", kills);
    RecordProperty("values_checked", checked);
}

// What a writer killed in the middle leaves behind: its lock file (empty when it
// died right after making it) and its working copies.
TEST_F(StoreCrashTest, WhatADeadWriterLeftKeepsNobodyOutAndIsCleared)
{
    IniSettingsStore store(file());
    store.setValue("CharStep", "30");
    const fs::path folder = file().parent_path();
    test::WriteFileText(file().string() + ".lock", "");
    test::WriteFileText(folder / ".Morvent.conf-999999-1-AbCdEf", "[General]\nCharStep=1\n");
    // The planted copies hold 1 and 2, so reading 31 afterwards also shows that neither was taken
    // for the settings.
    test::WriteFileText(folder / ".Morvent.conf-999999-1-AbCdEf.XyZ123", "[General]\nCharStep=2\n");

    store.setValue("CharStep", "31");
    EXPECT_EQ(store.value("CharStep"), "31");
    EXPECT_EQ(Leftovers(), 0);
    EXPECT_FALSE(fs::exists(file().string() + ".lock"));
}

TEST_F(StoreCrashTest, TwoWritersAtOnceLoseNothing)
{
    constexpr int kEach = 60;
    Writer first({file().string(), "names", "First", std::to_string(kEach)});
    Writer second({file().string(), "names", "Second", std::to_string(kEach)});
    first.start();
    second.start();
    int reports = 0;
    // The second writer's reports wait in its pipe meanwhile. Its 60 lines take 10 * 2 + 50 * 3 =
    // 170 bytes, which the pipe holds without blocking it.
    while (first.next())
        ++reports;
    while (second.next())
        ++reports;
    EXPECT_EQ(first.wait(), 0);
    EXPECT_EQ(second.wait(), 0);
    EXPECT_EQ(reports, 2 * kEach);

    IniSettingsStore store(file());
    int checked = 0;
    for (const std::string prefix : {"First", "Second"}) {
        for (int i = 0; i < kEach; ++i) {
            // The prefixes keep the two sets of keys apart, as in First0 = "First:0". A missing
            // key would mean that one writer put back a file without the other's write.
            EXPECT_EQ(store.value(prefix + std::to_string(i)), prefix + ":" + std::to_string(i));
            ++checked;
        }
    }
    std::cout << "two writers at once: " << checked << " values checked\n";
    RecordProperty("values_checked", checked);
}

} // namespace
} // namespace morvent
