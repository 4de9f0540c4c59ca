// SPDX-License-Identifier: MIT
// Torvane tests — a game's window and runtime, joined to the application for as long as they live.
#include "WindowedGame.h"
#include "GameApplication.h"
#include "TestApplication.h"

#include <gtest/gtest.h>

namespace torvane::test {
namespace {

// Every event passes the game's screen-reader support first: once the game is gone, the application must not
// hand the next one to support that went with it.
TEST(WindowedGame, LendsTheApplicationItsReaderSupportForItsLifeOnly)
{
    GameApplication& application = testApplication();
    {
        WindowedGame game(application);
        EXPECT_EQ(application.screenReaderSupport(), &game.runtime().screenReader());
    }
    EXPECT_EQ(application.screenReaderSupport(), nullptr);
}

} // namespace
} // namespace torvane::test
