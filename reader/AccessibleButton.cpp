// SPDX-License-Identifier: MIT
// Torvane — a command or option button as a screen reader sees it: its one action is its click.
#include "AccessibleButton.h"

#include <QAbstractButton>
#include <QPushButton>
#include <QRadioButton>

namespace torvane::reader {

AccessibleButton::AccessibleButton(QAbstractButton* button)
    : AccessibleElement(button, qobject_cast<QRadioButton*>(button) ? QAccessible::RadioButton : QAccessible::Button)
{
}

QAbstractButton* AccessibleButton::button() const { return static_cast<QAbstractButton*>(widget()); }

QAccessible::State AccessibleButton::state() const
{
    QAccessible::State state = AccessibleElement::state();
    state.checkable = button()->isCheckable();
    state.checked = button()->isChecked();
    state.pressed = button()->isDown();
    if (const auto* push = qobject_cast<const QPushButton*>(button()))
        state.defaultButton = push->isDefault();
    return state;
}

// Readers know an option's action as a toggle and a push button's as a press; either is the click.
QString AccessibleButton::clickAction() const
{
    return role() == QAccessible::RadioButton ? toggleAction() : pressAction();
}

void AccessibleButton::click() { button()->click(); }

} // namespace torvane::reader
