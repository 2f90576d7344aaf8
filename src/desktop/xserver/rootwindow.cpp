// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/xserver/rootwindow.h"
#include "desktop/desktop.h"
#include "desktop/xserver/xcbreply.h"

#include <xcb/xcb.h>

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace morvent {

namespace {

// Opens a connection to one X screen, paints its root window's background and reads it back.
// setBackground() converts a picture to the root visual's pixel layout, uploads it into a pixmap,
// installs that and publishes its id in two root properties; publishedPixmap(), pixmapSize() and
// pixmapImage() go the other way. ReadPixelLayout() serves both directions, with Channel() and
// ChannelOf() as opposite conversions. The screen data belongs to the connection, so both last as
// long as the object, while a pixmap set successfully stays on the server afterwards.
constexpr const char* kConnectionLost = QT_TRANSLATE_NOOP("Messages", "The connection to the X display '%1' was lost");

struct PixelLayout {
    std::uint32_t masks[3] = {}; // red, green, blue
    int bitsPerPixel = 0;
    // In bits: each row of image data is filled up to a multiple of this.
    int scanlinePad = 0;
    bool msbFirst = false;
};

// Spreads an 8-bit channel over the bits of a visual's mask.
std::uint32_t Channel(int value, std::uint32_t mask)
{
    if (mask == 0)
        return 0;
    const int shift = std::countr_zero(mask);
    const int bits = std::popcount(mask);
    // Narrow channels keep the high bits; wide ones repeat the high bits at the bottom, so that
    // full stays full. With 5 bits 255 becomes 255 >> 3 = 31; with 10 bits it becomes 1020 | 3 =
    // 1023.
    const std::uint32_t scaled = bits <= 8
                                     ? std::uint32_t(value) >> (8 - bits)
                                     : (std::uint32_t(value) << (bits - 8)) | (std::uint32_t(value) >> (16 - bits));
    return (scaled << shift) & mask;
}

// The pixel layout of the root window's visual.
PixelLayout ReadPixelLayout(xcb_connection_t* c, xcb_screen_t* screen, const std::string& name)
{
    PixelLayout layout;
    layout.msbFirst = xcb_get_setup(c)->image_byte_order == XCB_IMAGE_ORDER_MSB_FIRST;
    bool found = false;
    for (auto d = xcb_screen_allowed_depths_iterator(screen); d.rem && !found; xcb_depth_next(&d)) {
        if (d.data->depth != screen->root_depth)
            continue;
        for (auto v = xcb_depth_visuals_iterator(d.data); v.rem; xcb_visualtype_next(&v)) {
            if (v.data->visual_id != screen->root_visual)
                continue;
            // In the other visual classes a pixel is an index into a colour map or a grey level,
            // so the colour masks used below would mean nothing.
            if (v.data->_class != XCB_VISUAL_CLASS_TRUE_COLOR && v.data->_class != XCB_VISUAL_CLASS_DIRECT_COLOR)
                throw DesktopError(QT_TRANSLATE_NOOP("Messages", "The X display '%1' has no true-colour root window"),
                                   {name});
            layout.masks[0] = v.data->red_mask;
            layout.masks[1] = v.data->green_mask;
            layout.masks[2] = v.data->blue_mask;
            found = true;
            break;
        }
    }
    for (auto f = xcb_setup_pixmap_formats_iterator(xcb_get_setup(c)); f.rem; xcb_format_next(&f)) {
        if (f.data->depth == screen->root_depth) {
            layout.bitsPerPixel = f.data->bits_per_pixel;
            layout.scanlinePad = f.data->scanline_pad;
        }
    }
    const int bytesPerPixel = layout.bitsPerPixel / 8;
    // The pixel loops write one to four whole bytes per pixel, so other sizes stop here; 16 bits
    // give 2 bytes and 32 give 4. A root depth without a listed format leaves bitsPerPixel at 0
    // and fails too. scanlinePad is a divisor later and must not be zero.
    if (!found || layout.bitsPerPixel % 8 != 0 || bytesPerPixel < 1 || bytesPerPixel > 4 || layout.scanlinePad <= 0)
        throw DesktopError(QT_TRANSLATE_NOOP("Messages", "The root window of the X display '%1' has a pixel format "
                                                         "this program cannot draw"),
                           {name});
    return layout;
}

// The 8-bit channel a visual's mask holds in value.
int ChannelOf(std::uint32_t value, std::uint32_t mask)
{
    if (mask == 0)
        return 0;
    const int bits = std::popcount(mask);
    const std::uint32_t raw = (value & mask) >> std::countr_zero(mask);
    // Wide channels drop their low bits; narrow ones are scaled so that the largest value becomes
    // 255. With 5 bits, 31 gives 31 * 255 / 31 = 255 and 16 gives 131.
    return bits >= 8 ? int(raw >> (bits - 8)) : int(raw * 255 / ((1u << bits) - 1));
}

} // namespace

RootWindow::RootWindow(const std::string& display)
{
    // For a null name xcb reads $DISPLAY itself. m_name is worked out separately so that errors
    // can say which display was meant.
    const char* name = display.empty() ? nullptr : display.c_str();
    if (name)
        m_name = display;
    else if (const char* env = std::getenv("DISPLAY"); env && *env)
        m_name = env;
    int screenNumber = 0;
    m_connection = xcb_connect(name, &screenNumber);
    // xcb_connect() does not return null on failure but a connection in an error state, which
    // still has to be disconnected. That happens here because a constructor that throws gets no
    // destructor call.
    if (xcb_connection_has_error(m_connection)) {
        xcb_disconnect(m_connection);
        m_connection = nullptr;
        if (m_name.empty())
            throw DesktopError(QT_TRANSLATE_NOOP("Messages", "No X display is set (DISPLAY is empty)"));
        throw DesktopError(QT_TRANSLATE_NOOP("Messages", "Cannot connect to the X display '%1'"), {m_name});
    }
    // The screen number comes from the display name, so ":0.1" gives 1. The iterator steps that
    // far, and if it runs out first the server has no such screen.
    auto it = xcb_setup_roots_iterator(xcb_get_setup(m_connection));
    for (int i = 0; it.rem && i < screenNumber; ++i)
        xcb_screen_next(&it);
    if (!it.rem) {
        xcb_disconnect(m_connection);
        m_connection = nullptr;
        throw DesktopError(QT_TRANSLATE_NOOP("Messages", "The X display '%1' has no screen %2"),
                           {m_name, std::to_string(screenNumber)});
    }
    // Points into the setup data held by the connection, so it is valid only until the disconnect.
    m_screen = it.data;
}

RootWindow::~RootWindow()
{
    if (m_connection)
        xcb_disconnect(m_connection);
}

QSize RootWindow::size() const
{
    return QSize(m_screen->width_in_pixels, m_screen->height_in_pixels);
}

std::uint32_t RootWindow::existingAtom(const char* name) const
{
    xcb_connection_t* c = m_connection;
    // The argument 1 means "only if it exists": a name unknown to the server gives XCB_ATOM_NONE
    // instead of creating an atom, so looking leaves the server unchanged.
    auto atom = OwnReply(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 1, std::uint16_t(std::strlen(name)), name), nullptr));
    if (!atom)
        throw DesktopError(kConnectionLost, {m_name});
    return atom->atom;
}

