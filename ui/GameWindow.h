// SPDX-License-Identifier: MIT
// Torvane — the game's one window, built from the element table.
#pragma once

#include "ElementTable.h"

#include <QWidget>

#include <array>
#include <string_view>

class QLineEdit;
class QRadioButton;

namespace torvane::ui {

class GraphicalButton;

// No Q_OBJECT: it has no signals or slots, and moc cannot read the game's Japanese names.
class GameWindow : public QWidget {
public:
    explicit GameWindow(QWidget* parent = nullptr);

    // The element's widget; null for timers, which are not drawn.
    QWidget* widget(form::Element element) const { return m_widgets[form::indexOf(element)]; }
    GraphicalButton* button(form::Element element) const;
    QLineEdit* textField(form::Element element) const;
    QRadioButton* option(form::Element element) const;

    // Names the element for readers after `caption`, the one it shows now: at build, and whenever it changes.
    void nameForReaders(form::Element element, std::string_view caption);

private:
    std::array<QWidget*, form::kElementCount> m_widgets{};
};

} // namespace torvane::ui
