// SPDX-License-Identifier: MIT
// Torvane tests — the shown game with what would reach the platform's accessibility bridge recorded.
#pragma once

#include "ShownGame.h"

#include <QAccessible>
#include <QString>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <vector>

namespace torvane::test {

struct Event {
    QObject* object;
    QAccessible::Event type;
    QString words; // what the event itself carries to a reader, as an announcement does
};

// The words `event` carries itself; given by the test file of the notices' transport, the one that knows
// whether the Qt at hand has events that carry words.
QString wordsOf(QAccessibleEvent* event);

// What would reach the platform's bridge: installed before the game's filter, which hands on to it.
class Bridge {
protected:
    Bridge()
    {
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
        s_events = &m_events;
        m_previous = QAccessible::installUpdateHandler(&record);
    }
    ~Bridge()
    {
        QAccessible::installUpdateHandler(m_previous);
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(false);
    }

    static void record(QAccessibleEvent* event)
    {
        s_events->push_back({event->object(), event->type(), wordsOf(event)});
    }
    static inline std::vector<Event>* s_events = nullptr;
    std::vector<Event> m_events;
    QAccessible::UpdateHandler m_previous = nullptr;
};

class Heard : public Bridge, public ShownGame {
protected:
    std::vector<Event> eventsOf(form::Element element) const
    {
        std::vector<Event> found;
        for (const Event& e : m_events) {
            if (e.object == m_window.widget(element))
                found.push_back(e);
        }
        return found;
    }
};

} // namespace torvane::test
