// SPDX-License-Identifier: MIT
// Torvane tests — which Qt key presses are the game's keypad keys.
#include "KeyMap.h"

#include <gtest/gtest.h>

#include <ostream>

namespace torvane::test {
namespace {

struct KeyCase {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    std::uint16_t keyCode;
    std::uint32_t keysym = 0; // 0: a platform that gives none, such as offscreen
};

void PrintTo(const KeyCase& c, std::ostream* out)
{
    *out << "key 0x" << std::hex << c.key << " modifiers 0x" << c.modifiers.toInt() << " keysym 0x" << c.keysym
         << std::dec << " -> " << c.keyCode;
}

class KeyMapTest : public testing::TestWithParam<KeyCase> { };

TEST_P(KeyMapTest, GivesTheGamesKeyCode)
{
    EXPECT_EQ(keyCodeOf(GetParam().key, GetParam().modifiers, GetParam().keysym), GetParam().keyCode);
}

constexpr Qt::KeyboardModifiers kKeypad = Qt::KeypadModifier;
constexpr Qt::KeyboardModifiers kShiftedKeypad = Qt::KeypadModifier | Qt::ShiftModifier;

INSTANTIATE_TEST_SUITE_P(Keys, KeyMapTest,
    testing::Values(
        // NumLock on.
        KeyCase{Qt::Key_0, kKeypad, 96}, KeyCase{Qt::Key_1, kKeypad, 97}, KeyCase{Qt::Key_2, kKeypad, 98},
        KeyCase{Qt::Key_3, kKeypad, 99}, KeyCase{Qt::Key_Period, kKeypad, 110}, KeyCase{Qt::Key_Comma, kKeypad, 110},
        // NumLock off, or NumLock on with Shift held: the same physical keys.
        KeyCase{Qt::Key_Insert, kKeypad, 96}, KeyCase{Qt::Key_End, kKeypad, 97}, KeyCase{Qt::Key_Down, kKeypad, 98},
        KeyCase{Qt::Key_PageDown, kKeypad, 99}, KeyCase{Qt::Key_Delete, kKeypad, 110},
        KeyCase{Qt::Key_End, kShiftedKeypad, 97}, KeyCase{Qt::Key_2, kShiftedKeypad, 98},
        // Keys elsewhere on the keyboard, and keypad keys the game does not use.
        KeyCase{Qt::Key_1, Qt::NoModifier, 0}, KeyCase{Qt::Key_Period, Qt::NoModifier, 0},
        KeyCase{Qt::Key_Down, Qt::NoModifier, 0}, KeyCase{Qt::Key_Delete, Qt::NoModifier, 0},
        KeyCase{Qt::Key_4, kKeypad, 0}, KeyCase{Qt::Key_Enter, kKeypad, 0}, KeyCase{Qt::Key_Space, Qt::NoModifier, 0},
        // With a keysym, as X11 and Wayland give: the keysym decides, keypad flag or not
        // (Wayland leaves it out), NumLock on and off.
        KeyCase{Qt::Key_0, Qt::NoModifier, 96, 0xffb0}, KeyCase{Qt::Key_Insert, Qt::NoModifier, 96, 0xff9e},
        KeyCase{Qt::Key_1, Qt::NoModifier, 97, 0xffb1}, KeyCase{Qt::Key_End, kKeypad, 97, 0xff9c},
        KeyCase{Qt::Key_2, Qt::NoModifier, 98, 0xffb2}, KeyCase{Qt::Key_Down, Qt::NoModifier, 98, 0xff99},
        KeyCase{Qt::Key_3, kKeypad, 99, 0xffb3}, KeyCase{Qt::Key_PageDown, Qt::NoModifier, 99, 0xff9b},
        KeyCase{Qt::Key_Period, Qt::NoModifier, 110, 0xffae}, KeyCase{Qt::Key_Comma, Qt::NoModifier, 110, 0xffac},
        KeyCase{Qt::Key_Delete, Qt::NoModifier, 110, 0xff9f},
        // Main-row digits, arrows and letters whose keysyms equal the game's key codes (a b c n `)
        // are not keypad keys, even with the keypad flag.
        KeyCase{Qt::Key_2, Qt::NoModifier, 0, 0x32}, KeyCase{Qt::Key_Down, kKeypad, 0, 0xff54},
        KeyCase{Qt::Key_A, Qt::NoModifier, 0, 0x61}, KeyCase{Qt::Key_B, Qt::NoModifier, 0, 0x62},
        KeyCase{Qt::Key_C, Qt::NoModifier, 0, 0x63}, KeyCase{Qt::Key_N, Qt::NoModifier, 0, 0x6e},
        KeyCase{Qt::Key_QuoteLeft, Qt::NoModifier, 0, 0x60}, KeyCase{Qt::Key_5, kKeypad, 0, 0xffb5}));

TEST(ShiftState, CarriesShiftControlAndAltBits)
{
    EXPECT_EQ(shiftStateOf(Qt::NoModifier), 0);
    EXPECT_EQ(shiftStateOf(Qt::ShiftModifier | Qt::KeypadModifier), 1);
    EXPECT_EQ(shiftStateOf(Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier), 7);
}

} // namespace
} // namespace torvane::test
