// SPDX-License-Identifier: GPL-3.0-or-later
// bench_first_map TIMEOUT PROGRAM [ARGS...]: watches the X display ($DISPLAY)
// for top-level windows being mapped, starts PROGRAM, and on the first map of a
// window it did not see before the start prints "wall cpu peakKB": seconds from
// the start to that map, and the program's processor seconds (user + system)
// and peak memory up to then, the program being ended at once; the window's
// title goes to standard error, to show which window it was. Exit status 1
// when no window is mapped within TIMEOUT seconds or the program ends first.
// Without a window manager (Xvfb alone) a top-level map is the window on screen.
#include <xcb/xcb.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: bench_first_map TIMEOUT PROGRAM [ARGS...]\n");
        return 2;
    }
    const double timeout = std::atof(argv[1]);
    xcb_connection_t* x = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x)) {
        std::fprintf(stderr, "cannot open the display\n");
        return 2;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(x, root, XCB_CW_EVENT_MASK, &mask);
    free(xcb_get_input_focus_reply(x, xcb_get_input_focus(x), nullptr)); // the mask is in place

    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[2], argv + 2);
        _exit(127);
    }
    const auto elapsed = [&] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    double mapped = -1;
    xcb_window_t window = XCB_NONE;
    pollfd fd{xcb_get_file_descriptor(x), POLLIN, 0};
    while (mapped < 0 && elapsed() < timeout) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(x)) {
            const auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event);
            if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY && !map->override_redirect && mapped < 0) {
                mapped = elapsed();
                window = map->window;
            }
            free(event);
        }
        if (mapped >= 0 || waitpid(child, nullptr, WNOHANG) == child)
            break;
        poll(&fd, 1, 10);
    }
    // Stopped where it stands, so that its processor time is the start's alone.
    kill(child, SIGSTOP);
    if (window != XCB_NONE) {
        xcb_get_property_reply_t* name = xcb_get_property_reply(
            x, xcb_get_property(x, 0, window, XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY, 0, 256), nullptr);
        if (name) {
            std::fprintf(stderr, "mapped: %.*s\n", xcb_get_property_value_length(name),
                         static_cast<const char*>(xcb_get_property_value(name)));
            free(name);
        }
    }
    int status = 0;
    rusage usage{};
    kill(child, SIGKILL);
    wait4(child, &status, 0, &usage);
    xcb_disconnect(x);
    if (mapped < 0) {
        std::fprintf(stderr, "no window mapped\n");
        return 1;
    }
    const double cpu = double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                       double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    std::printf("%.4f %.4f %ld\n", mapped, cpu, usage.ru_maxrss);
    return 0;
}
