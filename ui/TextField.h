// SPDX-License-Identifier: MIT
// Torvane — a text field the game writes and the player only reads: it takes no text from anyone.
#pragma once

#include <QLineEdit>

namespace torvane::ui {

// Read-only, and closed to input methods too: Qt 6.4's read-only QLineEdit still tells an input method it
// takes text, which then catches the keypad's keys ahead of the game and writes its own text into the field.
// No Q_OBJECT: it has no signals or slots of its own.
class TextField : public QLineEdit {
public:
    explicit TextField(QWidget* parent = nullptr);

    using QLineEdit::inputMethodQuery;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

protected:
    void inputMethodEvent(QInputMethodEvent* event) override;
};

} // namespace torvane::ui
