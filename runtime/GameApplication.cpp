// SPDX-License-Identifier: MIT
// Torvane — the application, set up as the game's, which lets the game's keys past a screen reader that would
// keep them.
#include "GameApplication.h"

#include "ApplicationSetup.h"
#include "KeysPastReader.h"

namespace torvane {

namespace {

// Qt reads both once, while the application object is built, so they are set before QApplication's
// constructor runs; hands `argc` on to it.
int& beforeQtStarts(int& argc, GameApplication::Platform platform)
{
    // Qt 6.4 asks once, at start, whether a screen reader runs, and never hears it switched on later: so the
    // game joins any accessibility bus there is, as other toolkits do; readers that listen hear it.
    if (!qEnvironmentVariableIsSet("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"))
        qputenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
    if (platform == GameApplication::Platform::OffscreenUnlessTold && !qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return argc;
}

} // namespace

GameApplication::GameApplication(int& argc, char** argv, Platform platform)
    : QApplication(beforeQtStarts(argc, platform), argv)
{
    setUpApplication();
}

bool GameApplication::notify(QObject* receiver, QEvent* event)
{
    if (m_keysPastReader != nullptr && m_keysPastReader->deliver(receiver, event))
        return true;
    return QApplication::notify(receiver, event);
}

} // namespace torvane
