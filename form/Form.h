// SPDX-License-Identifier: MIT
// Torvane — the window's events as calls into the game: one handler per event, dispatched once for all.
#pragma once

#include "ElementTable.h"
#include "Game.h"
#include "Screen.h"

#include <cstdint>

namespace torvane::form {

// The runtime, the test driver and the tools all dispatch through this, so each rule of
// dispatch is written here alone. It knows nothing of widgets: showing the state is the caller's.
class Form {
public:
    const Screen& screen() const { return m_game.screen; }
    // Writable so that tests can set up a moment of play directly.
    Screen& screen() { return m_game.screen; }

    // A click on a command or option button reaches its handler whether or not it is on
    // screen, as a keypad key does. An option is first selected and the other options of
    // its frame cleared. Elements that take no click ignore it.
    void click(Element element);
    // One tick of a timer; a stopped timer's tick is dropped. Returns whether it ticked.
    bool tick(Element timer);
    // A key press as the game's key code and shift state (1 Shift, 2 Ctrl, 4 Alt).
    void keyDown(std::uint16_t keyCode, std::uint16_t shift);

private:
    Game m_game;
};

} // namespace torvane::form
