// SPDX-License-Identifier: MIT
// Torvane tests — one thing the player does, by name, played through the driver.
#pragma once

#include "Driver.h"
#include "KeyCodes.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace torvane::test {

// A click, a key or a timer's tick: what the exhaustive search and the random sequences play.
struct PlayerEvent {
    enum Kind : std::uint8_t { Click, Option, Key, Tick } kind;
    int which = 0;           // button, option number (1 to 4), key code or timer
    std::uint16_t shift = 0; // a key's modifiers, which the game ignores

    std::string name() const;
};

// A click's `which` indexes these two, a tick's the timers.
inline constexpr std::array<Button, 5> kButtonElements{
    Button::やるぜ, Button::ぐう, Button::ちょき, Button::ぱあ, Button::mukaoption};
inline constexpr std::array<CommandButton Screen::*, 5> kButtons{
    &Screen::やるぜ, &Screen::ぐう, &Screen::ちょき, &Screen::ぱあ, &Screen::mukaoption};
inline constexpr std::array<TimerId, 3> kTimerElements{TimerId::Timer1, TimerId::MukaTimer, TimerId::KillTimer};

inline std::string PlayerEvent::name() const
{
    const auto index = static_cast<std::size_t>(which);
    switch (kind) {
    case Click: return "click " + std::string(form::row(kButtonElements[index]).name);
    case Option: return "click Option" + std::to_string(which);
    case Key: return "key " + std::to_string(which) + (shift != 0 ? " shift " + std::to_string(shift) : "");
    case Tick: return "tick " + std::string(form::row(kTimerElements[index]).name);
    }
    return "?";
}

inline void apply(Driver& d, const PlayerEvent& e)
{
    const auto index = static_cast<std::size_t>(e.which);
    switch (e.kind) {
    case PlayerEvent::Click: d.click(kButtonElements[index]); break;
    case PlayerEvent::Option: d.clickOption(e.which); break;
    case PlayerEvent::Key: d.key(static_cast<std::uint16_t>(e.which), e.shift); break;
    case PlayerEvent::Tick: d.tick(kTimerElements[index]); break;
    }
}

// The start button or its key, keypad decimal.
inline bool isStart(const PlayerEvent& e)
{
    return (e.kind == PlayerEvent::Click && e.which == 0) || (e.kind == PlayerEvent::Key && e.which == kKeypadDecimal);
}

// The hand an event chooses (1 rock, 2 scissors, 3 paper) by its button or keypad 1 to 3, or 0;
// whether it is judged depends on the roulette running.
inline int chosenHand(const PlayerEvent& e)
{
    if (e.kind == PlayerEvent::Click && e.which >= 1 && e.which <= 3)
        return e.which;
    if (e.kind == PlayerEvent::Key && e.which >= kKeypad1 && e.which <= kKeypad3)
        return e.which - kKeypad0;
    return 0;
}

// Whether `e` is the finisher's timer ticking.
inline bool isFinisherTick(const PlayerEvent& e)
{
    return e.kind == PlayerEvent::Tick && kTimerElements[static_cast<std::size_t>(e.which)] == TimerId::KillTimer;
}

} // namespace torvane::test
