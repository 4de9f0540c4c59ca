// SPDX-License-Identifier: MIT
// Torvane — a push button whose face is one flat colour, with its caption wrapped to the face.
#include "GraphicalButton.h"

#include "Contrast.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextLayout>

namespace torvane::ui {

namespace {

// The bevel drawn by the style around the face.
constexpr int kBevel = 2;
// Blank kept between the caption and the bevel.
constexpr int kPadding = 2;

} // namespace

GraphicalButton::GraphicalButton(const QString& caption, QWidget* parent)
    : QPushButton(caption, parent)
{
}

void GraphicalButton::setFace(const QColor& colour)
{
    if (m_face == colour)
        return;
    m_face = colour;
    update();
}

void GraphicalButton::setSystemFace()
{
    if (!m_face)
        return;
    m_face.reset();
    update();
}

void GraphicalButton::layOut(QTextLayout& layout, int width)
{
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
        line.setLineWidth(width);
    layout.endLayout();
}

QStringList GraphicalButton::wrap(const QString& caption, const QFont& font, int width)
{
    QTextLayout layout(caption.trimmed(), font);
    layOut(layout, width);
    QStringList lines;
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        lines << layout.text().mid(line.textStart(), line.textLength()).trimmed();
    }
    return lines;
}

void GraphicalButton::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // The style's bevel frames the face and tells focus and pressing apart.
    style()->drawPrimitive(QStyle::PE_PanelButtonCommand, &option, &painter, this);

    const QRect faceRect = rect().adjusted(kBevel, kBevel, -kBevel, -kBevel);
    const QColor face = m_face.value_or(palette().color(QPalette::Button));
    const QColor desktopInk = palette().color(QPalette::ButtonText);
    // A dark desktop's light caption would be lost on the game's pale pink and blue.
    const QColor ink = m_face ? readableOn(face, desktopInk) : desktopInk;
    painter.fillRect(faceRect, face);
    const bool down = isDown() || isChecked();
    if (down) {
        painter.setPen(palette().color(QPalette::Dark));
        painter.drawLine(faceRect.topLeft(), faceRect.topRight());
        painter.drawLine(faceRect.topLeft(), faceRect.bottomLeft());
    }
    if (hasFocus()) {
        QPen dotted(ink, 1, Qt::DotLine);
        painter.setPen(dotted);
        painter.drawRect(faceRect.adjusted(2, 2, -3, -3));
    }

    const QRect textRect = faceRect.adjusted(kPadding, kPadding, -kPadding, -kPadding);
    // The blinking button repaints four times a second; its caption is laid out again only when it changes.
    if (m_laidOutCaption != text() || m_laidOutWidth != textRect.width() || m_layout.font() != font()) {
        m_laidOutCaption = text();
        m_laidOutWidth = textRect.width();
        m_layout.setText(text().trimmed());
        m_layout.setFont(font());
        layOut(m_layout, textRect.width());
    }
    // Lines of the font's whole-pixel height, each centred, the block centred on the face.
    const int lineHeight = QFontMetrics(font()).height();
    int top = textRect.top() + (textRect.height() - lineHeight * m_layout.lineCount()) / 2;
    for (int i = 0; i < m_layout.lineCount(); ++i) {
        QTextLine line = m_layout.lineAt(i);
        line.setPosition(QPointF(textRect.left() + (textRect.width() - line.horizontalAdvance()) / 2, top));
        top += lineHeight;
    }
    if (down)
        painter.translate(1, 1);
    painter.setPen(ink);
    m_layout.draw(&painter, QPointF());
}

} // namespace torvane::ui
