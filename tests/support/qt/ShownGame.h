// SPDX-License-Identifier: MIT
// Torvane tests — the game's window and runtime, made as the game makes them, shown and on screen.
#pragma once

#include "Player.h"
#include "TestApplication.h"
#include "WindowedGame.h"

#include <QTest>

#include <gtest/gtest.h>

#include <string>

namespace torvane::test {

// A game made as the game makes it, shown, with the scripted player; several may be made one after another,
// never two at once.
struct GameOnScreen {
    GameOnScreen() { runtime.show(); }

    WindowedGame game{testApplication()};
    ui::GameWindow& window = game.window();
    Runtime& runtime = game.runtime();
    scripted::Player<Runtime> player{runtime};
};

class ShownGame : public testing::Test {
protected:
    using E = form::Element;

    void SetUp() override { ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_window)); }

    // Ticks the roulette until the opponent shows `hand` (1 rock, 2 scissors, 3 paper).
    void rouletteTo(int hand) { m_player.rouletteTo(hand); }
    // Ticks the roulette, if need be, until its counter shows `digit`.
    void tickTo(char digit)
    {
        const std::string wanted(1, digit);
        for (int i = 0; i < 9 && m_runtime.screen().Text1.Text.str() != wanted; ++i)
            m_runtime.tick(E::Timer1);
        ASSERT_EQ(m_runtime.screen().Text1.Text.str(), wanted);
    }

    // A whole round: start, roulette to the opponent's hand, the player's hand button.
    void round(int opponent, E hand) { m_player.round(opponent, hand); }

    GameOnScreen m_shown;
    ui::GameWindow& m_window = m_shown.window;
    Runtime& m_runtime = m_shown.runtime;
    scripted::Player<Runtime>& m_player = m_shown.player;
};

} // namespace torvane::test
