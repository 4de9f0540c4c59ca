// SPDX-License-Identifier: MIT
// Torvane — a scripted player: start a round, run the roulette to a wanted hand, choose.
#pragma once

#include "ElementTable.h"
#include "Roulette.h"

namespace torvane::scripted {

using form::Element;

// Works on anything that takes click(Element) and tick(Element) and shows screen(): the form
// itself, or the runtime with its window. `step` wraps each event, for callers that check
// what every single event did.
template <class Target>
class Player {
public:
    explicit Player(Target& target)
        : m_target(target)
    {
    }

    // Ticks the roulette at least once, until the opponent shows `hand` (1 rock, 2 scissors,
    // 3 paper). Gives up after a full turn of the counter, as when the roulette is stopped.
    template <class Step>
    void rouletteTo(int hand, Step step)
    {
        for (int guard = 0; guard < 9; ++guard) {
            step([this] { m_target.tick(Element::Timer1); });
            if (handOfCounter(m_target.screen().Text1.Text.str()) == hand)
                return;
        }
    }
    void rouletteTo(int hand)
    {
        rouletteTo(hand, [](auto event) { event(); });
    }

    // A whole round: start, the roulette to the opponent's hand, the player's hand button.
    template <class Step>
    void round(int opponent, Element choice, Step step)
    {
        step([this] { m_target.click(Element::やるぜ); });
        rouletteTo(opponent, step);
        step([this, choice] { m_target.click(choice); });
    }
    void round(int opponent, Element choice)
    {
        round(opponent, choice, [](auto event) { event(); });
    }

private:
    Target& m_target;
};

// The hand button for hand code 1 to 3.
constexpr Element handButton(int hand)
{
    constexpr Element buttons[] = {Element::ぐう, Element::ちょき, Element::ぱあ};
    return buttons[hand - 1];
}

} // namespace torvane::scripted
