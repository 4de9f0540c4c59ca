// SPDX-License-Identifier: MIT
// Torvane tests — the character rectangles a score field gives a reader lie on the pixels its digits are
// drawn on, at the device pixel ratio given by QT_SCALE_FACTOR: a magnifier or a braille display's cursor
// routing lands on the digit the player sees.
#include "Pixels.h"
#include "ShownGame.h"

#include <QAccessible>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPainter>
#include <QStyle>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace torvane::test {
namespace {

QRect scaled(QRect logical, qreal ratio)
{
    return QRect(qRound(logical.x() * ratio), qRound(logical.y() * ratio), qRound(logical.width() * ratio),
        qRound(logical.height() * ratio));
}

class CharacterRects : public ShownGame {
protected:
    // Each character's rectangle as the field's reader gives it, in the field's own device pixels.
    std::vector<QRect> characterRects(QLineEdit& field) const
    {
        QAccessibleTextInterface& text = *QAccessible::queryAccessibleInterface(&field)->textInterface();
        std::vector<QRect> rects;
        for (int offset = 0; offset < text.characterCount(); ++offset) {
            const QRect onScreen = text.characterRect(offset);
            rects.push_back(scaled(QRect(field.mapFromGlobal(onScreen.topLeft()), onScreen.size()), m_ratio));
        }
        return rects;
    }

    const qreal m_ratio = m_window.devicePixelRatioF();
};

// Each digit's ink lies in its own rectangle, and the text drawn from the first rectangle's place in the
// field's font falls on the very pixels the field shows: a rectangle a pixel off fails the second.
TEST_F(CharacterRects, CoverTheDigitsAsDrawn)
{
    for (int i = 0; i < 12; ++i)
        round(3, E::ぐう); // twelve losses: two digits
    round(2, E::ぐう);
    // The field's own height, and a pixel more: the line is centred, so an odd pixel left over and an even one
    // each place it differently.
    for (auto [element, taller] : {std::pair{E::TextLose, 0}, {E::TextWin, 0}, {E::TextLose, 1}, {E::TextWin, 1}}) {
        QLineEdit& field = *m_window.textField(element);
        field.resize(field.width(), field.height() + taller);
        SCOPED_TRACE(form::row(element).name);
        SCOPED_TRACE(field.text().toStdString());
        SCOPED_TRACE(field.height());
        ASSERT_FALSE(field.text().isEmpty());
        const QImage shown = grabbed(field);
        const int frame = field.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &field);
        // Inside the frame and clear of its rounded corners.
        const int edge = frame + 2;
        const QRect inside = scaled(field.rect().adjusted(edge, edge, -edge, -edge), m_ratio);
        const QRgb ground = groundOf(shown);
        const QRegion ink = inkOf(shown, inside, ground);
        ASSERT_FALSE(ink.isEmpty());

        const std::vector<QRect> rects = characterRects(field);
        QRegion covered;
        for (std::size_t i = 0; i < rects.size(); ++i) {
            EXPECT_FALSE((ink & rects[i]).isEmpty()) << "no ink in the rectangle of character " << i;
            covered += rects[i];
        }
        EXPECT_TRUE((ink - covered).isEmpty())
            << "ink outside every rectangle at " << (ink - covered).boundingRect().x() << ","
            << (ink - covered).boundingRect().y();

        QImage drawn(shown.size(), QImage::Format_RGB32);
        drawn.setDevicePixelRatio(m_ratio);
        drawn.fill(ground);
        {
            QPainter painter(&drawn);
            painter.setFont(field.font());
            painter.setPen(field.palette().color(QPalette::Text));
            const QRect first = characterRects(field).front();
            const QPointF origin(first.x() / m_ratio, first.y() / m_ratio + QFontMetricsF(field.font()).ascent());
            painter.drawText(origin, field.text());
        }
        EXPECT_EQ(inkOf(drawn, inside, ground).boundingRect(), ink.boundingRect());
    }
}

} // namespace
} // namespace torvane::test
