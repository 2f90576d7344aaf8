// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/gnome/screensize.h"
#include "support/runtimedir.h"

#include <QGuiApplication>
#include <QScreen>

#include <gtest/gtest.h>

namespace morvent {
namespace {

// Qt's screen may be another display than the desktop's, or none at all (the
// unattended run draws offscreen): the size comes from the desktop only.
TEST(DeviceScreenRect, NeverTakesQtsScreen)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    ASSERT_DOUBLE_EQ(screen->devicePixelRatio(), 2.0);
    unsetenv("DISPLAY");
    unsetenv("DBUS_SESSION_BUS_ADDRESS");
    EXPECT_EQ(DeviceScreenRect(), (Rect{0, 0, 1920, 1080}));
}

} // namespace
} // namespace morvent

// A Qt screen scaled by two, as on a high-resolution display.
int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_SCALE_FACTOR", "2");
    const morvent::test::ScratchRuntimeDir runtime;
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
