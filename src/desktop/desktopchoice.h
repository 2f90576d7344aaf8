// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "desktop/backends.h"

namespace morvent {

// Picks the backend: MORVENT_DESKTOP when set; else the first entry of
// XDG_CURRENT_DESKTOP that names a backend's desktop; else the first backend
// whose program runs on the session bus or whose socket variable is set; else
// the first whose last resort fits (x11 for an X display outside a Wayland
// session, the emulated desktop with no session at all). The gnome backend
// takes the keys of the session's GSettings desktop, GNOME's when it names none.
// DesktopError for an unknown MORVENT_DESKTOP and for a Wayland session of a
// compositor no backend knows: drawing there would reach nothing anybody sees.
DesktopChoice ChooseDesktop(const SessionFacts& session);

} // namespace morvent
