// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/lxqt/pcmanfmclient.h"
#include "desktop/xserver/rootwindow.h"
#include "desktop/xserver/xcbreply.h"

#include <xcb/xcb.h>

#include <algorithm>
#include <string>

namespace morvent {

namespace {

// Searches an X display for a desktop-type window that carries a given WM_CLASS name.
// HasDesktopWindow walks the root's children and their children, and the first match ends the
// search. IsDesktopOf tests a window by its type first, so WM_CLASS costs a round trip only for
// desktop windows.
XcbReply<xcb_get_property_reply_t> Property(xcb_connection_t* c, xcb_window_t window, xcb_atom_t name, xcb_atom_t type)
{
    // The length counts 32-bit units: at most 256 bytes come back, and a longer value is cut
    // there. A failed request, as for a window just destroyed, gives a null reply.
    return OwnReply(xcb_get_property_reply(c, xcb_get_property(c, 0, window, name, type, 0, 64), nullptr));
}

bool IsDesktopOf(xcb_connection_t* c, xcb_window_t window, xcb_atom_t typeAtom, xcb_atom_t desktopType,
                 const std::string& wmClass)
{
    const auto type = Property(c, window, typeAtom, XCB_ATOM_ATOM);
    // A window without the property answers with format 0, not with null.
    if (!type || type->format != 32)
        return false;
    const auto* types = static_cast<const xcb_atom_t*>(xcb_get_property_value(type.get()));
    bool desktop = false;
    for (int i = 0; i < xcb_get_property_value_length(type.get()) / 4; ++i)
        desktop |= types[i] == desktopType;
    if (!desktop)
        return false;
    // WM_CLASS holds two NUL-terminated names: the instance and the class.
    const auto names = Property(c, window, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING);
    if (!names || names->format != 8)
        return false;
    const char* text = static_cast<const char*>(xcb_get_property_value(names.get()));
    const std::string both(text, static_cast<std::size_t>(xcb_get_property_value_length(names.get())));
    std::size_t start = 0;
    while (start < both.size()) {
        // A last name without its NUL ends at the text's end. "a\0bc" gives 0 to 1, then 2 to 4;
        // start becomes 5 and the loop stops.
        const std::size_t end = std::min(both.find('\0', start), both.size());
        if (both.compare(start, end - start, wmClass) == 0)
            return true;
        start = end + 1;
    }
    return false;
}

} // namespace

bool HasDesktopWindow(const std::string& display, const std::string& wmClass)
{
    const RootWindow root(display);
    xcb_connection_t* c = root.connection();
    const xcb_atom_t typeAtom = root.existingAtom("_NET_WM_WINDOW_TYPE");
    const xcb_atom_t desktopType = root.existingAtom("_NET_WM_WINDOW_TYPE_DESKTOP");
    for (const xcb_window_t top : root.children(root.screen()->root)) {
        if (IsDesktopOf(c, top, typeAtom, desktopType, wmClass))
            return true;
        // A reparenting window manager puts the client's window inside a frame, so the properties
        // may sit one level below the root's children.
        for (const xcb_window_t inner : root.children(top))
            if (IsDesktopOf(c, inner, typeAtom, desktopType, wmClass))
                return true;
    }
    return false;
}

} // namespace morvent
