// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "testxserver.h"

#include <string>
#include <sys/types.h>

namespace morvent::test {

// A private Xvfb for one test: it picks a free display number itself
// (-displayfd) and never resets, so a pixmap kept after a client leaves stays.
class Xvfb : public TestXServer {
public:
    static bool Installed();

    // Starts the server; std::runtime_error when it does not come up.
    Xvfb(int width, int height);
    ~Xvfb() override;
    Xvfb(const Xvfb&) = delete;
    Xvfb& operator=(const Xvfb&) = delete;

    const std::string& display() const override { return m_display; }
    void stop() override;

private:
    pid_t m_pid = -1;
    std::string m_display;
};

} // namespace morvent::test
