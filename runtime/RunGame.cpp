// SPDX-License-Identifier: MIT
// Torvane — the whole program: the application, the window, the runtime and the event loop.
#include "RunGame.h"

#include "ApplicationSetup.h"
#include "GameApplication.h"
#include "GameWindow.h"
#include "Runtime.h"

#include <cstdio>

namespace torvane {

int runGame(int argc, char* argv[])
{
    // Qt would otherwise stop with a platform-plugin error that says nothing of the way out.
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        && !qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        std::fputs("Torvane needs a display to open its window; without one, torvane_screenshot <folder> "
                   "plays a game offscreen and saves pictures of it.\n",
            stderr);
        return 1;
    }
    // Qt 6.4 asks once, at start, whether a screen reader runs, and never hears it switched on later: so
    // the game joins any accessibility bus there is, as other toolkits do; readers that listen hear it.
    if (!qEnvironmentVariableIsSet("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"))
        qputenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
    ui::GameApplication application(argc, argv);
    ui::setUpApplication();
    ui::GameWindow window;
    Runtime runtime(window);
    runtime.show();
    return application.exec();
}

} // namespace torvane
