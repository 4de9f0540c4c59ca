// SPDX-License-Identifier: MIT
// Torvane — a push button whose face is one flat colour, with its caption wrapped to the face.
#pragma once

#include <QColor>
#include <QFont>
#include <QPushButton>
#include <QStringList>
#include <QTextLayout>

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
    // Breaks the layout's text into lines of `width`.
    static void layOut(QTextLayout& layout, int width);

    std::optional<QColor> m_face; // empty: the system face
    QTextLayout m_layout;         // the caption as drawn
    QString m_laidOutCaption;     // untrimmed, as set
    int m_laidOutWidth = -1;
};

} // namespace torvane::ui
