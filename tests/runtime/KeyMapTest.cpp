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
};

void PrintTo(const KeyCase& c, std::ostream* out)
{
    *out << "key 0x" << std::hex << c.key << " modifiers 0x" << c.modifiers.toInt() << std::dec << " -> " << c.keyCode;
}

class KeyMapTest : public testing::TestWithParam<KeyCase> {};

TEST_P(KeyMapTest, GivesTheGamesKeyCode)
{
    EXPECT_EQ(keyCodeOf(GetParam().key, GetParam().modifiers), GetParam().keyCode);
}

constexpr Qt::KeyboardModifiers kKeypad = Qt::KeypadModifier;
constexpr Qt::KeyboardModifiers kShiftedKeypad = Qt::KeypadModifier | Qt::ShiftModifier;

INSTANTIATE_TEST_SUITE_P(
    Keys, KeyMapTest,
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
        KeyCase{Qt::Key_4, kKeypad, 0}, KeyCase{Qt::Key_Enter, kKeypad, 0}, KeyCase{Qt::Key_Space, Qt::NoModifier, 0}));

TEST(ShiftState, CarriesShiftControlAndAltBits)
{
    EXPECT_EQ(shiftStateOf(Qt::NoModifier), 0);
    EXPECT_EQ(shiftStateOf(Qt::ShiftModifier | Qt::KeypadModifier), 1);
    EXPECT_EQ(shiftStateOf(Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier), 7);
}

} // namespace
} // namespace torvane::test
