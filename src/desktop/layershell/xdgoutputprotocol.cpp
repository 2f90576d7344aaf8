// SPDX-License-Identifier: GPL-3.0-or-later
// The xdg-output protocol's interfaces, as wayland-scanner writes them in C:
// the header first, so that the definitions keep their external C names.
extern "C" {
#include "xdg-output-unstable-v1-client-protocol.h"
#include "xdg-output-unstable-v1-protocol.c" // NOLINT(bugprone-suspicious-include): compiled here on purpose
}
