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
    // Test discovery runs this at build time, where there is no display.
    torvane::GameApplication application(argc, argv, torvane::GameApplication::Platform::OffscreenUnlessTold);
    g_application = &application;
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
