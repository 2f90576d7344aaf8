// The built program, run as real processes in a private home.
#include "platform/instancelock.h"
#include "settings/catalogue.h"
#include "settings/inisettingsstore.h"
#include "support/scriptedprompts.h"
#include "support/temphome.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <map>
#include <sys/file.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace morvent {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Environment changes for a child: a value to set, or nullopt to unset.
using Environment = std::map<std::string, std::optional<std::string>>;

const Environment kHeadless{{"DISPLAY", std::nullopt}, {"WAYLAND_DISPLAY", std::nullopt},
                            {"QT_QPA_PLATFORM", std::nullopt}};

class Program {
public:
    Program(const fs::path& folder, const std::vector<std::string>& arguments, const Environment& environment)
        : m_out(folder / ("out-" + std::to_string(++s_count))), m_err(folder / ("err-" + std::to_string(s_count)))
    {
        const char* binary = std::getenv("MORVENT_BINARY");
        if (!binary)
            throw std::runtime_error("MORVENT_BINARY is not set");
        m_pid = fork();
        if (m_pid == 0) {
            for (const auto& [name, value] : environment) {
                if (value)
                    setenv(name.c_str(), value->c_str(), 1);
                else
                    unsetenv(name.c_str());
            }
            const int out = open(m_out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            const int err = open(m_err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            const int in = open("/dev/null", O_RDONLY);
            dup2(in, 0);
            dup2(out, 1);
            dup2(err, 2);
            std::vector<char*> argv{const_cast<char*>(binary)};
            for (const auto& argument : arguments)
                argv.push_back(const_cast<char*>(argument.c_str()));
            argv.push_back(nullptr);
            execv(binary, argv.data());
            _exit(127);
        }
    }

    ~Program()
    {
        if (!m_done) {
            kill(m_pid, SIGKILL);
            waitpid(m_pid, nullptr, 0);
        }
    }

    // The exit code, or nullopt when the program has not ended within the time.
    std::optional<int> wait(std::chrono::milliseconds limit = 30s)
    {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (!m_done) {
            int status = 0;
            if (waitpid(m_pid, &status, WNOHANG) == m_pid) {
                m_done = true;
                m_status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
                break;
            }
            if (std::chrono::steady_clock::now() > end)
                return std::nullopt;
            std::this_thread::sleep_for(20ms);
        }
        return m_status;
    }

    void terminate() { kill(m_pid, SIGTERM); }
    std::string out() const { return test::ReadFileText(m_out); }
    std::string err() const { return test::ReadFileText(m_err); }

private:
    static inline int s_count = 0;
    fs::path m_out;
    fs::path m_err;
    pid_t m_pid = -1;
    bool m_done = false;
    int m_status = -1;
};

// True when some process holds the instance lock in folder.
bool LockIsHeld(const fs::path& folder)
{
    const int fd = open((folder / InstanceLock::kFileName).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool held = flock(fd, LOCK_EX | LOCK_NB) != 0;
    close(fd);
    return held;
}

class ProgramTest : public test::TempHomeTest {
protected:
    fs::path logs() const
    {
        fs::create_directories(home.root() / "logs");
        return home.root() / "logs";
    }
};

TEST_F(ProgramTest, HelpAndVersionNeedNoDisplay)
{
    Program help(logs(), {"--help"}, kHeadless);
    EXPECT_EQ(help.wait(), 0);
    EXPECT_NE(help.out().find("-OnlyDraw"), std::string::npos) << help.out();
    EXPECT_NE(help.out().find("MORVENT_DESKTOP"), std::string::npos);

    Program version(logs(), {"--version"}, kHeadless);
    EXPECT_EQ(version.wait(), 0);
    EXPECT_EQ(version.out().rfind("morvent ", 0), 0u) << version.out();
    EXPECT_FALSE(fs::exists(home.settingsFile()));
}

TEST_F(ProgramTest, UnattendedFirstRunWithoutDisplay)
{
    Program program(logs(), {"-OnlyDraw"}, kHeadless);
    EXPECT_EQ(program.wait(), 0) << program.err();
    EXPECT_NE(program.err().find("謝辭"), std::string::npos) << program.err();
    IniSettingsStore store(home.settingsFile());
    EXPECT_EQ(ReadSetting(store, "CharStep"), "30");
    EXPECT_EQ(ReadSetting(store, "VersionInfo"), "121");
}

TEST_F(ProgramTest, SettingsWindowWithoutDisplayEndsAtOnce)
{
    Program program(logs(), {}, kHeadless);
    EXPECT_EQ(program.wait(), 1);
    EXPECT_NE(program.err().find("-OnlyDraw"), std::string::npos) << program.err();
    EXPECT_FALSE(fs::exists(home.settingsFile()));
}

TEST_F(ProgramTest, SecondCopyIsRefusedAndTouchesNothing)
{
    {
        IniSettingsStore store(home.settingsFile());
        test::ScriptedPrompts prompts;
        InitialiseSettings(store, prompts);
    }
    const std::string settings = test::ReadFileText(home.settingsFile());

    Program first(logs(), {}, {{"QT_QPA_PLATFORM", "offscreen"}});
    const auto end = std::chrono::steady_clock::now() + 30s;
    while (!LockIsHeld(home.runtimeDir()) && std::chrono::steady_clock::now() < end) {
        ASSERT_EQ(first.wait(0ms), std::nullopt) << first.err();
        std::this_thread::sleep_for(20ms);
    }
    ASSERT_TRUE(LockIsHeld(home.runtimeDir()));

    for (const std::vector<std::string>& arguments : {std::vector<std::string>{}, {"-onlydraw"}}) {
        Program second(logs(), arguments, kHeadless);
        EXPECT_EQ(second.wait(), 0);
        EXPECT_NE(second.err().find("Morvent已被啟動！"), std::string::npos) << second.err();
        EXPECT_NE(second.err().find("錯誤"), std::string::npos) << second.err();
    }
    EXPECT_EQ(test::ReadFileText(home.settingsFile()), settings);
    EXPECT_EQ(first.wait(0ms), std::nullopt) << "the first copy ended";

    // Once the first copy is gone, however it ended, the next one starts.
    first.terminate();
    EXPECT_NE(first.wait(), std::nullopt);
    Program third(logs(), {"-onlydraw"}, kHeadless);
    EXPECT_EQ(third.wait(), 0);
    EXPECT_EQ(third.err().find("Morvent已被啟動！"), std::string::npos) << third.err();
}

} // namespace
} // namespace morvent
