// SPDX-License-Identifier: MIT
// Torvane — an element of the game's window as a screen reader sees it: what a reader may do with it is
// what a click on it does, and only while it shows.
#include "AccessibleElement.h"

#include <QWidget>

namespace torvane::reader {

AccessibleElement::AccessibleElement(QWidget* widget, QAccessible::Role role)
    : QAccessibleWidget(widget, role)
{
}

bool AccessibleElement::shows() const { return widget()->isVisible() && widget()->isEnabled(); }

QAccessible::State AccessibleElement::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    if (!shows())
        state.focusable = false;
    return state;
}

QStringList AccessibleElement::actionNames() const
{
    const QString action = clickAction();
    if (action.isEmpty() || !shows())
        return {};
    return {action};
}

void AccessibleElement::doAction(const QString& name)
{
    if (actionNames().contains(name))
        click();
}

QStringList AccessibleElement::keyBindingsForAction(const QString&) const { return {}; }

} // namespace torvane::reader
