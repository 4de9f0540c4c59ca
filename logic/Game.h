// SPDX-License-Identifier: MIT
// Torvane — every rule of play, as handlers of the window's events.
#pragma once

#include "Screen.h"

#include <cstdint>

namespace torvane {

// The handlers read and write only `screen`. A runtime calls exactly one handler per
// click, key press or timer tick, then shows the state before the next event.
class Game {
public:
    Screen screen;

    // The round.
    void やるぜ_Click();
    void Timer1_Timer();
    void ぐう_Click();
    void ちょき_Click();
    void ぱあ_Click();

    // The taunt button and the finisher.
    void MukaTimer_Timer();
    void mukaoption_Click();
    void KillTimer_Timer();

    // The keypad and the pronoun choice. `Shift` is never consulted.
    void Form_KeyDown(std::uint16_t KeyCode, std::uint16_t Shift);
    void Option1_Click();
    void Option2_Click();
    void Option3_Click();
    void Option4_Click();

private:
    void Judge();
    void chooseHand(int hand);
    void showPronoun(int label);
};

} // namespace torvane
