// SPDX-License-Identifier: MIT
// Thousands of random events, and the rules that must hold after every one of them.
#include "Conversions.h"
#include "Driver.h"
#include "HandTables.h"
#include "KeyCodes.h"
#include "ScreenRules.h"

#include <gtest/gtest.h>
#include <rapidcheck.h>

#include <cstdint>
#include <ostream>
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

// RapidCheck prints a failing sequence with this.
void showValue(const Event& e, std::ostream& out) { out << describe(e); }

// Clicks and roulette ticks often, keys and finisher ticks less, blinks and options rarely.
rc::Gen<Event> anyEvent()
{
    using namespace rc;
    // A click reaches the taunt button's handler even while it is hidden, and each such click
    // starts the finisher, which resets the score: rare, or no five-point gap would ever build.
    const auto button = gen::weightedElement<int>({{10, 0}, {10, 1}, {10, 2}, {10, 3}, {1, 4}});
    const auto keyCode = gen::weightedOneOf<std::uint16_t>({
        {2, gen::element(kKeypad0, kKeypad1, kKeypad2, kKeypad3, kKeypadDecimal)},
        {1, gen::arbitrary<std::uint16_t>()},
    });
    return gen::weightedOneOf<Event>({
        {5, gen::construct<Event>(gen::just(Event::Click), button)},
        {1, gen::construct<Event>(gen::just(Event::Option), gen::inRange(1, 5))},
        {2, gen::construct<Event>(gen::just(Event::Key), gen::just(0), keyCode, gen::inRange<std::uint16_t>(0, 8))},
        {5, gen::just(Event{Event::Tick, 0})},
        {2, gen::just(Event{Event::Tick, 2})},
        {1, gen::just(Event{Event::Tick, 1})},
    });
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

// The hand (1 to 3) an event chooses while the roulette runs, or 0.
int judgedHand(const Screen& before, const Event& e)
{
    if (before.Timer1.Interval == 0)
        return 0;
    if (e.kind == Event::Click && e.which >= 1 && e.which <= 3)
        return e.which;
    if (e.kind == Event::Key && e.keyCode >= kKeypad1 && e.keyCode <= kKeypad3)
        return e.keyCode - kKeypad1 + 1;
    return 0;
}

// Empty when every rule holds after `e` took the state from `before` to `after`.
std::string brokenRule(const Screen& before, const Event& e, const Screen& after)
{
    const Screen& s = after;
    if (std::string broken = brokenStateRule(s); !broken.empty())
        return broken;
    if (const int player = judgedHand(before, e); player != 0) {
        const int opponent = kHandOfDigit[s.Text1.Text.str()[0] - '0'];
        for (auto card : {&Screen::Aiko, &Screen::Win, &Screen::Lose}) {
            if ((s.*card).Visible != (opponent != 0 && card == kCard[opponent - 1][player - 1]))
                return "the card is not the judge table's for the hands shown";
        }
    }

    const double wins = TextToNumber(s.TextWin.Text), losses = TextToNumber(s.TextLose.Text);
    const double winsBefore = TextToNumber(before.TextWin.Text), lossesBefore = TextToNumber(before.TextLose.Text);
    if (wins == winsBefore && losses == lossesBefore)
        return "";
    if (judgedHand(before, e) != 0) {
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

// The events up to and including `last`, one a line.
std::string listed(const std::vector<Event>& events, std::size_t last)
{
    std::ostringstream out;
    for (std::size_t i = 0; i <= last; ++i)
        out << "\n  " << describe(events[i]);
    return out.str();
}

// RapidCheck prints its seed, and RC_PARAMS="seed=..." replays a run; a failing sequence is shrunk
// to the fewest events that still break the rule.
TEST(RandomSequence, EveryRuleHoldsAfterEveryEvent)
{
    int finishers = 0, taunts = 0;
    const bool held = rc::check("every rule holds after every event", [&] {
        // Up to 5000 events: long enough to reach a five-point gap and the finisher.
        const auto events = *rc::gen::scale(50.0, rc::gen::container<std::vector<Event>>(anyEvent()));
        Driver d;
        for (std::size_t i = 0; i < events.size(); ++i) {
            const Screen before = d.screen;
            apply(d, events[i]);
            if (const std::string broken = brokenRule(before, events[i], d.screen); !broken.empty())
                RC_FAIL(broken + " after:" + listed(events, i));
            taunts += d.screen.mukaoption.Visible;
            finishers += d.screen.Form.FinisherStep == 6;
        }
    });
    ASSERT_TRUE(held);
    // The walk must reach the rare states, or it proves little about them.
    EXPECT_GT(taunts, 0);
    EXPECT_GT(finishers, 0);
}

} // namespace
} // namespace torvane::test
