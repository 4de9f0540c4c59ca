// SPDX-License-Identifier: MIT
// Torvane — a push button whose face is one flat colour, with its caption wrapped to the face.
#pragma once

#include <QColor>
#include <QFont>
#include <QPushButton>
#include <QStringList>

#include <optional>

namespace torvane::ui {

class GraphicalButton : public QPushButton {
    Q_OBJECT

public:
    explicit GraphicalButton(const QString& caption, QWidget* parent = nullptr);

    // A face of the game's own colour: its caption takes a colour that reads on it.
    void setFace(const QColor& colour);
    // The desktop's button face with the desktop's caption colour, following the palette.
    void setSystemFace();

    // The caption's lines: as many as needed to fit `width`, broken where the Unicode
    // line-breaking rules allow (a word too long for the width is broken anywhere).
    static QStringList wrap(const QString& caption, const QFont& font, int width);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<QColor> m_face; // empty: the system face
    QStringList m_wrappedLines;
    QString m_wrappedCaption;
    int m_wrappedWidth = -1;
    QFont m_wrappedFont;
};

} // namespace torvane::ui
