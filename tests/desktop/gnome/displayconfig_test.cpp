// SPDX-License-Identifier: GPL-3.0-or-later
#include <gio/gio.h>

#include "desktop/gnome/displayconfig.h"
#include "desktop/gnome/screensize.h"
#include "support/casename.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace morvent {
namespace {

// A monitor as GetCurrentState lists it, with one current mode and a larger one
// that is not current.
std::string Monitor(const std::string& connector, int width, int height, bool current = true)
{
    // The same four strings appear in Logical, since a logical monitor refers to its monitor by
    // this identity.
    const std::string identity = "('" + connector + "', 'Vendor', 'Product', '0x1')";
    const std::string mode = "('" + std::to_string(width) + "x" + std::to_string(height) + "@60', " +
                             std::to_string(width) + ", " + std::to_string(height) +
                             ", 60.0, 1.0, [1.0, 2.0], {'is-current': <" + (current ? "true" : "false") + ">})";
    // The larger mode comes first in the list, so a parser that took the first or the biggest mode
    // would report 3840 by 2160. The annotation on the empty dictionary is needed because GVariant
    // text cannot infer the type of an empty container.
    return "(" + identity + ", [('3840x2160@60', 3840, 2160, 60.0, 2.0, [1.0, 2.0], @a{sv} {}), " + mode +
           "], {'display-name': <'" + connector + " screen'>})";
}

std::string Logical(int x, int y, const std::string& scale, int transform, bool primary, const std::string& connector)
{
    // A bare number in GVariant text is read as a signed 32-bit integer, so the transform needs
    // its uint32 prefix to give the tuple the expected type.
    return "(" + std::to_string(x) + ", " + std::to_string(y) + ", " + scale + ", uint32 " + std::to_string(transform) +
           ", " + (primary ? "true" : "false") + ", [('" + connector + "', 'Vendor', 'Product', '0x1')], @a{sv} {})";
}

// Puts the pieces together into the text of a whole answer. Among the rows below, layout mode 1
// stands for the logical layout and 2 for the physical one.
std::string State(const std::vector<std::string>& monitors, const std::vector<std::string>& logicals, int layoutMode)
{
    auto list = [](const std::vector<std::string>& items, const char* emptyType) {
        // An empty list has no element to take a type from, so the type is written out; otherwise
        // the text would not parse.
        if (items.empty())
            return std::string("@") + emptyType + " []";
        std::string text = "[";
        for (const auto& item : items)
            text += (text.size() > 1 ? ", " : "") + item;
        return text + "]";
    };
    return "(uint32 7, " + list(monitors, "a((ssss)a(siiddada{sv})a{sv})") + ", " +
           list(logicals, "a(iiduba(ssss)a{sv})") + ", {'layout-mode': <uint32 " + std::to_string(layoutMode) + ">})";
}

// Turns the text into a GVariant and passes it to ParseDisplayState. Nullopt is the result both
// for text that is no GVariant and for a refused layout, so the expectation on the state reports
// the first case as a failure of its own.
std::optional<MutterLayout> Parse(const std::string& text)
{
    GError* error = nullptr;
    GVariant* state = g_variant_parse(nullptr, text.c_str(), nullptr, nullptr, &error);
    EXPECT_NE(state, nullptr) << (error ? error->message : "") << "\n" << text;
    if (error)
        g_error_free(error);
    if (!state)
        return std::nullopt;
    auto layout = ParseDisplayState(state);
    // The reference from g_variant_parse belongs to the caller and is released here. The layout is
    // used after this, so it must not point into the variant.
    g_variant_unref(state);
    return layout;
}

struct Case {
    const char* description;
    std::string state;
    // The primary monitor as expected; width 0 for no layout at all.
    MutterMonitor primary;
    // The defaults suit a single monitor in the logical layout, so only rows that differ spell
    // these fields out.
    bool logicalLayout = true;
    // Counts the monitors that remain in the layout: the row with a monitor lacking a current mode
    // lists two and expects one.
    size_t monitors = 1;
};

// Makes GoogleTest print the row's description instead of its bytes when a case fails.
void PrintTo(const Case& row, std::ostream* out)
{
    *out << row.description;
}

class DisplayStateTable : public ::testing::TestWithParam<Case> {};

TEST_P(DisplayStateTable, GivesThePrimaryMonitorInDevicePixels)
{
    const Case& row = GetParam();
    const auto layout = Parse(row.state);
    // The rows that expect no layout leave the primary monitor empty, so its width is 0 and there
    // is nothing further to compare.
    if (row.primary.width == 0) {
        EXPECT_FALSE(layout.has_value());
        return;
    }
    ASSERT_TRUE(layout.has_value());
    EXPECT_EQ(layout->logicalLayout, row.logicalLayout);
    EXPECT_EQ(layout->monitors.size(), row.monitors);
    const auto primary = layout->primary();
    ASSERT_TRUE(primary.has_value());
    EXPECT_EQ(primary->connector, row.primary.connector);
    // Built the way the helper Monitor builds it, which is why the rows can leave the display name
    // empty.
    EXPECT_EQ(primary->displayName, row.primary.connector + " screen");
    EXPECT_EQ(primary->x, row.primary.x);
    EXPECT_EQ(primary->y, row.primary.y);
    EXPECT_EQ(primary->width, row.primary.width);
    EXPECT_EQ(primary->height, row.primary.height);
    EXPECT_DOUBLE_EQ(primary->scale, row.primary.scale);
}

// Sizes come from the current mode and are never divided by the scale: 2560 by 1600 at 1.25 stays
// so and does not become 2048 by 1280. Transforms 1 and 7 swap the sides, turning 1920 by 1080
// into 1080 by 1920, while 2 keeps them. Without a primary flag the first usable monitor is taken,
// and a reference to an unknown connector makes the whole layout invalid.
INSTANTIATE_TEST_SUITE_P(
    Table, DisplayStateTable,
    ::testing::Values(
        Case{"one monitor",
             State({Monitor("Meta-0", 1280, 720)}, {Logical(0, 0, "1.0", 0, true, "Meta-0")}, 1),
             {"Meta-0", "", 0, 0, 1280, 720, 1.0, true}},
        Case{"fractional scale counts the mode, not the logical size",
             State({Monitor("eDP-1", 2560, 1600)}, {Logical(0, 0, "1.25", 0, true, "eDP-1")}, 1),
             {"eDP-1", "", 0, 0, 2560, 1600, 1.25, true}},
        Case{"monitor turned a quarter",
             State({Monitor("DP-1", 1920, 1080)}, {Logical(0, 0, "1.0", 1, true, "DP-1")}, 1),
             {"DP-1", "", 0, 0, 1080, 1920, 1.0, true}},
        Case{"flipped and turned three quarters",
             State({Monitor("DP-1", 1920, 1080)}, {Logical(0, 0, "1.0", 7, true, "DP-1")}, 1),
             {"DP-1", "", 0, 0, 1080, 1920, 1.0, true}},
        Case{"upside down keeps its size",
             State({Monitor("DP-1", 1920, 1080)}, {Logical(0, 0, "1.0", 2, true, "DP-1")}, 1),
             {"DP-1", "", 0, 0, 1920, 1080, 1.0, true}},
        Case{"the primary of two monitors, placed right of the other",
             State({Monitor("HDMI-1", 1920, 1080), Monitor("DP-2", 2560, 1440)},
                   {Logical(0, 0, "1.0", 0, false, "HDMI-1"), Logical(1920, 0, "2.0", 0, true, "DP-2")}, 1),
             {"DP-2", "", 1920, 0, 2560, 1440, 2.0, true},
             true,
             2},
        Case{"no primary: the first monitor",
             State({Monitor("HDMI-1", 1600, 900), Monitor("DP-2", 2560, 1440)},
                   {Logical(0, 0, "1.0", 0, false, "HDMI-1"), Logical(1600, 0, "1.0", 0, false, "DP-2")}, 1),
             {"HDMI-1", "", 0, 0, 1600, 900, 1.0, false},
             true,
             2},
        Case{"physical layout mode of X11",
             State({Monitor("DP-1", 3840, 2160)}, {Logical(0, 0, "2.0", 0, true, "DP-1")}, 2),
             {"DP-1", "", 0, 0, 3840, 2160, 2.0, true},
             false},
        Case{"a monitor without a current mode is skipped",
             State({Monitor("DP-1", 1920, 1080, false), Monitor("DP-2", 1280, 1024)},
                   {Logical(0, 0, "1.0", 0, true, "DP-1"), Logical(1920, 0, "1.0", 0, false, "DP-2")}, 1),
             {"DP-2", "", 1920, 0, 1280, 1024, 1.0, false}},
        Case{"a logical monitor naming an unknown monitor gives nothing",
             State({Monitor("DP-1", 1920, 1080)}, {Logical(0, 0, "1.0", 0, true, "DP-9")}, 1),
             {}},
        Case{"no monitors at all", State({}, {}, 1), {}}),
    test::CaseName{});

struct DeviceCase {
    const char* description;
    MutterLayout layout;
    // The type needs its namespace here because the helper function Monitor in the unnamed
    // namespace hides the name. The entries are expected in the order of the layout.
    std::vector<morvent::Monitor> expected;
};

void PrintTo(const DeviceCase& row, std::ostream* out)
{
    *out << row.description;
}

class DevicePixelsTable : public ::testing::TestWithParam<DeviceCase> {};

TEST_P(DevicePixelsTable, GivesEveryMonitorInDevicePixelsFromTheBoxCorner)
{
    const DeviceCase& row = GetParam();
    const auto monitors = MonitorsInDevicePixels(row.layout);
    EXPECT_EQ(monitors, row.expected);
    // Starts at 0,0 and only grows to the right and down, which gives the full box because the
    // expected rectangles are already moved to that corner. With no monitors it stays empty.
    Rect bounds{};
    for (const morvent::Monitor& m : row.expected)
        bounds = {0, 0, std::max(bounds.right, m.rect.right), std::max(bounds.bottom, m.rect.bottom)};
    EXPECT_EQ(BoundingRect(monitors), bounds);
}

// The display name is left empty, as the rectangles do not depend on it.
MutterMonitor Mutter(const char* connector, int x, int y, int width, int height, double scale, bool primary)
{
    return {connector, "", x, y, width, height, scale, primary};
}

// Rectangles are left, top, right, bottom. In the logical layout, positions are multiplied by the
// largest scale: at scale 2 the point 1280,100 becomes 2560,200, and a 3840 by 2160 mode then ends
// at 6400,2360. With mixed scales the size grows too: 1920 by 1080 at scale 1 beside a monitor at
// scale 2 counts as 3840 by 2160. A layout whose left edge is at 100 has 100 taken off each x, so
// 300 becomes 200.
INSTANTIATE_TEST_SUITE_P(
    Table, DevicePixelsTable,
    ::testing::Values(
        DeviceCase{
            "physical layout: positions are device pixels",
            {{Mutter("Meta-0", 0, 0, 1280, 720, 1.0, true), Mutter("Meta-1", 1280, 0, 800, 600, 1.0, false)}, false},
            {{"Meta-0", {0, 0, 1280, 720}, true}, {"Meta-1", {1280, 0, 2080, 600}, false}}},
        DeviceCase{
            "logical layout at scale 2: positions doubled, modes as they are",
            {{Mutter("eDP-1", 0, 0, 2560, 1600, 2.0, true), Mutter("DP-1", 1280, 100, 3840, 2160, 2.0, false)}, true},
            {{"eDP-1", {0, 0, 2560, 1600}, true}, {"DP-1", {2560, 200, 6400, 2360}, false}}},
        DeviceCase{
            "fractional scale: positions scaled and rounded",
            {{Mutter("eDP-1", 0, 0, 2560, 1600, 1.25, true), Mutter("DP-1", 2048, 0, 1920, 1200, 1.25, false)}, true},
            {{"eDP-1", {0, 0, 2560, 1600}, true}, {"DP-1", {2560, 0, 4480, 1200}, false}}},
        DeviceCase{
            "a monitor left of the primary",
            {{Mutter("HDMI-1", 800, 0, 1280, 720, 1.0, true), Mutter("DP-1", 0, 120, 800, 600, 1.0, false)}, false},
            {{"HDMI-1", {800, 0, 2080, 720}, true}, {"DP-1", {0, 120, 800, 720}, false}}},
        DeviceCase{
            "a layout not at 0,0 moved to it",
            {{Mutter("HDMI-1", 100, 600, 1280, 720, 1.0, true), Mutter("DP-1", 300, 0, 800, 600, 1.0, false)}, false},
            {{"HDMI-1", {0, 600, 1280, 1320}, true}, {"DP-1", {200, 0, 1000, 600}, false}}},
        // Mutter spans a picture over the logical box: the monitor at scale 1
        // shows a part of it twice its own size, and must not overlap the other.
        DeviceCase{
            "mixed scales counted at the largest",
            {{Mutter("eDP-1", 0, 0, 2560, 1600, 2.0, true), Mutter("DP-1", 1280, 0, 1920, 1080, 1.0, false)}, true},
            {{"eDP-1", {0, 0, 2560, 1600}, true}, {"DP-1", {2560, 0, 6400, 2160}, false}}},
        DeviceCase{"no monitors", {{}, true}, {}}),
    test::CaseName{});

TEST(DisplayState, AnswerOfAnotherShapeIsRefused)
{
    // The text is valid GVariant, so Parse itself has nothing to report and the refusal has to
    // come from ParseDisplayState.
    EXPECT_FALSE(Parse("(uint32 1, 'not a layout')").has_value());
    EXPECT_FALSE(ParseDisplayState(nullptr).has_value());
}

TEST(DisplayState, NoSessionBusMeansNoLayoutAndNoDaemonStarted)
{
    // The folder is not created here. GLib looks for the session bus in the address variable and
    // then in the runtime folder, and may launch a daemon through the X display, so all three ways
    // are closed before the call.
    const std::string runtime = ::testing::TempDir() + "no-bus-runtime";
    setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    unsetenv("DBUS_SESSION_BUS_ADDRESS");
    unsetenv("DISPLAY");
    EXPECT_FALSE(ReadMutterLayout().has_value());
    // The lookup must not leave a bus address behind in the environment, where child processes
    // would inherit it.
    EXPECT_EQ(std::getenv("DBUS_SESSION_BUS_ADDRESS"), nullptr);
    // With no layout to read, the screen size falls back to 1920 by 1080.
    EXPECT_EQ(DeviceScreenRect(), (Rect{0, 0, 1920, 1080}));
}

} // namespace
} // namespace morvent
