// SPDX-License-Identifier: MIT
// Torvane tests — what may move the score, and by how much: the judge, the finisher and the reset.
#pragma once

#include "Conversions.h"
#include "HandTables.h"
#include "PlayerEvent.h"
#include "Screen.h"

#include <string>

namespace torvane::test {

// The finisher's tick that writes its score, and that score, which the next start clears.
inline constexpr int kScoringFinisherStep = 6;
inline constexpr double kFinisherWins = 100;

// The hand the counter's digit shows (1 to 3), or 0 for "0" or anything that is not one digit.
inline int handOfDigit(const Screen& s)
{
    const std::string& text = s.Text1.Text.str();
    return text.size() == 1 && text[0] >= '0' && text[0] <= '9' ? kHandOfDigit[static_cast<std::size_t>(text[0] - '0')]
                                                                : 0;
}

// What one event did that the score may follow.
struct ScoreCause {
    int judgedHand = 0;          // the hand (1 to 3) chosen while the roulette ran, or 0
    bool finisherScores = false; // the finisher's tick to its scoring step
    bool start = false;
};

// Known from the event, where the test chose it.
inline ScoreCause causeOf(const Screen& before, const PlayerEvent& e)
{
    ScoreCause cause;
    cause.judgedHand = before.Timer1.Interval != 0 ? chosenHand(e) : 0;
    cause.finisherScores =
        before.KillTimer.Interval != 0 && isFinisherTick(e) && before.Form.FinisherStep + 1 == kScoringFinisherStep;
    cause.start = isStart(e);
    return cause;
}

// Read off the states one event apart, where the test sees only the window and not which event
// the window made of its input: only a chosen hand stops the roulette, only the finisher's tick
// moves its step, and only a start sets the roulette going.
inline ScoreCause causeSeen(const Screen& before, const Screen& after)
{
    ScoreCause cause;
    if (before.Timer1.Interval != 0 && after.Timer1.Interval == 0) {
        const int shown =
            (after.*PlayerHands[0]).Visible + (after.*PlayerHands[1]).Visible + (after.*PlayerHands[2]).Visible;
        for (int hand = 1; hand <= 3 && shown == 1; ++hand) {
            if ((after.*PlayerHands[static_cast<std::size_t>(hand - 1)]).Visible)
                cause.judgedHand = hand;
        }
    }
    cause.finisherScores = before.KillTimer.Interval != 0 && before.Form.FinisherStep + 1 == kScoringFinisherStep
        && after.Form.FinisherStep == kScoringFinisherStep;
    cause.start = before.Timer1.Interval == 0 && after.Timer1.Interval != 0;
    return cause;
}

// Empty when the score went from `before` to `after` as `cause` allows and no other way: one point
// to the side the judge table gives the hands, the finisher's 100 : 0, a start's 0 : 0 after it,
// or no move at all.
inline std::string brokenScoreRule(const Screen& before, const ScoreCause& cause, const Screen& after)
{
    double wins = TextToNumber(before.TextWin.Text), losses = TextToNumber(before.TextLose.Text);
    std::string by = "no event that moves it";
    if (cause.judgedHand != 0) {
        const int opponent = handOfDigit(before);
        const auto card = opponent == 0 ? nullptr : kCard[opponent - 1][static_cast<std::size_t>(cause.judgedHand - 1)];
        wins += card == &Screen::Win;
        losses += card == &Screen::Lose;
        by = "the judge";
    }
    if (cause.start && before.KillTimer.Interval == 0 && wins == kFinisherWins && losses == 0) {
        wins = 0;
        by = "a start after the finisher";
    }
    if (cause.finisherScores) {
        wins = kFinisherWins;
        losses = 0;
        by = "the finisher";
    }
    if (TextToNumber(after.TextWin.Text) == wins && TextToNumber(after.TextLose.Text) == losses)
        return "";
    return "the score went from " + before.TextWin.Text.str() + " : " + before.TextLose.Text.str() + " to "
        + after.TextWin.Text.str() + " : " + after.TextLose.Text.str() + ", where " + by + " leaves "
        + NumberToText(wins) + " : " + NumberToText(losses);
}

inline std::string brokenScoreRule(const Screen& before, const PlayerEvent& e, const Screen& after)
{
    return brokenScoreRule(before, causeOf(before, e), after);
}

} // namespace torvane::test
