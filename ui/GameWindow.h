// Torvane — the game's one window, built from the element table.
#pragma once

#include "ElementTable.h"

#include <QWidget>

#include <array>

class QLineEdit;
class QRadioButton;

namespace torvane::ui {

class GraphicalButton;
class PictureBox;

// No Q_OBJECT: it has no signals or slots, and moc cannot read the game's Japanese names.
class GameWindow : public QWidget {
public:
    explicit GameWindow(QWidget* parent = nullptr);

    // The element's widget; null for timers, which are not drawn.
    QWidget* widget(Element element) const { return m_widgets[indexOf(element)]; }
    GraphicalButton* button(Element element) const;
    QLineEdit* textField(Element element) const;
    QRadioButton* option(Element element) const;
    PictureBox* pictureBox(Element element) const;

private:
    std::array<QWidget*, kElementCount> m_widgets{};
};

} // namespace torvane::ui
