// SPDX-License-Identifier: MIT
// The keypad that mirrors the five buttons, and the pronoun options.
#include "Driver.h"
#include "KeyCodes.h"

#include <gtest/gtest.h>

namespace torvane::test {
namespace {

using enum Button;

// A key and the button whose click it must equal, in two situations: during the
// roulette, and idle with the taunt button blinking.
struct KeyCase {
    // Key code passed to Driver::key, one of the five keypad constants from KeyCodes.h.
    std::uint16_t keyCode;
    Button button;
};

// Each case builds two drivers from the same start, presses the key on one and clicks the button
// on the other, and then requires equal screens.
class Keypad : public ::testing::TestWithParam<KeyCase> {
protected:
    // Starts five behind, then starts the roulette and ticks Timer1 twice, so the hand buttons
    // accept input. Each call builds a fresh Driver, so the key side and the click side share no
    // state.
    static Driver roulette()
    {
        Driver d;
        d.screen.TextLose.Text = "4";
        d.playRound(1, 2);
        d.click(やるぜ);
        d.ticks(TimerId::Timer1, 2);
        return d;
    }
    // Stops right after the fifth loss: idle, with the taunt button blinking and no roulette
    // running.
    static Driver blinking()
    {
        Driver d;
        d.screen.TextLose.Text = "4";
        d.playRound(1, 2);
        return d;
    }
};

TEST_P(Keypad, ActsExactlyLikeItsButtonWhateverTheShiftState)
{
    for (auto start : {&Keypad::roulette, &Keypad::blinking}) {
        // Covers each single shift bit and all three together; the key must act the same under
        // every one.
        for (std::uint16_t shift : {0, 1, 2, 4, 7}) {
            Driver byKey = start();
            Driver byClick = start();
            byKey.key(GetParam().keyCode, shift);
            byClick.click(GetParam().button);
            EXPECT_EQ(byKey.screen, byClick.screen) << "key " << GetParam().keyCode << " shift " << shift;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(FiveKeys, Keypad,
    ::testing::Values(KeyCase{kKeypad1, ぐう}, KeyCase{kKeypad2, ちょき}, KeyCase{kKeypad3, ぱあ},
        KeyCase{kKeypadDecimal, やるぜ}, KeyCase{kKeypad0, mukaoption}));

TEST(Keyboard, KeypadZeroActsOnlyWhileTheTauntButtonIsVisible)
{
    Driver d;
    d.screen.TextLose.Text = "4";
    d.playRound(1, 2);
    // Keypad 0 is gated on Visible alone, so hiding the button must make the key do nothing even
    // though a finisher could start.
    d.screen.mukaoption.Visible = false; // hidden, though the state would allow the finisher
    const Screen before = d.screen;
    d.key(kKeypad0);
    EXPECT_EQ(d.screen, before);
    d.screen.mukaoption.Visible = true;
    d.key(kKeypad0);
    // A 1500 ms KillTimer interval means the finisher has started.
    EXPECT_EQ(d.screen.KillTimer.Interval, 1500);
}

TEST(Keyboard, EveryOtherKeyDoesNothing)
{
    Driver d;
    d.screen.TextLose.Text = "4";
    d.playRound(1, 2);
    d.click(やるぜ);
    d.tick(TimerId::Timer1); // every button would act now but the taunt
    const Screen before = d.screen;
    // A 32-bit counter lets the loop pass 0xFFFF and end; code % 8 cycles the shift state through
    // 0 to 7.
    for (std::uint32_t code = 0; code <= 0xFFFF; ++code) {
        if (code == kKeypad0 || code == kKeypad1 || code == kKeypad2 || code == kKeypad3 || code == kKeypadDecimal)
            continue;
        d.key(static_cast<std::uint16_t>(code), static_cast<std::uint16_t>(code % 8));
    }
    EXPECT_EQ(d.screen, before);
}

TEST(Pronoun, EachOptionShowsItsLabelAloneAndTouchesNothingElse)
{
    PictureBox Screen::*const labels[] = {&Screen::Ore, &Screen::Watasi, &Screen::Mi, &Screen::Wasi};
    OptionButton Screen::*const options[] = {&Screen::Option1, &Screen::Option2, &Screen::Option3, &Screen::Option4};
    Driver d;
    // Plays one round first, so that cards and hands are on screen and must stay untouched.
    d.playRound(1, 3);
    // Option 3 comes twice, so picking it again must also leave only its own label and value set.
    for (int chosen : {2, 4, 3, 1, 3}) {
        Screen expected = d.screen;
        for (int n = 1; n <= 4; ++n) {
            (expected.*labels[n - 1]).Visible = n == chosen;
            (expected.*options[n - 1]).Value = n == chosen;
        }
        d.clickOption(chosen);
        EXPECT_EQ(d.screen, expected) << "option " << chosen;
    }
}

TEST(Pronoun, NoLabelBeforeTheFirstStartAndOreAtEveryStart)
{
    Driver d;
    for (auto label : PronounLabels)
        EXPECT_FALSE((d.screen.*label).Visible);
    EXPECT_TRUE(d.screen.Option1.Value);

    d.clickOption(2);
    // A start shows Ore as well, even while another pronoun is chosen.
    d.click(やるぜ);
    EXPECT_TRUE(d.screen.Watasi.Visible); // drawn over Ore
    EXPECT_TRUE(d.screen.Ore.Visible);
    d.clickOption(1);
    EXPECT_TRUE(d.screen.Ore.Visible);
    EXPECT_FALSE(d.screen.Watasi.Visible);
}

} // namespace
} // namespace torvane::test
