// SPDX-License-Identifier: MIT
// Torvane tests — what a screen reader says, unasked, as a whole game is played: no Qt involved.
#include "Announcement.h"
#include "Driver.h"
#include "Player.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace torvane::test {
namespace {

// Each helper copies the Driver's screen before an event and passes the old and new screens to
// form::announcement, so every expected text here comes only from what that one event changed on
// screen.
class Announcements : public testing::Test {
protected:
    // Runs one event and returns what is said about it.
    std::string said(const std::function<void()>& event)
    {
        const Screen before = d.screen;
        event();
        return form::announcement(before, d.screen);
    }
    std::string click(Button b)
    {
        return said([&] { d.click(b); });
    }
    std::string tick(TimerId t)
    {
        return said([&] { d.tick(t); });
    }

    // Ticks the roulette silently until the opponent shows `hand`.
    void rouletteTo(int hand)
    {
        // The scripted player sends every roulette tick through this lambda, so each tick passes
        // through said() and must announce nothing.
        scripted::Player(d.form).rouletteTo(
            hand, [&](const auto& event) { EXPECT_EQ(said(event), "") << "the roulette says nothing"; });
    }

    Driver d;
};

TEST_F(Announcements, ARoundSaysBothHandsTheResultAndTheScore)
{
    struct Round {
        int opponent;
        Button hand;
        const char* said;
    };
    // The score carries over from one round to the next: after a win, a draw and a loss, the third
    // round reads かちいち まけいち.
    const Round rounds[] = {
        {3, Button::ちょき, "あいてぱー じぶんちょきで かち かちいち まけゼロ"},
        {1, Button::ぐう, "あいてぐー じぶんぐうで あいこ かちいち まけゼロ"},
        {2, Button::ぱあ, "あいてちょき じぶんぱあで まけ かちいち まけいち"},
    };
    for (const Round& r : rounds) {
        EXPECT_EQ(click(Button::やるぜ), "いくぜ");
        rouletteTo(r.opponent);
        EXPECT_EQ(click(r.hand), r.said);
    }
    // The loop ends on a judged hand, so the roulette is stopped and this click reaches a handler
    // that changes no shown state.
    EXPECT_EQ(click(Button::ぐう), "") << "a hand pressed with no round running changes nothing";
}

TEST_F(Announcements, AHandBeforeTheFirstTickNamesNoOpponentHandAndNoResult)
{
    d.click(Button::やるぜ);
    // No tick has run yet, so the counter shows no hand: the opponent is said as なし, the result as
    // しょうぶなし, and the score stays at zero.
    EXPECT_EQ(click(Button::ぐう), "あいてなし じぶんぐうで しょうぶなし かちゼロ まけゼロ");
}

TEST_F(Announcements, TheTauntButtonIsSaidWithItsKeyWhenItAppearsAgainOrChangesCaption)
{
    // Four losses leave the gap at four, and the taunt button does not appear; the fifth loss
    // below makes it five, and the button is announced with its caption and its key.
    for (int i = 0; i < 4; ++i)
        d.playRound(3, 1); // four losses
    d.click(Button::やるぜ);
    rouletteTo(3);
    EXPECT_EQ(click(Button::ぐう),
        "あいてぱー じぶんぐうで まけ かちゼロ まけご むかつくぜころすボタン テンキーの 0でもころすぜ");
    EXPECT_EQ(tick(TimerId::MukaTimer), "") << "blinking changes only a colour";
    d.click(Button::やるぜ);
    rouletteTo(1);
    EXPECT_EQ(click(Button::ぐう), "あいてぐー じぶんぐうで あいこ かちゼロ まけご") << "still showing, same caption";
    d.click(Button::やるぜ);
    rouletteTo(2);
    // This win brings the gap back to four, so the button is hidden and nothing about it is said.
    EXPECT_EQ(click(Button::ぐう), "あいてちょき じぶんぐうで かち かちいち まけご") << "back to four behind: gone";
    d.click(Button::やるぜ);
    rouletteTo(3);
    EXPECT_EQ(click(Button::ぐう),
        "あいてぱー じぶんぐうで まけ かちいち まけろく むかつくぜころすボタン テンキーの 0でもころすぜ")
        << "five behind again: back, with the caption it had";
    // Nine wins take the score from かちいち まけろく to かちじゅう; the win below makes the player five ahead,
    // which shows the button with its other caption.
    for (int i = 0; i < 9; ++i)
        d.playRound(2, 1);
    d.click(Button::やるぜ);
    rouletteTo(2);
    EXPECT_EQ(click(Button::ぐう),
        "あいてちょき じぶんぐうで かち かちじゅういち まけろく よわっちいころすボタン テンキーの 0でもころすぜ");
}

TEST_F(Announcements, EveryFinisherStepThatShowsSomethingIsSaidAndTheNextStartClearsTheScore)
{
    for (int i = 0; i < 5; ++i)
        d.playRound(2, 1);
    // Five wins open a five-point gap, so the taunt button shows; clicking it starts the finisher.
    EXPECT_EQ(click(Button::mukaoption), "とどめ じぶんのすごむかお");
    // One expected text per KillTimer tick, seven in all; the fifth step announces nothing, and
    // the last one brings back the title card.
    const char* steps[] = {"ばくだん", "ばくはつ", "あいてのさいご じぶんのわらうかお", "だいしょうり", "",
        "かん かちひゃく まけゼロ", "タイトル"};
    for (const char* step : steps)
        EXPECT_EQ(tick(TimerId::KillTimer), step);
    // The next start clears the score, so the zeroed score is said before いくぜ.
    EXPECT_EQ(click(Button::やるぜ), "かちゼロ まけゼロ いくぜ");
}

} // namespace
} // namespace torvane::test
