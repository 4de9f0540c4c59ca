// SPDX-License-Identifier: MIT
// Torvane — every element property the game reads or writes, with its opening value.
#pragma once

#include "Colour.h"
#include "TextProperty.h"

#include <array>
#include <cstdint>
#include <string>

namespace torvane {

struct PictureBox {
    bool Visible = false;

    friend bool operator==(const PictureBox&, const PictureBox&) = default;
};

struct TextBox {
    bool Visible = true;
    TextProperty Text{"0"};
    std::int32_t HelpContextID = 0;

    friend bool operator==(const TextBox&, const TextBox&) = default;
};

struct CommandButton {
    bool Visible = true;
    Colour BackColor = vbButtonFace;
    std::string Caption;

    friend bool operator==(const CommandButton&, const CommandButton&) = default;
};

struct OptionButton {
    bool Value = false; // selected

    friend bool operator==(const OptionButton&, const OptionButton&) = default;
};

// A timer runs while its Interval is not 0.
struct Timer {
    std::int32_t Interval = 0;

    friend bool operator==(const Timer&, const Timer&) = default;
};

// The window's own integer.
struct Window {
    std::int32_t FinisherStep = 0;

    friend bool operator==(const Window&, const Window&) = default;
};

// The game keeps no variables of its own: this is the whole state, as the window holds it.
struct Screen {
    // Cards.
    PictureBox Title{true};
    PictureBox Ikuze{true}; // under Title from the opening
    PictureBox Aiko, Win, Lose;
    PictureBox End1, End2, End3, End4;
    // The opponent's side.
    PictureBox Left1, Left2, Left3, Left4;
    PictureBox Teki;
    // The player's side.
    PictureBox Right1, Right2, Right3, Right4, Right5;
    PictureBox Ore, Watasi, Mi, Wasi;

    TextBox TextWin;
    TextBox TextLose;
    // Roulette counter (Text, one character) and blink phase (HelpContextID).
    TextBox Text1{false, TextProperty{"0", 1}, 0};

    CommandButton やるぜ{true, Pink, "いくぜ！"};
    CommandButton ぐう{true, vbButtonFace, "ぐう"};
    CommandButton ちょき{true, vbButtonFace, "ちょき"};
    CommandButton ぱあ{true, vbButtonFace, "ぱあ"};
    CommandButton mukaoption{false, vbButtonFace, ""};

    OptionButton Option1{true}, Option2, Option3, Option4;

    Timer Timer1;    // roulette
    Timer MukaTimer; // taunt button blink
    Timer KillTimer; // finisher, one step a tick

    Window Form; // the window, as the handlers call it

    friend bool operator==(const Screen&, const Screen&) = default;
};

// Groups, in the order the rules name them; index n-1 holds hand n.
inline constexpr std::array<PictureBox Screen::*, 3> OpponentHands{&Screen::Left1, &Screen::Left2, &Screen::Left3};
inline constexpr std::array<PictureBox Screen::*, 3> PlayerHands{&Screen::Right1, &Screen::Right2, &Screen::Right3};
inline constexpr std::array<CommandButton Screen::*, 3> HandButtons{&Screen::ぐう, &Screen::ちょき, &Screen::ぱあ};
inline constexpr std::array<PictureBox Screen::*, 4> PronounLabels{
    &Screen::Ore, &Screen::Watasi, &Screen::Mi, &Screen::Wasi};

} // namespace torvane
