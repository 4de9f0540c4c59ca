// SPDX-License-Identifier: MIT
// Torvane — the roles screen readers are given for the window itself and for its notices.
#include "AccessibleRoles.h"

#include "GameWindow.h"
#include "Notices.h"

#include <QAccessibleWidget>

namespace torvane::ui {

namespace {

// The window has no meta-object of its own, so it is told apart by type, not by class name.
QAccessibleInterface* create(const QString&, QObject* object)
{
    if (auto* window = dynamic_cast<GameWindow*>(object))
        return new QAccessibleWidget(window, QAccessible::Window); // a bare widget would be a filler
    return Notices::accessibleFor(object);
}

} // namespace

void installAccessibleRoles() { QAccessible::installFactory(&create); }

} // namespace torvane::ui
