// SPDX-License-Identifier: MIT
// A round: the start button, the roulette, the hand buttons and the judge.
#include "Driver.h"
#include "HandTables.h"

#include <gtest/gtest.h>

#include <tuple>

namespace torvane::test {
namespace {

using enum Button;

class Round : public ::testing::Test {
protected:
    Driver d;
    Screen& s = d.screen;

    int visibleCards() const { return s.Aiko.Visible + s.Win.Visible + s.Lose.Visible; }
};

// Every pair of hands: opponent, player.
class Judge : public ::testing::TestWithParam<std::tuple<int, int>> { };

TEST_P(Judge, ShowsTheCardAndCountsOneOnItsSide)
{
    const auto [opponent, player] = GetParam();
    const auto card = kCard[opponent - 1][player - 1];
    Driver d;
    d.playRound(opponent, player);
    const Screen& s = d.screen;

    EXPECT_TRUE((s.*card).Visible);
    EXPECT_EQ(s.Aiko.Visible + s.Win.Visible + s.Lose.Visible, 1);
    EXPECT_EQ(s.TextWin.Text, card == &Screen::Win ? "1" : "0");
    EXPECT_EQ(s.TextLose.Text, card == &Screen::Lose ? "1" : "0");
    EXPECT_FALSE(s.Ikuze.Visible);
    EXPECT_EQ(s.Timer1.Interval, 0);
    // The opponent's hand stays as the last tick left it.
    EXPECT_TRUE((s.*OpponentHands[opponent - 1]).Visible);
    for (int hand = 1; hand <= 3; ++hand) {
        EXPECT_EQ((s.*PlayerHands[hand - 1]).Visible, hand == player);
        EXPECT_EQ((s.*HandButtons[hand - 1]).BackColor, hand == player ? LightBlue : vbButtonFace);
    }
    EXPECT_EQ(s.やるぜ.BackColor, Pink);
}

INSTANTIATE_TEST_SUITE_P(
    AllNinePairs, Judge, ::testing::Combine(::testing::Values(1, 2, 3), ::testing::Values(1, 2, 3)));

TEST_F(Round, HandBeforeTheFirstTickShowsNoCardButStillPaintsTheButtons)
{
    d.click(やるぜ);
    d.click(ちょき); // counter still "0": the opponent has no hand
    EXPECT_EQ(visibleCards(), 0);
    EXPECT_EQ(s.TextWin.Text, "0");
    EXPECT_EQ(s.TextLose.Text, "0");
    EXPECT_EQ(s.ちょき.BackColor, LightBlue);
    EXPECT_EQ(s.ぐう.BackColor, vbButtonFace);
    EXPECT_EQ(s.やるぜ.BackColor, Pink);
    EXPECT_FALSE(s.Ikuze.Visible);
}

TEST_F(Round, StartSetsTheBoard)
{
    d.click(やるぜ);
    EXPECT_FALSE(s.Title.Visible);
    EXPECT_TRUE(s.Ore.Visible);
    EXPECT_TRUE(s.Teki.Visible);

    // After each kind of result, so that the card and the hidden Ikuze have something to undo.
    for (int player = 1; player <= 3; ++player) {
        d.playRound(1, player);
        ASSERT_TRUE((s.*kCard[0][player - 1]).Visible);
        ASSERT_FALSE(s.Ikuze.Visible);
        d.click(やるぜ);
        EXPECT_TRUE(s.Ikuze.Visible);
        EXPECT_FALSE(s.Aiko.Visible || s.Win.Visible || s.Lose.Visible) << "after player hand " << player;
        EXPECT_EQ(s.Timer1.Interval, 40);
        for (auto button : HandButtons)
            EXPECT_EQ((s.*button).BackColor, Pink);
        EXPECT_EQ(s.やるぜ.BackColor, vbButtonFace);
        d.click(ぐう);
    }
}

// The card for every counter digit, so that a mistake on any digit shows, not only on 1 to 3.
TEST(JudgeEveryDigit, TheOpponentsHandIsTheCountersAtTheMoment)
{
    for (int digit = 1; digit <= 9; ++digit) {
        const int opponent = kHandOfDigit[digit];
        for (int player = 1; player <= 3; ++player) {
            Driver d;
            d.click(やるぜ);
            d.ticks(TimerId::Timer1, digit);
            d.click(scripted::handButton(player));
            const Screen& s = d.screen;
            EXPECT_TRUE((s.*kCard[opponent - 1][player - 1]).Visible) << "digit " << digit << " hand " << player;
            EXPECT_EQ(s.Aiko.Visible + s.Win.Visible + s.Lose.Visible, 1) << "digit " << digit << " hand " << player;
        }
    }
}

TEST_F(Round, CounterWrapsFromNineToOneAndCarriesIntoTheNextRound)
{
    d.click(やるぜ);
    const char* expected = "1234567891234";
    for (int i = 0; expected[i]; ++i) {
        d.tick(TimerId::Timer1);
        ASSERT_EQ(s.Text1.Text, std::string(1, expected[i])) << "tick " << i + 1;
        // Each tick shows the counter's hand and hides the one before it, on both sides.
        const int hand = kHandOfDigit[expected[i] - '0'];
        for (int other = 1; other <= 3; ++other) {
            EXPECT_EQ((s.*OpponentHands[other - 1]).Visible, other == hand) << "tick " << i + 1;
            EXPECT_EQ((s.*PlayerHands[other - 1]).Visible, other == hand) << "tick " << i + 1;
        }
    }

    d.click(ぐう);
    d.click(やるぜ);
    d.tick(TimerId::Timer1);
    EXPECT_EQ(s.Text1.Text, "5"); // never reset between rounds
}

TEST_F(Round, TheLastChosenHandStaysUntilTheRouletteHidesIt)
{
    d.playRound(1, 1); // counter "1", Right1 chosen
    d.click(やるぜ);
    d.tick(TimerId::Timer1); // "2" shows Right2 and hides only Right1
    EXPECT_TRUE(s.Right2.Visible);
    EXPECT_FALSE(s.Right1.Visible);
    d.click(ぱあ);
    d.click(やるぜ);
    d.tick(TimerId::Timer1); // "3" shows Right3, hides Right2
    d.tick(TimerId::Timer1); // "4" shows Right1, hides Right3
    EXPECT_TRUE(s.Right1.Visible);
    EXPECT_FALSE(s.Right3.Visible);
    d.click(ぐう);
    d.click(やるぜ);
    d.tick(TimerId::Timer1); // "5": shows Right2, hides the chosen Right1
    EXPECT_TRUE(s.Right2.Visible);
    EXPECT_FALSE(s.Right1.Visible);
    d.click(ぐう);
    d.click(やるぜ);
    d.tick(TimerId::Timer1); // "6": Right3 shown while the chosen Right1 is still up
    EXPECT_TRUE(s.Right1.Visible && s.Right3.Visible);
}

TEST_F(Round, HandButtonsOutsideARoundChangeNothing)
{
    d.playRound(2, 1);
    const Screen before = s;
    d.click(ぐう);
    d.click(ちょき);
    d.click(ぱあ);
    EXPECT_EQ(s, before);
}

TEST_F(Round, ATickQueuedBeforeTheStopChangesNothing)
{
    d.playRound(2, 1);
    // Straight to the handler: the form drops the ticks of a stopped timer.
    Game game;
    game.screen = s;
    game.Timer1_Timer();
    EXPECT_EQ(game.screen, s);
}

TEST_F(Round, StartDuringTheRouletteOnlyShowsLabelsAndClearsAFinishedScore)
{
    d.click(やるぜ);
    d.ticks(TimerId::Timer1, 2);
    s.Title.Visible = true;
    s.Ore.Visible = false;
    s.TextWin.Text = "100";
    Screen expected = s;
    expected.Title.Visible = false;
    expected.Ore.Visible = true;
    expected.TextWin.Text = "0";
    d.click(やるぜ);
    EXPECT_EQ(s, expected);
}

TEST_F(Round, ExactlyHundredToNothingIsClearedAtAnyStart)
{
    for (auto [wins, losses, afterWins, afterLosses] : {
             std::tuple{"100", "0", "0", "0"},
             std::tuple{"100", "1", "100", "1"},
             std::tuple{"99", "0", "99", "0"},
             std::tuple{"101", "0", "101", "0"},
         }) {
        Driver fresh;
        fresh.screen.TextWin.Text = wins;
        fresh.screen.TextLose.Text = losses;
        fresh.click(やるぜ);
        EXPECT_EQ(fresh.screen.TextWin.Text, afterWins) << wins << "-" << losses;
        EXPECT_EQ(fresh.screen.TextLose.Text, afterLosses) << wins << "-" << losses;
    }
}

// The score is set directly, then one round takes the gap to the value in the row.
struct TauntCase {
    const char* wins;
    const char* losses;
    int opponent, player;
    bool shown;
    const char* caption;
};

class Taunt : public ::testing::TestWithParam<TauntCase> { };

TEST_P(Taunt, AppearsOnlyWhenTheGapPassesFour)
{
    const TauntCase& c = GetParam();
    Driver d;
    d.screen.TextWin.Text = c.wins;
    d.screen.TextLose.Text = c.losses;
    d.playRound(c.opponent, c.player);
    EXPECT_EQ(d.screen.mukaoption.Visible, c.shown);
    EXPECT_EQ(d.screen.MukaTimer.Interval, c.shown ? 250 : 0);
    EXPECT_EQ(d.screen.mukaoption.Caption, c.caption);
}

INSTANTIATE_TEST_SUITE_P(GapLimits, Taunt,
    ::testing::Values(TauntCase{"3", "0", 1, 3, false, ""},      // +4
        TauntCase{"4", "0", 1, 3, true, "よわっちいころす！！"}, // +5
        TauntCase{"0", "3", 1, 2, false, ""},                    // -4
        TauntCase{"0", "4", 1, 2, true, "むかつくぜころす！！"}, // -5
        TauntCase{"12", "10", 1, 2, false, ""}));                // +1

TEST_F(Round, TheTauntFollowsTheGapAcrossRoundsAndSurvivesADraw)
{
    s.TextLose.Text = "4";
    d.playRound(1, 2); // -5
    ASSERT_TRUE(s.mukaoption.Visible);
    d.tick(TimerId::MukaTimer);
    const Colour blinkColour = s.mukaoption.BackColor;

    d.playRound(2, 2); // a draw leaves it blinking, caption and colour kept
    EXPECT_TRUE(s.Aiko.Visible);
    EXPECT_TRUE(s.mukaoption.Visible);
    EXPECT_EQ(s.MukaTimer.Interval, 250);
    EXPECT_EQ(s.mukaoption.Caption, "むかつくぜころす！！");
    EXPECT_EQ(s.mukaoption.BackColor, blinkColour);

    d.playRound(2, 1); // won back to -4: hidden and stopped, caption kept
    EXPECT_FALSE(s.mukaoption.Visible);
    EXPECT_EQ(s.MukaTimer.Interval, 0);
    EXPECT_EQ(s.mukaoption.Caption, "むかつくぜころす！！");
}

// A hundred to nothing won by play is cleared at the next start, but the taunt belongs to the
// last decided round: a draw after the clearing must leave it up.
TEST_F(Round, ADrawAfterTheHundredIsClearedKeepsTheTaunt)
{
    s.TextWin.Text = "99";
    d.playRound(1, 3); // 100 to 0
    ASSERT_TRUE(s.mukaoption.Visible);
    d.playRound(1, 1); // the start clears the score, then a draw
    EXPECT_EQ(s.TextWin.Text, "0");
    EXPECT_TRUE(s.Aiko.Visible);
    EXPECT_TRUE(s.mukaoption.Visible);
    EXPECT_EQ(s.MukaTimer.Interval, 250);
}

} // namespace
} // namespace torvane::test
