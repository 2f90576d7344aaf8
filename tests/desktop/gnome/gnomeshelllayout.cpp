// SPDX-License-Identifier: GPL-3.0-or-later
// Laying out the shell's virtual monitors, through Mutter's display configuration.
#include <gio/gio.h>

#include "gnomeshell.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <thread>

namespace morvent::test {

using namespace std::chrono_literals;

// Rearranges the virtual monitors over D-Bus and waits until the shell draws the result. It reads
// the current state for its serial and each monitor's current mode, builds one logical monitor per
// placement from these, and sends them back with the same serial, which ties the request to the
// state it was based on. A connector that is not in the state, a refused call or a layout that
// does not appear in time ends in std::runtime_error. Placements come in as connector and
// position; sizes come from the modes.
void GnomeShell::placeMonitors(const std::vector<Placement>& placements)
{
    constexpr char kService[] = "org.gnome.Mutter.DisplayConfig";
    constexpr char kPath[] = "/org/gnome/Mutter/DisplayConfig";
    constexpr char kStateType[] = "(ua((ssss)a(siiddada{sv})a{sv})a(iiduba(ssss)a{sv})a{sv})";
    std::string error;
    GVariant* state = call(kService, kPath, kService, "GetCurrentState", nullptr, kStateType, &error);
    if (!state)
        throw std::runtime_error("no display state: " + error);
    guint32 serial = 0;
    g_variant_get_child(state, 0, "u", &serial);
    // Each monitor keeps its current mode.
    GVariant* monitors = g_variant_get_child_value(state, 1);
    struct Mode {
        std::string id;
        int width = 0;
        int height = 0;
    };
    // Holds copies of the mode ids, because the strings read with "&s" below belong to the
    // variants and are gone once those are released.
    std::map<std::string, Mode> modes;
    for (gsize i = 0; i < g_variant_n_children(monitors); ++i) {
        GVariant* monitor = g_variant_get_child_value(monitors, i);
        const char* connector = nullptr;
        GVariant* identity = g_variant_get_child_value(monitor, 0);
        g_variant_get_child(identity, 0, "&s", &connector);
        GVariant* list = g_variant_get_child_value(monitor, 1);
        for (gsize m = 0; m < g_variant_n_children(list); ++m) {
            GVariant* mode = g_variant_get_child_value(list, m);
            const char* id = nullptr;
            gint32 width = 0;
            gint32 height = 0;
            GVariant* properties = g_variant_get_child_value(mode, 6);
            gboolean current = FALSE;
            g_variant_get_child(mode, 0, "&s", &id);
            g_variant_get_child(mode, 1, "i", &width);
            g_variant_get_child(mode, 2, "i", &height);
            // A mode carries is-current only where it applies, so a missing entry counts as not
            // current. A monitor without a current mode stays out of the map and is later reported
            // as unknown.
            if (g_variant_lookup(properties, "is-current", "b", &current) && current)
                modes[connector] = {id, width, height};
            g_variant_unref(properties);
            g_variant_unref(mode);
        }
        g_variant_unref(list);
        g_variant_unref(identity);
        g_variant_unref(monitor);
    }
    g_variant_unref(monitors);
    g_variant_unref(state);

    GVariantBuilder logical;
    g_variant_builder_init(&logical, G_VARIANT_TYPE("a(iiduba(ssa{sv}))"));
    for (const Placement& place : placements) {
        if (!modes.count(place.connector))
            throw std::runtime_error("no monitor " + place.connector);
        GVariantBuilder members;
        g_variant_builder_init(&members, G_VARIANT_TYPE("a(ssa{sv})"));
        g_variant_builder_add(&members, "(ss@a{sv})", place.connector.c_str(), modes[place.connector].id.c_str(),
                              g_variant_new_array(G_VARIANT_TYPE("{sv}"), nullptr, 0));
        // Each placement becomes a logical monitor of its own at scale 1 and without rotation, so
        // layout coordinates equal device pixels and the size computed below holds.
        g_variant_builder_add(&logical, "(iidub@a(ssa{sv}))", place.x, place.y, 1.0, 0u, place.primary,
                              g_variant_builder_end(&members));
    }
    constexpr guint32 kTemporary = 1;
    GVariant* applied = call(kService, kPath, kService, "ApplyMonitorsConfig",
                             g_variant_new("(uu@a(iiduba(ssa{sv}))@a{sv})", serial, kTemporary,
                                           g_variant_builder_end(&logical),
                                           g_variant_new_array(G_VARIANT_TYPE("{sv}"), nullptr, 0)),
                             nullptr, &error);
    if (!applied)
        throw std::runtime_error("the shell refuses the monitor layout: " + error);
    g_variant_unref(applied);
    // The stage takes the layout's size once the shell has redrawn.
    int right = 0;
    // The far corner of all monitors, measured from 0,0. With 1280 by 720 at 0,0 and 640 by 480 at
    // 1280,100 this gives 1920 and max(720, 580) = 720.
    int bottom = 0;
    for (const Placement& place : placements) {
        right = std::max(right, place.x + modes[place.connector].width);
        bottom = std::max(bottom, place.y + modes[place.connector].height);
    }
    const auto end = std::chrono::steady_clock::now() + 20s;
    // The reply can come before the redraw, so the screenshot's size is what tells that the layout
    // is in place. A new layout with the same overall size as the old one passes at the first
    // look.
    while (screenshot().size() != QSize(right, bottom)) {
        if (std::chrono::steady_clock::now() > end)
            throw std::runtime_error("the shell does not show the new monitor layout");
        std::this_thread::sleep_for(100ms);
    }
}

} // namespace morvent::test
