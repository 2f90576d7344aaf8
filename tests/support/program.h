#pragma once

#include "support/temphome.h"

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <sys/types.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace morvent::test {

// Environment changes for a child: a value to set, or nullopt to unset.
using Environment = std::map<std::string, std::optional<std::string>>;

inline const Environment kHeadless{
    {"DISPLAY", std::nullopt}, {"WAYLAND_DISPLAY", std::nullopt}, {"QT_QPA_PLATFORM", std::nullopt}};

// The built program (MORVENT_BINARY) run as a real process, its output kept in
// files in folder; killed when it goes away unless it has ended.
class Program {
public:
    Program(const std::filesystem::path& folder, const std::vector<std::string>& arguments,
            const Environment& environment)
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
    std::optional<int> wait(std::chrono::milliseconds limit = std::chrono::seconds(30))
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
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return m_status;
    }

    void terminate() { kill(m_pid, SIGTERM); }
    std::string out() const { return ReadFileText(m_out); }
    std::string err() const { return ReadFileText(m_err); }

private:
    static inline int s_count = 0;
    std::filesystem::path m_out;
    std::filesystem::path m_err;
    pid_t m_pid = -1;
    bool m_done = false;
    int m_status = -1;
};

} // namespace morvent::test
