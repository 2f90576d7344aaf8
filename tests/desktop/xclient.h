// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <QSize>

#include <optional>
#include <string>

#include <xcb/xcb.h>

namespace morvent::test {

// What a test itself sees of an X server: its own connection, open for the
// whole test, as a window manager's would be. Pixels are read as Xvfb's depth 24
// lays them out (0x00RRGGBB).
class XClient {
public:
    explicit XClient(const std::string& display);
    ~XClient();
    XClient(const XClient&) = delete;
    XClient& operator=(const XClient&) = delete;

    xcb_window_t root() const { return m_root; }
    xcb_atom_t atom(const char* name) const;
    // The pixmap a root window property names, if any.
    std::optional<xcb_pixmap_t> pixmapIn(const char* name) const;
    // The size of a live pixmap; nullopt once it is freed.
    std::optional<QSize> pixmapSize(xcb_pixmap_t pixmap) const;
    QColor pixel(xcb_drawable_t drawable, int x, int y) const;
    QImage image(xcb_drawable_t drawable, QRect area) const;
    // Another program's root picture, kept after it leaves as setters do; named
    // in _XROOTPMAP_ID, and in ESETROOT_PMAP_ID too when asked.
    xcb_pixmap_t leaveBackgroundOfAnotherSetter(bool nameInBoth) const;

private:
    std::string m_display;
    xcb_connection_t* m_c = nullptr;
    xcb_window_t m_root = 0;
};

} // namespace morvent::test
