// SPDX-License-Identifier: MIT
// Torvane bench — the floor's start-up: the plain window, ended right after its first paint.
// With --stay it keeps running, for the idle measurement.
#include "ApplicationSetup.h"
#include "BareWindow.h"
#include "FirstPaintQuit.h"

#include <QApplication>

#include <cstring>

int main(int argc, char* argv[])
{
    const bool stay = argc > 1 && std::strcmp(argv[1], "--stay") == 0;
    QApplication application(argc, argv);
    if (!stay)
        application.installEventFilter(new torvane::bench::FirstPaintQuit(&application));
    // The game's style and font, so only the game's own work is compared.
    torvane::setUpApplication();
    torvane::bench::BareWindow window;
    window.show();
    return application.exec();
}
