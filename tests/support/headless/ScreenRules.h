// SPDX-License-Identifier: MIT
// Torvane tests — what must hold of the game's state after any event whatever.
#pragma once

#include "Screen.h"

#include <string>

namespace torvane::test {

// Empty when every rule holds; otherwise the first one broken.
inline std::string brokenStateRule(const Screen& s)
{
    if (s.Timer1.Interval != 0 && s.KillTimer.Interval != 0)
        return "Timer1 and KillTimer both running";
    if (s.Text1.Text.str().size() != 1)
        return "Text1 does not hold exactly one character";
    if (s.Aiko.Visible + s.Win.Visible + s.Lose.Visible > 1)
        return "more than one result card visible";
    if (s.Form.FinisherStep < 0 || s.Form.FinisherStep > 7)
        return "finisher step out of 0..7";
    if (s.KillTimer.Interval == 0 && s.Form.FinisherStep != 0)
        return "finisher step not 0 while KillTimer is stopped";
    if (s.mukaoption.Visible != (s.MukaTimer.Interval != 0))
        return "taunt button shown and blinking disagree";
    const bool finisher = s.KillTimer.Interval != 0;
    if (s.やるぜ.Visible == finisher || s.ぐう.Visible == finisher || s.ちょき.Visible == finisher
        || s.ぱあ.Visible == finisher)
        return "the four buttons are not hidden exactly while the finisher runs";
    if (s.Timer1.Interval != 0 && (!s.Ikuze.Visible || s.Aiko.Visible || s.Win.Visible || s.Lose.Visible))
        return "roulette running without the round-start card alone";
    return "";
}

} // namespace torvane::test
