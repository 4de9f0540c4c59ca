// SPDX-License-Identifier: MIT
// Torvane — the game's keypad keys, let past a screen reader that would keep them.
#include "KeysPastReader.h"

#include <QCoreApplication>
#include <QKeyEvent>

#include <xkbcommon/xkbcommon-keysyms.h>

#include <algorithm>

namespace torvane::reader {

namespace {

// The keys readers take as their own modifier: Insert and keypad Insert, or Caps Lock on laptops.
constexpr std::uint32_t kReaderModifiers[] = {XKB_KEY_Insert, XKB_KEY_KP_Insert, XKB_KEY_Caps_Lock, XKB_KEY_Shift_Lock};

bool isReaderModifier(std::uint32_t keysym)
{
    return std::ranges::find(kReaderModifiers, keysym) != std::end(kReaderModifiers);
}

} // namespace

KeysPastReader::KeysPastReader(std::span<const std::uint32_t> gameKeysyms)
    : m_gameKeysyms(gameKeysyms.begin(), gameKeysyms.end())
{
}

bool KeysPastReader::deliver(QObject* receiver, QEvent* event)
{
    // Readers are handed only spontaneous key events, and first by the window they arrive at.
    if (!event->spontaneous() || !receiver->isWindowType())
        return false;
    if (event->type() == QEvent::FocusOut) // what a window is sent as it loses the keyboard
        m_readerModifiersDown.clear();     // their releases go elsewhere
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    const std::uint32_t keysym = key->nativeVirtualKey();
    const std::uint32_t scanCode = key->nativeScanCode();
    const bool press = event->type() == QEvent::KeyPress;
    // A release goes where its press went, whatever key it reads as by then: NumLock may have changed meanwhile.
    const bool game = press
        ? m_readerModifiersDown.empty() && std::ranges::find(m_gameKeysyms, keysym) != m_gameKeysyms.end()
        : m_taken.contains(scanCode);
    if (!game) {
        if (isReaderModifier(keysym) && !key->isAutoRepeat()) {
            if (press)
                m_readerModifiersDown.insert(keysym);
            else
                m_readerModifiersDown.erase(keysym);
        }
        return false;
    }
    if (press)
        m_taken.insert(scanCode);
    else
        m_taken.erase(scanCode);
    // Sent, an event is no longer spontaneous: readers let it pass, as they do the keys they leave.
    QCoreApplication::sendEvent(receiver, event);
    return true;
}

} // namespace torvane::reader
