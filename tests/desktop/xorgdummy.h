// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "testxserver.h"

#include <QRect>

#include <filesystem>
#include <string>
#include <sys/types.h>
#include <vector>

namespace morvent::test {

// An X.Org server on the dummy video driver, for one test. Unlike Xvfb it has
// RandR outputs with CRTCs of their own (DUMMY0 to DUMMY15), so GTK, Qt and
// libxfce4windowing see each monitor it is given as a screen, as on a machine
// with several. X.Org runs only as root.
class XorgDummy : public TestXServer {
public:
    struct Output {
        QRect rect; // on the root window
        bool primary = false;
    };

    // Xorg, the dummy driver and xrandr there, and this process root.
    static bool Installed();

    // Starts the server with these outputs, DUMMY0 first, logging into folder;
    // std::runtime_error when it does not come up as asked.
    XorgDummy(const std::filesystem::path& folder, const std::vector<Output>& outputs);
    ~XorgDummy() override;
    XorgDummy(const XorgDummy&) = delete;
    XorgDummy& operator=(const XorgDummy&) = delete;

    const std::string& display() const override { return m_display; }
    // The root window's size: the box around every output.
    QSize size() const { return m_size; }
    static std::string OutputName(std::size_t index) { return "DUMMY" + std::to_string(index); }
    void stop() override;

private:
    pid_t m_pid = -1;
    std::string m_display;
    QSize m_size;
};

} // namespace morvent::test