std::vector<std::uint32_t> RootWindow::children(std::uint32_t window) const
{
    xcb_connection_t* c = m_connection;
    const auto tree = OwnReply(xcb_query_tree_reply(c, xcb_query_tree(c, window), nullptr));
    // A window can vanish between being listed and being asked about, so a failed query counts as
    // having no children.
    if (!tree)
        return {};
    const xcb_window_t* first = xcb_query_tree_children(tree.get());
    // The list lies inside the reply, so it is copied before the reply is freed.
    return {first, first + xcb_query_tree_children_length(tree.get())};
}

std::optional<std::uint32_t> RootWindow::cardinal(const char* property) const
{
    xcb_connection_t* c = m_connection;
    const xcb_atom_t atom = existingAtom(property);
    // When the atom does not exist, no window can carry the property, and the second request is
    // spared.
    if (atom == XCB_ATOM_NONE)
        return std::nullopt;
    auto reply = OwnReply(
        xcb_get_property_reply(c, xcb_get_property(c, 0, m_screen->root, atom, XCB_ATOM_CARDINAL, 0, 1), nullptr));
    if (!reply)
        throw DesktopError(kConnectionLost, {m_name});
    // A missing property is answered with type None and one of another type without its value, so
    // both end as nullopt, as does a property with no element.
    if (reply->type != XCB_ATOM_CARDINAL || reply->format != 32 || xcb_get_property_value_length(reply.get()) != 4)
        return std::nullopt;
    std::uint32_t value;
    std::memcpy(&value, xcb_get_property_value(reply.get()), sizeof value);
    return value;
}

