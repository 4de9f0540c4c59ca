// SPDX-License-Identifier: MIT
// Torvane tests — the game played in its window through the runtime, one step at a time.
#pragma once

#include "GameWindow.h"
#include "Player.h"
#include "Runtime.h"

#include <QTest>

#include <gtest/gtest.h>

namespace torvane::test {

inline QString u(const char* utf8) { return QString::fromUtf8(utf8); }

class Play : public testing::Test {
protected:
    using E = form::Element;

    void SetUp() override
    {
        m_runtime.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_window));
    }

    // Ticks the roulette until the opponent shows `hand` (1 rock, 2 scissors, 3 paper).
    void rouletteTo(int hand) { m_player.rouletteTo(hand); }

    // A whole round: start, roulette to the opponent's hand, the player's hand button.
    void round(int opponent, E hand) { m_player.round(opponent, hand); }

    ui::GameWindow m_window;
    Runtime m_runtime{m_window};
    form::Player<Runtime> m_player{m_runtime};
};

} // namespace torvane::test
