// SPDX-License-Identifier: GPL-3.0-or-later
#include "xorgdummy.h"

#include "support/command.h"
#include "support/launcher.h"
#include "support/temphome.h"

#include <csignal>
#include <fstream>
#include <stdexcept>
#include <unistd.h>

namespace morvent::test {

namespace fs = std::filesystem;

namespace {

// Brings up an Xorg server laid out as several monitors and takes it down again. The constructor
// does all the work in a fixed order: it checks the rectangles, writes a configuration, starts the
// server, reads the display number it chose, then drives xrandr through the shell to make one mode
// per output and place them all. Each step needs the one before it, and a failure ends in an
// exception. The process id is the shared state: stop() acts on it and clears it, both on failure
// and from the destructor.
constexpr char kDriver[] = "/usr/lib/xorg/modules/drivers/dummy_drv.so";

// A mode of exactly this size at about 60 Hz; the dummy driver takes any timing.
std::string ModeLine(const QSize& size)
{
    const int w = size.width();
    const int h = size.height();
    // The pixel clock in MHz, which is total width times total height times 60, blanking included.
    // For 1920x1080 that is 2016 * 1092 * 60 / 1e6 = 132.08832.
    const double clock = (w + 96) * (h + 12) * 60 / 1e6;
    return std::to_string(clock) + " " + std::to_string(w) + " " + std::to_string(w + 32) + " " +
           std::to_string(w + 64) + " " + std::to_string(w + 96) + " " + std::to_string(h) + " " +
           std::to_string(h + 4) + " " + std::to_string(h + 8) + " " + std::to_string(h + 12);
}

} // namespace

bool XorgDummy::Installed()
{
    return geteuid() == 0 && HaveProgram("Xorg") && HaveProgram("xrandr") && fs::exists(kDriver);
}

XorgDummy::XorgDummy(const fs::path& folder, const std::vector<Output>& outputs)
{
    QRect all;
    for (const Output& output : outputs)
        all |= output.rect;
    // A default QRect also has its corner at (0, 0), so an empty list needs its own test. Two
    // 800x600 outputs at x = 0 and x = 800 give a box of 1600x600.
    if (outputs.empty() || all.topLeft() != QPoint(0, 0))
        throw std::invalid_argument("the outputs must cover the root's corner");
    m_size = all.size();

    fs::create_directories(folder / "xorg.conf.d");
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the server is started to read it.
    const fs::path config = folder / "xorg.conf";
    // No input devices of its own: tests type through XTEST.
    std::ofstream(config) << "Section \"ServerFlags\"\n"
                             "  Option \"AutoAddDevices\" \"false\"\n"
                             "  Option \"AutoAddGPU\" \"false\"\n"
                             "EndSection\n"
                             "Section \"Device\"\n"
                             "  Identifier \"dummy\"\n"
                             "  Driver \"dummy\"\n"
                             "  VideoRam 256000\n"
                             "EndSection\n"
                             "Section \"Screen\"\n"
                             "  Identifier \"screen\"\n"
                             "  Device \"dummy\"\n"
                             "  DefaultDepth 24\n"
                             "  SubSection \"Display\"\n"
                             "    Depth 24\n"
                             "    Virtual 4096 4096\n"
                             "  EndSubSection\n"
                             "EndSection\n";
    Launch server;
    // Never reset: a pixmap a client leaves behind stays, as on Xvfb. Its own
    // VT is shared and never switched, so no console is taken.
    server.command = {"Xorg",
                      "-displayfd",
                      "3",
                      "-config",
                      config.string(),
                      "-configdir",
                      (folder / "xorg.conf.d").string(),
                      "-logfile",
                      (folder / "xorg.log").string(),
                      "-nolisten",
                      "tcp",
                      "-noreset",
                      "-novtswitch",
                      "-sharevts"};
    server.output = Sink::Kept();
    server.errors = Sink::To(folder / "xorg.out");
    // The kernel kills the server if the test process dies without running the destructor.
    server.parentDeathSignal = SIGKILL;
    const std::string number = StartAndReadLine(server, m_pid, std::chrono::seconds(20));
    if (number.empty()) {
        // A constructor that throws never gets its destructor run, so the child has to be ended
        // here.
        stop();
        throw std::runtime_error("Xorg did not start:\n" + ReadFileText(folder / "xorg.out"));
    }
    m_display = ":" + number;

    std::string command = "xrandr -d " + m_display + " --fb " + std::to_string(m_size.width()) + "x" +
                          std::to_string(m_size.height());
    std::string modes;
    for (std::size_t i = 0; i < outputs.size(); ++i) {
        const QRect& rect = outputs[i].rect;
        // The index keeps mode names apart, since two outputs of the same size would otherwise ask
        // for the same name twice.
        const std::string mode = "morvent" + std::to_string(i);
        const std::string name = OutputName(i);
        // The modes are made and attached first, because the layout command below refers to them
        // by name. Every part is joined with &&, so the first failure gives the status.
        modes += "xrandr -d " + m_display + " --newmode " + mode + " " + ModeLine(rect.size()) + " && xrandr -d " +
                 m_display + " --addmode " + name + " " + mode + " && ";
        // A second output at x = 800 becomes "--output DUMMY1 --mode morvent1 --pos 800x0".
        command += " --output " + name + " --mode " + mode + " --pos " + std::to_string(rect.x()) + "x" +
                   std::to_string(rect.y()) + (outputs[i].primary ? " --primary" : "");
    }
    // The driver calls an output connected once it shows a mode, but only a
    // new probe (what plain xrandr asks for) tells the clients that read the
    // server's cached state, GTK among them.
    const auto [status, output] = RunCommand(modes + command + " && xrandr -d " + m_display + " >/dev/null" +
                                             " && xrandr -d " + m_display + " --current 2>&1");
    std::size_t connected = 0;
    // The leading space matters: without it "disconnected " would be counted as well.
    for (std::size_t at = output.find(" connected "); at != std::string::npos; at = output.find(" connected ", at + 1))
        ++connected;
    if (status != 0 || connected != outputs.size()) {
        stop();
        throw std::runtime_error("xrandr did not lay the outputs out: " + output);
    }
}

XorgDummy::~XorgDummy()
{
    stop();
}

void XorgDummy::stop()
{
    // Also reached by the destructor after an explicit stop(); the cleared id makes the second
    // call do nothing.
    if (m_pid <= 0)
        return;
    EndChild(m_pid, std::chrono::seconds(10));
    m_pid = -1;
}

} // namespace morvent::test
