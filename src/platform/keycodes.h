#pragma once

namespace morvent {

// Key codes the windows hand to their key handlers.
enum KeyCode : int {
    KeyEnter = 13,
};

} // namespace morvent
