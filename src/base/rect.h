// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace morvent {

// A rectangle by its edges, in pixels; the right and bottom edges lie outside it.
struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int width() const { return right - left; }
    int height() const { return bottom - top; }
    // The same size with its top-left corner at 0,0.
    Rect atOrigin() const { return {0, 0, width(), height()}; }

    bool operator==(const Rect&) const = default;
};

} // namespace morvent
