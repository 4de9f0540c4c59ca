// SPDX-License-Identifier: MIT
// Torvane bench — timing of a running 40 ms timer: CPU a tick, lateness, and what it repaints.
#pragma once

#include <QObject>

#include <sys/resource.h>

#include <chrono>
#include <ctime>
#include <vector>

namespace torvane::bench {

// Install it on the application: it sees every paint, and each event of the 40 ms timer is one tick, so an
// interval runs from one tick's timer event to the next and holds all that the tick causes, its paint too.
// No Q_OBJECT needed.
class TickProbe : public QObject {
public:
    static constexpr int kTicks = 125;
    // Ticks let by before measuring, so first-time work (the hands' pictures) is not counted.
    static constexpr int kWarmUpTicks = 5;
    static constexpr double kIntervalMs = 40.0;

    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // After warm-up and kTicks intervals it prints one line of figures and ends the event loop.
    void tick();
    void report() const;

    std::vector<std::chrono::steady_clock::time_point> m_times;
    timespec m_cpuAtFirst{};
    timespec m_cpuAtLast{};
    rusage m_usageAtFirst{};
    rusage m_usageAtLast{};
    long long m_paintedPixels = 0;
    long long m_paints = 0;
    int m_warmUp = kWarmUpTicks;
};

} // namespace torvane::bench
