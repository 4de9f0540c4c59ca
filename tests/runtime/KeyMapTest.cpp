// SPDX-License-Identifier: MIT
// Torvane tests — which Qt key presses are the game's keypad keys.
#include "KeyMap.h"

#include <gtest/gtest.h>
#include <xkbcommon/xkbcommon-keysyms.h>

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
        KeyCase{Qt::Key_0, Qt::NoModifier, 96, XKB_KEY_KP_0},
        KeyCase{Qt::Key_Insert, Qt::NoModifier, 96, XKB_KEY_KP_Insert},
        KeyCase{Qt::Key_1, Qt::NoModifier, 97, XKB_KEY_KP_1}, KeyCase{Qt::Key_End, kKeypad, 97, XKB_KEY_KP_End},
        KeyCase{Qt::Key_2, Qt::NoModifier, 98, XKB_KEY_KP_2},
        KeyCase{Qt::Key_Down, Qt::NoModifier, 98, XKB_KEY_KP_Down}, KeyCase{Qt::Key_3, kKeypad, 99, XKB_KEY_KP_3},
        KeyCase{Qt::Key_PageDown, Qt::NoModifier, 99, XKB_KEY_KP_Next},
        KeyCase{Qt::Key_Period, Qt::NoModifier, 110, XKB_KEY_KP_Decimal},
        KeyCase{Qt::Key_Comma, Qt::NoModifier, 110, XKB_KEY_KP_Separator},
        KeyCase{Qt::Key_Delete, Qt::NoModifier, 110, XKB_KEY_KP_Delete},
        // Main-row digits, arrows and letters whose keysyms equal the game's key codes (a b c n `)
        // are not keypad keys, even with the keypad flag.
        KeyCase{Qt::Key_2, Qt::NoModifier, 0, XKB_KEY_2}, KeyCase{Qt::Key_Down, kKeypad, 0, XKB_KEY_Down},
        KeyCase{Qt::Key_A, Qt::NoModifier, 0, XKB_KEY_a}, KeyCase{Qt::Key_B, Qt::NoModifier, 0, XKB_KEY_b},
        KeyCase{Qt::Key_C, Qt::NoModifier, 0, XKB_KEY_c}, KeyCase{Qt::Key_N, Qt::NoModifier, 0, XKB_KEY_n},
        KeyCase{Qt::Key_QuoteLeft, Qt::NoModifier, 0, XKB_KEY_grave}, KeyCase{Qt::Key_5, kKeypad, 0, XKB_KEY_KP_5}));

TEST(ShiftState, CarriesShiftControlAndAltBits)
{
    EXPECT_EQ(shiftStateOf(Qt::NoModifier), 0);
    EXPECT_EQ(shiftStateOf(Qt::ShiftModifier | Qt::KeypadModifier), 1);
    EXPECT_EQ(shiftStateOf(Qt::ControlModifier), 2);
    EXPECT_EQ(shiftStateOf(Qt::AltModifier | Qt::MetaModifier), 4);
    EXPECT_EQ(shiftStateOf(Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier), 7);
}

} // namespace
} // namespace torvane::test
