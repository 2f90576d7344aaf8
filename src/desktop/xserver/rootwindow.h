// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QRgb>
#include <QSize>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct xcb_connection_t;
struct xcb_screen_t;

namespace morvent {

// The root window of an X display, through a short connection of our own (not
// Qt's): it lives as long as this object. DesktopError when the display cannot be
// reached or the connection is lost.
class RootWindow {
public:
    // display: an X display name such as ":0"; empty for $DISPLAY.
    explicit RootWindow(const std::string& display);
    ~RootWindow();
    RootWindow(const RootWindow&) = delete;
    RootWindow& operator=(const RootWindow&) = delete;

    // In device pixels.
    QSize size() const;

    // A 32-bit CARDINAL property of the root window, such as
    // _NET_CURRENT_DESKTOP; nullopt when it is not set.
    std::optional<std::uint32_t> cardinal(const char* property) const;

    // The atom of that name; none (0) when no client has made it yet.
    std::uint32_t existingAtom(const char* name) const;
    // The windows whose parent is window, bottom to top; none when it is gone.
    std::vector<std::uint32_t> children(std::uint32_t window) const;

    // For further requests on the same connection.
    xcb_connection_t* connection() const { return m_connection; }
    xcb_screen_t* screen() const { return m_screen; }
    const std::string& name() const { return m_name; }

    // Puts the picture (drawn from the top-left corner) into a new pixmap of the
    // root's size, makes it the root window's background and names it in
    // _XROOTPMAP_ID and ESETROOT_PMAP_ID, so that pseudo-transparent programs find
    // it. The pixmap outlives the connection; the one an earlier setter left
    // behind is freed when both properties named it. Returns the new pixmap.
    std::uint32_t setBackground(const QImage& picture);

    // The pixmap a background setter (feh, hsetroot, this program) published:
    // the one _XROOTPMAP_ID names, else ESETROOT_PMAP_ID's.
    std::optional<std::uint32_t> publishedPixmap() const;
    // The root's own background colour (xsetroot -solid publishes nothing), as
    // a window with the root's background shows it in the corner: read from
    // that window, so windows over the root do not count. nullopt when it is
    // not one colour there (a pattern) or cannot be read.
    std::optional<QRgb> backgroundColour() const;
    // The size of a pixmap of the root's depth; empty when it is gone or of
    // another depth.
    QSize pixmapSize(std::uint32_t pixmap) const;
    // What rows firstRow.. of such a pixmap hold, rowCount of them (all to the
    // bottom when negative); a null image when there is nothing to read.
    QImage pixmapImage(std::uint32_t pixmap, int firstRow = 0, int rowCount = -1) const;

private:
    std::string m_name;
    xcb_connection_t* m_connection = nullptr;
    xcb_screen_t* m_screen = nullptr;
};

} // namespace morvent
