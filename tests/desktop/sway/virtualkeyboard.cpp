// SPDX-License-Identifier: GPL-3.0-or-later
#include "virtualkeyboard.h"

#include <chrono>
#include <cstring>
#include <functional>
#include <map>
#include <stdexcept>
#include <sys/mman.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

namespace morvent::test {
namespace {

// Types keys into a Wayland compositor by writing the wire protocol to its socket by hand. The
// constructor connects, collects the globals, binds the seat and the keyboard manager, creates the
// keyboard and hands over its keymap; press() then sends each key through key(). Requests leave
// through send() and events are read in roundTrip(), which also turns a protocol error into an
// exception. New object ids come from m_next and must reach the compositor in that order: registry
// 2, first callback 3, seat 4, manager 5, keyboard 6.
constexpr std::uint32_t kDisplay = 1;
// The layout every desktop starts with; the compositor and the client both
// compile it from the system's keyboard data.
constexpr char kKeymap[] = "xkb_keymap {\n"
                           "  xkb_keycodes { include \"evdev+aliases(qwerty)\" };\n"
                           "  xkb_types { include \"complete\" };\n"
                           "  xkb_compat { include \"complete\" };\n"
                           "  xkb_symbols { include \"pc+us+inet(evdev)\" };\n"
                           "};\n";
constexpr std::uint32_t kAltMask = 1U << 3; // Mod1

// A string argument: its length with the final NUL, then its bytes padded to words.
void AppendString(std::vector<std::uint32_t>& words, const std::string& text)
{
    words.push_back(static_cast<std::uint32_t>(text.size() + 1));
    std::string padded = text;
    // Rounds size + 1 up to whole words: 7 characters take 8 bytes, 8 characters take 12.
    padded.resize((text.size() + 4) / 4 * 4, '\0');
    for (std::size_t i = 0; i < padded.size(); i += 4) {
        std::uint32_t word = 0;
        std::memcpy(&word, padded.data() + i, sizeof(word));
        words.push_back(word);
    }
}

// Reads the string at word index at and moves at past its padding: a length of 8 consumes the
// length word and two more, a length of 0 the length word only. The message must be complete,
// which roundTrip() checks before handing out args.
std::string StringAt(const std::uint32_t* words, std::size_t& at)
{
    const std::uint32_t length = words[at++];
    std::string text(reinterpret_cast<const char*>(words + at), length ? length - 1 : 0);
    at += (length + 3) / 4;
    return text;
}

} // namespace

VirtualKeyboard::VirtualKeyboard(const std::string& socketPath)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (socketPath.size() >= sizeof(address.sun_path))
        throw std::runtime_error("Wayland socket path too long");
    std::memcpy(address.sun_path, socketPath.data(), socketPath.size());
    m_fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // A failed socket() leaves -1, which connect refuses as well, so one check serves both.
    if (connect(m_fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0)
        throw std::runtime_error("cannot reach the compositor at " + socketPath);

    // wl_display.get_registry, then a round trip to hear every global.
    const std::uint32_t registry = m_next++;
    send(kDisplay, 1, {registry});
    std::map<std::string, std::uint32_t> globals;
    roundTrip([&](std::uint32_t object, std::uint32_t opcode, const std::uint32_t* args) {
        if (object == registry && opcode == 0) {
            std::size_t at = 1;
            globals[StringAt(args, at)] = args[0];
        }
    });
    // Must come before bind(), whose globals[interface] would insert a 0 for a missing name.
    if (!globals.count("wl_seat") || !globals.count("zwp_virtual_keyboard_manager_v1"))
        throw std::runtime_error("the compositor offers no seat or no virtual keyboards");

    // wl_registry.bind(name, interface, version, new id)
    auto bind = [&](const std::string& interface) {
        std::vector<std::uint32_t> words{globals[interface]};
        AppendString(words, interface);
        const std::uint32_t id = m_next++;
        words.push_back(1);
        words.push_back(id);
        send(registry, 0, words);
        return id;
    };
    const std::uint32_t seat = bind("wl_seat");
    const std::uint32_t manager = bind("zwp_virtual_keyboard_manager_v1");
    m_keyboard = m_next++;
    send(manager, 0, {seat, m_keyboard});

    // The keymap goes as a file the compositor maps: a memory file with the text
    // and its final NUL.
    const int keymap = memfd_create("keymap", MFD_CLOEXEC);
    if (keymap < 0 || write(keymap, kKeymap, sizeof(kKeymap)) != static_cast<ssize_t>(sizeof(kKeymap)))
        throw std::runtime_error("cannot write the keymap");
    // The descriptor travels beside the words, not among them. The protocol demands a keymap
    // before the first key request.
    send(m_keyboard, 0, {1 /* xkb_v1 */, static_cast<std::uint32_t>(sizeof(kKeymap))}, keymap);
    // The sent message holds its own reference to the file, so this descriptor is no longer
    // needed.
    close(keymap);
    roundTrip();
    // The focused client hears of the new keyboard, binds it and gets the focus.
    std::this_thread::sleep_for(std::chrono::seconds(1));
}

VirtualKeyboard::~VirtualKeyboard()
{
    if (m_fd >= 0)
        close(m_fd);
}

// Puts two header words before the arguments: the object, then the size in bytes, header included,
// above the 16-bit opcode. A key request has 3 words, so its size is (3 + 2) * 4 = 20. An fd of -1
// means that no descriptor is passed.
void VirtualKeyboard::send(std::uint32_t object, std::uint16_t opcode, const std::vector<std::uint32_t>& words, int fd)
{
    std::vector<std::uint32_t> message{object, static_cast<std::uint32_t>(((words.size() + 2) * 4) << 16 | opcode)};
    message.insert(message.end(), words.begin(), words.end());
    iovec data{message.data(), message.size() * 4};
    msghdr header{};
    header.msg_iov = &data;
    header.msg_iovlen = 1;
    alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int))] = {};
    if (fd >= 0) {
        header.msg_control = control;
        header.msg_controllen = sizeof(control);
        cmsghdr* passed = CMSG_FIRSTHDR(&header);
        passed->cmsg_level = SOL_SOCKET;
        passed->cmsg_type = SCM_RIGHTS;
        passed->cmsg_len = CMSG_LEN(sizeof(int));
        std::memcpy(CMSG_DATA(passed), &fd, sizeof(int));
    }
    // MSG_NOSIGNAL makes a closed connection an error here instead of a SIGPIPE that ends the test
    // process. A partial write counts as a failure too.
    if (sendmsg(m_fd, &header, MSG_NOSIGNAL) != static_cast<ssize_t>(data.iov_len))
        throw std::runtime_error("cannot write to the compositor");
}

