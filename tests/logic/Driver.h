// Torvane tests — stands in for the runtime: one event at a time into the handlers.
#pragma once

#include "Game.h"

#include <cstdint>

namespace torvane::test {

enum class Button { やるぜ, ぐう, ちょき, ぱあ, mukaoption };
enum class TimerId { Timer1, MukaTimer, KillTimer };

class Driver {
public:
    Game game;
    Screen& screen = game.screen;

    // A click reaches a button's handler whether or not the button is on screen,
    // as a keypad key does; tests that want only visible buttons check first.
    void click(Button button)
    {
        switch (button) {
        case Button::やるぜ: game.やるぜ_Click(); break;
        case Button::ぐう: game.ぐう_Click(); break;
        case Button::ちょき: game.ちょき_Click(); break;
        case Button::ぱあ: game.ぱあ_Click(); break;
        case Button::mukaoption: game.mukaoption_Click(); break;
        }
    }

    // Selects option n (1 to 4) first, as the runtime does, then calls its handler.
    void clickOption(int n)
    {
        OptionButton* options[] = {&screen.Option1, &screen.Option2, &screen.Option3, &screen.Option4};
        for (int i = 0; i < 4; ++i)
            options[i]->Value = i == n - 1;
        switch (n) {
        case 1: game.Option1_Click(); break;
        case 2: game.Option2_Click(); break;
        case 3: game.Option3_Click(); break;
        case 4: game.Option4_Click(); break;
        }
    }

    // Delivers one tick, only while the timer runs. Returns whether it ticked.
    bool tick(TimerId id)
    {
        switch (id) {
        case TimerId::Timer1:
            if (screen.Timer1.Interval == 0)
                return false;
            game.Timer1_Timer();
            return true;
        case TimerId::MukaTimer:
            if (screen.MukaTimer.Interval == 0)
                return false;
            game.MukaTimer_Timer();
            return true;
        case TimerId::KillTimer:
            if (screen.KillTimer.Interval == 0)
                return false;
            game.KillTimer_Timer();
            return true;
        }
        return false;
    }

    void ticks(TimerId id, int count)
    {
        for (int i = 0; i < count; ++i)
            tick(id);
    }

    void key(std::uint16_t keyCode, std::uint16_t shift = 0) { game.Form_KeyDown(keyCode, shift); }

    // Starts a round and stops the roulette on `opponent` with the player's `hand`
    // (hand codes 1 to 3).
    void playRound(int opponent, int hand)
    {
        click(Button::やるぜ);
        do
            tick(TimerId::Timer1);
        while (screen.Text1.Text.str()[0] - '0' == 0 || (screen.Text1.Text.str()[0] - '1') % 3 + 1 != opponent);
        click(static_cast<Button>(hand));
    }
};

} // namespace torvane::test
