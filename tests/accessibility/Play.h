// Torvane tests — the game played in its window through the runtime, one step at a time.
#pragma once

#include "GameWindow.h"
#include "Runtime.h"

#include <QTest>

#include <gtest/gtest.h>

#include <string>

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
    void rouletteTo(int hand)
    {
        for (int i = 0; i < 9; ++i) {
            m_runtime.tick(E::Timer1);
            if ((m_runtime.screen().Text1.Text.str()[0] - '1') % 3 + 1 == hand)
                return;
        }
    }

    // A whole round: start, roulette to the opponent's hand, the player's hand button.
    void round(int opponent, E hand)
    {
        m_runtime.click(E::やるぜ);
        rouletteTo(opponent);
        m_runtime.click(hand);
    }

    ui::GameWindow m_window;
    Runtime m_runtime{m_window};
};

} // namespace torvane::test
