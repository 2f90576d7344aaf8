/*
 * Checks that DeviceScreenRect reports physical pixels, by running Qt on an offscreen screen
 * scaled by two.
 */
#include "platform/desktop/gnome/screensize.h"
#include "support/runtimedir.h"

#include <QGuiApplication>
#include <QScreen>

#include <gtest/gtest.h>

namespace morvent {
namespace {

TEST(DeviceScreenRect, CountsDevicePixelsOfAScaledScreen)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    ASSERT_DOUBLE_EQ(screen->devicePixelRatio(), 2.0);
    // Qt's geometry is in logical pixels, so a width of 400 here must come back as 800.
    const QSize logical = screen->geometry().size();
    EXPECT_EQ(DeviceScreenRect(), (Rect{0, 0, logical.width() * 2, logical.height() * 2}));
}

} // namespace
} // namespace morvent

// A screen scaled by two, as on a high-resolution display.
int main(int argc, char** argv)
{
    // Both variables must be set before the QGuiApplication below, which reads them while it is
    // constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_SCALE_FACTOR", "2");
    const morvent::test::ScratchRuntimeDir runtime;
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
