// SPDX-License-Identifier: MIT
// Torvane — Qt key presses as the key codes the game's key handler reads.
#pragma once

#include "KeyCodes.h"

#include <Qt>

#include <xkbcommon/xkbcommon-keysyms.h>

#include <algorithm>
#include <array>
#include <cstdint>

namespace torvane {

struct KeypadKey {
    std::uint32_t keysym; // XKB keysym, which X11 and Wayland give as the native virtual key
    Qt::Key key;          // as Qt reports it with Qt::KeypadModifier, where no keysym is given
    std::uint16_t keyCode;
    bool numLockOn; // the digit form: screen readers that use the keypad leave it to the program
};

// The five keypad keys the game uses, each in its NumLock-on and NumLock-off form.
// The decimal point comes as a period or a comma (KP_Separator), whichever the layout gives.
// clang-format off
inline constexpr std::array<KeypadKey, 11> kKeypadKeys{{
    {XKB_KEY_KP_0, Qt::Key_0, kKeypad0, true},       {XKB_KEY_KP_Insert, Qt::Key_Insert, kKeypad0, false},
    {XKB_KEY_KP_1, Qt::Key_1, kKeypad1, true},       {XKB_KEY_KP_End, Qt::Key_End, kKeypad1, false},
    {XKB_KEY_KP_2, Qt::Key_2, kKeypad2, true},       {XKB_KEY_KP_Down, Qt::Key_Down, kKeypad2, false},
    {XKB_KEY_KP_3, Qt::Key_3, kKeypad3, true},       {XKB_KEY_KP_Next, Qt::Key_PageDown, kKeypad3, false},
    {XKB_KEY_KP_Decimal, Qt::Key_Period, kKeypadDecimal, true},
    {XKB_KEY_KP_Separator, Qt::Key_Comma, kKeypadDecimal, true},
    {XKB_KEY_KP_Delete, Qt::Key_Delete, kKeypadDecimal, false},
}};
// clang-format on

// The keysyms of the game's keys in their NumLock-on form, which go to the game ahead of a screen reader.
inline constexpr auto kNumLockOnKeysyms = [] {
    std::array<std::uint32_t, 6> keysyms{};
    std::size_t n = 0;
    for (const KeypadKey& keypad : kKeypadKeys) {
        if (keypad.numLockOn)
            keysyms[n++] = keypad.keysym; // a seventh would not compile
    }
    return keysyms;
}();
// A zero would stand for every key of a platform that gives no keysym.
static_assert(std::ranges::find(kNumLockOnKeysyms, 0u) == kNumLockOnKeysyms.end());

// Given for every key outside the table: no key code the game acts on.
inline constexpr std::uint16_t kIgnoredKeyCode = 0;

// The key code of a press. A nonzero keysym alone decides, since some platforms (Wayland)
// leave out Qt::KeypadModifier; without one, the Qt key and the keypad flag do.
// The shift state never changes which keypad key it is.
std::uint16_t keyCodeOf(int key, Qt::KeyboardModifiers modifiers, std::uint32_t keysym = 0);

// The shift-state bits the key handler takes: 1 Shift, 2 Ctrl, 4 Alt.
std::uint16_t shiftStateOf(Qt::KeyboardModifiers modifiers);

} // namespace torvane
