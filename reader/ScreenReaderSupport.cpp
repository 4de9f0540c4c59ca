// SPDX-License-Identifier: MIT
// Torvane — what the runtime tells screen readers as the game goes on, in one object it owns.
#include "ScreenReaderSupport.h"

#include "PictureWidget.h"

#include <QAccessible>

#include <algorithm>

namespace torvane::reader {

ScreenReaderSupport* ScreenReaderSupport::s_installed = nullptr;

ScreenReaderSupport::ScreenReaderSupport(QWidget& window, std::span<const std::uint32_t> gameKeysyms)
    : m_notices(&window)
    , m_keys(gameKeysyms)
{
    Q_ASSERT(s_installed == nullptr);
    s_installed = this;
    m_next = QAccessible::installUpdateHandler(&ScreenReaderSupport::filter);
}

ScreenReaderSupport::~ScreenReaderSupport()
{
    QAccessible::installUpdateHandler(m_next);
    s_installed = nullptr;
}

void ScreenReaderSupport::filter(QAccessibleEvent* event)
{
    if (s_installed == nullptr) // none to filter for: the event goes on as if this were not installed
        return toBridge(event);
    ScreenReaderSupport& self = *s_installed;
    auto* widget = qobject_cast<QWidget*>(event->object());
    const bool visibility = event->type() == QAccessible::ObjectShow || event->type() == QAccessible::ObjectHide;
    if (self.m_holding && qobject_cast<ui::PictureWidget*>(widget) != nullptr && visibility) {
        const bool known = std::ranges::any_of(self.m_held, [&](const Held& h) { return h.widget == widget; });
        if (!known)
            self.m_held.push_back({widget, event->type() == QAccessible::ObjectHide});
        return;
    }
    self.forward(event);
}

void ScreenReaderSupport::forward(QAccessibleEvent* event)
{
    if (m_next != nullptr)
        m_next(event);
    else
        toBridge(event);
}

void ScreenReaderSupport::toBridge(QAccessibleEvent* event)
{
    // Only Qt's private QPlatformAccessibility takes an event directly, and the game keeps off private ABI.
    const QAccessible::UpdateHandler installed = QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(installed);
}

void ScreenReaderSupport::holdVisibilityEvents(bool hold)
{
    if (hold == m_holding)
        return;
    m_holding = hold;
    if (hold)
        return;
    std::vector<Held> held;
    held.swap(m_held);
    for (const Held& h : held) {
        if (h.widget == nullptr || h.widget->isVisible() == h.wasVisible)
            continue;
        QAccessibleEvent event(h.widget, h.widget->isVisible() ? QAccessible::ObjectShow : QAccessible::ObjectHide);
        QAccessible::updateAccessibility(&event);
    }
}

} // namespace torvane::reader
