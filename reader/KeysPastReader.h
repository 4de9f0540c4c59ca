// SPDX-License-Identifier: MIT
// Torvane — the game's keypad keys, let past a screen reader that would keep them.
#pragma once

#include <cstdint>
#include <set>
#include <span>
#include <vector>

class QEvent;
class QObject;

namespace torvane::reader {

// A reader takes the keys it hears from an application event filter, which Qt's accessibility bridge installs
// and puts back in front whenever the reader registers a listener: so the application hands every event here
// first (GameApplication::notify), and a game key is delivered before any filter sees it. A key pressed while
// one of the reader's own modifier keys is down stays the reader's.
class KeysPastReader {
public:
    // `gameKeysyms`: the keys the game takes ahead of a reader, by XKB keysym.
    explicit KeysPastReader(std::span<const std::uint32_t> gameKeysyms);

    // Delivers a game key past the reader and returns true, or returns false to leave the event on its way.
    bool deliver(QObject* receiver, QEvent* event);

private:
    std::vector<std::uint32_t> m_gameKeysyms;
    // Keysyms of the reader's modifier keys now down: keys pressed with one are the reader's.
    std::set<std::uint32_t> m_readerModifiersDown;
    // Scan codes of the presses taken ahead of the reader, so that their releases are too.
    std::set<std::uint32_t> m_taken;
};

} // namespace torvane::reader
