// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "xorgdummy.h"
#include "xvfb.h"

#include <QImage>
#include <QRect>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace morvent::test {

// An environment variable for the length of one test.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const std::string& value);
    ~ScopedVariable();
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    const char* m_name;
    std::optional<std::string> m_old;
};

// A private Xfce desktop for one test: Xvfb, a session bus of its own and,
// when asked, xfdesktop on it. Every program it starts, and everything the bus
// starts for them (xfconfd), carries a mark in its environment; all of them are
// ended when it goes away.
class XfceShell {
public:
    static bool Installed();

    enum class Bus { WithXfconf, WithoutXfconf };

    // folder: where the bus socket and the programs' logs go. std::runtime_error
    // when something does not come up.
    XfceShell(const std::filesystem::path& folder, int width, int height, Bus bus = Bus::WithXfconf);
    // The same on an X.Org server whose outputs are real monitors.
    XfceShell(const std::filesystem::path& folder, const std::vector<XorgDummy::Output>& outputs);
    ~XfceShell();
    XfceShell(const XfceShell&) = delete;
    XfceShell& operator=(const XfceShell&) = delete;

    const std::string& display() const { return m_server->display(); }
    const std::string& busAddress() const { return m_busAddress; }

    // Starts xfdesktop and waits for its desktop window.
    void startXfdesktop();
    // Ends xfdesktop, the way a crash or a logout would.
    void stopXfdesktop();
    // xfdesktop's output so far, for a failure to show.
    std::string xfdesktopLog() const;
    // xfconf-query on this bus, e.g. {"-p", "/x", "-n", "-t", "int", "-s", "1"};
    // its exit status and output.
    std::pair<int, std::string> xfconfQuery(const std::vector<std::string>& arguments) const;
    // What the screen shows (the root window with the windows on it).
    QImage screenshot() const;
    // Where xfdesktop's desktop window lies; empty when there is none.
    QRect desktopWindow() const;

private:
    void startBus(Bus bus);
    pid_t spawn(const std::vector<std::string>& argv, const std::string& log);
    void endMarkedProcesses();

    std::filesystem::path m_folder;
    std::unique_ptr<TestXServer> m_server;
    int m_width = 0;
    int m_height = 0;
    std::string m_mark;
    std::string m_busAddress;
    pid_t m_bus = -1;
    pid_t m_xfdesktop = -1;
};

} // namespace morvent::test
