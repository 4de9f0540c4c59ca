// SPDX-License-Identifier: MIT
// Torvane tests — GoogleTest inside a QApplication set up as the game sets it up.
#include "TestApplication.h"

#include "GameApplication.h"

#include <gtest/gtest.h>

namespace {

torvane::GameApplication* g_application = nullptr;

} // namespace

torvane::GameApplication& torvane::test::testApplication()
{
    Q_ASSERT(g_application != nullptr);
    return *g_application;
}

int main(int argc, char* argv[])
{
    // A desktop's own style, as Plasma's or a theme tool's would be, so that the game's choice shows: Qt's
    // default with no desktop is the game's own.
    qputenv("QT_STYLE_OVERRIDE", "Windows");
    // Test discovery runs this at build time, where there is no display.
    torvane::GameApplication application(argc, argv, torvane::GameApplication::Platform::OffscreenUnlessTold);
    g_application = &application;
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
