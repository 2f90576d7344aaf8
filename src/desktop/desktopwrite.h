// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "desktop/desktop.h"
#include "platform/atomicfile.h"

#include <utility>

namespace morvent {

// Runs write, which writes one of the desktop's files: a FileError it throws is
// the desktop's failure, and becomes a DesktopError with the same text.
template <typename Write>
decltype(auto) WriteDesktopFile(Write&& write)
{
    try {
        return std::forward<Write>(write)();
    } catch (const FileError& e) {
        if (e.text().empty())
            throw DesktopError(e.what());
        throw DesktopError(e.text(), e.arguments());
    }
}

} // namespace morvent
