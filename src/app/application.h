// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace morvent {

// The whole program: command line, display, single instance, run mode. Returns
// the exit code.
int RunApplication(int argc, char** argv);

// True when no display is named (no DISPLAY, WAYLAND_DISPLAY or
// QT_QPA_PLATFORM): the run then draws offscreen and prompts on standard error.
bool IsHeadless();

} // namespace morvent
