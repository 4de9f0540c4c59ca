// SPDX-License-Identifier: MIT
// Torvane — Qt key presses as the key codes the game's key handler reads.
#pragma once

#include "KeyCodes.h"

#include <Qt>

#include <array>
#include <cstdint>

namespace torvane {

struct KeypadKey {
    std::uint32_t keysym; // XKB keysym, which X11 and Wayland give as the native virtual key
    Qt::Key key;          // as Qt reports it with Qt::KeypadModifier, where no keysym is given
    std::uint16_t keyCode;
};

// The five keypad keys the game uses, each in its NumLock-on and NumLock-off form.
// The decimal point comes as a period or a comma (KP_Separator), whichever the layout gives.
// clang-format off
inline constexpr std::array<KeypadKey, 11> kKeypadKeys{{
    {0xffb0, Qt::Key_0, kKeypad0},      {0xff9e, Qt::Key_Insert, kKeypad0},   // keypad 0: KP_0, KP_Insert
    {0xffb1, Qt::Key_1, kKeypad1},      {0xff9c, Qt::Key_End, kKeypad1},      // keypad 1: KP_1, KP_End
    {0xffb2, Qt::Key_2, kKeypad2},      {0xff99, Qt::Key_Down, kKeypad2},     // keypad 2: KP_2, KP_Down
    {0xffb3, Qt::Key_3, kKeypad3},      {0xff9b, Qt::Key_PageDown, kKeypad3}, // keypad 3: KP_3, KP_Next
    // keypad decimal point: KP_Decimal, KP_Separator, KP_Delete
    {0xffae, Qt::Key_Period, kKeypadDecimal}, {0xffac, Qt::Key_Comma, kKeypadDecimal},
    {0xff9f, Qt::Key_Delete, kKeypadDecimal},
}};
// clang-format on

// Given for every key outside the table: no key code the game acts on.
inline constexpr std::uint16_t kIgnoredKeyCode = 0;

// The key code of a press. A nonzero keysym alone decides, since some platforms (Wayland)
// leave out Qt::KeypadModifier; without one, the Qt key and the keypad flag do.
// The shift state never changes which keypad key it is.
std::uint16_t keyCodeOf(int key, Qt::KeyboardModifiers modifiers, std::uint32_t keysym = 0);

// The shift-state bits the key handler takes: 1 Shift, 2 Ctrl, 4 Alt.
std::uint16_t shiftStateOf(Qt::KeyboardModifiers modifiers);

} // namespace torvane
