// SPDX-License-Identifier: MIT
// Torvane — keeps screen readers from hearing what nobody can follow: hidden text, the roulette's flicker.
#include "AccessibilityFilter.h"

#include "PictureWidget.h"

#include <QAccessible>
#include <QPointer>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace torvane::ui {

namespace {

// A picture whose show or hide was swallowed while holding. The QPointer turns null if the widget
// is destroyed, and the release then skips it.
struct Held {
    QPointer<QWidget> widget;
    // This is the state before the first held event: a held ObjectHide means the picture had been
    // visible.
    bool wasVisible;
};

// Shared by filter and holdVisibilityEvents. g_held fills only while g_holding is true.
bool g_holding = false;
std::vector<Held> g_held;

bool aboutText(QAccessible::Event type)
{
    switch (type) {
    case QAccessible::TextInserted:
    case QAccessible::TextRemoved:
    case QAccessible::TextUpdated:
    case QAccessible::TextCaretMoved:
    case QAccessible::TextSelectionChanged:
    case QAccessible::TextAttributeChanged:
    case QAccessible::TextColumnChanged:
    // Value changes count as text, so a hidden counter's changes are dropped as well.
    case QAccessible::ValueChanged: return true;
    default: return false;
    }
}

void filter(QAccessibleEvent* event);

// Qt has no public call that hands an event to the platform bridge; stepping aside lets it through.
void forward(QAccessibleEvent* event)
{
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    // Put back at once so the next event is filtered. Leaving the filter installed would send
    // updateAccessibility straight back into filter.
    QAccessible::installUpdateHandler(&filter);
}

void filter(QAccessibleEvent* event)
{
    auto* widget = qobject_cast<QWidget*>(event->object());
    // Text events of hidden widgets are dropped outright, not held.
    if (widget != nullptr && !widget->isVisible() && aboutText(event->type()))
        return;
    const bool visibility = event->type() == QAccessible::ObjectShow || event->type() == QAccessible::ObjectHide;
    if (g_holding && qobject_cast<PictureWidget*>(widget) != nullptr && visibility) {
        // Only a widget's first event is kept, so wasVisible holds its state before the hold. A
        // hide followed by a show ends equal to that state and is never reported.
        const bool known = std::ranges::any_of(g_held, [&](const Held& h) { return h.widget == widget; });
        if (!known)
            g_held.push_back({widget, event->type() == QAccessible::ObjectHide});
        return;
    }
    forward(event);
}

} // namespace

void installAccessibilityFilter() { QAccessible::installUpdateHandler(&filter); }

void holdVisibilityEvents(bool hold)
{
    // A repeated hold(true) keeps what is already held.
    if (hold == g_holding)
        return;
    g_holding = hold;
    if (hold)
        return;
    std::vector<Held> held;
    // Swapping empties g_held before any event is sent, so the next hold starts fresh.
    held.swap(g_held);
    for (const Held& h : held) {
        if (h.widget == nullptr || h.widget->isVisible() == h.wasVisible)
            continue;
        QAccessibleEvent event(h.widget, h.widget->isVisible() ? QAccessible::ObjectShow : QAccessible::ObjectHide);
        QAccessible::updateAccessibility(&event);
    }
}

} // namespace torvane::ui
