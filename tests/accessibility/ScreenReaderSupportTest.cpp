// SPDX-License-Identifier: MIT
// Torvane tests — what the game hands a screen reader, and the keys it takes ahead of one, in-process.
#include "ScreenReaderSupport.h"
#include "Heard.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWidget>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>
#include <xkbcommon/xkbcommon-keysyms.h>

#include <map>
#include <vector>

namespace torvane::test {
namespace {

using E = form::Element;

TEST_F(Heard, TheHiddenRouletteCounterIsSilentWhileItCounts)
{
    m_runtime.click(E::やるぜ);
    m_events.clear();
    for (int i = 0; i < 12; ++i)
        m_runtime.tick(E::Timer1);
    ASSERT_FALSE(m_window.widget(E::Text1)->isVisible());
    EXPECT_TRUE(eventsOf(E::Text1).empty()) << eventsOf(E::Text1).size() << " events from the hidden counter";
}

// The hands flicker 25 times a second: a reader hears of none of it, then of each picture whose
// visibility the round changed, once.
TEST_F(Heard, TheRouletteIsHeldBackAndItsNetChangeReportedOnce)
{
    m_runtime.click(E::やるぜ);
    std::map<QObject*, bool> atStart;
    for (const form::ElementRow& row : form::kElements) {
        if (row.kind == form::Kind::PictureBox)
            atStart[m_window.widget(row.element)] = m_window.widget(row.element)->isVisible();
    }
    m_events.clear();
    rouletteTo(2);
    rouletteTo(3);
    rouletteTo(2); // every hand on both sides has come and gone
    for (const Event& e : m_events)
        EXPECT_FALSE(e.type == QAccessible::ObjectShow || e.type == QAccessible::ObjectHide)
            << e.object->objectName().toStdString() << " came or went while the roulette ran";
    m_runtime.click(E::ぐう);
    for (const auto& [picture, wasVisible] : atStart) {
        const auto* widget = static_cast<QWidget*>(picture);
        int reports = 0;
        for (const Event& e : m_events) {
            if (e.object == picture && (e.type == QAccessible::ObjectShow || e.type == QAccessible::ObjectHide)) {
                ++reports;
                EXPECT_EQ(e.type == QAccessible::ObjectShow, widget->isVisible()) << widget->objectName().toStdString();
            }
        }
        EXPECT_EQ(reports, widget->isVisible() != wasVisible ? 1 : 0) << widget->objectName().toStdString();
    }
    // The round's own pictures: the opponent's scissors, the player's rock, the win card.
    for (E shown : {E::Left2, E::Right1, E::Win})
        EXPECT_TRUE(m_window.widget(shown)->isVisible()) << form::row(shown).name;
}

// A picture under another, as the round-start card under the title card, is there but not showing.
TEST_F(Heard, CoveredPicturesAreOffscreen)
{
    auto offscreen = [&](E e) { return QAccessible::queryAccessibleInterface(m_window.widget(e))->state().offscreen; };
    ASSERT_TRUE(m_window.widget(E::Ikuze)->isVisible() && m_window.widget(E::Title)->isVisible());
    EXPECT_TRUE(offscreen(E::Ikuze));
    EXPECT_FALSE(offscreen(E::Title));
    m_runtime.click(E::やるぜ);
    EXPECT_FALSE(offscreen(E::Ikuze));

    // Through a game, each shown picture is offscreen exactly when one above it in the table (the first on
    // top) covers all but a sliver of it.
    auto coveredFromAbove = [&](const form::ElementRow& row) {
        const QRect own = m_window.widget(row.element)->geometry();
        for (const form::ElementRow& above : form::kElements) {
            if (&above == &row)
                return false;
            const QWidget* cover = m_window.widget(above.element);
            const QRect covered = own.intersected(cover == nullptr ? QRect() : cover->geometry());
            if (above.kind == form::Kind::PictureBox && cover->isVisible()
                && covered.width() * covered.height() * 100 >= own.width() * own.height() * 95)
                return true;
        }
        return false;
    };
    auto everyPicture = [&](const char* moment) {
        for (const form::ElementRow& row : form::kElements) {
            if (row.kind == form::Kind::PictureBox && m_window.widget(row.element)->isVisible()) {
                EXPECT_EQ(offscreen(row.element), coveredFromAbove(row)) << moment << ": " << row.name;
            }
        }
    };
    everyPicture("the round started");
    for (int i = 0; i < 5; ++i)
        round(2, E::ぐう);
    everyPicture("five won");
    m_runtime.click(E::mukaoption);
    for (int step = 0; step < 7; ++step) {
        m_runtime.tick(E::KillTimer);
        everyPicture("the finisher");
    }

    // Any two pictures next to each other in the table, shown alone together, as a game may never show them.
    int covers = 0;
    for (std::size_t i = 0; i + 1 < form::kElements.size(); ++i) {
        const form::ElementRow& below = form::kElements[i + 1];
        if (form::kElements[i].kind != form::Kind::PictureBox || below.kind != form::Kind::PictureBox)
            continue;
        for (const form::ElementRow& row : form::kElements) {
            if (row.kind == form::Kind::PictureBox)
                m_window.widget(row.element)->setVisible(&row == &below || &row == &form::kElements[i]);
        }
        EXPECT_EQ(offscreen(below.element), coveredFromAbove(below)) << "under " << form::kElements[i].name;
        covers += int(coveredFromAbove(below));
    }
    EXPECT_GT(covers, 0);
}

// The finisher hides the focused start button: the focus waits off the score field, then comes back.
TEST_F(Heard, FocusOffAHiddenButtonSkipsTheScoreAndReturnsToTheStartButton)
{
    for (int i = 0; i < 5; ++i)
        round(2, E::ぐう);
    ASSERT_EQ(m_window.focusWidget(), m_window.widget(E::やるぜ));
    m_runtime.click(E::mukaoption);
    ASSERT_FALSE(m_window.widget(E::やるぜ)->isVisible());
    EXPECT_EQ(m_window.focusWidget(), nullptr);
    for (int step = 1; step <= 7; ++step) {
        m_runtime.tick(E::KillTimer);
        EXPECT_TRUE(m_window.focusWidget() == nullptr || m_window.focusWidget() == m_window.widget(E::やるぜ))
            << "step " << step;
    }
    EXPECT_EQ(m_window.focusWidget(), m_window.widget(E::やるぜ));
}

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

// Let go, the support gives back the update handler it found: events then reach whoever was there before.
TEST(ScreenReaderSupportAlone, GivesBackTheUpdateHandlerItFound)
{
    testApplication();
    const QAccessible::UpdateHandler mine = [](QAccessibleEvent*) {};
    const QAccessible::UpdateHandler before = QAccessible::installUpdateHandler(mine);
    {
        QWidget window;
        const reader::ScreenReaderSupport support(window, {});
    }
    EXPECT_EQ(QAccessible::installUpdateHandler(before), mine);
}

} // namespace
} // namespace torvane::test
