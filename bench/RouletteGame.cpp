// SPDX-License-Identifier: MIT
// Torvane bench — the game's real window and timers: a round started with the keypad and
// left running for the probe's ticks.
#include "RunGame.h"
#include "TickProbe.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace {

using torvane::bench::TickProbe;

// Presses a keypad key the way the window system delivers it.
void press(QWidget& window, Qt::Key key)
{
    QKeyEvent event(QEvent::KeyPress, key, Qt::KeypadModifier);
    QCoreApplication::sendEvent(window.windowHandle(), &event);
}

// Starts the round once the window is up, with the probe watching.
class Starter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (m_window == nullptr && event->type() == QEvent::Paint && watched->isWidgetType()
            && static_cast<QWidget*>(watched)->isWindow()) {
            m_window = static_cast<QWidget*>(watched);
            QTimer::singleShot(300, this, [this] { start(); });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void start()
    {
        QCoreApplication::instance()->installEventFilter(new TickProbe(this));
        press(*m_window, Qt::Key_Period);
    }

    QWidget* m_window = nullptr;
};

void installStarter()
{
    QCoreApplication* application = QCoreApplication::instance();
    application->installEventFilter(new Starter(application));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installStarter)

int main(int argc, char* argv[]) { return torvane::runGame(argc, argv); }
