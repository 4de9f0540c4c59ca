// SPDX-License-Identifier: MIT
// Torvane tests — the game's keypad keys let past a screen reader that would keep them, in-process.
#include "ShownGame.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>
#include <xkbcommon/xkbcommon-keysyms.h>

#include <vector>

namespace torvane::test {
namespace {

// A reader's bridge in Qt filters the application's events; the game's keys must pass before it.
class KeysAheadOfAReader : public ShownGame {
protected:
    struct Keeper : QObject {
        bool eventFilter(QObject* receiver, QEvent* event) override
        {
            if (event->type() == QEvent::FocusOut && receiver->isWindowType())
                ++windowFocusOuts;
            if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
                return false;
            if (!event->spontaneous()) {
                passedOn += int(receiver->isWindowType());
                return false;
            }
            kept.push_back(static_cast<QKeyEvent*>(event)->nativeVirtualKey());
            return true; // a reader keeping the key
        }
        std::vector<quint32> kept;
        int passedOn = 0; // keys the game's support sent its window past the reader
        int windowFocusOuts = 0;
    };

    void SetUp() override
    {
        ShownGame::SetUp();
        QCoreApplication::instance()->installEventFilter(&m_reader); // after the game: first in line
    }
    void TearDown() override { QCoreApplication::instance()->removeEventFilter(&m_reader); }

    void key(QEvent::Type type, int qtKey, quint32 scanCode, quint32 keysym)
    {
        QWindowSystemInterface::handleExtendedKeyEvent(
            m_window.windowHandle(), type, qtKey, Qt::KeypadModifier, scanCode, keysym, 0);
        QWindowSystemInterface::flushWindowSystemEvents();
    }
    void press(int qtKey, quint32 scanCode, quint32 keysym)
    {
        key(QEvent::KeyPress, qtKey, scanCode, keysym);
        key(QEvent::KeyRelease, qtKey, scanCode, keysym);
    }
    bool started() const { return m_runtime.screen().Timer1.Interval != 0; }

    Keeper m_reader;
};

struct KeypadCase {
    const char* name;
    quint32 heldKeysym; // a key held down meanwhile, or 0
    int qtKey;
    quint32 keysym;
    bool game;
};

void PrintTo(const KeypadCase& c, std::ostream* out) { *out << c.name; }

class KeypadKeys : public KeysAheadOfAReader, public testing::WithParamInterface<KeypadCase> { };

TEST_P(KeypadKeys, GoToTheGameOrTheReader)
{
    const KeypadCase& c = GetParam();
    if (c.heldKeysym != 0)
        key(QEvent::KeyPress, Qt::Key_Insert, 118, c.heldKeysym);
    press(c.qtKey, 91, c.keysym);
    EXPECT_EQ(started(), c.game);
    const std::vector<quint32> toReader = c.game ? std::vector<quint32>{} : std::vector<quint32>{c.keysym, c.keysym};
    std::vector<quint32> kept = m_reader.kept;
    std::erase(kept, c.heldKeysym);
    EXPECT_EQ(kept, toReader) << "the reader gets the press and the release, or neither";
    EXPECT_EQ(m_reader.passedOn, c.game ? 2 : 0) << "the window gets the press and the release once each, or neither";
}

INSTANTIATE_TEST_SUITE_P(Keypad, KeypadKeys,
    testing::Values(KeypadCase{"KP_Decimal", 0, Qt::Key_Period, XKB_KEY_KP_Decimal, true},
        KeypadCase{"KP_Separator", 0, Qt::Key_Comma, XKB_KEY_KP_Separator, true},
        KeypadCase{"KP_Delete_NumLockOff", 0, Qt::Key_Delete, XKB_KEY_KP_Delete, false},
        KeypadCase{"KP_Decimal_WithInsertHeld", XKB_KEY_Insert, Qt::Key_Period, XKB_KEY_KP_Decimal, false},
        KeypadCase{"KP_Decimal_WithKeypadInsertHeld", XKB_KEY_KP_Insert, Qt::Key_Period, XKB_KEY_KP_Decimal, false},
        KeypadCase{"KP_Decimal_WithCapsLockHeld", XKB_KEY_Caps_Lock, Qt::Key_Period, XKB_KEY_KP_Decimal, false},
        KeypadCase{"KP_Decimal_WithALetterHeld", XKB_KEY_a, Qt::Key_Period, XKB_KEY_KP_Decimal, true}),
    [](const testing::TestParamInfo<KeypadCase>& info) { return std::string(info.param.name); });

TEST_F(KeysAheadOfAReader, TheReadersModifierLetGoGivesTheKeysBack)
{
    key(QEvent::KeyPress, Qt::Key_Insert, 118, XKB_KEY_Insert);
    key(QEvent::KeyRelease, Qt::Key_Insert, 118, XKB_KEY_Insert);
    press(Qt::Key_Period, 91, XKB_KEY_KP_Decimal);
    EXPECT_TRUE(started());
    press(Qt::Key_2, 88, XKB_KEY_KP_2);
    EXPECT_FALSE(started()) << "keypad 2 stopped the round";
    EXPECT_EQ(m_reader.kept, (std::vector<quint32>{XKB_KEY_Insert, XKB_KEY_Insert}));
}

// NumLock switched off while keypad 0 is down: its release reads as the reader's Insert, but goes where the
// press went, and leaves no modifier held.
TEST_F(KeysAheadOfAReader, AReleaseGoesWhereItsPressWent)
{
    key(QEvent::KeyPress, Qt::Key_0, 90, XKB_KEY_KP_0);
    key(QEvent::KeyRelease, Qt::Key_Insert, 90, XKB_KEY_KP_Insert);
    EXPECT_EQ(m_reader.kept, std::vector<quint32>{});
    press(Qt::Key_Period, 91, XKB_KEY_KP_Decimal);
    EXPECT_TRUE(started());
}

void focusWindow(QWindow* window)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 7, 0)
    QWindowSystemInterface::handleFocusWindowChanged(window);
#else
    QWindowSystemInterface::handleWindowActivated(window);
#endif
}

// A reader's modifier held as the window loses the keyboard is let go elsewhere: back in the window, the keypad
// is the game's again.
TEST_F(KeysAheadOfAReader, LeavingTheWindowLetsGoOfTheReadersModifier)
{
    key(QEvent::KeyPress, Qt::Key_Insert, 118, XKB_KEY_Insert);
    focusWindow(nullptr);
    QWindowSystemInterface::flushWindowSystemEvents();
    ASSERT_EQ(QGuiApplication::focusWindow(), nullptr);
    EXPECT_EQ(m_reader.windowFocusOuts, 1) << "the window, and whoever listens after the game, hear it go";
    focusWindow(m_window.windowHandle());
    QWindowSystemInterface::flushWindowSystemEvents();
    ASSERT_EQ(QGuiApplication::focusWindow(), m_window.windowHandle());
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_window.isActiveWindow(); }));
    press(Qt::Key_Period, 91, XKB_KEY_KP_Decimal);
    EXPECT_TRUE(started()) << "keypad . went to the reader, as if Insert were still held";
}

} // namespace
} // namespace torvane::test
