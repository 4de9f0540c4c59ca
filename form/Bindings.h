// SPDX-License-Identifier: MIT
// Torvane — which part of the game's state each element of the window shows, and its event.
#pragma once

#include "ElementTable.h"
#include "Game.h"
#include "Screen.h"

#include <array>
#include <variant>

namespace torvane::form {

using Member = std::variant<std::monostate, PictureBox Screen::*, TextBox Screen::*, CommandButton Screen::*,
    OptionButton Screen::*, Timer Screen::*>;
using Handler = void (Game::*)();

// Pairs one element with the Screen member that holds its state and the Game handler that its
// click or tick runs. Form::click and Form::tick look it up by element to dispatch.
struct Binding {
    Member member;           // empty: the element shows nothing of the game's state
    Handler event = nullptr; // its click or tick handler
};

// An immediately invoked constexpr lambda builds the table. Each bind call writes the slot that
// indexOf gives, so the order of the calls below does not matter. An element no call reaches keeps
// the default Binding, an empty member and no handler, which the check below rejects unless its
// kind is Frame.
inline constexpr std::array<Binding, kElementCount> kBindings = [] {
    using E = Element;
    std::array<Binding, kElementCount> b{};
    // The event defaults to nullptr, so picture and text boxes get no handler. Each command
    // button, option button and timer below is given one, since Form calls those kinds' event
    // directly.
    auto bind = [&b](E element, Member member, Handler event = nullptr) { b[indexOf(element)] = {member, event}; };
    bind(E::Title, &Screen::Title);
    bind(E::Right5, &Screen::Right5);
    // Frame1 only groups the four option buttons. Its kind Frame must map to monostate.
    bind(E::Frame1, std::monostate{});
    bind(E::Option4, &Screen::Option4, &Game::Option4_Click);
    bind(E::Option3, &Screen::Option3, &Game::Option3_Click);
    bind(E::Option2, &Screen::Option2, &Game::Option2_Click);
    bind(E::Option1, &Screen::Option1, &Game::Option1_Click);
    // Form::tick reads the Interval through this member and drops the tick when it is 0.
    bind(E::KillTimer, &Screen::KillTimer, &Game::KillTimer_Timer);
    bind(E::MukaTimer, &Screen::MukaTimer, &Game::MukaTimer_Timer);
    bind(E::mukaoption, &Screen::mukaoption, &Game::mukaoption_Click);
    bind(E::TextLose, &Screen::TextLose);
    bind(E::TextWin, &Screen::TextWin);
    bind(E::Left1, &Screen::Left1);
    bind(E::Right1, &Screen::Right1);
    bind(E::Ikuze, &Screen::Ikuze);
    bind(E::Left3, &Screen::Left3);
    bind(E::Left2, &Screen::Left2);
    bind(E::Right3, &Screen::Right3);
    bind(E::Right2, &Screen::Right2);
    bind(E::Aiko, &Screen::Aiko);
    bind(E::Win, &Screen::Win);
    bind(E::Lose, &Screen::Lose);
    bind(E::Right4, &Screen::Right4);
    bind(E::End1, &Screen::End1);
    bind(E::End2, &Screen::End2);
    bind(E::End4, &Screen::End4);
    bind(E::End3, &Screen::End3);
    bind(E::Left4, &Screen::Left4);
    bind(E::Text1, &Screen::Text1);
    bind(E::やるぜ, &Screen::やるぜ, &Game::やるぜ_Click);
    bind(E::Timer1, &Screen::Timer1, &Game::Timer1_Timer);
    bind(E::ぱあ, &Screen::ぱあ, &Game::ぱあ_Click);
    bind(E::ちょき, &Screen::ちょき, &Game::ちょき_Click);
    bind(E::ぐう, &Screen::ぐう, &Game::ぐう_Click);
    bind(E::Watasi, &Screen::Watasi);
    bind(E::Mi, &Screen::Mi);
    bind(E::Wasi, &Screen::Wasi);
    bind(E::Ore, &Screen::Ore);
    bind(E::Teki, &Screen::Teki);
    return b;
}();

// A direct array index. It relies on the ElementTable assertion that each row stands at its enum's
// index, the same index kBindings was filled by.
constexpr const Binding& binding(Element element) { return kBindings[indexOf(element)]; }

// Each binding holds the state of its element's kind.
static_assert([] {
    // Walks kElements rather than kBindings, so each element's declared kind is checked against
    // the alternative bound to it. For example, Option4 is an OptionButton row, so its member must
    // hold OptionButton Screen::*.
    for (const ElementRow& row : kElements) {
        const Member& member = kBindings[indexOf(row.element)].member;
        const bool ok = [&] {
            switch (row.kind) {
            case Kind::PictureBox: return std::holds_alternative<PictureBox Screen::*>(member);
            case Kind::TextBox: return std::holds_alternative<TextBox Screen::*>(member);
            case Kind::CommandButton: return std::holds_alternative<CommandButton Screen::*>(member);
            case Kind::OptionButton: return std::holds_alternative<OptionButton Screen::*>(member);
            case Kind::Frame: return std::holds_alternative<std::monostate>(member);
            case Kind::Timer: return std::holds_alternative<Timer Screen::*>(member);
            }
            // Reached only by a Kind value outside the listed enumerators, which counts as a
            // failure.
            return false;
        }();
        if (!ok)
            return false;
    }
    // A mismatch stops compilation here rather than making Form's std::get throw
    // bad_variant_access at a click or tick.
    return true;
}());

} // namespace torvane::form