// The order of steps matters. The pixmap is filled before it becomes the background, the
// properties name it only after that, and the earlier setter's client is killed once the root no
// longer depends on its pixmap. Retaining our resources comes last, so a refusal before it leaves
// the new pixmap id to go with the connection.
std::uint32_t RootWindow::setBackground(const QImage& picture)
{
    xcb_connection_t* c = m_connection;
    const xcb_window_t root = m_screen->root;
    const int width = m_screen->width_in_pixels;
    const int height = m_screen->height_in_pixels;
    const DesktopError lost(kConnectionLost, {m_name});

    // refusal: a marked text of values, the X error's code the last of them.
    auto check = [&](xcb_void_cookie_t cookie, const char* refusal, std::vector<std::string> values = {}) {
        // Waits for the server's verdict on this one request, so an error is reported with the
        // step that caused it. Null means success but also a broken connection, hence the second
        // test.
        if (auto error = OwnReply(xcb_request_check(c, cookie))) {
            values.push_back(std::to_string(error->error_code));
            throw DesktopError(refusal, std::move(values));
        }
        if (xcb_connection_has_error(c))
            throw DesktopError(lost);
    };

    const PixelLayout layout = ReadPixelLayout(c, m_screen, m_name);
    const int bytesPerPixel = layout.bitsPerPixel / 8;

    // The properties as the earlier setter left them.
    auto internAtom = [&](const char* atomName) {
        // Unlike existingAtom(), this passes 0 and creates a missing atom, because the properties
        // are written below.
        auto reply = OwnReply(
            xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::uint16_t(std::strlen(atomName)), atomName), nullptr));
        if (!reply)
            throw DesktopError(lost);
        return reply->atom;
    };
    const xcb_atom_t rootAtom = internAtom("_XROOTPMAP_ID");
    const xcb_atom_t esetrootAtom = internAtom("ESETROOT_PMAP_ID");
    auto pixmapIn = [&](xcb_atom_t atom) -> std::optional<xcb_pixmap_t> {
        auto reply = OwnReply(
            xcb_get_property_reply(c, xcb_get_property(c, 0, root, atom, XCB_ATOM_PIXMAP, 0, 1), nullptr));
        if (!reply)
            throw DesktopError(lost);
        if (reply->type != XCB_ATOM_PIXMAP || reply->format != 32 || xcb_get_property_value_length(reply.get()) != 4)
            return std::nullopt;
        xcb_pixmap_t id;
        std::memcpy(&id, xcb_get_property_value(reply.get()), sizeof id);
        return id;
    };
    // Both must be read before they are overwritten further down; the old ids are needed to
    // release the earlier pixmap.
    const auto earlierRoot = pixmapIn(rootAtom);
    const auto earlierEsetroot = pixmapIn(esetrootAtom);

    // The picture, converted row by row into the server's format and sent in
    // pieces that fit the largest request the server takes.
    const xcb_pixmap_t pixmap = xcb_generate_id(c);
    // A background pixmap must have the window's own depth, or the server refuses it.
    check(xcb_create_pixmap_checked(c, m_screen->root_depth, pixmap, root, std::uint16_t(width), std::uint16_t(height)),
          QT_TRANSLATE_NOOP("Messages", "The X server refused to create the background pixmap (X error %1)"));
    const xcb_gcontext_t gc = xcb_generate_id(c);
    check(xcb_create_gc_checked(c, gc, pixmap, 0, nullptr),
          QT_TRANSLATE_NOOP("Messages", "The X server refused to create a graphics context (X error %1)"));

    // Has exactly the screen's size, so the loops below can read full rows whatever was passed in.
    // The picture is not scaled: a smaller one gets black to its right and below, a larger one is
    // cut off there.
    QImage source(width, height, QImage::Format_RGB32);
    source.fill(Qt::black);
    {
        const QImage converted = picture.convertToFormat(QImage::Format_RGB32);
        for (int y = 0; y < std::min(height, converted.height()); ++y)
            std::memcpy(source.scanLine(y), converted.constScanLine(y),
                        std::size_t(std::min(width, converted.width())) * 4);
    }
    const int padBits = layout.scanlinePad;
    // Rounds a row up to whole pad units and then turns bits into bytes. 1366 pixels of 24 bits
    // are 32784 bits; with a 32-bit pad that becomes 1025 units, or 4100 bytes.
    const std::size_t stride = std::size_t((width * layout.bitsPerPixel + padBits - 1) / padBits * padBits / 8);
    // The server states its limit in units of four bytes.
    const std::size_t maxRequest = std::size_t(xcb_get_maximum_request_length(c)) * 4;
    // The fixed part of a PutImage request takes 24 bytes, or 28 with the extended length field,
    // so 32 leaves room for either.
    const std::size_t headerBytes = 32;
    if (maxRequest <= headerBytes + stride)
        throw DesktopError(
            QT_TRANSLATE_NOOP("Messages",
                              "The X display '%1' takes no request large enough for one row of the picture"),
            {m_name});
    // The check above guarantees at least one row, so the loop moves forward. A limit of 262140
    // bytes and rows of 7680 give 262108 / 7680 = 34 rows.
    const int rowsPerRequest = int(std::min<std::size_t>((maxRequest - headerBytes) / stride, std::size_t(height)));
    std::vector<std::uint8_t> chunk;
    for (int top = 0; top < height; top += rowsPerRequest) {
        const int rows = std::min(rowsPerRequest, height - top);
        // Zeroing the piece also gives the padding at the end of each row a defined value.
        chunk.assign(stride * std::size_t(rows), 0);
        for (int y = 0; y < rows; ++y) {
            const auto* in = reinterpret_cast<const QRgb*>(source.constScanLine(top + y));
            std::uint8_t* out = chunk.data() + stride * std::size_t(y);
            for (int x = 0; x < width; ++x, out += bytesPerPixel) {
                const QRgb rgb = in[x];
                const std::uint32_t value = Channel(qRed(rgb), layout.masks[0]) |
                                            Channel(qGreen(rgb), layout.masks[1]) |
                                            Channel(qBlue(rgb), layout.masks[2]);
                for (int b = 0; b < bytesPerPixel; ++b) {
                    // b counts from the lowest byte of the value. A server that wants the highest
                    // byte first gets it stored from the far end: with 3 bytes, b = 0 goes to
                    // out[2].
                    const int byte = layout.msbFirst ? bytesPerPixel - 1 - b : b;
                    out[byte] = std::uint8_t(value >> (8 * b));
                }
            }
        }
        check(xcb_put_image_checked(c, XCB_IMAGE_FORMAT_Z_PIXMAP, pixmap, gc, std::uint16_t(width), std::uint16_t(rows),
                                    0, std::int16_t(top), 0, m_screen->root_depth, std::uint32_t(chunk.size()),
                                    chunk.data()),
              QT_TRANSLATE_NOOP("Messages", "The X server refused to take the picture (X error %1)"));
    }
    xcb_free_gc(c, gc);

    check(xcb_change_window_attributes_checked(c, root, XCB_CW_BACK_PIXMAP, &pixmap),
          QT_TRANSLATE_NOOP("Messages", "The X server refused to set the root window's background (X error %1)"));
    // Changing the background attribute repaints nothing by itself. A width and height of 0 reach
    // to the window's far edges, so the whole root is cleared to the new pixmap.
    xcb_clear_area(c, 0, root, 0, 0, 0, 0);
    check(xcb_change_property_checked(c, XCB_PROP_MODE_REPLACE, root, rootAtom, XCB_ATOM_PIXMAP, 32, 1, &pixmap),
          QT_TRANSLATE_NOOP("Messages", "The X server refused to set the root window's %1 (X error %2)"),
          {"_XROOTPMAP_ID"});
    check(xcb_change_property_checked(c, XCB_PROP_MODE_REPLACE, root, esetrootAtom, XCB_ATOM_PIXMAP, 32, 1, &pixmap),
          QT_TRANSLATE_NOOP("Messages", "The X server refused to set the root window's %1 (X error %2)"),
          {"ESETROOT_PMAP_ID"});

    // An earlier setter that named its pixmap in both properties kept it alive
    // after leaving, as we do; killing its client frees it. A pixmap named in
    // one property only may belong to a program still running, so it stays.
    if (earlierRoot && earlierEsetroot && *earlierRoot == *earlierEsetroot && *earlierRoot != pixmap) {
        // The pixmap may be gone already; the server's complaint says nothing then.
        std::free(xcb_request_check(c, xcb_kill_client_checked(c, *earlierRoot)));
    }

    // Without this the server would free the pixmap when the connection closes, and the two
    // properties would name nothing. It now stays until some client kills ours by that id.
    check(xcb_set_close_down_mode_checked(c, XCB_CLOSE_DOWN_RETAIN_PERMANENT),
          QT_TRANSLATE_NOOP("Messages", "The X server refused to keep the background pixmap (X error %1)"));
    xcb_flush(c);
    if (xcb_connection_has_error(c))
        throw DesktopError(lost);
    return pixmap;
}

