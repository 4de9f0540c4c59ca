// SPDX-License-Identifier: MIT
// Torvane — the hand the roulette counter stands for.
#pragma once

#include <string_view>

namespace torvane {

// Hand code (1 rock, 2 scissors, 3 paper) the roulette counter stands for; 0 for no hand.
constexpr int handOfCounter(std::string_view counter)
{
    if (counter.size() != 1 || counter[0] < '1' || counter[0] > '9')
        return 0;
    return (counter[0] - '1') % 3 + 1;
}

} // namespace torvane
