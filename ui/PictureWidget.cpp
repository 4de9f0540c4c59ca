// SPDX-License-Identifier: MIT
// Torvane — a box showing one picture unscaled inside a sunken border.
#include "PictureWidget.h"

#include <QBrush>
#include <QPaintEvent>
#include <QPainter>
#include <QTransform>

#include <cmath>
#include <optional>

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

// The whole number of device pixels a logical pixel takes when the painter only scales by it and
// moves by whole device pixels; a face composed apart lands on exactly the same pixels then.
std::optional<int> wholeScale(const QTransform& toDevice)
{
    const auto whole = [](qreal v) { return v == std::floor(v); };
    if (toDevice.type() > QTransform::TxScale || toDevice.m11() != toDevice.m22() || !whole(toDevice.m11())
        || toDevice.m11() < 1 || !whole(toDevice.dx()) || !whole(toDevice.dy()))
        return std::nullopt;
    return static_cast<int>(toDevice.m11());
}

} // namespace

PictureWidget::PictureWidget(std::function<QImage()> source, QWidget* parent)
    : QWidget(parent)
    , m_source(std::move(source))
{
    // Every pixel is painted, so nothing beneath needs drawing first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QRect PictureWidget::pictureArea() const { return rect().adjusted(kBorder, kBorder, -kBorder, -kBorder); }

QImage PictureWidget::decoded() const
{
    // Converted once: drawing an indexed picture would convert it again at every paint.
    QImage picture = m_source ? m_source().convertToFormat(QImage::Format_RGB32) : QImage();
    picture.setDevicePixelRatio(1.0);
    return picture;
}

const QImage& PictureWidget::picture()
{
    if (m_picture.isNull())
        m_picture = decoded();
    return m_picture;
}

void PictureWidget::drawFace(QPainter& painter, const QImage& shown) const
{
    drawSunkenEdge(painter, rect(), palette());
    const QRect inside = pictureArea();
    if (shown.width() < inside.width() || shown.height() < inside.height())
        painter.fillRect(inside, palette().color(QPalette::Window)); // ground only where the picture leaves some
    // Filled in as the edge is: at fractional ratios a copied image rounds its bounds apart from a fill and could
    // leave a device pixel between the two. One picture pixel to one logical pixel, hard-edged at any density,
    // and never over the edge.
    QBrush pixels(shown);
    pixels.setTransform(QTransform::fromTranslate(inside.left(), inside.top()));
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.fillRect(QRect(inside.topLeft(), shown.size()) & inside, pixels);
}

const QImage& PictureWidget::face(int ratio)
{
    const QSize pixels = size() * ratio;
    if (m_face.size() != pixels || m_face.devicePixelRatio() != ratio || m_facePalette != palette().cacheKey()) {
        // Decoded afresh and let go once drawn in, unless the box also paints without its face.
        const QImage shown = m_picture.isNull() ? decoded() : m_picture;
        m_face = QImage(pixels, QImage::Format_RGB32);
        m_face.setDevicePixelRatio(ratio);
        QPainter painter(&m_face);
        drawFace(painter, shown);
        m_facePalette = palette().cacheKey();
    }
    return m_face;
}

void PictureWidget::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    // A box peeking out from under another may show only its edge; its picture waits until seen.
    if (!event->region().intersects(pictureArea())) {
        drawSunkenEdge(painter, rect(), palette());
        return;
    }
    // The roulette shows a box 25 times a second: one copy of its face costs less than the border's fills.
    if (const std::optional<int> ratio = wholeScale(painter.deviceTransform()))
        painter.drawImage(QPoint(0, 0), face(*ratio));
    else
        drawFace(painter, picture());
}

} // namespace torvane::ui
