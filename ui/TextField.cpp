// SPDX-License-Identifier: MIT
// Torvane — a text field the game writes and the player only reads: it takes no text from anyone.
#include "TextField.h"

#include <QInputMethodEvent>

namespace torvane::ui {

TextField::TextField(QWidget* parent)
    : QLineEdit(parent)
{
    setReadOnly(true);
    setAttribute(Qt::WA_InputMethodEnabled, false);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

QVariant TextField::inputMethodQuery(Qt::InputMethodQuery query) const
{
    if (query == Qt::ImEnabled)
        return false;
    return QLineEdit::inputMethodQuery(query);
}

void TextField::inputMethodEvent(QInputMethodEvent* event) { event->ignore(); }

} // namespace torvane::ui
