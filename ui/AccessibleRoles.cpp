// SPDX-License-Identifier: MIT
// Torvane — the roles screen readers are given for the window itself and for its notices.
#include "AccessibleRoles.h"

#include "GameWindow.h"
#include "Notices.h"

#include <QAccessibleWidget>

namespace torvane::ui {

namespace {

// Neither class has a meta-object of its own, so they are told apart by type, not by class name.
QAccessibleInterface* create(const QString&, QObject* object)
{
    if (auto* window = dynamic_cast<GameWindow*>(object))
        return new QAccessibleWidget(window, QAccessible::Window); // a bare widget would be a filler
#if !TORVANE_NOTICES_ANNOUNCED
    if (auto* notice = dynamic_cast<Notice*>(object))
        return new QAccessibleWidget(notice, QAccessible::Notification);
#endif
    return nullptr;
}

} // namespace

void installAccessibleRoles() { QAccessible::installFactory(&create); }

} // namespace torvane::ui
