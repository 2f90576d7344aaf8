#include "desktop/desktop.h"
#include "desktop/lxqt/pcmanfmclient.h"

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace morvent {

namespace {

struct FreeDeleter {
    void operator()(void* p) const { std::free(p); }
};
template <typename T>
using Reply = std::unique_ptr<T, FreeDeleter>;

struct Connection {
    xcb_connection_t* c = nullptr;
    ~Connection()
    {
        if (c)
            xcb_disconnect(c);
    }
};

xcb_atom_t Atom(xcb_connection_t* c, const char* name)
{
    const Reply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 1, static_cast<uint16_t>(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

std::vector<xcb_window_t> Children(xcb_connection_t* c, xcb_window_t window)
{
    const Reply<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(c, xcb_query_tree(c, window), nullptr));
    if (!tree)
        return {};
    const xcb_window_t* first = xcb_query_tree_children(tree.get());
    return {first, first + xcb_query_tree_children_length(tree.get())};
}

Reply<xcb_get_property_reply_t> Property(xcb_connection_t* c, xcb_window_t window, xcb_atom_t name, xcb_atom_t type)
{
    return Reply<xcb_get_property_reply_t>(
        xcb_get_property_reply(c, xcb_get_property(c, 0, window, name, type, 0, 64), nullptr));
}

bool IsDesktopOf(xcb_connection_t* c, xcb_window_t window, xcb_atom_t typeAtom, xcb_atom_t desktopType,
                 const std::string& wmClass)
{
    const auto type = Property(c, window, typeAtom, XCB_ATOM_ATOM);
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
    Connection connection;
    int screenNumber = 0;
    connection.c = xcb_connect(display.empty() ? nullptr : display.c_str(), &screenNumber);
    if (xcb_connection_has_error(connection.c))
        throw DesktopError(display.empty() ? std::string("Cannot connect to the X display (DISPLAY)")
                                           : "Cannot connect to the X display '" + display + "'");
    auto it = xcb_setup_roots_iterator(xcb_get_setup(connection.c));
    for (int i = 0; it.rem && i < screenNumber; ++i)
        xcb_screen_next(&it);
    if (!it.rem)
        throw DesktopError("The X display has no screen " + std::to_string(screenNumber));
    xcb_connection_t* c = connection.c;
    const xcb_atom_t typeAtom = Atom(c, "_NET_WM_WINDOW_TYPE");
    const xcb_atom_t desktopType = Atom(c, "_NET_WM_WINDOW_TYPE_DESKTOP");
    for (const xcb_window_t top : Children(c, it.data->root)) {
        if (IsDesktopOf(c, top, typeAtom, desktopType, wmClass))
            return true;
        for (const xcb_window_t inner : Children(c, top))
            if (IsDesktopOf(c, inner, typeAtom, desktopType, wmClass))
                return true;
    }
    return false;
}

} // namespace morvent
