// SPDX-License-Identifier: MIT
// Thousands of random events, and the rules that must hold after every one of them.
#include "Conversions.h"
#include "Driver.h"
#include "KeyCodes.h"
#include "ScreenRules.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace torvane::test {
namespace {

struct Event {
    enum Kind { Click, Option, Key, Tick } kind;
    int which = 0; // button, option number or timer
    std::uint16_t keyCode = 0;
    std::uint16_t shift = 0;
};

constexpr Button kButtons[] = {Button::やるぜ, Button::ぐう, Button::ちょき, Button::ぱあ, Button::mukaoption};
constexpr TimerId kTimers[] = {TimerId::Timer1, TimerId::MukaTimer, TimerId::KillTimer};

std::string describe(const Event& e)
{
    std::ostringstream out;
    switch (e.kind) {
    case Event::Click: out << "click " << form::row(kButtons[e.which]).name; break;
    case Event::Option: out << "click Option" << e.which; break;
    case Event::Key: out << "key " << e.keyCode << " shift " << e.shift; break;
    case Event::Tick: out << "tick " << form::row(kTimers[e.which]).name; break;
    }
    return out.str();
}

// mt19937_64 gives the same numbers everywhere; only its raw output is used.
Event randomEvent(std::mt19937_64& rng)
{
    const std::uint64_t r = rng();
    switch (r % 16) {
    case 0:
    case 1:
    case 2:
    case 3:
    case 4: return {Event::Click, static_cast<int>(r % 16)};
    case 5: return {Event::Option, static_cast<int>((r >> 8) % 4) + 1};
    case 6:
    case 7: {
        static const std::uint16_t keypad[] = {kKeypad0, kKeypad1, kKeypad2, kKeypad3, kKeypadDecimal};
        const bool anyKey = (r >> 8) % 3 == 0;
        const auto code = anyKey ? static_cast<std::uint16_t>(r >> 16) : keypad[(r >> 16) % 5];
        return {Event::Key, 0, code, static_cast<std::uint16_t>((r >> 40) % 8)};
    }
    case 8:
    case 9:
    case 10:
    case 11:
    case 12: return {Event::Tick, 0};
    case 13:
    case 14: return {Event::Tick, 2};
    default: return {Event::Tick, 1};
    }
}

void apply(Driver& d, const Event& e)
{
    switch (e.kind) {
    case Event::Click: d.click(kButtons[e.which]); break;
    case Event::Option: d.clickOption(e.which); break;
    case Event::Key: d.key(e.keyCode, e.shift); break;
    case Event::Tick: d.tick(kTimers[e.which]); break;
    }
}

bool isJudgingEvent(const Screen& before, const Event& e)
{
    const bool hand = (e.kind == Event::Click && e.which >= 1 && e.which <= 3)
        || (e.kind == Event::Key && e.keyCode >= kKeypad1 && e.keyCode <= kKeypad3);
    return hand && before.Timer1.Interval != 0;
}

// Empty when every rule holds after `e` took the state from `before` to `after`.
std::string brokenRule(const Screen& before, const Event& e, const Screen& after)
{
    const Screen& s = after;
    if (std::string broken = brokenStateRule(s); !broken.empty())
        return broken;

    const double wins = TextToNumber(s.TextWin.Text), losses = TextToNumber(s.TextLose.Text);
    const double winsBefore = TextToNumber(before.TextWin.Text), lossesBefore = TextToNumber(before.TextLose.Text);
    if (wins == winsBefore && losses == lossesBefore)
        return "";
    if (isJudgingEvent(before, e)) {
        const bool won = s.Win.Visible && wins == winsBefore + 1 && losses == lossesBefore;
        const bool lost = s.Lose.Visible && losses == lossesBefore + 1 && wins == winsBefore;
        return won || lost ? "" : "the judge changed the score other than by one on its card's side";
    }
    const bool step6 = e.kind == Event::Tick && e.which == 2 && s.Form.FinisherStep == 6;
    if (step6 && s.TextWin.Text == "100" && s.TextLose.Text == "0")
        return "";
    const bool start =
        (e.kind == Event::Click && e.which == 0) || (e.kind == Event::Key && e.keyCode == kKeypadDecimal);
    if (start && before.KillTimer.Interval == 0 && winsBefore == 100 && lossesBefore == 0 && wins == 0 && losses == 0)
        return "";
    return "the score changed outside the judge, step 6 and the 100-to-0 reset";
}

// Index of the first event that breaks a rule, or -1.
long firstFailure(const std::vector<Event>& events, std::string* rule = nullptr)
{
    Driver d;
    for (std::size_t i = 0; i < events.size(); ++i) {
        const Screen before = d.screen;
        apply(d, events[i]);
        const std::string broken = brokenRule(before, events[i], d.screen);
        if (!broken.empty()) {
            if (rule)
                *rule = broken;
            return static_cast<long>(i);
        }
    }
    return -1;
}

// Drops every event the failure does not need, one at a time.
std::vector<Event> shrink(std::vector<Event> events)
{
    for (std::size_t i = 0; i < events.size();) {
        std::vector<Event> shorter = events;
        shorter.erase(shorter.begin() + static_cast<long>(i));
        if (firstFailure(shorter) >= 0)
            events = shorter;
        else
            ++i;
    }
    return events;
}

TEST(RandomSequence, EveryRuleHoldsAfterEveryEvent)
{
    constexpr int kSeeds = 40;
    constexpr int kEvents = 5000;
    int finishers = 0, taunts = 0;
    for (std::uint64_t seed = 1; seed <= kSeeds; ++seed) {
        std::mt19937_64 rng(seed);
        std::vector<Event> events;
        for (int i = 0; i < kEvents; ++i)
            events.push_back(randomEvent(rng));

        std::string rule;
        const long failed = firstFailure(events, &rule);
        if (failed >= 0) {
            events.resize(static_cast<std::size_t>(failed) + 1);
            std::ostringstream steps;
            for (const Event& e : shrink(events))
                steps << "\n  " << describe(e);
            FAIL() << "seed " << seed << ": " << rule << " after event " << failed
                   << "; shortest sequence:" << steps.str();
        }
        Driver d;
        for (const Event& e : events) {
            apply(d, e);
            taunts += d.screen.mukaoption.Visible;
            finishers += d.screen.Form.FinisherStep == 6;
        }
    }
    // The walk must reach the rare states, or it proves little about them.
    EXPECT_GT(taunts, 0);
    EXPECT_GT(finishers, 0);
}

} // namespace
} // namespace torvane::test
