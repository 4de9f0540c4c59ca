// SPDX-License-Identifier: MIT
// Torvane bench — ends the event loop once the window has painted for the first time.
#pragma once

#include <QObject>

namespace torvane::bench {

// Watches every object, so it can be installed before the window exists. No Q_OBJECT needed.
class FirstPaintQuit : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool m_seen = false;
};

} // namespace torvane::bench
