// SPDX-License-Identifier: MIT
// Torvane — what the runtime tells screen readers as the game goes on, in one object it owns.
#pragma once

#include "KeysPastReader.h"
#include "Notices.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <span>
#include <vector>

class QAccessibleEvent;

namespace torvane::reader {

// Three parts the runtime drives from the game's state: the spoken notices (Notices); the roulette's hold, which
// keeps its pictures coming and going from readers while it turns; and the game's keys to let past a reader
// (KeysPastReader), which the application is lent. What a reader is given for each widget is not here: that is
// AccessibleFactory's. One at a time: the hold filters Qt's accessibility updates, whose handler is a plain
// function, so the installed one is found through a pointer of the class. No Q_OBJECT: it has no signals or slots.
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

    // For the application, which hands it every event before its filters, a reader's among them.
    KeysPastReader& keysPastReader() { return m_keys; }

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
    KeysPastReader m_keys;
    // The handler installed before this one, to which events that pass are handed; none: Qt's bridge.
    void (*m_next)(QAccessibleEvent*) = nullptr;
    bool m_holding = false;
    std::vector<Held> m_held;
};

} // namespace torvane::reader
