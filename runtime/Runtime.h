// SPDX-License-Identifier: MIT
// Torvane — runs the game in its window: events in, the game's state out to the widgets.
#pragma once

#include "ElementTable.h"
#include "Form.h"
#include "ScreenReaderSupport.h"

#include <QObject>

#include <array>
#include <cstdint>
#include <optional>

class QTimer;

namespace torvane {

namespace ui {
class GameWindow;
}

// Each entry point passes one event to the form and brings the window in line with the state before
// it returns, so the next event always meets a window that shows the state as it is.
// No Q_OBJECT: it has no signals or slots, and moc cannot read the game's Japanese names.
class Runtime : public QObject {
public:
    explicit Runtime(ui::GameWindow& window);

    // Shows the opening state and the window, the focus on the start button.
    void show();

    // A click on a command or option button.
    void click(form::Element element);
    // A key press, seen before any widget; returns whether the key belongs to the game,
    // in which case no widget gets it.
    // The keysym is the native virtual key where the platform gives one, else 0.
    bool keyDown(int key, Qt::KeyboardModifiers modifiers, std::uint32_t keysym = 0);
    // One tick of a timer; a stopped timer's tick is dropped.
    void tick(form::Element timer);

    const Screen& screen() const { return m_form.screen(); }
    const QTimer* timer(form::Element element) const { return m_timers[form::indexOf(element)]; }
    // For the application, which hands it each event first (see WindowedGame).
    reader::ScreenReaderSupport& screenReader() { return m_screenReader; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Brings every widget and timer in line with the state, touching only what changed since the last call,
    // and tells a listening reader what the change means. Hidden fields keep their text until they show.
    void apply();
    // One element; `before` is what it shows now, null before the first apply.
    void bringInLine(form::Element element, const PictureBox& now, const PictureBox* before);
    void bringInLine(form::Element element, const TextBox& now, const TextBox* before);
    void bringInLine(form::Element element, const CommandButton& now, const CommandButton* before);
    void bringInLine(form::Element element, const OptionButton& now, const OptionButton* before);
    void bringInLine(form::Element element, const Timer& now, const Timer* before);

    form::Form m_form;
    ui::GameWindow& m_window;
    reader::ScreenReaderSupport m_screenReader;
    std::array<QTimer*, form::kElementCount> m_timers{};
    // What the widgets and timers show now, kept up to date part by part; empty until the first apply.
    std::optional<Screen> m_applied;
};

} // namespace torvane
