// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// GLib's headers come before Qt's: Qt's "signals" macro would break them.
#include <glib.h>

#include <memory>

namespace morvent {

// Owners of what GLib hands over, each freed the way GLib asks.
struct GFreeDeleter {
    void operator()(void* p) const { g_free(p); }
};
struct GVariantDeleter {
    void operator()(GVariant* v) const { g_variant_unref(v); }
};
struct GErrorDeleter {
    void operator()(GError* e) const { g_error_free(e); }
};
struct GKeyFileDeleter {
    void operator()(GKeyFile* k) const { g_key_file_free(k); }
};

using GlibString = std::unique_ptr<char, GFreeDeleter>;
using GlibVariant = std::unique_ptr<GVariant, GVariantDeleter>;
using GlibError = std::unique_ptr<GError, GErrorDeleter>;
using GlibKeyFile = std::unique_ptr<GKeyFile, GKeyFileDeleter>;

} // namespace morvent
