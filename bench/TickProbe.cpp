// SPDX-License-Identifier: MIT
// Torvane bench — timing of a running 40 ms timer: CPU a tick, lateness, and what it repaints.
#include "TickProbe.h"

#include <QCoreApplication>
#include <QPaintEvent>
#include <QRegion>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstdio>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_ZERO_STATS
#define CALLGRIND_DUMP_STATS_AT(name)
#endif

namespace torvane::bench {

namespace {

double seconds(const timespec& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9; }
double seconds(const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6; }

double quantile(std::vector<double> values, double q)
{
    std::ranges::sort(values);
    const auto index = static_cast<std::size_t>(std::ceil(q * static_cast<double>(values.size()))) - 1;
    return values[std::min(index, values.size() - 1)];
}

} // namespace

void TickProbe::tick()
{
    if (m_warmUp > 0) {
        --m_warmUp;
        return;
    }
    if (m_times.size() > static_cast<std::size_t>(kTicks))
        return;
    m_times.push_back(std::chrono::steady_clock::now());
    if (m_times.size() == 1) {
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &m_cpuAtFirst);
        getrusage(RUSAGE_SELF, &m_usageAtFirst);
        CALLGRIND_ZERO_STATS; // under callgrind, every thread from here to the last tick's timer event

        m_paintedPixels = 0;
        m_paints = 0;
        return;
    }
    if (m_times.size() == static_cast<std::size_t>(kTicks) + 1) {
        CALLGRIND_DUMP_STATS_AT("ticks");
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &m_cpuAtLast);
        getrusage(RUSAGE_SELF, &m_usageAtLast);
        report();
        QCoreApplication::quit();
    }
}

bool TickProbe::eventFilter(QObject* watched, QEvent* event)
{
    // Seen before the timer's own handling, so the tick's work falls after the mark.
    if (event->type() == QEvent::Timer) {
        if (const auto* timer = qobject_cast<const QTimer*>(watched);
            timer != nullptr && timer->interval() == static_cast<int>(kIntervalMs))
            tick();
    }
    if (event->type() == QEvent::Paint && !m_times.empty()) {
        for (const QRect& rect : static_cast<QPaintEvent*>(event)->region())
            m_paintedPixels += static_cast<long long>(rect.width()) * rect.height();
        ++m_paints;
    }
    return QObject::eventFilter(watched, event);
}

void TickProbe::report() const
{
    std::vector<double> deviations;
    for (std::size_t i = 1; i < m_times.size(); ++i) {
        const double ms = std::chrono::duration<double, std::milli>(m_times[i] - m_times[i - 1]).count();
        deviations.push_back(std::abs(ms - kIntervalMs));
    }
    const double cpu = seconds(m_cpuAtLast) - seconds(m_cpuAtFirst);
    const double user = seconds(m_usageAtLast.ru_utime) - seconds(m_usageAtFirst.ru_utime);
    const double system = seconds(m_usageAtLast.ru_stime) - seconds(m_usageAtFirst.ru_stime);
    // Every thread's switches: how often the process sleeps and wakes within a tick.
    const long switches =
        (m_usageAtLast.ru_nvcsw + m_usageAtLast.ru_nivcsw) - (m_usageAtFirst.ru_nvcsw + m_usageAtFirst.ru_nivcsw);
    // One JSON object a run, read by bench/table.py; the tick count travels with the figures.
    std::printf("{\"ticks\": %d, \"warm_up_ticks\": %d, \"interval_ms\": %g, "
                "\"cpu_us_per_tick\": %.1f, \"user_us_per_tick\": %.1f, \"system_us_per_tick\": %.1f, "
                "\"switches_per_tick\": %.2f, \"dev_median_us\": %.1f, \"dev_p99_us\": %.1f, \"dev_max_us\": %.1f, "
                "\"painted_px_per_tick\": %lld, \"paints_per_tick\": %.2f}\n",
        kTicks, kWarmUpTicks, kIntervalMs, cpu * 1e6 / kTicks, user * 1e6 / kTicks, system * 1e6 / kTicks,
        static_cast<double>(switches) / kTicks, quantile(deviations, 0.5) * 1e3, quantile(deviations, 0.99) * 1e3,
        quantile(deviations, 1.0) * 1e3, m_paintedPixels / kTicks, static_cast<double>(m_paints) / kTicks);
    std::fflush(stdout);
}

} // namespace torvane::bench
