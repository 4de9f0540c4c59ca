// SPDX-License-Identifier: MIT
// Torvane tests — hours of play in simulated time through the real window, with memory kept flat.
#include "WindowRules.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace torvane::test {
namespace {

using E = form::Element;

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer's quarantine holds freed memory back, so resident size proves nothing there.
constexpr bool kMemoryMeaningful = false;
constexpr double kHours = 1.0;
#else
constexpr bool kMemoryMeaningful = true;
constexpr double kHours = 6.0;
#endif

long residentKiB()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stol(line.substr(6));
    }
    return -1;
}

// A player at the keypad and the mouse, and the three timers, on one simulated clock in milliseconds.
class Soak : public RealWindow {
protected:
    struct Clock {
        E timer;
        long due = -1; // -1: stopped
    };

    // Brings each timer's next tick in line with whether the game runs it now.
    void followTimers()
    {
        for (Clock& clock : m_clocks) {
            const bool running = m_runtime.timer(clock.timer)->isActive();
            if (!running)
                clock.due = -1;
            else if (clock.due < 0)
                clock.due = m_now + m_runtime.timer(clock.timer)->interval();
        }
    }

    long pause(long fromMs, long toMs) { return std::uniform_int_distribution<long>(fromMs, toMs)(m_rng); }

    // One thing the player does, by the mouse or the keypad, as a player in that mode would.
    void play()
    {
        const Screen& s = m_runtime.screen();
        const bool byKey = m_rng() % 2 == 0;
        if (m_rng() % 40 == 0) {
            m_runtime.click(std::array{E::Option1, E::Option2, E::Option3, E::Option4}[m_rng() % 4]);
        } else if (s.Timer1.Interval != 0) {
            // Mostly the winning hand, so taunts and finishers come often.
            const int opponent = (s.Text1.Text.str()[0] - '0' + 2) % 3; // 0 rock, 1 scissors, 2 paper
            const int hand = m_rng() % 10 < 7 ? (opponent + 2) % 3 : static_cast<int>(m_rng() % 3);
            if (byKey)
                m_runtime.keyDown(Qt::Key_1 + hand, Qt::KeypadModifier);
            else
                m_runtime.click(std::array{E::ぐう, E::ちょき, E::ぱあ}[static_cast<std::size_t>(hand)]);
        } else if (s.mukaoption.Visible && m_rng() % 2 == 0) {
            if (byKey)
                m_runtime.keyDown(Qt::Key_0, Qt::KeypadModifier);
            else
                m_runtime.click(E::mukaoption);
        } else if (byKey) {
            m_runtime.keyDown(Qt::Key_Period, Qt::KeypadModifier);
        } else {
            m_runtime.click(E::やるぜ);
        }
        m_nextPlay = m_now + (s.Timer1.Interval != 0 ? pause(100, 1500) : pause(300, 2500));
    }

    std::mt19937_64 m_rng{2024};
    long m_now = 0;
    long m_nextPlay = 0;
    std::array<Clock, 3> m_clocks{{{E::Timer1}, {E::MukaTimer}, {E::KillTimer}}};
};

TEST_F(Soak, HoursOfPlayKeepTheRulesAndMemoryFlat)
{
    constexpr long kMinute = 60'000;
    const long end = static_cast<long>(kHours * 60 * kMinute);
    const long warmUp = 10 * kMinute;
    long residentAfterWarmUp = -1, mostResident = 0, nextSample = warmUp;
    long events = 0;
    while (m_now < end) {
        followTimers();
        // The earliest of the player's next move and the timers' next ticks.
        Clock* next = nullptr;
        for (Clock& clock : m_clocks) {
            if (clock.due >= 0 && (next == nullptr || clock.due < next->due))
                next = &clock;
        }
        if (next != nullptr && next->due <= m_nextPlay) {
            m_now = next->due;
            next->due = m_now + m_runtime.timer(next->timer)->interval();
            m_runtime.tick(next->timer);
        } else {
            m_now = m_nextPlay;
            play();
        }
        const std::string broken = brokenRule();
        ASSERT_EQ(broken, "") << "at simulated second " << m_now / 1000;
        // The window paints what changed, as the event loop would between events; posted events only, since a
        // real timer's tick let through here would play outside the simulated clock on a slow machine.
        if (++events % 8 == 0)
            QCoreApplication::sendPostedEvents();
        if (m_now >= nextSample) {
            const long resident = residentKiB();
            if (residentAfterWarmUp < 0)
                residentAfterWarmUp = resident;
            mostResident = std::max(mostResident, resident);
            nextSample += kMinute;
        }
    }
    EXPECT_EQ(unmirrored(), "");
    EXPECT_GT(m_finishers, static_cast<int>(kHours * 10)) << "the soak must play whole finishers again and again";
    RecordProperty("finishers", m_finishers);
    RecordProperty("rounds", m_judged);
    if (kMemoryMeaningful) {
        // After warm-up every picture has been shown and every cache filled; nothing may grow.
        EXPECT_LE(mostResident - residentAfterWarmUp, 1024)
            << "resident KiB after warm-up " << residentAfterWarmUp << ", most afterwards " << mostResident;
    }
}

} // namespace
} // namespace torvane::test
