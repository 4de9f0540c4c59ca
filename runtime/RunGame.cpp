// SPDX-License-Identifier: MIT
// Torvane — the whole program: the application, the window, the runtime and the event loop.
#include "RunGame.h"

#include "GameApplication.h"
#include "WindowSystemGuard.h"
#include "WindowedGame.h"

namespace torvane {

int runGame(int argc, char* argv[])
{
    // Qt 6.4 asks once, at start, whether a screen reader runs, and never hears it switched on later: so
    // the game joins any accessibility bus there is, as other toolkits do; readers that listen hear it.
    if (!qEnvironmentVariableIsSet("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"))
        qputenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
    WindowSystemGuard guard(argc, argv);
    ui::GameApplication application(argc, argv);
    guard.release();
    WindowedGame game(application);
    game.runtime().show();
    return application.exec();
}

} // namespace torvane