std::optional<std::uint32_t> RootWindow::publishedPixmap() const
{
    xcb_connection_t* c = m_connection;
    // The first property that holds a usable id wins; an absent, malformed or zero one passes the
    // turn to the next.
    for (const char* property : {"_XROOTPMAP_ID", "ESETROOT_PMAP_ID"}) {
        const xcb_atom_t atom = existingAtom(property);
        if (atom == XCB_ATOM_NONE)
            continue;
        auto reply = OwnReply(
            xcb_get_property_reply(c, xcb_get_property(c, 0, m_screen->root, atom, XCB_ATOM_PIXMAP, 0, 1), nullptr));
        if (!reply)
            throw DesktopError(kConnectionLost, {m_name});
        if (reply->type == XCB_ATOM_PIXMAP && reply->format == 32 && xcb_get_property_value_length(reply.get()) == 4) {
            xcb_pixmap_t id;
            std::memcpy(&id, xcb_get_property_value(reply.get()), sizeof id);
            // The id may name a pixmap that is already gone; pixmapSize() answers with an empty
            // size then.
            if (id != XCB_NONE)
                return id;
        }
    }
    return std::nullopt;
}

// The geometry request takes any drawable, so a window's id works as well; backgroundColour()
// depends on this when it reads its probe through pixmapImage().
QSize RootWindow::pixmapSize(std::uint32_t pixmap) const
{
    xcb_connection_t* c = m_connection;
    // Gone, or not a picture of the root's depth: nothing to read.
    const auto geometry = OwnReply(xcb_get_geometry_reply(c, xcb_get_geometry(c, pixmap), nullptr));
    if (!geometry || geometry->depth != m_screen->root_depth || geometry->width == 0 || geometry->height == 0)
        return {};
    return {geometry->width, geometry->height};
}

