// SPDX-License-Identifier: MIT
// Torvane tests — every key with every modifier, and rapid clicks everywhere, through the real runtime.
#include "WindowRules.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <QWindow>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

namespace torvane::test {
namespace {

using E = form::Element;

class InputStorm : public RealWindow {
protected:
    void send(QEvent::Type type, int key, Qt::KeyboardModifiers modifiers)
    {
        QKeyEvent event(type, key, modifiers);
        QCoreApplication::sendEvent(m_window.windowHandle(), &event);
    }

    void keyClick(int key, Qt::KeyboardModifiers modifiers)
    {
        send(QEvent::KeyPress, key, modifiers);
        send(QEvent::KeyRelease, key, modifiers);
    }
};

Qt::KeyboardModifiers modifiersOf(unsigned bits)
{
    Qt::KeyboardModifiers modifiers;
    modifiers.setFlag(Qt::ShiftModifier, bits & 1);
    modifiers.setFlag(Qt::ControlModifier, bits & 2);
    modifiers.setFlag(Qt::AltModifier, bits & 4);
    modifiers.setFlag(Qt::KeypadModifier, bits & 8);
    return modifiers;
}

TEST_F(InputStorm, EveryKeyWithEveryModifierKeepsTheRules)
{
    // Every key code below 65536 and the function and navigation keys above, with Shift, Ctrl,
    // Alt and keypad in every combination, in a shuffled order.
    std::vector<std::uint64_t> presses;
    for (std::uint64_t key = 0; key < 0x10000; ++key)
        for (std::uint64_t bits = 0; bits < 16; ++bits)
            presses.push_back(key << 4 | bits);
    for (std::uint64_t key = Qt::Key_Escape; key <= 0x010000FF; ++key)
        for (std::uint64_t bits = 0; bits < 16; ++bits)
            presses.push_back(key << 4 | bits);
    std::mt19937_64 rng(6);
    std::shuffle(presses.begin(), presses.end(), rng);

    // The keypad keys the game plays by, mixed in so the storm meets rounds, taunts and finishers.
    static constexpr Qt::Key kGameKeys[] = {Qt::Key_Period, Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_0};
    long event = 0;
    for (const std::uint64_t press : presses) {
        keyClick(static_cast<int>(press >> 4), modifiersOf(press & 15));
        std::string broken = brokenRule();
        if (++event % 4 == 0 && broken.empty()) {
            const Qt::Key gameKey = kGameKeys[(event / 4) % 5];
            keyClick(gameKey, Qt::KeypadModifier);
            if (broken = brokenRule(); !broken.empty())
                broken += " after keypad " + QKeySequence(gameKey).toString().toStdString();
        }
        if (broken.empty())
            broken = tickEvery(event);
        ASSERT_EQ(broken, "") << "after key " << (press >> 4) << " with modifiers " << (press & 15);
        if (event % 4096 == 0)
            QCoreApplication::sendPostedEvents(); // not a real tick, which the rules would not expect
    }
    EXPECT_EQ(unmirrored(), "");
    EXPECT_GT(m_judged, 0);
    EXPECT_GT(m_finishers, 0);
}

TEST_F(InputStorm, RapidClicksOnEveryElementKeepTheRules)
{
    std::mt19937_64 rng(7);
    long event = 0;
    for (int pass = 0; pass < 300; ++pass) {
        for (const form::ElementRow& row : form::kElements) {
            QWidget* widget = m_window.widget(row.element);
            if (widget == nullptr)
                continue;
            // Hidden elements too: the click lands on whatever the window shows there.
            const QRect area(widget->parentWidget()->mapTo(&m_window, widget->geometry().topLeft()), widget->size());
            const QPoint points[] = {area.center(), area.topLeft() + QPoint(1, 1), area.bottomRight() - QPoint(1, 1)};
            const QPoint at = points[rng() % 3];
            const Qt::MouseButton button = rng() % 8 == 0 ? Qt::RightButton : Qt::LeftButton;
            if (rng() % 5 == 0)
                QTest::mouseDClick(m_window.windowHandle(), button, {}, at);
            else
                QTest::mouseClick(m_window.windowHandle(), button, {}, at);
            std::string broken = brokenRule();
            if (broken.empty())
                broken = tickEvery(++event);
            ASSERT_EQ(broken, "") << "after a click on " << row.name << " in pass " << pass;
        }
        if (pass % 10 == 0)
            QCoreApplication::sendPostedEvents(); // not a real tick, which the rules would not expect
    }
    EXPECT_EQ(unmirrored(), "");
    EXPECT_GT(m_judged, 0);
    EXPECT_GT(m_finishers, 0);
}

} // namespace
} // namespace torvane::test
