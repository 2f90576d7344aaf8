// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "support/program.h"

#include <QImage>

#include <chrono>
#include <filesystem>
#include <string>
#include <sys/types.h>
#include <vector>

typedef struct _GDBusConnection GDBusConnection;
typedef struct _GVariant GVariant;

#include <functional>

namespace morvent::test {

inline constexpr char kRemoteService[] = "org.gnome.Mutter.RemoteDesktop";
inline constexpr char kRemoteSession[] = "org.gnome.Mutter.RemoteDesktop.Session";

// A real GNOME Shell for one test: headless, virtual monitors, Wayland only,
// on a private session bus and a private system bus (the shell aborts without a
// system bus where systemd keeps seats), with its settings in dconf under the
// private home the test's TempHome set up. Everything it starts shares one
// process group, and whatever outlives that group (D-Bus-activated helpers that
// left it) is found by its session bus address and killed too.
// Asks condition until it holds or limit has passed; whether it held.
bool WaitUntil(const std::function<bool()>& condition,
               std::chrono::milliseconds limit = std::chrono::milliseconds(30000));

class GnomeShell {
public:
    static bool Installed();

    // Settings written before the shell starts, as "schema key value" lines for
    // gsettings set; std::runtime_error when the shell does not come up.
    GnomeShell(int width, int height, const std::vector<std::string>& settings = {});
    // One virtual monitor per size, named Meta-0, Meta-1, ... in this order; the
    // shell puts them side by side from the left, the first one primary.
    explicit GnomeShell(const std::vector<QSize>& monitors, const std::vector<std::string>& settings = {});
    ~GnomeShell();
    GnomeShell(const GnomeShell&) = delete;
    GnomeShell& operator=(const GnomeShell&) = delete;

    // The environment the session gives its programs (GNOME on Wayland, no X).
    const Environment& environment() const { return m_environment; }
    // Runs a shell command line in that environment: exit status and output.
    std::pair<int, std::string> run(const std::string& command) const;
    void set(const std::string& schema, const std::string& key, const std::string& value) const;
    // What gsettings get prints, without the quotes of a string.
    std::string get(const std::string& schema, const std::string& key) const;

    // What the monitor shows, through the shell's own screenshot service.
    QImage screenshot();
    // The same once the shell has drawn what it was last told: two screenshots
    // in a row agree.
    QImage settledScreenshot();
    // The height of the shell's top bar, which covers the wallpaper.
    static constexpr int kTopBar = 40;

    // Where a monitor goes, by its connector; the shell takes no position left
    // of or above 0,0, and no gap or overlap between monitors.
    struct Placement {
        std::string connector;
        int x = 0;
        int y = 0;
        bool primary = false;
    };
    // Lays the monitors out anew, as GNOME's display settings do for the
    // session (ApplyMonitorsConfig, temporarily); returns once the shell has
    // drawn the new layout. std::runtime_error when the shell refuses it.
    void placeMonitors(const std::vector<Placement>& placements);

    // Presses the keys (X keysyms) in order and lets them go in reverse, as a
    // user would on the keyboard: the shell's remote desktop service gives them
    // to the window that has the focus.
    void pressKeys(const std::vector<unsigned>& keysyms);

    // From starting the shell until it answered its first screenshot.
    std::chrono::milliseconds startTime() const { return m_startTime; }
    const std::filesystem::path& logFile() const { return m_log; }
    std::string busAddress() const { return m_sessionAddress; }

    void stop();

private:
    pid_t spawn(const std::vector<std::string>& argv, const Environment& environment, const std::filesystem::path& log);
    GVariant* call(const char* destination, const char* path, const char* interface, const char* method,
                   GVariant* parameters, const char* replyType, std::string* error = nullptr);
    void leaveOverview();
    void startRemoteSession();
    void killLeftovers();

    std::filesystem::path m_root;
    std::filesystem::path m_log;
    std::string m_sessionAddress;
    std::string m_systemAddress;
    Environment m_environment;
    pid_t m_group = 0;
    std::vector<pid_t> m_children;
    GDBusConnection* m_bus = nullptr;
    std::string m_remoteSession;
    int m_shots = 0;
    std::string m_lastError; // of the last screenshot that failed
    std::chrono::milliseconds m_startTime{0};
};

} // namespace morvent::test
