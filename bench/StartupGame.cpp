// SPDX-License-Identifier: MIT
// Torvane bench — the game's own start-up, ended right after the window's first paint.
#include "FirstPaintQuit.h"
#include "RunGame.h"

#include <QCoreApplication>

namespace {

// Runs inside the QApplication constructor, before the game makes its window.
void quitAfterFirstPaint()
{
    QCoreApplication* application = QCoreApplication::instance();
    application->installEventFilter(new torvane::bench::FirstPaintQuit(application));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(quitAfterFirstPaint)

int main(int argc, char* argv[]) { return torvane::runGame(argc, argv); }
