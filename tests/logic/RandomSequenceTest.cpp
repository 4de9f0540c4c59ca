// SPDX-License-Identifier: MIT
// Thousands of random events, and the rules that must hold after every one of them.
#include "HandTables.h"
#include "PlayerEvent.h"
#include "ScoreRule.h"
#include "ScreenRules.h"

#include <gtest/gtest.h>
#include <rapidcheck.h>

#include <cstdint>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace torvane::test {

// RapidCheck prints a failing sequence with this, found by argument-dependent lookup beside the event.
void showValue(const PlayerEvent& e, std::ostream& out) { out << e.name(); }

namespace {

// Clicks and roulette ticks often, keys and finisher ticks less, blinks and options rarely.
rc::Gen<PlayerEvent> anyEvent()
{
    using namespace rc;
    // A click reaches the taunt button's handler even while it is hidden, and each such click
    // starts the finisher, which resets the score: rare, or no five-point gap would ever build.
    const auto button = gen::weightedElement<int>({{10, 0}, {10, 1}, {10, 2}, {10, 3}, {1, 4}});
    const auto keyCode = gen::weightedOneOf<std::uint16_t>({
        {2, gen::element(kKeypad0, kKeypad1, kKeypad2, kKeypad3, kKeypadDecimal)},
        {1, gen::arbitrary<std::uint16_t>()},
    });
    return gen::weightedOneOf<PlayerEvent>({
        {5, gen::construct<PlayerEvent>(gen::just(PlayerEvent::Click), button)},
        {1, gen::construct<PlayerEvent>(gen::just(PlayerEvent::Option), gen::inRange(1, 5))},
        {2, gen::construct<PlayerEvent>(gen::just(PlayerEvent::Key), keyCode, gen::inRange<std::uint16_t>(0, 8))},
        {5, gen::just(PlayerEvent{PlayerEvent::Tick, 0})},
        {2, gen::just(PlayerEvent{PlayerEvent::Tick, 2})},
        {1, gen::just(PlayerEvent{PlayerEvent::Tick, 1})},
    });
}

// Empty when every rule holds after `e` took the state from `before` to `after`.
std::string brokenRule(const Screen& before, const PlayerEvent& e, const Screen& after)
{
    if (std::string broken = brokenStateRule(after); !broken.empty())
        return broken;
    const ScoreCause cause = causeOf(before, e);
    if (const int player = cause.judgedHand; player != 0) {
        const int opponent = handOfDigit(after);
        for (auto card : {&Screen::Aiko, &Screen::Win, &Screen::Lose}) {
            if ((after.*card).Visible != (opponent != 0 && card == kCard[opponent - 1][player - 1]))
                return "the card is not the judge table's for the hands shown";
        }
    }
    return brokenScoreRule(before, cause, after);
}

// The events up to and including `last`, one a line.
std::string listed(const std::vector<PlayerEvent>& events, std::size_t last)
{
    std::ostringstream out;
    for (std::size_t i = 0; i <= last; ++i)
        out << "\n  " << events[i].name();
    return out.str();
}

// RapidCheck prints its seed, and RC_PARAMS="seed=..." replays a run; a failing sequence is shrunk
// to the fewest events that still break the rule.
TEST(RandomSequence, EveryRuleHoldsAfterEveryEvent)
{
    int finishers = 0, taunts = 0;
    const bool held = rc::check("every rule holds after every event", [&] {
        // Up to 5000 events: long enough to reach a five-point gap and the finisher.
        const auto events = *rc::gen::scale(50.0, rc::gen::container<std::vector<PlayerEvent>>(anyEvent()));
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