// Finds the colour by showing a small window that borrows the root's background and reading its
// pixels back, so it needs no published pixmap. A background that is not one plain colour under
// the probe gives nullopt.
std::optional<QRgb> RootWindow::backgroundColour() const
{
    xcb_connection_t* c = m_connection;
    constexpr std::uint16_t kSide = 16;
    const xcb_window_t probe = xcb_generate_id(c);
    // The values must stand in the order of their mask bits, background first. Parent-relative
    // needs the parent's depth, which is why the window copies it, and override-redirect keeps a
    // window manager from framing or moving the probe.
    const std::uint32_t values[] = {XCB_BACK_PIXMAP_PARENT_RELATIVE, 1};
    xcb_create_window(c, XCB_COPY_FROM_PARENT, probe, m_screen->root, 0, 0, kSide, kSide, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, m_screen->root_visual,
                      XCB_CW_BACK_PIXMAP | XCB_CW_OVERRIDE_REDIRECT, values);
    xcb_map_window(c, probe);
    // The server handles one client's requests in order, so the probe is mapped and cleared before
    // its pixels are fetched, without waiting in between.
    xcb_clear_area(c, 0, probe, 0, 0, 0, 0);
    const QImage image = pixmapImage(probe);
    // Comes before the result is examined, so that neither nullopt return leaves the probe on the
    // screen.
    xcb_destroy_window(c, probe);
    xcb_flush(c);
    if (image.isNull())
        return std::nullopt;
    const QRgb first = image.pixel(0, 0);
    // All pixels must equal the first; one that differs already means a picture, pattern or
    // gradient.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != first)
                return std::nullopt;
    return first;
}

