// SPDX-License-Identifier: MIT
// Torvane bench — ends the event loop once the window has painted for the first time.
#include "FirstPaintQuit.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace torvane::bench {

bool FirstPaintQuit::eventFilter(QObject* watched, QEvent* event)
{
    if (!m_seen && event->type() == QEvent::Paint && watched->isWidgetType()
        && static_cast<QWidget*>(watched)->isWindow()) {
        m_seen = true;
        // Queued, so the children paint and the frame is flushed before the loop ends.
        QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
    }
    return QObject::eventFilter(watched, event);
}

} // namespace torvane::bench
