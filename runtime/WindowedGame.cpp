// SPDX-License-Identifier: MIT
// Torvane — the game's window and runtime, joined to the application as the game joins them.
#include "WindowedGame.h"

#include "GameApplication.h"

namespace torvane {

WindowedGame::WindowedGame(GameApplication& application)
    : m_application(application)
{
    m_application.setKeysPastReader(&m_runtime.screenReader().keysPastReader());
}

WindowedGame::~WindowedGame()
{
    // The window, which outlives the runtime, still has events to deliver as it goes.
    m_application.setKeysPastReader(nullptr);
}

} // namespace torvane
