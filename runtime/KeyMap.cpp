// SPDX-License-Identifier: MIT
// Torvane — Qt key presses as the key codes the game's key handler reads.
#include "KeyMap.h"

namespace torvane {

std::uint16_t keyCodeOf(int key, Qt::KeyboardModifiers modifiers, std::uint32_t keysym)
{
    if (keysym == 0 && !modifiers.testFlag(Qt::KeypadModifier))
        return kIgnoredKeyCode;
    for (const KeypadKey& keypad : kKeypadKeys) {
        if (keysym != 0 ? keypad.keysym == keysym : keypad.key == key)
            return keypad.keyCode;
    }
    return kIgnoredKeyCode;
}

std::uint16_t shiftStateOf(Qt::KeyboardModifiers modifiers)
{
    std::uint16_t shift = 0;
    if (modifiers.testFlag(Qt::ShiftModifier))
        shift |= 1;
    if (modifiers.testFlag(Qt::ControlModifier))
        shift |= 2;
    if (modifiers.testFlag(Qt::AltModifier))
        shift |= 4;
    return shift;
}

} // namespace torvane
