#pragma once

namespace morvent {

// A rectangle by its edges, in pixels; the right and bottom edges lie outside it.
struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool operator==(const Rect&) const = default;
};

} // namespace morvent
