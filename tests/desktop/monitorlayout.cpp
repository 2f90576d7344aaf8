// SPDX-License-Identifier: GPL-3.0-or-later
#include "monitorlayout.h"

#include "support/command.h"

#include <cstdlib>
#include <stdexcept>

namespace morvent::test {

// Provides ready-made monitor layouts and puts them on an X display through xrandr. A layout from
// TwoMonitors or ThreeMonitors goes to SetMonitors, which runs one command per monitor, and nameOf
// then gives the name to expect for each. Both layouts are shared constants, so a variation needs
// a copy.
std::string MonitorLayout::nameOf(std::size_t index) const
{
    const PlannedMonitor& planned = monitors.at(index);
    return planned.output ? "screen" : planned.name;
}

const MonitorLayout& TwoMonitors()
{
    static const MonitorLayout layout{
        "two monitors, one left of the primary",
        800,
        500,
        {{"MAIN", QRect(300, 80, 500, 400), true, true}, {"LEFT", QRect(0, 200, 300, 240), false, false}}};
    return layout;
}

const MonitorLayout& ThreeMonitors()
{
    // The edges meet exactly: LEFT ends at x 320 and TOP at y 240, where MAIN begins, and MAIN
    // ends at the root's 860 by 600.
    static const MonitorLayout layout{"three monitors, one left of and one above the primary",
                                      860,
                                      600,
                                      {{"MAIN", QRect(320, 240, 540, 360), true, true},
                                       {"LEFT", QRect(0, 280, 320, 260), false, false},
                                       {"TOP", QRect(360, 0, 400, 240), false, false}}};
    return layout;
}

void SetMonitors(const std::string& display, const MonitorLayout& layout)
{
    for (const PlannedMonitor& m : layout.monitors) {
        // MAIN of TwoMonitors becomes 500/125x400/100+300+80.
        const QRect& r = m.rect;
        // The sizes in millimetres do not matter here: 4 pixels a millimetre.
        const std::string geometry = std::to_string(r.width()) + "/" + std::to_string(r.width() / 4) + "x" +
                                     std::to_string(r.height()) + "/" + std::to_string(r.height() / 4) + "+" +
                                     std::to_string(r.x()) + "+" + std::to_string(r.y());
        // The star marks the primary for xrandr; quoting keeps the shell from expanding it.
        const auto [status, output] = RunCommand("DISPLAY=" + display + " xrandr --setmonitor " +
                                                 ShellQuoted((m.primary ? "*" : "") + m.name) + " " + geometry + " " +
                                                 (m.output ? "screen" : "none"));
        // Monitors made before the refused one stay.
        if (status != 0)
            throw std::runtime_error("xrandr did not make the monitor " + m.name + ": " + output);
    }
}

bool CanSetMonitors()
{
    return HaveProgram("xrandr");
}

} // namespace morvent::test
