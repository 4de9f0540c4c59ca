// Torvane — Qt key presses as the key codes the game's key handler reads.
#pragma once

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
    {Qt::Key_0, 96},      {Qt::Key_Insert, 96},   // keypad 0
    {Qt::Key_1, 97},      {Qt::Key_End, 97},      // keypad 1
    {Qt::Key_2, 98},      {Qt::Key_Down, 98},     // keypad 2
    {Qt::Key_3, 99},      {Qt::Key_PageDown, 99}, // keypad 3
    {Qt::Key_Period, 110}, {Qt::Key_Comma, 110}, {Qt::Key_Delete, 110}, // keypad decimal point
}};

// Given for every key outside the table: no key code the game acts on.
inline constexpr std::uint16_t kIgnoredKeyCode = 0;

// The key code of a press; the shift state never changes which keypad key it is.
std::uint16_t keyCodeOf(int key, Qt::KeyboardModifiers modifiers);

// The shift-state bits the key handler takes: 1 Shift, 2 Ctrl, 4 Alt.
std::uint16_t shiftStateOf(Qt::KeyboardModifiers modifiers);

} // namespace torvane
