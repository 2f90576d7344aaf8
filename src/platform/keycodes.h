// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace morvent {

// Key codes the key handlers receive, numbered as the classic virtual keys so
// that every window and the session agree on them.
enum KeyCode : int {
    KeyEnter = 13,
};

} // namespace morvent
