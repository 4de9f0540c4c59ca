// SPDX-License-Identifier: MIT
// Torvane tests — plays the game headless through the same dispatch the runtime uses.
#pragma once

#include "Form.h"
#include "Player.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace torvane::test {

// Buttons and timers are the form's elements; the names keep tests reading as before.
using Button = form::Element;
using TimerId = form::Element;

class Driver {
public:
    form::Form form;
    Screen& screen = form.screen();

    Driver() = default;
    // A copy drives its own state, not the original's.
    Driver(const Driver& other)
        : form(other.form)
    {
    }
    Driver& operator=(const Driver& other)
    {
        form = other.form;
        return *this;
    }

    // Reaches the handler whether or not the button is on screen, as a keypad key does;
    // tests that want only visible buttons check first.
    void click(Button button) { form.click(button); }

    // Clicks option n (1 to 4), which selects it and clears the others.
    void clickOption(int n)
    {
        static constexpr std::array<form::Element, 4> kOptions{
            Button::Option1, Button::Option2, Button::Option3, Button::Option4};
        form.click(kOptions[static_cast<std::size_t>(n - 1)]);
    }

    // Delivers one tick, only while the timer runs. Returns whether it ticked.
    bool tick(TimerId id) { return form.tick(id); }

    void ticks(TimerId id, int count)
    {
        for (int i = 0; i < count; ++i)
            tick(id);
    }

    void key(std::uint16_t keyCode, std::uint16_t shift = 0) { form.keyDown(keyCode, shift); }

    // Starts a round and stops the roulette on `opponent` with the player's `hand`
    // (hand codes 1 to 3).
    void playRound(int opponent, int hand) { scripted::Player(form).round(opponent, scripted::handButton(hand)); }
};

} // namespace torvane::test
