// SPDX-License-Identifier: MIT
// Every state the player can reach within a score bound, and what the screen must mean in each.
#include "HandTables.h"
#include "ScoreRule.h"
#include "ScreenRules.h"
#include "StateSpace.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace torvane::test {
namespace {

// The game's timer periods in milliseconds: a roulette step, a blink of the taunt button, a finisher step.
constexpr std::int32_t kRouletteInterval = 40;
constexpr std::int32_t kBlinkInterval = 250;
constexpr std::int32_t kFinisherInterval = 1500;

// The finisher's ticks; steps count from 1, and the last one ends it.
constexpr int kFinisherSteps = 7;
constexpr int kLastFinisherStep = kFinisherSteps;

// The taunt button shows while wins and losses are further apart than this, either way, with one of
// two captions.
constexpr int kTauntGap = 4;
constexpr std::string_view kBehindCaption = "むかつくぜころす！！";
constexpr std::string_view kAheadCaption = "よわっちいころす！！";

// Large enough for a five-point gap both ways; small enough for the sanitizer build.
constexpr int kDefaultBound = 5;

// The counter after each digit "0" to "9": the field keeps one character, so 9 + 1 reads as 1.
constexpr std::string_view kNextDigit = "1234567891";
// The hand the roulette showed before hand n, index n: paper before rock, rock before scissors,
// scissors before paper.
constexpr std::array<int, 4> kPreviousHand{0, 3, 1, 2};
// What one blink does from phase 0 and from phase 1: the next phase and the taunt button's colour.
constexpr std::array<std::pair<std::int32_t, Colour>, 2> kBlinkFrom{{{1, vbButtonFace}, {0, Pink}}};

// The search's event for a click on `button` or a tick of `timer`.
constexpr PlayerEvent clickOn(Button button)
{
    int which = 0;
    while (kButtonElements[static_cast<std::size_t>(which)] != button)
        ++which;
    return {PlayerEvent::Click, which};
}

constexpr PlayerEvent tickOf(TimerId timer)
{
    int which = 0;
    while (kTimerElements[static_cast<std::size_t>(which)] != timer)
        ++which;
    return {PlayerEvent::Tick, which};
}

bool is(const PlayerEvent& e, const PlayerEvent& other) { return e.kind == other.kind && e.which == other.which; }

// Bit n-1 set when hand n shows.
int shown(const Screen& s, const std::array<PictureBox Screen::*, 3>& hands)
{
    return (s.*hands[0]).Visible | (s.*hands[1]).Visible << 1 | (s.*hands[2]).Visible << 2;
}

int bitOf(int hand) { return hand == 0 ? 0 : 1 << (hand - 1); }
constexpr int kEveryHand = 0b111;

int cardsShown(const Screen& s) { return s.Aiko.Visible | s.Win.Visible << 1 | s.Lose.Visible << 2; }

// The bit of `card` in cardsShown(); 0 for none.
int cardBit(PictureBox Screen::*card)
{
    return card == &Screen::Aiko ? 1 : card == &Screen::Win ? 2 : card == &Screen::Lose ? 4 : 0;
}

double wins(const Screen& s) { return TextToNumber(s.TextWin.Text); }
double losses(const Screen& s) { return TextToNumber(s.TextLose.Text); }

bool finisherRuns(const Screen& s) { return s.KillTimer.Interval != 0; }
bool rouletteRuns(const Screen& s) { return s.Timer1.Interval != 0; }

bool isTaunt(const Screen& before, const PlayerEvent& e)
{
    return is(e, clickOn(Button::mukaoption))
        || (e.kind == PlayerEvent::Key && e.which == kKeypad0 && before.mukaoption.Visible);
}

// `after` with the listed fields put back as they were `before`.
template <typename Field>
void restore(Screen& after, const Screen& before, std::initializer_list<Field Screen::*> fields)
{
    for (auto f : fields)
        after.*f = before.*f;
}

// The colours of the start button and the hand buttons.
void restoreColours(Screen& after, const Screen& before)
{
    for (auto button : {&Screen::やるぜ, &Screen::ぐう, &Screen::ちょき, &Screen::ぱあ})
        (after.*button).BackColor = (before.*button).BackColor;
}

constexpr std::initializer_list<PictureBox Screen::*> kHandPictures = {
    &Screen::Left1, &Screen::Left2, &Screen::Left3, &Screen::Right1, &Screen::Right2, &Screen::Right3};
constexpr std::initializer_list<PictureBox Screen::*> kCards = {&Screen::Aiko, &Screen::Win, &Screen::Lose};
constexpr std::initializer_list<PictureBox Screen::*> kFinisherPictures = {
    &Screen::Left4, &Screen::Right5, &Screen::End1, &Screen::End2, &Screen::End3, &Screen::End4};

// What holds of any one state, beyond the shared state rules.
std::string brokenMeaning(const Screen& s)
{
    if (std::string broken = brokenStateRule(s); !broken.empty())
        return broken;
    if (s.Text1.HelpContextID != 0 && s.Text1.HelpContextID != 1)
        return "blink phase is neither 0 nor 1";
    // The opponent shows the counter's hand, or none once the finisher has cleared it.
    const int opponent = shown(s, OpponentHands);
    if (opponent != 0 && opponent != bitOf(handOfDigit(s)))
        return "the opponent shows a hand other than the counter's";
    if (s.Left4.Visible && opponent != 0)
        return "the struck-down opponent shown with a hand";
    if (finisherRuns(s) && s.Title.Visible)
        return "title card shown while the finisher runs";
    return "";
}

// Each kind of event: whether an event is of it, what it must do, and which fields it may change,
// put back into `rest` (a copy of `after`) so that the rest can be held to what it was.
struct EventKind {
    std::string_view name;
    bool (*applies)(const Screen& before, const PlayerEvent& e);
    std::string (*broken)(const Screen& before, const PlayerEvent& e, const Screen& after);
    void (*mayChange)(Screen& rest, const Screen& before, const Screen& after);
};

// A judged round: a hand chosen while the roulette runs.
bool isJudgedRound(const Screen& before, const PlayerEvent& e) { return causeOf(before, e).judgedHand != 0; }

// After a round that moved the score, the taunt button shows exactly while the gap is wide.
std::string brokenTauntAfterRound(const Screen& after)
{
    const double gap = wins(after) - losses(after);
    const bool taunt = gap < -kTauntGap || gap > kTauntGap;
    if (after.mukaoption.Visible != taunt || (after.MukaTimer.Interval == kBlinkInterval) != taunt)
        return "the taunt button does not follow the gap this round left";
    if (taunt && after.mukaoption.Caption != (gap < 0 ? kBehindCaption : kAheadCaption))
        return "the taunt caption does not match the gap's sign";
    return "";
}

std::string brokenJudgedRound(const Screen& before, const PlayerEvent& e, const Screen& after)
{
    const int hand = causeOf(before, e).judgedHand;
    if (rouletteRuns(after) || after.Ikuze.Visible)
        return "the roulette runs on after a hand was chosen";
    if (shown(after, PlayerHands) != bitOf(hand))
        return "the player's side does not show the chosen hand alone";
    if (shown(after, OpponentHands) != shown(before, OpponentHands))
        return "the opponent's hand changed when the player chose";
    const int opponent = handOfDigit(after);
    const auto card = opponent == 0 ? nullptr : kCard[opponent - 1][hand - 1];
    if (cardsShown(after) != cardBit(card))
        return "the result card is not the judge table's for the hands shown";
    for (int b = 1; b <= 3; ++b) {
        if ((after.*HandButtons[b - 1]).BackColor != (b == hand ? LightBlue : vbButtonFace))
            return "the hand buttons do not mark the chosen hand";
    }
    if (after.やるぜ.BackColor != Pink)
        return "the start button is not pink after a round";
    if (card == &Screen::Win || card == &Screen::Lose)
        return brokenTauntAfterRound(after);
    return "";
}

void judgedRoundChanges(Screen& rest, const Screen& before, const Screen& after)
{
    // Only a round that moved the score may bring up or put away the taunt button; a tie leaves it.
    if (after.Win.Visible || after.Lose.Visible) {
        restore(rest, before, {&Screen::mukaoption});
        restore(rest, before, {&Screen::MukaTimer});
    }
    restore(rest, before, {&Screen::Timer1});
    restoreColours(rest, before);
    restore(rest, before, kHandPictures);
    restore(rest, before, kCards);
    restore(rest, before, {&Screen::Ikuze});
}

// The start button or its key; it starts the roulette only from rest.
bool isStartEvent(const Screen&, const PlayerEvent& e) { return isStart(e); }

bool startsFromRest(const Screen& before) { return !finisherRuns(before) && !rouletteRuns(before); }

std::string brokenStart(const Screen& before, const PlayerEvent&, const Screen& after)
{
    if (after.Title.Visible || !after.Ore.Visible || !after.Teki.Visible)
        return "did not hide the title and show both labels";
    if (!startsFromRest(before))
        return "";
    if (after.Timer1.Interval != kRouletteInterval || !after.Ikuze.Visible || cardsShown(after) != 0)
        return "did not begin the roulette on a clear board";
    for (auto picture : kFinisherPictures) {
        if ((after.*picture).Visible)
            return "left a finisher picture on screen";
    }
    for (auto button : HandButtons) {
        if ((after.*button).BackColor != Pink)
            return "did not paint the hand buttons pink";
    }
    if (after.やるぜ.BackColor != vbButtonFace)
        return "left the start button pink";
    return "";
}

void startChanges(Screen& rest, const Screen& before, const Screen&)
{
    restore(rest, before, {&Screen::Title, &Screen::Ore, &Screen::Teki});
    if (!startsFromRest(before))
        return;
    restore(rest, before, {&Screen::Timer1});
    restoreColours(rest, before);
    restore(rest, before, kCards);
    restore(rest, before, kFinisherPictures);
    restore(rest, before, {&Screen::Ikuze});
}

// The taunt button or keypad 0 while it shows; refused while the roulette runs.
bool isTauntPress(const Screen& before, const PlayerEvent& e) { return isTaunt(before, e) && !rouletteRuns(before); }

std::string brokenTauntPress(const Screen&, const PlayerEvent&, const Screen& after)
{
    if (after.KillTimer.Interval != kFinisherInterval || after.Form.FinisherStep != 0 || after.MukaTimer.Interval != 0)
        return "did not start the finisher";
    for (auto button : kButtons) {
        if ((after.*button).Visible)
            return "left a button on screen";
    }
    if (cardsShown(after) != 0 || after.Ikuze.Visible || shown(after, OpponentHands) != 0
        || shown(after, PlayerHands) != 0 || !after.Right4.Visible)
        return "left a card or a hand on screen";
    return "";
}

void tauntPressChanges(Screen& rest, const Screen& before, const Screen&)
{
    for (auto button : kButtons)
        (rest.*button).Visible = (before.*button).Visible;
    restore(rest, before, {&Screen::KillTimer, &Screen::MukaTimer});
    restore(rest, before, kHandPictures);
    restore(rest, before, kCards);
    restore(rest, before, {&Screen::Ikuze, &Screen::Right4});
}

bool isOption(const Screen&, const PlayerEvent& e) { return e.kind == PlayerEvent::Option; }

std::string brokenOption(const Screen&, const PlayerEvent& e, const Screen& after)
{
    for (std::size_t n = 1; n <= PronounLabels.size(); ++n) {
        if ((after.*PronounLabels[n - 1]).Visible != (n == static_cast<std::size_t>(e.which)))
            return "option " + std::to_string(e.which) + " did not show its label alone";
    }
    return "";
}

void optionChanges(Screen& rest, const Screen& before, const Screen&)
{
    restore(rest, before, {&Screen::Ore, &Screen::Watasi, &Screen::Mi, &Screen::Wasi});
    restore(rest, before, {&Screen::Option1, &Screen::Option2, &Screen::Option3, &Screen::Option4});
}

bool isRouletteTick(const Screen&, const PlayerEvent& e) { return is(e, tickOf(TimerId::Timer1)); }

std::string brokenRouletteTick(const Screen& before, const PlayerEvent&, const Screen& after)
{
    const auto digit = static_cast<std::size_t>(before.Text1.Text.str()[0] - '0');
    if (after.Text1.Text != kNextDigit.substr(digit, 1))
        return "the counter did not step to the next digit";
    const int hand = handOfDigit(after), previous = kPreviousHand[static_cast<std::size_t>(hand)];
    if (shown(after, OpponentHands) != bitOf(hand))
        return "the opponent does not show the counter's hand alone";
    const int player = shown(after, PlayerHands), kept = kEveryHand & ~bitOf(hand) & ~bitOf(previous);
    if ((player & bitOf(hand)) == 0 || (player & bitOf(previous)) != 0
        || (player & kept) != (shown(before, PlayerHands) & kept))
        return "the player's side did not move from the previous hand to the counter's";
    return "";
}

void rouletteTickChanges(Screen& rest, const Screen& before, const Screen&)
{
    rest.Text1.Text = before.Text1.Text;
    restore(rest, before, kHandPictures);
}

bool isBlink(const Screen&, const PlayerEvent& e) { return is(e, tickOf(TimerId::MukaTimer)); }

std::string brokenBlink(const Screen& before, const PlayerEvent&, const Screen& after)
{
    // brokenMeaning holds the phase to 0 or 1 in every state the search reaches.
    const auto& [phase, colour] = kBlinkFrom[static_cast<std::size_t>(before.Text1.HelpContextID)];
    if (after.Text1.HelpContextID != phase || after.mukaoption.BackColor != colour)
        return "did not swap phase and colour";
    return "";
}

void blinkChanges(Screen& rest, const Screen& before, const Screen&)
{
    rest.Text1.HelpContextID = before.Text1.HelpContextID;
    rest.mukaoption.BackColor = before.mukaoption.BackColor;
}

bool isFinisherTickEvent(const Screen&, const PlayerEvent& e) { return isFinisherTick(e); }

// Each tick moves the step on by one; the last brings back the title card and stops the finisher.
std::string brokenFinisherTick(const Screen& before, const PlayerEvent&, const Screen& after)
{
    const int step = before.Form.FinisherStep + 1;
    const bool last = step == kLastFinisherStep;
    if (after.Form.FinisherStep != (last ? 0 : step))
        return "the finisher step did not advance by one";
    if (finisherRuns(after) == last)
        return last ? "the finisher runs on after its last step"
                    : "the finisher stopped at step " + std::to_string(step);
    if (after.Title.Visible != last)
        return "the title card " + std::string(last ? "missing" : "shown") + " after step " + std::to_string(step);
    return "";
}

void finisherTickChanges(Screen& rest, const Screen& before, const Screen&)
{
    restore(rest, before, {&Screen::KillTimer});
    restore(rest, before, {&Screen::Form});
    restoreColours(rest, before);
    for (auto button : {&Screen::やるぜ, &Screen::ぐう, &Screen::ちょき, &Screen::ぱあ})
        (rest.*button).Visible = (before.*button).Visible;
    restore(rest, before, kHandPictures);
    restore(rest, before, kFinisherPictures);
    restore(rest, before, {&Screen::Title, &Screen::Right4});
}

// Anything else, such as a hand chosen with no roulette running or a key the game ignores, changes nothing.
bool always(const Screen&, const PlayerEvent&) { return true; }
std::string nothingBroken(const Screen&, const PlayerEvent&, const Screen&) { return ""; }
void changesNothing(Screen&, const Screen&, const Screen&) { }

// In order: the first kind an event is of is the one it is held to.
constexpr std::array<EventKind, 8> kEventKinds{{
    {"judged round", isJudgedRound, brokenJudgedRound, judgedRoundChanges},
    {"start", isStartEvent, brokenStart, startChanges},
    {"taunt press", isTauntPress, brokenTauntPress, tauntPressChanges},
    {"option", isOption, brokenOption, optionChanges},
    {"roulette tick", isRouletteTick, brokenRouletteTick, rouletteTickChanges},
    {"blink", isBlink, brokenBlink, blinkChanges},
    {"finisher tick", isFinisherTickEvent, brokenFinisherTick, finisherTickChanges},
    {"any other event", always, nothingBroken, changesNothing},
}};

const EventKind& kindOf(const Screen& before, const PlayerEvent& e)
{
    for (const EventKind& kind : kEventKinds) {
        if (kind.applies(before, e))
            return kind;
    }
    return kEventKinds.back();
}

// The kind's own rule, the score rule, then: whatever neither the kind nor the score may change is as it was.
std::string brokenRule(const Screen& before, const PlayerEvent& e, const Screen& after)
{
    const EventKind& kind = kindOf(before, e);
    std::string broken = kind.broken(before, e, after);
    if (broken.empty())
        broken = brokenScoreRule(before, e, after);
    if (broken.empty()) {
        static Screen rest;
        rest = after;
        restore(rest, before, {&Screen::TextWin, &Screen::TextLose});
        kind.mayChange(rest, before, after);
        if (!(rest == before))
            broken = "changed what it must leave alone";
    }
    return broken.empty() ? broken : std::string(kind.name) + ": " + broken;
}

// Plays on from `s` to a new round, judged, in a few events; empty when that works. With `judging`,
// each event on the way is held to its kind's rules too, and the first broken is returned.
std::string brokenPlayOn(const Screen& s, bool judging)
{
    static Driver d;
    static Screen before;
    static std::vector<PlayerEvent> played;
    d.screen = s;
    played.clear();
    std::string broken;
    auto play = [&](const PlayerEvent& e) {
        if (!broken.empty() || !isAvailable(d.screen, e))
            return false;
        if (judging)
            before = d.screen;
        apply(d, e);
        played.push_back(e);
        if (judging)
            broken = brokenRule(before, e, d.screen);
        return broken.empty();
    };
    while (finisherRuns(d.screen) && static_cast<int>(played.size()) < kFinisherSteps) {
        if (!play(tickOf(TimerId::KillTimer)))
            break;
    }
    if (rouletteRuns(d.screen))
        play(clickOn(Button::ぐう));
    if (!play(clickOn(Button::やるぜ)) || !play(tickOf(TimerId::Timer1)) || !play(clickOn(Button::ちょき))) {
        if (broken.empty())
            return "no way to start and judge a new round";
        broken += "\nplaying on to a new round from the end of the path below:";
        for (const PlayerEvent& e : played)
            broken += "\n  " + e.name();
        return broken;
    }
    if (rouletteRuns(d.screen) || cardsShown(d.screen) == 0)
        return "a round started from here is not judged";
    return "";
}

// A new round can be started and judged from `s` in a few events, with no dead end. Where not, the
// way is played again under each kind of event's rules, so that a fault met on it first is named by
// its kind; a way that works is left to the search, which checks every event from every state.
std::string brokenWayOn(const Screen& s)
{
    if (std::string broken = brokenPlayOn(s, false); broken.empty())
        return broken;
    return brokenPlayOn(s, true);
}

std::string brokenState(const Screen& s)
{
    if (std::string broken = brokenMeaning(s); !broken.empty())
        return broken;
    return brokenWayOn(s);
}

int boundFromEnvironment()
{
    const char* text = std::getenv("TORVANE_EXPLORE_BOUND");
    return text ? std::atoi(text) : kDefaultBound;
}

TEST(Exhaustive, EveryReachableStateKeepsEveryRule)
{
    // What the search reached, so that a rule that never fired proves nothing by passing.
    std::set<std::pair<int, int>> judged; // counter digit, chosen hand
    std::set<std::string> captions;
    std::set<int> finisherSteps, options;
    const int bound = boundFromEnvironment();
    const Exploration run =
        explore(bound, brokenState, [&](const Screen& before, const PlayerEvent& e, const Screen& after) {
            if (const int hand = causeOf(before, e).judgedHand; hand != 0)
                judged.insert({after.Text1.Text.str()[0] - '0', hand});
            if (after.mukaoption.Visible)
                captions.insert(after.mukaoption.Caption);
            if (finisherRuns(before) && isFinisherTick(e))
                finisherSteps.insert(before.Form.FinisherStep + 1);
            if (e.kind == PlayerEvent::Option)
                options.insert(e.which);
            return brokenRule(before, e, after);
        });
    std::printf("reachable states: %zu, transitions: %zu, greatest depth: %d, time: %.2f s (score bound %d)\n",
        run.states, run.transitions, run.depth, run.seconds, bound);
    if (!run.failure.empty())
        FAIL() << run.failure;

    EXPECT_EQ(judged.size(), 30u);  // every digit 0 to 9 with every hand
    EXPECT_EQ(captions.size(), 2u); // behind and ahead
    EXPECT_EQ(finisherSteps.size(), static_cast<std::size_t>(kFinisherSteps));
    EXPECT_EQ(options.size(), PronounLabels.size());
}

} // namespace
} // namespace torvane::test
