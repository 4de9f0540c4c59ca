// SPDX-License-Identifier: MIT
// Torvane bench — the floor for the roulette: a plain 40 ms timer swapping two pairs of
// 200 × 200 boxes in the plain window.
#include "ApplicationSetup.h"
#include "BareWindow.h"
#include "TickProbe.h"

#include <QApplication>
#include <QLabel>
#include <QPixmap>
#include <QTimer>

int main(int argc, char* argv[])
{
    using E = torvane::form::Element;
    QApplication application(argc, argv);
    torvane::setUpApplication();
    torvane::bench::BareWindow window;

    // Each of the four boxes is given the same filled 200 × 200 pixmap, so every swap repaints
    // real pixels. The cast holds because BareWindow makes picture boxes as QLabel.
    const std::array<E, 4> boxes{E::Left1, E::Left2, E::Right1, E::Right2};
    QPixmap filled(200, 200);
    filled.fill(Qt::darkCyan);
    for (E box : boxes)
        static_cast<QLabel*>(window.widget(box))->setPixmap(filled);

    QTimer* timer = window.timer(E::Timer1);
    // A precise timer keeps the tick close to the requested 40 ms.
    timer->setTimerType(Qt::PreciseTimer);
    bool first = true;
    // Each tick flips `first`: Left1 and Right1 show while Left2 and Right2 hide, or the reverse.
    QObject::connect(timer, &QTimer::timeout, &window, [&] {
        first = !first;
        window.widget(E::Left1)->setVisible(first);
        window.widget(E::Left2)->setVisible(!first);
        window.widget(E::Right1)->setVisible(first);
        window.widget(E::Right2)->setVisible(!first);
    });

    window.show();
    // The probe and the timer start 300 ms after show(), so the window's first painting is not
    // counted among the ticks.
    QTimer::singleShot(300, &window, [&] {
        application.installEventFilter(new torvane::bench::TickProbe(&application));
        timer->start(40);
    });
    return application.exec();
}
