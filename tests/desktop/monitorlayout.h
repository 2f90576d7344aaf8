// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QRect>

#include <string>
#include <vector>

namespace morvent::test {

// A monitor made on an Xvfb with "xrandr --setmonitor". Xvfb has one output,
// "screen": the monitor given it is named after it by RandR readers (and is the
// only one GTK programs see); the others show no output and keep their own name.
struct PlannedMonitor {
    std::string name;
    QRect rect;
    bool primary = false;
    bool output = false; // takes the output "screen"
};

// A set of monitors on a root window of the given size.
struct MonitorLayout {
    const char* description;
    int width;
    int height;
    std::vector<PlannedMonitor> monitors;
    // The name a RandR reader gives the monitor at index.
    std::string nameOf(std::size_t index) const;
};

// Two monitors of different sizes, the second left of the primary; three, one
// left of and one above it, so that the primary is not at 0,0.
const MonitorLayout& TwoMonitors();
const MonitorLayout& ThreeMonitors();

// Makes the Xvfb at display show the layout's monitors (it must never reset,
// or it forgets them); std::runtime_error when xrandr refuses.
void SetMonitors(const std::string& display, const MonitorLayout& layout);

// Whether xrandr is there to make monitors.
bool CanSetMonitors();

} // namespace morvent::test
