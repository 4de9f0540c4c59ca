// SPDX-License-Identifier: MIT
// Torvane tests — the game played in its window: what the widgets, pixels and timers show.
#include "GraphicalButton.h"
#include "PictureWidget.h"
#include "Pixels.h"
#include "ShownGame.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QProperty>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>
#include <xkbcommon/xkbcommon-keysyms.h>

#include <cstdint>
#include <set>

namespace torvane::test {
namespace {

using namespace Qt::StringLiterals;

class RuntimeTest : public ShownGame {
protected:
    void activate()
    {
        m_window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&m_window));
    }

    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::KeypadModifier)
    {
        QTest::keyClick(m_window.windowHandle(), key, modifiers);
    }

    // A press carrying its XKB keysym as the native virtual key, as X11 and Wayland deliver it.
    void pressNative(Qt::Key key, Qt::KeyboardModifiers modifiers, std::uint32_t keysym)
    {
        QKeyEvent event(QEvent::KeyPress, key, modifiers, 0, keysym, 0);
        QCoreApplication::sendEvent(m_window.windowHandle(), &event);
    }

    const std::string& counter() const { return m_runtime.screen().Text1.Text.str(); }

    // The face colour of a button, read off the window above its caption.
    QRgb faceOf(E button)
    {
        QWidget* widget = m_window.widget(button);
        return grabbed(m_window).pixel(widget->mapTo(&m_window, QPoint(widget->width() / 2, 6)));
    }

    QRgb neutral() const { return m_window.palette().color(QPalette::Button).rgb(); }

    std::set<QString> picturesOnScreen() const
    {
        std::set<QString> shown;
        for (const ui::PictureWidget* box : m_window.findChildren<ui::PictureWidget*>()) {
            if (box->isVisible())
                shown.insert(box->objectName());
        }
        return shown;
    }

    QString text(E field) const { return m_window.textField(field)->text(); }

    // The runtime's own timer, to watch or to hand its event.
    QTimer* timerOf(E timer) { return const_cast<QTimer*>(m_runtime.timer(timer)); }

    // How many times `act` stops or starts `timer`. Qt reuses a stopped timer's id for the next one started,
    // so a restart shows only in its active flag, which changes at each stop and each start.
    template <class Act>
    int stopsAndStarts(E timer, Act act)
    {
        int changes = 0;
        const QPropertyNotifier watch = timerOf(timer)->bindableActive().addNotifier([&changes] { ++changes; });
        act();
        return changes;
    }
};

std::set<QString> names(std::initializer_list<QString> list) { return std::set<QString>(list); }

TEST_F(RuntimeTest, OpensOnTheTitleCardIdleWithTheFocusOnTheStartButton)
{
    EXPECT_EQ(picturesOnScreen(), names({"Title", "Ikuze"}));
    EXPECT_EQ(text(E::TextWin), u"0"_s);
    EXPECT_EQ(text(E::TextLose), u"0"_s);
    EXPECT_FALSE(m_window.widget(E::Text1)->isVisible());
    EXPECT_FALSE(m_window.widget(E::mukaoption)->isVisible());
    EXPECT_TRUE(m_window.option(E::Option1)->isChecked());
    for (E timer : {E::Timer1, E::MukaTimer, E::KillTimer})
        EXPECT_FALSE(m_runtime.timer(timer)->isActive());
    EXPECT_EQ(m_window.focusWidget(), m_window.widget(E::やるぜ));
}

// A reader takes the game's window for a window, as it does any program's; Qt would give a bare widget a client's
// role, which readers pass over as filler.
TEST_F(RuntimeTest, IsAWindowToAReader)
{
    const QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&m_window);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->role(), QAccessible::Window);
}

