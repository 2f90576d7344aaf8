// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace morvent::test {

// A keyboard of a Wayland compositor's own making (zwp_virtual_keyboard_v1, which
// sway offers to every client), spoken on the Wayland socket directly: sway's
// headless backend has no input devices and nothing else to press keys with.
// The keys reach the focused window as a real keyboard's would.
class VirtualKeyboard {
public:
    // socketPath: $XDG_RUNTIME_DIR/$WAYLAND_DISPLAY. std::runtime_error when the
    // compositor has no seat or no virtual keyboards.
    explicit VirtualKeyboard(const std::string& socketPath);
    ~VirtualKeyboard();
    VirtualKeyboard(const VirtualKeyboard&) = delete;
    VirtualKeyboard& operator=(const VirtualKeyboard&) = delete;

    // Linux input key codes (linux/input-event-codes.h).
    static constexpr std::uint32_t kLeftAlt = 56;
    static constexpr std::uint32_t kEnter = 28;
    static constexpr std::uint32_t kR = 19;

    // Presses the keys in turn, then lets them go in reverse order (a chord such
    // as Alt+R); Alt also sets its modifier as a real keyboard's state would.
    void press(const std::vector<std::uint32_t>& keys);

private:
    void send(std::uint32_t object, std::uint16_t opcode, const std::vector<std::uint32_t>& words, int fd = -1);
    using EventHandler = std::function<void(std::uint32_t object, std::uint32_t opcode, const std::uint32_t* args)>;
    // Waits for the compositor to have handled everything sent so far; the
    // events that come meanwhile go to handle.
    void roundTrip(const EventHandler& handle = {});
    void key(std::uint32_t code, bool down);

    int m_fd = -1;
    std::uint32_t m_next = 2;
    std::uint32_t m_keyboard = 0;
    std::uint32_t m_time = 0;
};

} // namespace morvent::test
