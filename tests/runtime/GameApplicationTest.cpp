// SPDX-License-Identifier: MIT
// Torvane tests — the application the game, its tests and its tools start: where it opens, and the keys it lets
// past a reader.
#include "GameApplication.h"
#include "ShownGame.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QProcess>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>
#include <xkbcommon/xkbcommon-keysyms.h>

#include <gtest/gtest.h>

namespace torvane::test {
namespace {

using namespace Qt::StringLiterals;

// Test discovery runs each test program at build time, where there is no display and no window system named:
// a test program opens offscreen unless told, or the build itself fails.
TEST(GameApplication, OpensOffscreenWhereNoWindowSystemIsNamed)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString& name : {u"QT_QPA_PLATFORM"_s, u"DISPLAY"_s, u"WAYLAND_DISPLAY"_s})
        environment.remove(name);
    QProcess listing;
    listing.setProcessEnvironment(environment);
    listing.start(QCoreApplication::applicationFilePath(), {u"--gtest_list_tests"_s});
    ASSERT_TRUE(listing.waitForFinished(60'000));
    EXPECT_EQ(listing.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(listing.exitCode(), 0) << listing.readAllStandardError().toStdString();
}

// A reader's filter on the application, after the game's keys: the key releases handed to it as they came.
struct ReleasesToAReader : QObject {
    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        if (event->type() == QEvent::KeyRelease && event->spontaneous() && receiver->isWindowType())
            ++releases;
        return false;
    }
    int releases = 0;
};

// Before Qt hands a window a press, it asks it whether the press is a shortcut, with an event that carries the
// press's key but is no press or release. Taken for a release, the ask made for a game key held down would drop
// it from the keys the game has, and its release would then go to a reader that never had its press.
TEST(GameApplication, LetsPastAReaderOnlyKeyPressesAndReleases)
{
    GameOnScreen shown;
    ReleasesToAReader reader;
    QCoreApplication::instance()->installEventFilter(&reader);
    QWindow* window = shown.window.windowHandle();
    const auto keypadDecimal = [window](QEvent::Type type) {
        QWindowSystemInterface::handleExtendedKeyEvent(
            window, type, Qt::Key_Period, Qt::KeypadModifier, 91, XKB_KEY_KP_Decimal, 0);
        QWindowSystemInterface::flushWindowSystemEvents();
    };
    keypadDecimal(QEvent::KeyPress);
    QWindowSystemInterface::handleShortcutEvent(
        window, 0, Qt::Key_Period, Qt::KeypadModifier, 91, XKB_KEY_KP_Decimal, 0, QString(), true);
    keypadDecimal(QEvent::KeyRelease);
    QCoreApplication::instance()->removeEventFilter(&reader);
    EXPECT_NE(shown.runtime.screen().Timer1.Interval, 0) << "the press started the round";
    EXPECT_EQ(reader.releases, 0) << "the release went where its press went, to the game";
}

} // namespace
} // namespace torvane::test
