// SPDX-License-Identifier: MIT
// Torvane — notices as the window's announcements, which a reader says as they are (Qt 6.8 and later).
#include "Notices.h"

#include <QAccessible>
#include <QWidget>

namespace torvane::reader {

struct Notices::Parts {
    QWidget* window; // announces
};

Notices::Notices(QWidget* window)
    : m_parts(std::make_unique<Parts>(Parts{window}))
{
}

Notices::~Notices() = default;

void Notices::say(const QString& text)
{
    if (text.isEmpty())
        return;
    QAccessibleAnnouncementEvent event(m_parts->window, text);
    QAccessible::updateAccessibility(&event);
}

// Announcements need no widget of their own.
QAccessibleInterface* Notices::accessibleFor(QObject*) { return nullptr; }

} // namespace torvane::reader