// Sends wl_display.sync and reads until its callback fires. Requests are handled in order, so by
// then the earlier ones are done, and an error they caused has been thrown here. The args given to
// handle point into the local buffer and are valid during that call only.
void VirtualKeyboard::roundTrip(const EventHandler& handle)
{
    const std::uint32_t callback = m_next++;
    send(kDisplay, 0, {callback});
    std::vector<std::uint32_t> buffer;
    for (;;) {
        std::uint32_t chunk[1024];
        const ssize_t n = recv(m_fd, chunk, sizeof(chunk), 0);
        if (n <= 0)
            throw std::runtime_error("the compositor closed the connection");
        buffer.insert(buffer.end(), chunk, chunk + n / 4);
        std::size_t at = 0;
        // A message may be split between two reads: it is taken once its header and its full size
        // are there, and the rest waits for the next recv.
        while (at + 2 <= buffer.size() && at + (buffer[at + 1] >> 16) / 4 <= buffer.size()) {
            const std::uint32_t object = buffer[at];
            const std::uint32_t opcode = buffer[at + 1] & 0xffff;
            const std::uint32_t* args = buffer.data() + at + 2;
            if (object == kDisplay && opcode == 0) {
                std::size_t message = 2; // after the object and the error code
                throw std::runtime_error("the compositor refused a request: " + StringAt(args, message));
            }
            if (object == callback)
                return;
            if (handle)
                handle(object, opcode, args);
            at += (buffer[at + 1] >> 16) / 4;
        }
        buffer.erase(buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(at));
    }
}

void VirtualKeyboard::key(std::uint32_t code, bool down)
{
    m_time += 10;
    send(m_keyboard, 1, {m_time, code, down ? 1U : 0U});
    // The modifiers follow the key itself: depressed, latched, locked and group, so Alt down sends
    // 8, 0, 0, 0 and Alt up four zeros.
    if (code == kLeftAlt)
        send(m_keyboard, 2, {down ? kAltMask : 0U, 0, 0, 0});
    roundTrip();
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
}

// Alt+R is {56, 19}: 56 down, 19 down, 19 up, 56 up, so R is released while Alt still holds. An
// empty list sends nothing.
void VirtualKeyboard::press(const std::vector<std::uint32_t>& keys)
{
    for (const std::uint32_t code : keys)
        key(code, true);
    for (auto it = keys.rbegin(); it != keys.rend(); ++it)
        key(*it, false);
}

} // namespace morvent::test
