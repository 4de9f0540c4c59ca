// SPDX-License-Identifier: MIT
// Torvane — a box showing one picture unscaled inside a sunken border.
#include "PictureWidget.h"

#include <QPaintEvent>
#include <QPainter>

namespace torvane::ui {

namespace {

// A sunken edge two pixels wide, drawn as filled rectangles so that each of its pixels
// covers whole device pixels at any ratio, where one-pixel lines would thin to one device pixel.
void drawSunkenEdge(QPainter& painter, const QRect& r, const QPalette& palette)
{
    const int w = r.width();
    const int h = r.height();
    const QPoint o = r.topLeft();
    painter.fillRect(QRect(o, QSize(1, h - 1)), palette.color(QPalette::Dark));
    painter.fillRect(QRect(o, QSize(w - 1, 1)), palette.color(QPalette::Dark));
    painter.fillRect(QRect(o + QPoint(1, 1), QSize(1, h - 3)), palette.color(QPalette::Shadow));
    painter.fillRect(QRect(o + QPoint(1, 1), QSize(w - 3, 1)), palette.color(QPalette::Shadow));
    painter.fillRect(QRect(o + QPoint(0, h - 1), QSize(w, 1)), palette.color(QPalette::Light));
    painter.fillRect(QRect(o + QPoint(w - 1, 0), QSize(1, h)), palette.color(QPalette::Light));
    painter.fillRect(QRect(o + QPoint(1, h - 2), QSize(w - 2, 1)), palette.color(QPalette::Midlight));
    painter.fillRect(QRect(o + QPoint(w - 2, 1), QSize(1, h - 2)), palette.color(QPalette::Midlight));
}

} // namespace

PictureWidget::PictureWidget(std::function<QImage()> source, QWidget* parent)
    : QWidget(parent)
    , m_source(std::move(source))
{
    // Every pixel is painted, so nothing beneath needs drawing first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

const QImage& PictureWidget::picture()
{
    if (m_source) {
        // Converted once: drawing an indexed picture would convert it again at every paint.
        m_picture = m_source().convertToFormat(QImage::Format_RGB32);
        m_picture.setDevicePixelRatio(1.0);
        m_source = nullptr;
    }
    return m_picture;
}

void PictureWidget::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    drawSunkenEdge(painter, rect(), palette());
    const QRect inside = rect().adjusted(kBorder, kBorder, -kBorder, -kBorder);
    // A box peeking out from under another may show only its edge; its picture waits until seen.
    if (!event->region().intersects(inside))
        return;
    const QImage& shown = picture();
    // One picture pixel to one logical pixel; at higher densities the copies stay hard-edged.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    if (shown.width() < inside.width() || shown.height() < inside.height())
        painter.fillRect(inside, palette().color(QPalette::Window)); // ground only where the picture leaves some
    painter.drawImage(inside.topLeft(), shown);
}

} // namespace torvane::ui
