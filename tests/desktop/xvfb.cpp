// SPDX-License-Identifier: GPL-3.0-or-later
#include "xvfb.h"

#include "support/command.h"
#include "support/launcher.h"

#include <stdexcept>
#include <unistd.h>

namespace morvent::test {

// Starts Xvfb with one screen of the given size at 24 bits, and builds the display name from the
// number the server reports, so "5" becomes ":5". The process id is kept for stop(), which the
// destructor also calls.
bool Xvfb::Installed()
{
    return HaveProgram("Xvfb");
}

Xvfb::Xvfb(int width, int height)
{
    Launch server;
    server.command = {"Xvfb",      "-displayfd", "3",
                      "-screen",   "0",          std::to_string(width) + "x" + std::to_string(height) + "x24",
                      "-nolisten", "tcp",        "-noreset"};
    server.output = Sink::Kept();
    // The server writes its display number once it takes connections.
    const std::string number = StartAndReadLine(server, m_pid, std::chrono::seconds(20));
    if (number.empty()) {
        // The destructor does not run after a throw from here.
        stop();
        throw std::runtime_error("Xvfb did not start");
    }
    m_display = ":" + number;
}

Xvfb::~Xvfb()
{
    stop();
}

void Xvfb::stop()
{
    if (m_pid <= 0)
        return;
    EndChild(m_pid, std::chrono::seconds(10));
    m_pid = -1;
}

} // namespace morvent::test
