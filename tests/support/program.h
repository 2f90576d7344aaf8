// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "support/launcher.h"
#include "support/temphome.h"

#include <chrono>
#include <csignal>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace morvent::test {

inline const Environment kHeadless{
    {"DISPLAY", std::nullopt}, {"WAYLAND_DISPLAY", std::nullopt}, {"QT_QPA_PLATFORM", std::nullopt}};

// environment for a user whose locale is locale ("zh_TW.UTF-8"): the program
// speaks that user's language.
inline Environment InLocale(Environment environment, const std::string& locale)
{
    environment["LANG"] = locale;
    environment["LC_ALL"] = locale;
    environment["LANGUAGE"] = std::nullopt;
    return environment;
}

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
        Launch launch;
        launch.command = {binary};
        launch.command.insert(launch.command.end(), arguments.begin(), arguments.end());
        launch.environment = environment;
        launch.output = Sink::Fresh(m_out);
        launch.errors = Sink::Fresh(m_err);
        m_child.emplace(launch);
    }

    // The exit code, or nullopt when the program has not ended within the time.
    std::optional<int> wait(std::chrono::milliseconds limit = std::chrono::seconds(30)) { return m_child->wait(limit); }

    void terminate() { kill(m_child->pid(), SIGTERM); }
    pid_t pid() const { return m_child->pid(); }
    std::string out() const { return ReadFileText(m_out); }
    std::string err() const { return ReadFileText(m_err); }

private:
    static inline int s_count = 0;
    std::filesystem::path m_out;
    std::filesystem::path m_err;
    std::optional<Child> m_child;
};

// No display and the emulated desktop: what a run that answers the first
// start's questions sees.
inline const Environment kFirstStart{{"DISPLAY", std::nullopt},
                                     {"WAYLAND_DISPLAY", std::nullopt},
                                     {"QT_QPA_PLATFORM", "offscreen"},
                                     {"MORVENT_DESKTOP", "emulated"}};

// Runs the program once, unattended and without a display: the first start's
// questions take their default answers, so that no window of a later start
// waits for an answer on the desktop. Empty when it ran well, else what failed.
inline std::string AnswerFirstStart(const std::filesystem::path& logs)
{
    Program first(logs, {"-OnlyDraw"}, kFirstStart);
    const std::optional<int> status = first.wait(std::chrono::seconds(60));
    if (status == 0)
        return {};
    return "the first start " + (status ? "ended with " + std::to_string(*status) : std::string("did not end")) + ": " +
           first.err();
}

// A test that runs the built program in its private home.
class ProgramTest : public TempHomeTest {
protected:
    // Where the program's output is kept.
    std::filesystem::path logs() const
    {
        std::filesystem::create_directories(home.root() / "logs");
        return home.root() / "logs";
    }
    void answerFirstStart() { ASSERT_EQ(AnswerFirstStart(logs()), ""); }
};

} // namespace morvent::test
