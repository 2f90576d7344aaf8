// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/xserver/randr.h"
#include "desktop/desktop.h"
#include "desktop/xserver/rootwindow.h"
#include "desktop/xserver/xcbreply.h"

#include <xcb/randr.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace morvent {

namespace {

// Reads the X screen's size and its monitors with blocking requests on the root window's
// connection. ReadRandrScreen() asks for the monitor list when the server speaks RandR 1.5 or
// later, names each monitor by its first output or else by its atom, and otherwise falls back to
// one monitor covering the screen. A single failed request ends in an empty name or in that
// fallback; a dead connection is checked for once, near the end, and throws.
std::string OutputName(xcb_connection_t* c, xcb_randr_output_t output)
{
    auto info = OwnReply(
        xcb_randr_get_output_info_reply(c, xcb_randr_get_output_info(c, output, XCB_CURRENT_TIME), nullptr));
    if (!info)
        return {};
    const auto* name = reinterpret_cast<const char*>(xcb_randr_get_output_info_name(info.get()));
    return std::string(name, std::size_t(xcb_randr_get_output_info_name_length(info.get())));
}

std::string AtomName(xcb_connection_t* c, xcb_atom_t atom)
{
    auto reply = OwnReply(xcb_get_atom_name_reply(c, xcb_get_atom_name(c, atom), nullptr));
    if (!reply)
        return {};
    // X names are not null-terminated, so the length must come from the reply.
    return std::string(xcb_get_atom_name_name(reply.get()), std::size_t(xcb_get_atom_name_name_length(reply.get())));
}

} // namespace

const RandrMonitor* RandrScreen::primary() const
{
    // The pointer returned leads into the monitors vector and holds only until that vector changes
    // or goes away.
    for (const auto& monitor : monitors)
        if (monitor.primary)
            return &monitor;
    return monitors.empty() ? nullptr : &monitors.front();
}

RandrScreen ReadRandrScreen(const RootWindow& root)
{
    xcb_connection_t* c = root.connection();
    const xcb_screen_t* screen = root.screen();
    RandrScreen result;
    result.width = screen->width_in_pixels;
    result.height = screen->height_in_pixels;

    const xcb_query_extension_reply_t* extension = xcb_get_extension_data(c, &xcb_randr_id);
    bool monitorsKnown = false;
    if (extension && extension->present) {
        auto version = OwnReply(xcb_randr_query_version_reply(c, xcb_randr_query_version(c, 1, 5), nullptr));
        // A reply of 1.4 fails this test; 1.5 and 2.0 pass.
        if (version && (version->major_version > 1 || version->minor_version >= 5)) {
            // The last argument, 1, asks for active monitors only.
            auto reply = OwnReply(xcb_randr_get_monitors_reply(c, xcb_randr_get_monitors(c, screen->root, 1), nullptr));
            if (reply) {
                monitorsKnown = true;
                for (auto it = xcb_randr_get_monitors_monitors_iterator(reply.get()); it.rem;
                     xcb_randr_monitor_info_next(&it)) {
                    const xcb_randr_monitor_info_t* info = it.data;
                    RandrMonitor monitor;
                    // Desktops name a monitor after its output, as GTK does.
                    if (xcb_randr_monitor_info_outputs_length(info) > 0)
                        monitor.name = OutputName(c, xcb_randr_monitor_info_outputs(info)[0]);
                    // Must be settled before the atom's name is filled in below, since an empty
                    // name is the sign that no output was found.
                    monitor.hasOutput = !monitor.name.empty();
                    if (monitor.name.empty())
                        monitor.name = AtomName(c, info->name);
                    // The right and bottom edges are exclusive: a 1920 wide monitor at x 1920
                    // spans 1920 to 3840.
                    monitor.rect = {info->x, info->y, info->x + info->width, info->y + info->height};
                    monitor.primary = info->primary != 0;
                    result.monitors.push_back(std::move(monitor));
                }
            }
        }
    }
    // Comes before the fallback, which would otherwise pass a lost connection off as a server
    // without monitors.
    if (xcb_connection_has_error(c))
        throw DesktopError(QT_TRANSLATE_NOOP("Messages", "The connection to the X display '%1' was lost"),
                           {root.name()});
    // hasOutput keeps its default, false, for this made-up monitor.
    if (!monitorsKnown || result.monitors.empty())
        result.monitors.push_back({"", {0, 0, result.width, result.height}, true});
    return result;
}

} // namespace morvent
