// SPDX-License-Identifier: MIT
// Torvane — the game's window and runtime, joined to the application as the game joins them.
#pragma once

#include "GameWindow.h"
#include "Runtime.h"

namespace torvane {

class GameApplication;

// The application hands every event to the game's keys in the runtime's screen-reader support before any
// filter, so they pass a reader. The game, its tests, its bench and its tools all make their window here;
// the application outlives it.
class WindowedGame {
public:
    explicit WindowedGame(GameApplication& application);
    ~WindowedGame();
    WindowedGame(const WindowedGame&) = delete;
    WindowedGame& operator=(const WindowedGame&) = delete;

    ui::GameWindow& window() { return m_window; }
    Runtime& runtime() { return m_runtime; }

private:
    GameApplication& m_application;
    ui::GameWindow m_window;
    Runtime m_runtime{m_window};
};

} // namespace torvane
