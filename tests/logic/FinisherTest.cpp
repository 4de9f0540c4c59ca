// SPDX-License-Identifier: MIT
// The blinking taunt button and the seven-step finisher it starts.
#include "Driver.h"
#include "KeyCodes.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

namespace torvane::test {
namespace {

using enum Button;
using Pictures = std::initializer_list<PictureBox Screen::*>;

// A game five losses behind: the taunt button blinks.
class Finisher : public ::testing::Test {
protected:
    Driver d;
    Screen& s = d.screen;

    void SetUp() override
    {
        s.TextLose.Text = "4";
        d.playRound(1, 2);
        ASSERT_TRUE(s.mukaoption.Visible);
    }

    std::string nameIfNot(PictureBox Screen::*picture, bool visible) const
    {
        static const std::pair<PictureBox Screen::*, const char*> kNames[] = {{&Screen::Title, "Title"},
            {&Screen::Ikuze, "Ikuze"}, {&Screen::Aiko, "Aiko"}, {&Screen::Win, "Win"}, {&Screen::Lose, "Lose"},
            {&Screen::End1, "End1"}, {&Screen::End2, "End2"}, {&Screen::End3, "End3"}, {&Screen::End4, "End4"},
            {&Screen::Left1, "Left1"}, {&Screen::Left2, "Left2"}, {&Screen::Left3, "Left3"}, {&Screen::Left4, "Left4"},
            {&Screen::Right1, "Right1"}, {&Screen::Right2, "Right2"}, {&Screen::Right3, "Right3"},
            {&Screen::Right4, "Right4"}, {&Screen::Right5, "Right5"}};
        if ((s.*picture).Visible == visible)
            return "";
        for (auto [member, name] : kNames)
            if (member == picture)
                return std::string(name) + (visible ? "(hidden) " : "(shown) ");
        return "? ";
    }
};

TEST_F(Finisher, BlinkAlternatesAndItsPhaseCarriesIntoTheNextBlinkingPeriod)
{
    // The phase starts at 0, so the first tick after opening paints neutral; then every tick swaps.
    for (int tick = 1; tick <= 5; ++tick) {
        d.tick(TimerId::MukaTimer);
        EXPECT_EQ(s.mukaoption.BackColor, tick % 2 == 1 ? vbButtonFace : Pink) << "tick " << tick;
        EXPECT_EQ(s.Text1.HelpContextID, tick % 2) << "tick " << tick;
    }

    d.playRound(1, 1);
    d.playRound(2, 1); // back to -4: the blinking stops with phase 1
    ASSERT_EQ(s.MukaTimer.Interval, 0);
    d.playRound(1, 2); // -5 again
    d.tick(TimerId::MukaTimer);
    EXPECT_EQ(s.mukaoption.BackColor, Pink); // continues from phase 1, not from 0
    EXPECT_EQ(s.Text1.HelpContextID, 0);
}

TEST_F(Finisher, AnyOtherPhaseChangesNothing)
{
    s.Text1.HelpContextID = 7;
    const Screen before = s;
    d.tick(TimerId::MukaTimer);
    EXPECT_EQ(s, before);
}

TEST_F(Finisher, IsRefusedWhileTheRouletteRuns)
{
    d.click(やるぜ);
    d.tick(TimerId::Timer1);
    const Screen before = s;
    d.click(mukaoption);
    EXPECT_EQ(s, before);
    EXPECT_TRUE(d.tick(TimerId::MukaTimer)); // still blinking
}

TEST_F(Finisher, SevenStepsFromTheTauntToTheTitleCard)
{
    d.tick(TimerId::MukaTimer);
    d.click(mukaoption);
    EXPECT_EQ(s.KillTimer.Interval, 1500);
    EXPECT_EQ(s.MukaTimer.Interval, 0);
    EXPECT_FALSE(s.mukaoption.Visible || s.やるぜ.Visible || s.ぐう.Visible || s.ちょき.Visible || s.ぱあ.Visible);
    EXPECT_EQ(s.mukaoption.Caption, "むかつくぜころす！！");
    EXPECT_EQ(s.mukaoption.BackColor, vbButtonFace); // the colour of the last blink stays
    const Pictures all = {&Screen::Title, &Screen::Ikuze, &Screen::Aiko, &Screen::Win, &Screen::Lose, &Screen::End1,
        &Screen::End2, &Screen::End3, &Screen::End4, &Screen::Left1, &Screen::Left2, &Screen::Left3, &Screen::Left4,
        &Screen::Right1, &Screen::Right2, &Screen::Right3, &Screen::Right4, &Screen::Right5};

    // Every picture of the top band after the click and after each step.
    const struct {
        Pictures shown;
        const char* wins;
    } steps[] = {
        {{&Screen::Right4}, "0"},
        {{&Screen::Right4, &Screen::End1}, "0"},
        {{&Screen::Right4, &Screen::End2}, "0"},
        {{&Screen::End2, &Screen::Left4, &Screen::Right5}, "0"},
        {{&Screen::End3, &Screen::Left4, &Screen::Right5}, "0"},
        {{&Screen::End3, &Screen::Left4, &Screen::Right5}, "0"},
        {{&Screen::End4, &Screen::Left4, &Screen::Right5}, "100"},
        {{&Screen::Title, &Screen::End4, &Screen::Left4, &Screen::Right5}, "100"},
    };
    for (int step = 0; step <= 7; ++step) {
        if (step > 0) {
            ASSERT_TRUE(d.tick(TimerId::KillTimer));
        }
        SCOPED_TRACE("after step " + std::to_string(step));
        // Names every picture that is not as the row says.
        std::string wrong;
        for (auto picture : all) {
            bool expected = false;
            for (auto shown : steps[step].shown)
                expected = expected || shown == picture;
            wrong += nameIfNot(picture, expected);
        }
        EXPECT_EQ(wrong, "");
        EXPECT_EQ(s.TextWin.Text, steps[step].wins);
        EXPECT_EQ(s.Form.FinisherStep, step == 7 ? 0 : step);
        if (step < 7) {
            // The start button and the hands are refused while it runs, but the start still
            // hides the title and shows both labels: わたし hides Ore, and the title is put up by hand.
            d.clickOption(2);
            s.Title.Visible = true;
            Screen expected = s;
            expected.Title.Visible = false;
            expected.Ore.Visible = true;
            d.key(kKeypadDecimal);
            d.key(kKeypad1);
            d.click(ちょき);
            EXPECT_EQ(s, expected);
        }
    }
    EXPECT_EQ(s.KillTimer.Interval, 0);
    EXPECT_EQ(s.TextLose.Text, "0");
    EXPECT_TRUE(s.やるぜ.Visible && s.ぐう.Visible && s.ちょき.Visible && s.ぱあ.Visible);
    for (auto button : HandButtons)
        EXPECT_EQ((s.*button).BackColor, vbButtonFace);
    EXPECT_EQ(s.やるぜ.BackColor, Pink); // kept from the last judged round
    EXPECT_FALSE(s.mukaoption.Visible);  // no judge ran: the 100-point gap raises nothing
    EXPECT_FALSE(d.tick(TimerId::KillTimer));
}

TEST(FinisherFromAnyRound, TheTauntPressClearsEveryCardAndHand)
{
    // Every pair of hands in the round before the press, so each card and hand is up once.
    for (int opponent = 1; opponent <= 3; ++opponent) {
        for (int player = 1; player <= 3; ++player) {
            Driver d;
            const Screen& s = d.screen;
            d.screen.TextLose.Text = "9";
            d.playRound(1, 2); // ten behind: the taunt button blinks through any next round
            d.playRound(opponent, player);
            ASSERT_TRUE(s.mukaoption.Visible);
            ASSERT_EQ(s.Aiko.Visible + s.Win.Visible + s.Lose.Visible, 1);
            ASSERT_TRUE((s.*OpponentHands[opponent - 1]).Visible && (s.*PlayerHands[player - 1]).Visible);
            d.click(Button::mukaoption);
            EXPECT_FALSE(s.Aiko.Visible || s.Win.Visible || s.Lose.Visible) << opponent << " against " << player;
            for (int hand = 0; hand < 3; ++hand)
                EXPECT_FALSE((s.*OpponentHands[hand]).Visible || (s.*PlayerHands[hand]).Visible)
                    << opponent << " against " << player;
            EXPECT_TRUE(s.Right4.Visible);
        }
    }
}

TEST_F(Finisher, NextStartClearsTheHundredAndTheFinisherFrames)
{
    d.click(mukaoption);
    d.ticks(TimerId::KillTimer, 7);
    d.click(やるぜ);
    EXPECT_EQ(s.TextWin.Text, "0");
    EXPECT_EQ(s.TextLose.Text, "0");
    EXPECT_FALSE(s.Title.Visible || s.Left4.Visible || s.Right5.Visible || s.End4.Visible);
    EXPECT_TRUE(s.Ikuze.Visible);
    EXPECT_EQ(s.Timer1.Interval, 40);
}

TEST(FinisherFromAWinningGap, EndsInTheSameGreatVictory)
{
    Driver d;
    d.screen.TextWin.Text = "4";
    d.playRound(1, 3);
    ASSERT_EQ(d.screen.mukaoption.Caption, "よわっちいころす！！");
    d.click(Button::mukaoption);
    d.ticks(TimerId::KillTimer, 7);
    EXPECT_EQ(d.screen.TextWin.Text, "100");
    EXPECT_EQ(d.screen.TextLose.Text, "0");
    EXPECT_TRUE(d.screen.Title.Visible);
}

} // namespace
} // namespace torvane::test
