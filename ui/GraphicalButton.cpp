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

QStringList GraphicalButton::wrap(const QString& caption, const QFont& font, int width)
{
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    QTextLayout layout(caption.trimmed(), font);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        lines << layout.text().mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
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

    const QFontMetrics metrics(font());
    const QRect textRect = faceRect.adjusted(kPadding, kPadding, -kPadding, -kPadding);
    // The blinking button repaints four times a second; its caption is wrapped again only when it changes.
    if (m_wrappedCaption != text() || m_wrappedWidth != textRect.width() || m_wrappedFont != font()) {
        m_wrappedLines = wrap(text(), font(), textRect.width());
        m_wrappedCaption = text();
        m_wrappedWidth = textRect.width();
        m_wrappedFont = font();
    }
    const QStringList& lines = m_wrappedLines;
    const int lineHeight = metrics.height();
    int top = textRect.top() + (textRect.height() - lineHeight * static_cast<int>(lines.size())) / 2;
    if (down)
        painter.translate(1, 1);
    painter.setFont(font());
    painter.setPen(ink);
    for (const QString& line : lines) {
        painter.drawText(
            QRect(textRect.left(), top, textRect.width(), lineHeight), Qt::AlignHCenter | Qt::AlignTop, line);
        top += lineHeight;
    }
}

} // namespace torvane::ui