// Follows one game through every kind of change and checks the window mirrors the state.
TEST_F(RuntimeTest, TheWindowShowsTheGameAsItGoes)
{
    m_runtime.click(E::やるぜ);
    tickTo('1');
    EXPECT_EQ(picturesOnScreen(), names({"Ikuze", "Ore", "Teki", "Left1", "Right1"}));
    m_runtime.click(E::ぱあ);
    EXPECT_EQ(picturesOnScreen(), names({"Ore", "Teki", "Left1", "Right3", "Win"}));
    EXPECT_EQ(text(E::TextWin), u"1"_s);

    m_runtime.click(E::やるぜ);
    tickTo('2'); // the player's paper from the last round is still up
    EXPECT_EQ(picturesOnScreen(), names({"Ikuze", "Ore", "Teki", "Left2", "Right2", "Right3"}));
    m_runtime.click(E::ぱあ);
    EXPECT_EQ(picturesOnScreen(), names({"Ore", "Teki", "Left2", "Right3", "Lose"}));
    EXPECT_EQ(text(E::TextLose), u"1"_s);

    m_runtime.click(E::Option2);
    EXPECT_EQ(picturesOnScreen(), names({"Watasi", "Teki", "Left2", "Right3", "Lose"}));
    m_runtime.click(E::Option4);
    EXPECT_TRUE(m_window.option(E::Option4)->isChecked());
    m_runtime.click(E::やるぜ);
    tickTo('3');
    m_runtime.click(E::ぱあ);
    EXPECT_EQ(picturesOnScreen(), names({"Ore", "Wasi", "Teki", "Left3", "Right3", "Aiko"}));

    for (int round = 0; round < 5; ++round) {
        m_runtime.click(E::やるぜ);
        tickTo('4');
        m_runtime.click(E::ぱあ);
    }
    EXPECT_EQ(text(E::TextWin), u"6"_s);
    ASSERT_TRUE(m_window.widget(E::mukaoption)->isVisible());
    EXPECT_EQ(m_window.button(E::mukaoption)->text(), u"よわっちいころす！！"_s);
    EXPECT_TRUE(m_runtime.timer(E::MukaTimer)->isActive());
    EXPECT_EQ(m_runtime.timer(E::MukaTimer)->interval(), 250);

    m_runtime.click(E::mukaoption);
    EXPECT_FALSE(m_runtime.timer(E::MukaTimer)->isActive());
    EXPECT_EQ(m_runtime.timer(E::KillTimer)->interval(), 1500);
    for (E hidden : {E::やるぜ, E::ぐう, E::ちょき, E::ぱあ, E::mukaoption})
        EXPECT_FALSE(m_window.widget(hidden)->isVisible());
    const std::vector<std::set<QString>> steps{
        names({"Right4", "Ore", "Wasi", "Teki"}),
        names({"End1", "Right4", "Ore", "Wasi", "Teki"}),
        names({"End2", "Right4", "Ore", "Wasi", "Teki"}),
        names({"End2", "Left4", "Right5", "Ore", "Wasi", "Teki"}),
        names({"End3", "Left4", "Right5", "Ore", "Wasi", "Teki"}),
        names({"End3", "Left4", "Right5", "Ore", "Wasi", "Teki"}),
        names({"End4", "Left4", "Right5", "Ore", "Wasi", "Teki"}),
        names({"Title", "End4", "Left4", "Right5", "Ore", "Wasi", "Teki"}),
    };
    for (std::size_t step = 0; step < steps.size(); ++step) {
        if (step > 0)
            m_runtime.tick(E::KillTimer);
        EXPECT_EQ(picturesOnScreen(), steps[step]) << "finisher step " << step;
    }
    EXPECT_EQ(text(E::TextWin), u"100"_s);
    EXPECT_FALSE(m_runtime.timer(E::KillTimer)->isActive());
    for (E shown : {E::やるぜ, E::ぐう, E::ちょき, E::ぱあ})
        EXPECT_TRUE(m_window.widget(shown)->isVisible());
}

