#include "plasmasession.h"

#include "desktop/desktop.h"
#include "desktop/kde/plasmashell.h"
#include "support/command.h"

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <stdexcept>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace morvent::test {

bool PlasmaSession::Installed()
{
    return Xvfb::Installed() && SessionBus::Installed() && HaveProgram("plasmashell");
}

PlasmaSession::PlasmaSession(int width, int height, double scale) : m_server(width, height)
{
    if (const char* old = std::getenv("DISPLAY"))
        m_savedDisplay = old;
    // The bus hands DISPLAY on to the services it activates.
    setenv("DISPLAY", m_server.display().c_str(), 1);
    m_bus.emplace();
    const std::string scaleFactor = std::to_string(scale);
    const auto started = std::chrono::steady_clock::now();
    m_shell = fork();
    if (m_shell == 0) {
        setenv("QT_QPA_PLATFORM", "xcb", 1);
        setenv("QT_SCALE_FACTOR", scaleFactor.c_str(), 1);
        setenv("XDG_CURRENT_DESKTOP", "KDE", 1);
        setenv("XDG_SESSION_TYPE", "x11", 1);
        setenv("KDE_FULL_SESSION", "true", 1);
        setenv("KDE_SESSION_VERSION", "5", 1);
        unsetenv("MORVENT_DESKTOP");
        unsetenv("WAYLAND_DISPLAY");
        const int null = open("/dev/null", O_RDWR);
        dup2(null, 0);
        dup2(null, 1);
        dup2(null, 2);
        execlp("plasmashell", "plasmashell", static_cast<char*>(nullptr));
        _exit(127);
    }
    // Ready once its scripting answers with a desktop; slow on a busy machine.
    const auto deadline = started + std::chrono::seconds(150);
    while (std::chrono::steady_clock::now() < deadline) {
        try {
            if (std::atoi(evaluate("print(desktops().length)").c_str()) > 0) {
                m_startTime = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                                                    started);
                return;
            }
        } catch (const DesktopError&) {
        }
        if (waitpid(m_shell, nullptr, WNOHANG) == m_shell) {
            m_shell = -1;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(250));
    }
    end();
    throw std::runtime_error("plasmashell did not answer");
}

PlasmaSession::~PlasmaSession()
{
    end();
}

void PlasmaSession::end()
{
    if (m_shell > 0) {
        kill(m_shell, SIGTERM);
        for (int tries = 0; tries < 150 && waitpid(m_shell, nullptr, WNOHANG) != m_shell; ++tries)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        kill(m_shell, SIGKILL);
        waitpid(m_shell, nullptr, 0);
        m_shell = -1;
    }
    m_bus.reset();
    if (m_savedDisplay)
        setenv("DISPLAY", m_savedDisplay->c_str(), 1);
    else
        unsetenv("DISPLAY");
    m_server.stop();
}

std::string PlasmaSession::evaluate(const std::string& script) const
{
    return PlasmaShell().evaluate(script);
}

} // namespace morvent::test
