// SPDX-License-Identifier: MIT
// Torvane — every rule of play, as handlers of the window's events.
#include "Game.h"

#include "Conversions.h"
#include "KeyCodes.h"
#include "Roulette.h"

#include <array>
#include <string>

namespace torvane {

namespace {

// Timer periods in milliseconds: a roulette step, a blink of the taunt button, a finisher step.
constexpr std::int32_t kRouletteInterval = 40;
constexpr std::int32_t kBlinkInterval = 250;
constexpr std::int32_t kFinisherInterval = 1500;

// The taunt button shows while wins and losses are further apart than this, either way.
constexpr std::int32_t kTauntGap = 4;

// The finisher's score: this many wins to none, which the next start clears.
constexpr int kFinisherWins = 100;

enum class Outcome { None, Win, Lose };

// kOutcome[opponent][player] for two different hands; a row or column 0 is "no hand".
constexpr Outcome N = Outcome::None, W = Outcome::Win, L = Outcome::Lose;
constexpr std::array<std::array<Outcome, 4>, 4> kOutcome{{
    //  none rock scissors paper   (player)
    {{N, N, N, N}}, // opponent: no hand
    {{N, N, L, W}}, // opponent: rock
    {{N, W, N, L}}, // opponent: scissors
    {{N, L, W, N}}, // opponent: paper
}};

// What each tick of the finisher does, from step 1; any other step does nothing.
using FinisherStep = void (*)(Screen&);
constexpr std::array<FinisherStep, 7> kFinisherSteps{
    [](Screen& s) { s.End1.Visible = true; },
    [](Screen& s) {
        s.End2.Visible = true;
        s.End1.Visible = false;
    },
    [](Screen& s) {
        s.Left4.Visible = true;
        s.Left1.Visible = false;
        s.Left2.Visible = false;
        s.Left3.Visible = false;
        s.Right4.Visible = false;
        s.Right5.Visible = true;
    },
    [](Screen& s) {
        s.End3.Visible = true;
        s.End2.Visible = false;
    },
    [](Screen&) {}, // holds the great-victory frame a second tick
    [](Screen& s) {
        s.End4.Visible = true;
        s.End3.Visible = false;
        s.TextWin.Text = NumberToText(kFinisherWins);
        s.TextLose.Text = "0";
    },
    [](Screen& s) {
        s.Title.Visible = true;
        s.KillTimer.Interval = 0;
        s.Form.FinisherStep = 0;
        s.やるぜ.Visible = true;
        s.ぐう.Visible = true;
        s.ちょき.Visible = true;
        s.ぱあ.Visible = true;
        for (auto button : HandButtons)
            (s.*button).BackColor = vbButtonFace;
    },
};

} // namespace

void Game::やるぜ_Click()
{
    Screen& s = screen;
    s.Title.Visible = false;
    s.Ore.Visible = true;
    s.Teki.Visible = true;
    if (s.KillTimer.Interval != 0)
        return;
    // Clears the score the finisher leaves behind, also while the roulette runs.
    if (TextToNumber(s.TextWin.Text) == kFinisherWins && TextToNumber(s.TextLose.Text) == 0) {
        s.TextWin.Text = "0";
        s.TextLose.Text = "0";
    }
    if (s.Timer1.Interval != 0)
        return;
    for (auto button : HandButtons)
        (s.*button).BackColor = Pink;
    s.やるぜ.BackColor = vbButtonFace;
    s.Ikuze.Visible = true;
    s.Win.Visible = false;
    s.Lose.Visible = false;
    s.Aiko.Visible = false;
    s.Timer1.Interval = kRouletteInterval;
    s.Left4.Visible = false;
    s.Right5.Visible = false;
    s.End1.Visible = false;
    s.End2.Visible = false;
    s.End3.Visible = false;
    s.End4.Visible = false;
}

void Game::Timer1_Timer()
{
    Screen& s = screen;
    if (s.Timer1.Interval == 0)
        return;
    s.Text1.Text = NumberToText(TextToNumber(s.Text1.Text) + 1);
    // Read back: the field keeps one character, so "10" is seen as "1".
    const int hand = handOfCounter(s.Text1.Text.str());
    if (hand == 0)
        return;
    const int previous = (hand + 1) % 3; // index of the hand before it in rock, scissors, paper
    (s.*OpponentHands[hand - 1]).Visible = true;
    (s.*OpponentHands[previous]).Visible = false;
    (s.*PlayerHands[hand - 1]).Visible = true;
    (s.*PlayerHands[previous]).Visible = false;
}

void Game::ぐう_Click() { chooseHand(1); }
void Game::ちょき_Click() { chooseHand(2); }
void Game::ぱあ_Click() { chooseHand(3); }

void Game::chooseHand(int hand)
{
    Screen& s = screen;
    if (s.Timer1.Interval == 0)
        return;
    (s.*PlayerHands[hand - 1]).Visible = true;
    for (int other = 1; other <= 3; ++other) {
        if (other != hand)
            (s.*PlayerHands[other - 1]).Visible = false;
    }
    s.Timer1.Interval = 0;
    Judge();
}

void Game::Judge()
{
    Screen& s = screen;
    s.Ikuze.Visible = false;
    const int opponent = handOfCounter(s.Text1.Text.str());
    int player = 0;
    for (int hand = 1; hand <= 3; ++hand) {
        if (!(s.*PlayerHands[hand - 1]).Visible)
            continue;
        player = hand;
        for (int button = 1; button <= 3; ++button)
            (s.*HandButtons[button - 1]).BackColor = button == hand ? LightBlue : vbButtonFace;
    }
    if (opponent == player) {
        s.Aiko.Visible = true;
        s.やるぜ.BackColor = Pink;
        return;
    }
    switch (kOutcome[opponent][player]) {
    case Outcome::Win: s.Win.Visible = true; break;
    case Outcome::Lose: s.Lose.Visible = true; break;
    case Outcome::None: break;
    }
    if (s.Lose.Visible)
        s.TextLose.Text = NumberToText(TextToNumber(s.TextLose.Text) + 1);
    if (s.Win.Visible)
        s.TextWin.Text = NumberToText(TextToNumber(s.TextWin.Text) + 1);
    const std::int32_t gap = NumberToInteger(TextToNumber(s.TextWin.Text) - TextToNumber(s.TextLose.Text));
    if (gap < -kTauntGap) {
        s.mukaoption.Caption = "むかつくぜころす！！";
        s.mukaoption.Visible = true;
        s.MukaTimer.Interval = kBlinkInterval;
    } else if (gap > kTauntGap) {
        s.mukaoption.Caption = "よわっちいころす！！";
        s.mukaoption.Visible = true;
        s.MukaTimer.Interval = kBlinkInterval;
    } else {
        s.mukaoption.Visible = false;
        s.MukaTimer.Interval = 0;
    }
    s.やるぜ.BackColor = Pink;
}

void Game::MukaTimer_Timer()
{
    Screen& s = screen;
    const std::int32_t phase = s.Text1.HelpContextID;
    if (phase == 1) {
        s.mukaoption.BackColor = Pink;
        s.Text1.HelpContextID = 0;
    } else if (phase == 0) {
        s.mukaoption.BackColor = vbButtonFace;
        s.Text1.HelpContextID = 1;
    }
}

void Game::mukaoption_Click()
{
    Screen& s = screen;
    if (s.Timer1.Interval != 0)
        return;
    s.やるぜ.Visible = false;
    s.ぐう.Visible = false;
    s.ちょき.Visible = false;
    s.ぱあ.Visible = false;
    s.KillTimer.Interval = kFinisherInterval;
    s.MukaTimer.Interval = 0;
    s.mukaoption.Visible = false;
    s.Aiko.Visible = false;
    s.Win.Visible = false;
    s.Lose.Visible = false;
    s.Ikuze.Visible = false;
    s.Right4.Visible = true;
    s.Right1.Visible = false;
    s.Right2.Visible = false;
    s.Right3.Visible = false;
    s.Left1.Visible = false;
    s.Left2.Visible = false;
    s.Left3.Visible = false;
}

void Game::KillTimer_Timer()
{
    Screen& s = screen;
    s.Form.FinisherStep = s.Form.FinisherStep + 1; // never reaches the 32-bit limit: step 7 resets it
    const std::int32_t step = s.Form.FinisherStep;
    if (step >= 1 && step <= static_cast<std::int32_t>(kFinisherSteps.size()))
        kFinisherSteps[static_cast<std::size_t>(step - 1)](s);
}

void Game::Form_KeyDown(std::uint16_t KeyCode, std::uint16_t /*Shift*/)
{
    struct KeyAction {
        std::uint16_t keyCode;
        void (Game::*handler)();
    };
    static constexpr std::array<KeyAction, 4> kKeypad{{
        {kKeypad1, &Game::ぐう_Click},
        {kKeypad2, &Game::ちょき_Click},
        {kKeypad3, &Game::ぱあ_Click},
        {kKeypadDecimal, &Game::やるぜ_Click},
    }};
    for (const KeyAction& key : kKeypad) {
        if (key.keyCode == KeyCode) {
            (this->*key.handler)();
            return;
        }
    }
    // Keypad 0 is the only key that asks whether its button is on screen.
    if (KeyCode == kKeypad0 && screen.mukaoption.Visible)
        mukaoption_Click();
}

void Game::Option1_Click() { showPronoun(0); }
void Game::Option2_Click() { showPronoun(1); }
void Game::Option3_Click() { showPronoun(2); }
void Game::Option4_Click() { showPronoun(3); }

void Game::showPronoun(int label)
{
    (screen.*PronounLabels[static_cast<std::size_t>(label)]).Visible = true;
    for (std::size_t other = 0; other < PronounLabels.size(); ++other) {
        if (other != static_cast<std::size_t>(label))
            (screen.*PronounLabels[other]).Visible = false;
    }
}

} // namespace torvane