TEST_F(RuntimeTest, ButtonFacesShowBackColorOnThePixels)
{
    struct Faces {
        QRgb start, rock, scissors, paper;
    };
    auto expectFaces = [this](const char* moment, Faces expected) {
        EXPECT_EQ(faceOf(E::やるぜ), expected.start) << moment;
        EXPECT_EQ(faceOf(E::ぐう), expected.rock) << moment;
        EXPECT_EQ(faceOf(E::ちょき), expected.scissors) << moment;
        EXPECT_EQ(faceOf(E::ぱあ), expected.paper) << moment;
    };
    expectFaces("opening", {kPink, neutral(), neutral(), neutral()});
    m_runtime.click(E::やるぜ);
    expectFaces("roulette", {neutral(), kPink, kPink, kPink});
    tickTo('1');
    m_runtime.click(E::ちょき);
    expectFaces("judged", {kPink, neutral(), kLightBlue, neutral()});

    for (int round = 0; round < 4; ++round) { // five losses in all
        m_runtime.click(E::やるぜ);
        tickTo('1');
        m_runtime.click(E::ちょき);
    }
    ASSERT_TRUE(m_window.widget(E::mukaoption)->isVisible());
    m_runtime.tick(E::MukaTimer);
    EXPECT_EQ(faceOf(E::mukaoption), neutral());
    m_runtime.tick(E::MukaTimer);
    EXPECT_EQ(faceOf(E::mukaoption), kPink);
}

struct KeypadForms {
    const char* name;
    Qt::Key start;
    Qt::Key scissors;
    Qt::KeyboardModifiers modifiers = Qt::KeypadModifier;
    std::uint32_t startKeysym = 0; // 0: sent without a keysym, as offscreen does
    std::uint32_t scissorsKeysym = 0;
};

class KeypadWhileAnOptionHasFocus : public RuntimeTest, public testing::WithParamInterface<KeypadForms> { };

// The game sees the key first; the focused option must not also move or change the choice.
TEST_P(KeypadWhileAnOptionHasFocus, PlaysTheGameAndLeavesTheOptionAlone)
{
    activate();
    QRadioButton* option = m_window.option(E::Option1);
    option->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), option);

    const KeypadForms& keys = GetParam();
    pressNative(keys.start, keys.modifiers, keys.startKeysym);
    EXPECT_TRUE(m_runtime.timer(E::Timer1)->isActive());
    tickTo('1');
    pressNative(keys.scissors, keys.modifiers, keys.scissorsKeysym);
    EXPECT_FALSE(m_runtime.timer(E::Timer1)->isActive());
    EXPECT_TRUE(m_window.widget(E::Right2)->isVisible());
    EXPECT_TRUE(m_window.widget(E::Lose)->isVisible());

    EXPECT_EQ(QApplication::focusWidget(), option);
    EXPECT_TRUE(option->isChecked());
    EXPECT_TRUE(m_runtime.screen().Option1.Value);
    EXPECT_FALSE(m_window.widget(E::Watasi)->isVisible());
}

