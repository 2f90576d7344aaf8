// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/layershell/waylandoutputs.h"

#include "xdg-output-unstable-v1-client-protocol.h"

#include <wayland-client.h>

#include <poll.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <memory>

namespace morvent {
namespace {

// Connects to a compositor, collects the names of its globals and turns its outputs into
// rectangles in device pixels. The registry callback binds each output and gives it a state of its
// own, which the output and xdg-output callbacks fill in. Three round trips with a time limit set
// the order: after the first the globals are known and the xdg outputs are requested, and the
// other two bring in the events. Only then are the rectangles computed, and the protocol objects
// are destroyed before the connection closes.
struct OutputState {
    wl_output* output = nullptr;
    zxdg_output_v1* xdg = nullptr;
    std::string name;
    int x = 0, y = 0; // the layout position, from wl_output
    int logicalX = 0, logicalY = 0, logicalWidth = 0;
    // Set once a logical position has arrived; needed because 0,0 is a valid position and cannot
    // mark a missing one.
    bool logical = false;
    // The current mode's size before any rotation. It stays 0 until a mode event comes, and an
    // output still at 0 is left out of the result.
    int width = 0, height = 0;
    int transform = WL_OUTPUT_TRANSFORM_NORMAL;
    // The whole-number scale, used only when no logical width is known.
    int scale = 1;
};

struct Registry {
    std::set<std::string> globals;
    // Held by pointer because the listeners keep the address of each state, which must not move
    // when the vector grows.
    std::vector<std::unique_ptr<OutputState>> outputs;
    // Stays null when the compositor does not offer the global; positions then come from wl_output
    // alone.
    zxdg_output_manager_v1* xdgManager = nullptr;
};

void OnGeometry(void* data, wl_output*, int32_t x, int32_t y, int32_t, int32_t, int32_t, const char*, const char*,
                int32_t transform)
{
    auto* state = static_cast<OutputState*>(data);
    state->x = x;
    state->y = y;
    state->transform = transform;
}

void OnMode(void* data, wl_output*, uint32_t flags, int32_t width, int32_t height, int32_t)
{
    auto* state = static_cast<OutputState*>(data);
    // A compositor may also announce modes that are not in use; those must not overwrite the size.
    if (flags & WL_OUTPUT_MODE_CURRENT) {
        state->width = width;
        state->height = height;
    }
}

// Empty but needed: libwayland aborts the client when an event arrives whose listener entry is
// null.
void OnDone(void*, wl_output*) {}

void OnScale(void* data, wl_output*, int32_t factor)
{
    // Kept at 1 or more, as a scale of 0 would move every position to the origin.
    static_cast<OutputState*>(data)->scale = std::max(1, factor);
}

void OnName(void* data, wl_output*, const char* name)
{
    static_cast<OutputState*>(data)->name = name;
}

void OnDescription(void*, wl_output*, const char*) {}

// The entries have to stand in the order of the protocol's events.
constexpr wl_output_listener kOutputListener = {OnGeometry, OnMode, OnDone, OnScale, OnName, OnDescription};

void OnLogicalPosition(void* data, zxdg_output_v1*, int32_t x, int32_t y)
{
    auto* state = static_cast<OutputState*>(data);
    state->logicalX = x;
    state->logicalY = y;
    state->logical = true;
}

void OnLogicalSize(void* data, zxdg_output_v1*, int32_t width, int32_t)
{
    static_cast<OutputState*>(data)->logicalWidth = width;
}

void OnXdgDone(void*, zxdg_output_v1*) {}

void OnXdgName(void* data, zxdg_output_v1*, const char* name)
{
    auto* state = static_cast<OutputState*>(data);
    // Only fills a gap: wl_output sends a name from version 4 on, and that one overwrites whatever
    // is here.
    if (state->name.empty())
        state->name = name;
}

void OnXdgDescription(void*, zxdg_output_v1*, const char*) {}

constexpr zxdg_output_v1_listener kXdgOutputListener = {OnLogicalPosition, OnLogicalSize, OnXdgDone, OnXdgName,
                                                        OnXdgDescription};

void OnGlobal(void* data, wl_registry* registry, uint32_t id, const char* interface, uint32_t version)
{
    auto* state = static_cast<Registry*>(data);
    state->globals.insert(interface);
    const std::string name(interface);
    if (name == wl_output_interface.name) {
        auto output = std::make_unique<OutputState>();
        // Binding above the offered version is a protocol error, and above 4 events could come
        // that the listener has no entry for.
        output->output = static_cast<wl_output*>(
            wl_registry_bind(registry, id, &wl_output_interface, std::min<uint32_t>(version, 4)));
        // The raw pointer stays valid after the move below, since moving a unique_ptr does not
        // move the state it owns.
        wl_output_add_listener(output->output, &kOutputListener, output.get());
        state->outputs.push_back(std::move(output));
    } else if (name == zxdg_output_manager_v1_interface.name) {
        state->xdgManager = static_cast<zxdg_output_manager_v1*>(
            wl_registry_bind(registry, id, &zxdg_output_manager_v1_interface, std::min<uint32_t>(version, 3)));
    }
}

void OnGlobalRemove(void*, wl_registry*, uint32_t) {}

constexpr wl_registry_listener kRegistryListener = {OnGlobal, OnGlobalRemove};

bool Rotated(int transform)
{
    // The odd transforms, 1, 3, 5 and 7, are the turns by 90 and 270 degrees, plain and flipped.
    // Those are the ones that exchange width and height.
    return transform % 2 == 1;
}

Monitor MonitorOf(const OutputState& state, bool first)
{
    int width = state.width;
    int height = state.height;
    // Has to come before the scale is worked out, because the logical width already counts the
    // rotation.
    if (Rotated(state.transform))
        std::swap(width, height);
    // The layout is in logical pixels; a monitor's corner in device pixels is
    // where its own pixels would start at its scale, fractional ones too.
    double scale = state.scale;
    // A mode 3840 wide shown 2560 logical pixels wide gives 1.5, so a logical x of 1920 becomes a
    // left edge of 2880. Checking the width for 0 also keeps the division defined.
    if (state.logical && state.logicalWidth > 0)
        scale = static_cast<double>(width) / state.logicalWidth;
    const int x = state.logical ? state.logicalX : state.x;
    const int y = state.logical ? state.logicalY : state.y;
    // Only the corner is rounded. The size is added to it afterwards, so the rectangle keeps the
    // mode's exact size.
    const int left = static_cast<int>(std::lround(x * scale));
    const int top = static_cast<int>(std::lround(y * scale));
    return {state.name, {left, top, left + width, top + height}, first};
}

void OnSyncDone(void* data, wl_callback*, uint32_t)
{
    *static_cast<bool*>(data) = true;
}

constexpr wl_callback_listener kSyncListener = {OnSyncDone};

// wl_display_roundtrip with a limit: a compositor that hangs must not hang
// the run at logon with it.
bool Roundtrip(wl_display* display, std::chrono::milliseconds limit)
{
    bool done = false;
    // The compositor answers a sync after the requests sent before it, so its done event marks
    // that they have been handled.
    wl_callback* sync = wl_display_sync(display);
    wl_callback_add_listener(sync, &kSyncListener, &done);
    const auto end = std::chrono::steady_clock::now() + limit;
    bool ok = true;
    while (ok && !done) {
        // Not 0 while events are still queued; these are dispatched first, which may already set
        // done. Once it succeeds, each way on has to either read or cancel the read.
        if (wl_display_prepare_read(display) != 0) {
            ok = wl_display_dispatch_pending(display) >= 0;
            continue;
        }
        // EAGAIN only means that the socket takes no more for now, not that the connection is
        // lost.
        if (wl_display_flush(display) < 0 && errno != EAGAIN) {
            wl_display_cancel_read(display);
            ok = false;
            break;
        }
        // Taken from the fixed end each time, so repeated wake-ups do not stretch the limit. With
        // less than a millisecond left poll is skipped, and the 0 ends the loop as a timeout.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
        pollfd ready{wl_display_get_fd(display), POLLIN, 0};
        const int polled = left.count() > 0 ? poll(&ready, 1, static_cast<int>(left.count())) : 0;
        if (polled <= 0) {
            wl_display_cancel_read(display);
            ok = polled < 0 && errno == EINTR;
            continue;
        }
        ok = wl_display_read_events(display) >= 0 && wl_display_dispatch_pending(display) >= 0;
    }
    // The callback holds the address of the local done, so it must be gone before this function
    // returns, above all after a timeout.
    wl_callback_destroy(sync);
    return ok && done;
}

// This holds for each round trip, so the three of one query can take up to 15 seconds together.
constexpr auto kAnswerLimit = std::chrono::seconds(5);

} // namespace

std::optional<WaylandCompositor> AskWaylandCompositor(const char* display)
{
    // Declared first so that it is closed last, on every way out, after the objects below were
    // destroyed on it.
    std::unique_ptr<wl_display, void (*)(wl_display*)> connection(wl_display_connect(display), wl_display_disconnect);
    if (!connection)
        return std::nullopt;
    Registry state;
    wl_registry* registry = wl_display_get_registry(connection.get());
    wl_registry_add_listener(registry, &kRegistryListener, &state);
    bool answered = Roundtrip(connection.get(), kAnswerLimit);
    // Globals may be announced in any order, so only after the full first round trip is it certain
    // whether a manager exists and which outputs there are.
    if (answered && state.xdgManager) {
        for (auto& output : state.outputs) {
            output->xdg = zxdg_output_manager_v1_get_xdg_output(state.xdgManager, output->output);
            zxdg_output_v1_add_listener(output->xdg, &kXdgOutputListener, output.get());
        }
    }
    // The outputs' events, then the xdg outputs' answers.
    answered = answered && Roundtrip(connection.get(), kAnswerLimit) && Roundtrip(connection.get(), kAnswerLimit);

    WaylandCompositor compositor;
    compositor.globals = state.globals;
    for (auto& output : state.outputs) {
        // The first output that is kept counts as primary, even if one announced before it was
        // left out for having no size.
        if (answered && output->width > 0 && output->height > 0)
            compositor.outputs.push_back(MonitorOf(*output, compositor.outputs.empty()));
        if (output->xdg)
            zxdg_output_v1_destroy(output->xdg);
        // The release request tells the compositor that the output is no longer used. Older
        // versions lack it, and there only the client's own object can be destroyed.
        if (wl_output_get_version(output->output) >= WL_OUTPUT_RELEASE_SINCE_VERSION)
            wl_output_release(output->output);
        else
            wl_output_destroy(output->output);
    }
    if (state.xdgManager)
        zxdg_output_manager_v1_destroy(state.xdgManager);
    wl_registry_destroy(registry);
    // Checked only after the cleanup, so that a compositor that stopped answering leaves no
    // objects behind either.
    if (!answered)
        return std::nullopt;
    return compositor;
}

} // namespace morvent
