// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdlib>
#include <memory>

namespace morvent {

// An xcb reply, freed with free() as xcb asks.
template <typename T>
using XcbReply = std::unique_ptr<T, decltype(&std::free)>;

template <typename T>
XcbReply<T> OwnReply(T* reply)
{
    return XcbReply<T>(reply, &std::free);
}

} // namespace morvent