INSTANTIATE_TEST_SUITE_P(NumLock, KeypadWhileAnOptionHasFocus,
    testing::Values(KeypadForms{"on", Qt::Key_Period, Qt::Key_2}, KeypadForms{"off", Qt::Key_Delete, Qt::Key_Down},
        KeypadForms{"commaLayout", Qt::Key_Comma, Qt::Key_2},
        // Wayland: the keysym, and no keypad flag.
        KeypadForms{"onByKeysym", Qt::Key_Period, Qt::Key_2, Qt::NoModifier, XKB_KEY_KP_Decimal, XKB_KEY_KP_2},
        KeypadForms{"offByKeysym", Qt::Key_Delete, Qt::Key_Down, Qt::NoModifier, XKB_KEY_KP_Delete, XKB_KEY_KP_Down}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RuntimeTest, SpaceStillPressesTheFocusedButton)
{
    activate();
    ASSERT_EQ(QApplication::focusWidget(), m_window.widget(E::やるぜ));
    press(Qt::Key_Space, Qt::NoModifier);
    EXPECT_EQ(m_runtime.screen().Timer1.Interval, 40);
}

TEST_F(RuntimeTest, MouseClicksReachTheirHandlers)
{
    QTest::mouseClick(m_window.widget(E::やるぜ), Qt::LeftButton);
    EXPECT_EQ(m_runtime.screen().Timer1.Interval, 40);

    QTest::mouseClick(m_window.option(E::Option3), Qt::LeftButton, {}, QPoint(10, 10));
    const Screen& screen = m_runtime.screen();
    EXPECT_TRUE(screen.Option3.Value);
    EXPECT_FALSE(screen.Option1.Value);
    EXPECT_TRUE(m_window.widget(E::Mi)->isVisible());
    EXPECT_FALSE(m_window.widget(E::Ore)->isVisible());
}

TEST_F(RuntimeTest, TicksOfAStoppedTimerNeverReachTheGame)
{
    m_runtime.tick(E::KillTimer);
    m_runtime.tick(E::MukaTimer);
    m_runtime.tick(E::Timer1);
    EXPECT_EQ(m_runtime.screen().Form.FinisherStep, 0);
    EXPECT_EQ(m_runtime.screen().Text1.HelpContextID, 0);
    EXPECT_EQ(counter(), "0");
}

// A timer started again starts its interval again: a key or a click that left the game's timers as they
// were, yet restarted them, would put the next tick off, and keys pressed faster than the ticks would hold
// the roulette or the blink still.
TEST_F(RuntimeTest, KeysAndClicksLeaveARunningTimerOnItsSchedule)
{
    const auto pressAndClick = [this](E option) {
        press(Qt::Key_A, Qt::NoModifier); // not a game key, yet brought in line all the same
        m_runtime.click(option);
    };
    m_runtime.click(E::やるぜ);
    tickTo('1');
    EXPECT_EQ(stopsAndStarts(E::Timer1, [&] { pressAndClick(E::Option2); }), 0);
    EXPECT_TRUE(m_runtime.timer(E::Timer1)->isActive());

    // Scissors against rock, five times in all: the blink.
    m_runtime.click(E::ちょき);
    for (int round = 0; round < 4; ++round) {
        m_runtime.click(E::やるぜ);
        tickTo('1');
        m_runtime.click(E::ちょき);
    }
    ASSERT_TRUE(m_runtime.timer(E::MukaTimer)->isActive());
    EXPECT_EQ(stopsAndStarts(E::MukaTimer, [&] { pressAndClick(E::Option3); }), 0);
    EXPECT_TRUE(m_runtime.timer(E::MukaTimer)->isActive());
}

// Closing the window stops every timer, so that a tick already due, its event on its way, is dropped
// rather than playing on between the close and the end of the event loop.
TEST_F(RuntimeTest, ATickDueWhenTheWindowClosesNeverReachesTheGame)
{
    m_runtime.click(E::やるぜ);
    tickTo('1');
    QTimer* roulette = timerOf(E::Timer1);
    QCoreApplication::postEvent(roulette, new QTimerEvent(roulette->timerId())); // the due tick, not yet delivered
    ASSERT_TRUE(m_window.close());
    QCoreApplication::sendPostedEvents(roulette, QEvent::Timer);
    EXPECT_EQ(counter(), "1");
    EXPECT_FALSE(roulette->isActive());
}

// The runtime's screen-reader side filters Qt's accessibility events while the game lives. A library that put its
// own handler over the game's hands each event on to the handler it found, the game's filter, and may still do so
// after the game has gone: the event then goes on to Qt as if the filter had never been there.
TEST(RuntimeGone, LeavesToQtTheEventsStillHandedToItsFilter)
{
    QAccessible::UpdateHandler found = nullptr;
    {
        GameOnScreen shown;
        found = QAccessible::installUpdateHandler([](QAccessibleEvent*) {});
    }
    ASSERT_NE(found, nullptr);
    QObject object;
    QAccessibleEvent event(&object, QAccessible::NameChanged);
    found(&event);
}

// The one test on the clock: the roulette runs on a real 40 ms timer and stops dead.
TEST_F(RuntimeTest, RealTimersStartAndStopWithTheirInterval)
{
    m_runtime.click(E::やるぜ);
    const QTimer* roulette = m_runtime.timer(E::Timer1);
    EXPECT_TRUE(roulette->isActive());
    EXPECT_EQ(roulette->interval(), 40);
    EXPECT_EQ(roulette->timerType(), Qt::PreciseTimer);
    ASSERT_TRUE(QTest::qWaitFor([this] { return counter() == "3"; }, 5000));

    m_runtime.click(E::ぐう);
    EXPECT_FALSE(roulette->isActive());
    const std::string stoppedAt = counter();
    QTest::qWait(150);
    EXPECT_EQ(counter(), stoppedAt);
}

} // namespace
} // namespace torvane::test
