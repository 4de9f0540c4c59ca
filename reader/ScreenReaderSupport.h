// SPDX-License-Identifier: MIT
// Torvane — everything the game does for screen readers, in one object the runtime owns.
#pragma once

#include "Notices.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <set>
#include <span>
#include <vector>

class QAccessibleEvent;
class QEvent;
class QObject;

namespace torvane::reader {

// Gives readers the window's roles and its pictures as images, speaks the notices, keeps hidden text and
// the roulette's flicker quiet, and lets the game's keypad keys past a reader that would keep them.
// One at a time: Qt's accessibility hooks are plain functions, so the installed one is found through a
// pointer of the class. No Q_OBJECT: it has no signals or slots.
class ScreenReaderSupport {
public:
    // `gameKeysyms`: the keys the game takes ahead of a reader, by XKB keysym.
    ScreenReaderSupport(QWidget& window, std::span<const std::uint32_t> gameKeysyms);
    ~ScreenReaderSupport();
    ScreenReaderSupport(const ScreenReaderSupport&) = delete;
    ScreenReaderSupport& operator=(const ScreenReaderSupport&) = delete;

    // Empty says nothing.
    void say(const QString& text) { m_notices.say(text); }

    // While held, pictures coming and going are not reported; on release each one that ended up changed
    // is reported once, so a reader's picture of what shows stays true.
    void holdVisibilityEvents(bool hold);

    // Called for every event before the application's filters, a reader's among them: delivers a game
    // key past the reader and returns true, or returns false to leave the event on its way.
    bool deliverAheadOfReader(QObject* receiver, QEvent* event);

private:
    struct Held {
        QPointer<QWidget> widget;
        bool wasVisible;
    };

    static void filter(QAccessibleEvent* event);
    void forward(QAccessibleEvent* event);
    // Hands an event to Qt's platform bridge, stepping aside from the update handler for it.
    static void toBridge(QAccessibleEvent* event);

    static ScreenReaderSupport* s_installed;

    Notices m_notices;
    std::vector<std::uint32_t> m_gameKeysyms;
    // The handler installed before this one, to which events that pass are handed; none: Qt's bridge.
    void (*m_next)(QAccessibleEvent*) = nullptr;
    bool m_holding = false;
    std::vector<Held> m_held;
    // Keysyms of the reader's modifier keys now down: keys pressed with one are the reader's.
    std::set<std::uint32_t> m_readerModifiersDown;
    // Scan codes of the presses taken ahead of the reader, so that their releases are too.
    std::set<std::uint32_t> m_taken;
};

} // namespace torvane::reader
