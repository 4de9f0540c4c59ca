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

// The game on screen, and a reader's filter on the application after the game's keys: the key releases handed to
// it as they came.
class KeysPastAReader : public testing::Test {
protected:
    struct Reader : QObject {
        bool eventFilter(QObject* receiver, QEvent* event) override
        {
            if (event->type() == QEvent::KeyRelease && event->spontaneous() && receiver->isWindowType())
                ++releases;
            return false;
        }
        int releases = 0;
    };

    void SetUp() override { QCoreApplication::instance()->installEventFilter(&m_reader); }
    void TearDown() override { QCoreApplication::instance()->removeEventFilter(&m_reader); }

    void key(QEvent::Type type, int qtKey, quint32 scanCode, quint32 keysym)
    {
        QWindowSystemInterface::handleExtendedKeyEvent(
            m_shown.window.windowHandle(), type, qtKey, Qt::KeypadModifier, scanCode, keysym, 0);
        QWindowSystemInterface::flushWindowSystemEvents();
    }
    void keypadDecimal(QEvent::Type type) { key(type, Qt::Key_Period, 91, XKB_KEY_KP_Decimal); }

    GameOnScreen m_shown;
    Reader m_reader;
};

// Before Qt hands a window a press, it asks it whether the press is a shortcut, with an event that carries the
// press's key but is no press or release. Taken for a release, the ask made for a game key held down would drop
// it from the keys the game has, and its release would then go to a reader that never had its press.
TEST_F(KeysPastAReader, AreOnlyPressesAndReleases)
{
    keypadDecimal(QEvent::KeyPress);
    QWindowSystemInterface::handleShortcutEvent(m_shown.window.windowHandle(), 0, Qt::Key_Period, Qt::KeypadModifier,
        91, XKB_KEY_KP_Decimal, 0, QString(), true);
    keypadDecimal(QEvent::KeyRelease);
    EXPECT_NE(m_shown.runtime.screen().Timer1.Interval, 0) << "the press started the round";
    EXPECT_EQ(m_reader.releases, 0) << "the release went where its press went, to the game";
}

// A game key let go is the game's no longer: pressed again with a reader's modifier held, it is the reader's, its
// release too, or the reader would hold the key down for good.
TEST_F(KeysPastAReader, LeaveTheGameWithTheirRelease)
{
    keypadDecimal(QEvent::KeyPress);
    keypadDecimal(QEvent::KeyRelease);
    key(QEvent::KeyPress, Qt::Key_Insert, 118, XKB_KEY_Insert);
    keypadDecimal(QEvent::KeyPress);
    keypadDecimal(QEvent::KeyRelease);
    EXPECT_EQ(m_reader.releases, 1) << "the second release went to the reader, with its press";
}

} // namespace
} // namespace torvane::test
