// SPDX-License-Identifier: MIT
// Torvane — a push button whose face is one flat colour, with its caption wrapped to the face.
#include "GraphicalButton.h"

#include "Contrast.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextBoundaryFinder>

#include <vector>

namespace torvane::ui {

namespace {

// The bevel drawn by the style around the face.
constexpr int kBevel = 2;
// Blank kept between the caption and the bevel.
constexpr int kPadding = 2;

// Marks that may not begin a line: closing brackets, punctuation, the long-vowel bar, small kana.
const QString kClosingMarks =
    QStringLiteral("！？、。，．・：；）」』】〕〉》ー～ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ々!?,.:;)]}");

bool isBlank(const QString& piece) { return piece.size() == 1 && piece.at(0).isSpace(); }
bool isClosing(const QString& piece) { return kClosingMarks.contains(piece); }

// User-perceived characters, so a break never splits a character from its marks.
std::vector<QString> graphemes(const QString& text)
{
    std::vector<QString> pieces;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    for (qsizetype end = finder.toNextBoundary(); end != -1; end = finder.toNextBoundary()) {
        if (end > start)
            pieces.push_back(text.mid(start, end - start));
        start = end;
    }
    return pieces;
}

QString join(const std::vector<QString>& pieces, std::size_t begin, std::size_t end)
{
    QString text;
    for (std::size_t i = begin; i < end; ++i)
        text += pieces[i];
    return text.trimmed();
}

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

QStringList GraphicalButton::wrap(const QString& caption, const QFontMetrics& metrics, int width)
{
    // Most captions fit on one line; measuring the whole once spares the character-by-character search.
    const QString whole = caption.trimmed();
    if (whole.isEmpty())
        return {};
    if (metrics.horizontalAdvance(whole) <= width)
        return {whole};
    const std::vector<QString> pieces = graphemes(caption);
    const std::size_t count = pieces.size();
    QStringList lines;
    std::size_t begin = 0;
    while (begin < count) {
        while (begin < count && isBlank(pieces[begin]))
            ++begin;
        if (begin == count)
            break;
        // The longest run from `begin` that fits; one character at least.
        std::size_t end = begin + 1;
        while (end < count && metrics.horizontalAdvance(join(pieces, begin, end + 1)) <= width)
            ++end;
        std::size_t cut = end;
        if (end < count) {
            std::size_t blank = end;
            while (blank > begin && !isBlank(pieces[blank]))
                --blank;
            if (blank > begin) {
                cut = blank;
            } else {
                while (cut > begin + 1 && isClosing(pieces[cut]))
                    --cut;
                if (isClosing(pieces[cut]))
                    cut = end; // nothing but closing marks fits: break where the width runs out
            }
        }
        lines << join(pieces, begin, cut);
        begin = cut;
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

    const QFontMetrics metrics(font());
    const QRect textRect = faceRect.adjusted(kPadding, kPadding, -kPadding, -kPadding);
    // The blinking button repaints four times a second; its caption is wrapped again only when it changes.
    if (m_wrappedCaption != text() || m_wrappedWidth != textRect.width() || m_wrappedFont != font()) {
        m_wrappedLines = wrap(text(), metrics, textRect.width());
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
