// SPDX-License-Identifier: MIT
// Torvane — the application, set up as the game's, which lets the game's keys past a screen reader that would
// keep them.
#pragma once

#include <QApplication>

namespace torvane {

namespace reader {
class KeysPastReader;
}

// Qt's accessibility bridge hands key presses to the reader from an application event filter, which it
// puts back in front whenever the reader registers a listener; only notify() runs before every filter, so it
// hands each event to the game's keys first (reader::KeysPastReader).
// No Q_OBJECT: it has no signals or slots.
class GameApplication : public QApplication {
public:
    // Where the window opens when neither the environment nor the command line names a window system.
    enum class Platform {
        Desktop,
        // For the tests, the bench and the tools, which also run where there is no display.
        OffscreenUnlessTold,
    };

    // Started and set up as the game's (the accessibility bus, look, readers' roles, Qt's own words) before it
    // returns, so the game, its tests, its tools and its bench cannot differ in it.
    GameApplication(int& argc, char** argv, Platform platform = Platform::Desktop);

    // The one that sees each event first; null for none.
    void setKeysPastReader(reader::KeysPastReader* keys) { m_keysPastReader = keys; }
    reader::KeysPastReader* keysPastReader() const { return m_keysPastReader; }

    bool notify(QObject* receiver, QEvent* event) override;

private:
    reader::KeysPastReader* m_keysPastReader = nullptr;
};

} // namespace torvane
