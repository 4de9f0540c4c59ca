// SPDX-License-Identifier: MIT
// Torvane tests — the game's own program, played with real keys and real timers up to one
// moment, then closed as the window manager closes it. Passes when the program ends with
// code 0 and no game timer ticks after the close.
#include "RunGame.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>

namespace {

struct Outcome {
    std::string moment;
    bool closed = false;
    int ticksAfterClose = 0;
};
Outcome outcome;

// Plays towards the moment, reading the game only off its widgets.
class Driver : public QObject {
public:
    explicit Driver(QObject* parent)
        : QObject(parent)
    {
        startTimer(5);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && m_window == nullptr && watched->isWidgetType()
            && static_cast<QWidget*>(watched)->isWindow())
            m_window = static_cast<QWidget*>(watched);
        // The game's three timers are told apart by their intervals.
        if (event->type() == QEvent::Timer) {
            if (const auto* timer = qobject_cast<QTimer*>(watched)) {
                ++m_ticks[timer->interval()];
                if (outcome.closed)
                    ++outcome.ticksAfterClose;
            }
        }
        return QObject::eventFilter(watched, event);
    }

    void timerEvent(QTimerEvent* /*event*/) override
    {
        if (m_window != nullptr && !outcome.closed)
            step();
    }

private:
    enum class Phase { Opening, Round, Taunt, Finisher };

    void press(Qt::Key key)
    {
        QKeyEvent down(QEvent::KeyPress, key, Qt::KeypadModifier);
        QCoreApplication::sendEvent(m_window->windowHandle(), &down);
        QKeyEvent up(QEvent::KeyRelease, key, Qt::KeypadModifier);
        QCoreApplication::sendEvent(m_window->windowHandle(), &up);
    }

    bool shown(const char* name) const
    {
        const auto* widget = m_window->findChild<QWidget*>(QString::fromUtf8(name));
        return widget != nullptr && widget->isVisibleTo(m_window);
    }

    // The opponent's hand as the roulette shows it (1 rock, 2 scissors, 3 paper), 0 before its first.
    int opponentShown() const
    {
        static constexpr const char* kOpponentHands[] = {"Left1", "Left2", "Left3"};
        for (int hand = 1; hand <= 3; ++hand) {
            if (shown(kOpponentHands[hand - 1]))
                return hand;
        }
        return 0;
    }

    void close()
    {
        outcome.closed = true;
        QCloseEvent event;
        QCoreApplication::sendEvent(m_window->windowHandle(), &event);
    }

    void step()
    {
        const std::string& moment = outcome.moment;
        switch (m_phase) {
        case Phase::Opening:
            if (moment == "opening")
                return close();
            press(Qt::Key_Period);
            m_roundStart = m_ticks[40];
            m_phase = Phase::Round;
            return;
        case Phase::Round: {
            if (moment == "roulette" && m_ticks[40] - m_roundStart >= 3)
                return close();
            const int opponent = opponentShown();
            if (moment == "roulette" || opponent == 0 || m_ticks[40] == m_roundStart)
                return;
            // Beats the opponent's hand: rock by paper, scissors by rock, paper by scissors.
            static constexpr Qt::Key kBeats[] = {Qt::Key_3, Qt::Key_1, Qt::Key_2};
            press(kBeats[opponent - 1]);
            if (shown("mukaoption")) {
                m_blinkStart = m_ticks[250];
                m_phase = Phase::Taunt;
            } else {
                press(Qt::Key_Period);
                m_roundStart = m_ticks[40];
            }
            return;
        }
        case Phase::Taunt:
            if (m_ticks[250] - m_blinkStart < 2)
                return;
            if (moment == "taunt")
                return close();
            press(Qt::Key_0);
            m_finisherStart = m_ticks[1500];
            m_phase = Phase::Finisher;
            return;
        case Phase::Finisher:
            if (moment == "finisher" + std::to_string(m_ticks[1500] - m_finisherStart))
                return close();
            return;
        }
    }

    QWidget* m_window = nullptr;
    Phase m_phase = Phase::Opening;
    std::map<int, int> m_ticks;
    int m_roundStart = 0;
    int m_blinkStart = 0;
    int m_finisherStart = 0;
};

// Runs inside the QApplication constructor, before the game makes its window.
void installDriver()
{
    QCoreApplication* application = QCoreApplication::instance();
    application->installEventFilter(new Driver(application));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installDriver)

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fputs("usage: torvane_close_driver opening|roulette|taunt|finisher1..finisher7\n", stderr);
        return 2;
    }
    outcome.moment = argv[1];
    const int code = torvane::runGame(1, argv);
    std::printf("closed at %s: %s, exit code %d, %d game timer ticks after the close\n", outcome.moment.c_str(),
        outcome.closed ? "yes" : "never reached", code, outcome.ticksAfterClose);
    if (!outcome.closed || outcome.ticksAfterClose != 0)
        return 3;
    return code;
}
