// Torvane bench — the floor: plain Qt widgets of the window's kinds in its geometries.
#pragma once

#include "ElementTable.h"

#include <QWidget>

#include <array>

class QTimer;

namespace torvane::bench {

// What Qt alone costs for this window: no game, no pictures, no builder of ours.
// No Q_OBJECT: nothing to signal.
class BareWindow : public QWidget {
public:
    BareWindow();

    QWidget* widget(ui::Element element) const { return m_widgets[ui::indexOf(element)]; }
    QTimer* timer(ui::Element element) const { return m_timers[ui::indexOf(element)]; }

private:
    std::array<QWidget*, ui::kElementCount> m_widgets{};
    std::array<QTimer*, ui::kElementCount> m_timers{};
};

} // namespace torvane::bench
