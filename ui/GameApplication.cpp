// SPDX-License-Identifier: MIT
// Torvane — the application, set up as the game's, which lets the game's keys past a screen reader that would
// keep them.
#include "GameApplication.h"

#include "ApplicationSetup.h"
#include "ScreenReaderSupport.h"

namespace torvane::ui {

GameApplication::GameApplication(int& argc, char** argv)
    : QApplication(argc, argv)
{
    setUpApplication();
}

bool GameApplication::notify(QObject* receiver, QEvent* event)
{
    if (m_screenReader != nullptr && m_screenReader->deliverAheadOfReader(receiver, event))
        return true;
    return QApplication::notify(receiver, event);
}

} // namespace torvane::ui
