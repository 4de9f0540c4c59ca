// SPDX-License-Identifier: MIT
// Torvane tests — a game's window and runtime, joined to the application for as long as they live.
#include "WindowedGame.h"
#include "GameApplication.h"
#include "TestApplication.h"

#include <gtest/gtest.h>

namespace torvane::test {
namespace {

// Every event passes the game's keys past a reader first: once the game is gone, the application must not
// hand the next one to keys that went with it.
TEST(WindowedGame, LendsTheApplicationItsKeysPastAReaderForItsLifeOnly)
{
    GameApplication& application = testApplication();
    {
        WindowedGame game(application);
        EXPECT_EQ(application.keysPastReader(), &game.runtime().screenReader().keysPastReader());
    }
    EXPECT_EQ(application.keysPastReader(), nullptr);
}

} // namespace
} // namespace torvane::test