QImage RootWindow::pixmapImage(std::uint32_t pixmap, int firstRow, int rowCount) const
{
    xcb_connection_t* c = m_connection;
    const QSize size = pixmapSize(pixmap);
    // A size is empty when the drawable is gone or has another depth than the root, and the layout
    // read below would not fit its pixels.
    if (size.isEmpty() || firstRow < 0 || firstRow >= size.height())
        return {};
    const PixelLayout layout = ReadPixelLayout(c, m_screen, m_name);
    const int width = size.width();
    // A negative rowCount means down to the last row; a larger one than is left is cut. With
    // height 1080, firstRow 1000 and rowCount 200, end is 1080 and the image has 80 rows.
    const int end = rowCount < 0 ? size.height() : std::min(size.height(), firstRow + rowCount);
    const int bytesPerPixel = layout.bitsPerPixel / 8;
    // The same rounding as in setBackground(), since the server pads the rows it sends in the same
    // way.
    const std::size_t stride = std::size_t((width * layout.bitsPerPixel + layout.scanlinePad - 1) / layout.scanlinePad *
                                           layout.scanlinePad / 8);
    QImage image(width, end - firstRow, QImage::Format_RGB32);
    // Row by row, in replies of a size every server sends.
    const int rowsPerReply = std::max(1, int((std::size_t(1) << 22) / std::max<std::size_t>(stride, 1)));
    // Rows of 7680 bytes allow 4194304 / 7680 = 546 a reply, so 1080 rows take two round trips.
    for (int top = firstRow; top < end; top += rowsPerReply) {
        const int rows = std::min(rowsPerReply, end - top);
        const auto reply = OwnReply(
            xcb_get_image_reply(c,
                                xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, pixmap, 0, std::int16_t(top),
                                              std::uint16_t(width), std::uint16_t(rows), ~0u),
                                nullptr));
        // The loops below trust stride and rows, so a reply with less data would be read past its
        // end. A drawable that vanishes between two replies also ends here, and no half-filled
        // image is returned.
        if (!reply || std::size_t(xcb_get_image_data_length(reply.get())) < stride * std::size_t(rows))
            return {};
        const std::uint8_t* data = xcb_get_image_data(reply.get());
        for (int y = 0; y < rows; ++y) {
            const std::uint8_t* in = data + stride * std::size_t(y);
            // top counts rows of the drawable, while the image starts at firstRow, hence the
            // difference.
            auto* out = reinterpret_cast<QRgb*>(image.scanLine(top - firstRow + y));
            for (int x = 0; x < width; ++x, in += bytesPerPixel) {
                std::uint32_t value = 0;
                for (int b = 0; b < bytesPerPixel; ++b) {
                    const int byte = layout.msbFirst ? bytesPerPixel - 1 - b : b;
                    // Rebuilds the pixel value from its bytes, undoing the byte order that
                    // setBackground() writes, before the masks pick out the channels.
                    value |= std::uint32_t(in[byte]) << (8 * b);
                }
                out[x] = qRgb(ChannelOf(value, layout.masks[0]), ChannelOf(value, layout.masks[1]),
                              ChannelOf(value, layout.masks[2]));
            }
        }
    }
    return image;
}

} // namespace morvent
