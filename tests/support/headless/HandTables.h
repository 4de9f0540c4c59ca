// SPDX-License-Identifier: MIT
// Torvane tests — the hand each counter digit shows and the card each pair of hands gets, written out.
#pragma once

#include "Screen.h"

#include <array>

namespace torvane::test {

// The hand the roulette shows for the counter's digit "0" to "9": 1 rock, 2 scissors, 3 paper, 0 none.
inline constexpr std::array<int, 10> kHandOfDigit{0, 1, 2, 3, 1, 2, 3, 1, 2, 3};

// The result card of a round, kCard[opponent - 1][player - 1].
inline constexpr std::array<std::array<PictureBox Screen::*, 3>, 3> kCard{{
    // rock          scissors       paper          (player)
    {{&Screen::Aiko, &Screen::Lose, &Screen::Win}}, // opponent: rock
    {{&Screen::Win, &Screen::Aiko, &Screen::Lose}}, // opponent: scissors
    {{&Screen::Lose, &Screen::Win, &Screen::Aiko}}, // opponent: paper
}};

} // namespace torvane::test
