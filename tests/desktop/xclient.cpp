// SPDX-License-Identifier: GPL-3.0-or-later
#include "xclient.h"

#include <cstdlib>
#include <cstring>
#include <stdexcept>

namespace morvent::test {

// Reads what an X server holds over one xcb connection: atoms, pixmap ids in root window
// properties, pixmap sizes and pixels. Each read sends a request and blocks for its reply, and a
// read that gets no reply comes back as an empty value (no atom, nullopt, a null image or an
// invalid colour) instead of throwing. The constructor finds the root window that property reads
// use, so it must succeed first. Setting a background goes through a second, short-lived
// connection to the same display.
XClient::XClient(const std::string& display) : m_display(display)
{
    m_c = xcb_connect(display.c_str(), nullptr);
    if (xcb_connection_has_error(m_c)) {
        // xcb_connect returns an object even when it fails, and the destructor does not run after
        // a throw here, so it is released by hand.
        xcb_disconnect(m_c);
        throw std::runtime_error("cannot connect to " + display);
    }
    m_root = xcb_setup_roots_iterator(xcb_get_setup(m_c)).data->root;
}

XClient::~XClient()
{
    xcb_disconnect(m_c);
}

xcb_atom_t XClient::atom(const char* name) const
{
    // The 0 lets the server create a missing atom, so asking for an unknown name still yields a
    // usable one.
    auto* reply = xcb_intern_atom_reply(m_c, xcb_intern_atom(m_c, 0, std::uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

std::optional<xcb_pixmap_t> XClient::pixmapIn(const char* name) const
{
    // The length counts four-byte units: 1 asks for a single 32-bit id, hence the check for 4
    // bytes below.
    auto* reply = xcb_get_property_reply(m_c, xcb_get_property(m_c, 0, m_root, atom(name), XCB_ATOM_PIXMAP, 0, 1),
                                         nullptr);
    std::optional<xcb_pixmap_t> result;
    if (reply && reply->type == XCB_ATOM_PIXMAP && xcb_get_property_value_length(reply) == 4)
        result = *static_cast<xcb_pixmap_t*>(xcb_get_property_value(reply));
    std::free(reply);
    return result;
}

std::optional<QSize> XClient::pixmapSize(xcb_pixmap_t pixmap) const
{
    xcb_generic_error_t* error = nullptr;
    auto* reply = xcb_get_geometry_reply(m_c, xcb_get_geometry(m_c, pixmap), &error);
    std::free(error);
    if (!reply)
        return std::nullopt;
    const QSize size(reply->width, reply->height);
    std::free(reply);
    return size;
}

QColor XClient::pixel(xcb_drawable_t drawable, int x, int y) const
{
    const QImage one = image(drawable, QRect(x, y, 1, 1));
    return one.isNull() ? QColor() : one.pixelColor(0, 0);
}

QImage XClient::image(xcb_drawable_t drawable, QRect area) const
{
    const QSize size = area.size();
    auto* reply = xcb_get_image_reply(m_c,
                                      xcb_get_image(m_c, XCB_IMAGE_FORMAT_Z_PIXMAP, drawable, std::int16_t(area.x()),
                                                    std::int16_t(area.y()), std::uint16_t(size.width()),
                                                    std::uint16_t(size.height()), ~0u),
                                      nullptr);
    if (!reply)
        return {};
    QImage result(size, QImage::Format_RGB32);
    const auto* data = xcb_get_image_data(reply);
    for (int y = 0; y < size.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(result.scanLine(y));
        // Rows are taken as four bytes a pixel without padding: at width 3, row 2 starts at byte
        // 24.
        std::memcpy(line, data + std::size_t(y) * size.width() * 4, std::size_t(size.width()) * 4);
        // The top byte carries no colour at depth 24; filling it makes 0x00FF0000 the opaque
        // 0xFFFF0000.
        for (int x = 0; x < size.width(); ++x)
            line[x] |= 0xFF000000u;
    }
    std::free(reply);
    return result;
}

xcb_pixmap_t XClient::leaveBackgroundOfAnotherSetter(bool nameInBoth) const
{
    xcb_connection_t* other = xcb_connect(m_display.c_str(), nullptr);
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(other)).data;
    const xcb_pixmap_t pixmap = xcb_generate_id(other);
    xcb_create_pixmap(other, screen->root_depth, pixmap, screen->root, 8, 8);
    // Atoms belong to the server, not to a connection, so one interned through m_c is valid here.
    xcb_change_property(other, XCB_PROP_MODE_REPLACE, screen->root, atom("_XROOTPMAP_ID"), XCB_ATOM_PIXMAP, 32, 1,
                        &pixmap);
    if (nameInBoth)
        xcb_change_property(other, XCB_PROP_MODE_REPLACE, screen->root, atom("ESETROOT_PMAP_ID"), XCB_ATOM_PIXMAP, 32,
                            1, &pixmap);
    // Without this the server would free the pixmap when its connection closes.
    xcb_set_close_down_mode(other, XCB_CLOSE_DOWN_RETAIN_PERMANENT);
    // Waiting for any reply makes sure the server has handled the requests before it, so the
    // properties are set on return.
    std::free(xcb_get_input_focus_reply(other, xcb_get_input_focus(other), nullptr));
    xcb_disconnect(other);
    return pixmap;
}

} // namespace morvent::test
