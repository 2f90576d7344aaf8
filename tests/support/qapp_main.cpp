// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/runtimedir.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Made before QApplication so that Qt finds the folder, and destroyed after it, as locals go
    // in reverse order.
    const morvent::test::ScratchRuntimeDir runtime;
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
