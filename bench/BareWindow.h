// SPDX-License-Identifier: MIT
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

    QWidget* widget(form::Element element) const { return m_widgets[form::indexOf(element)]; }
    QTimer* timer(form::Element element) const { return m_timers[form::indexOf(element)]; }

private:
    std::array<QWidget*, form::kElementCount> m_widgets{};
    std::array<QTimer*, form::kElementCount> m_timers{};
};

} // namespace torvane::bench
