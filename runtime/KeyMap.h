// Torvane — Qt key presses as the key codes the game's key handler reads.
#pragma once

#include "KeyCodes.h"

#include <Qt>

#include <array>
#include <cstdint>

namespace torvane {

struct KeypadKey {
    Qt::Key key; // as Qt reports it with Qt::KeypadModifier
    std::uint16_t keyCode;
};

// The five keypad keys the game uses, each in its NumLock-on and NumLock-off form.
// The decimal point comes as a period or a comma, whichever the layout gives.
inline constexpr std::array<KeypadKey, 11> kKeypadKeys{{
    {Qt::Key_0, kKeypad0},      {Qt::Key_Insert, kKeypad0},
    {Qt::Key_1, kKeypad1},      {Qt::Key_End, kKeypad1},
    {Qt::Key_2, kKeypad2},      {Qt::Key_Down, kKeypad2},
    {Qt::Key_3, kKeypad3},      {Qt::Key_PageDown, kKeypad3},
    {Qt::Key_Period, kKeypadDecimal}, {Qt::Key_Comma, kKeypadDecimal}, {Qt::Key_Delete, kKeypadDecimal},
}};

// Given for every key outside the table: no key code the game acts on.
inline constexpr std::uint16_t kIgnoredKeyCode = 0;

// The key code of a press; the shift state never changes which keypad key it is.
std::uint16_t keyCodeOf(int key, Qt::KeyboardModifiers modifiers);

// The shift-state bits the key handler takes: 1 Shift, 2 Ctrl, 4 Alt.
std::uint16_t shiftStateOf(Qt::KeyboardModifiers modifiers);

} // namespace torvane
