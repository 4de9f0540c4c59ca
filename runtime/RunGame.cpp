// SPDX-License-Identifier: MIT
// Torvane — the whole program: the application, the window, the runtime and the event loop.
#include "RunGame.h"

#include "GameApplication.h"
#include "WindowSystemGuard.h"
#include "WindowedGame.h"

namespace torvane {

int runGame(int argc, char* argv[])
{
    WindowSystemGuard guard(argc, argv);
    GameApplication application(argc, argv);
    guard.release();
    WindowedGame game(application);
    game.runtime().show();
    return application.exec();
}

} // namespace torvane
