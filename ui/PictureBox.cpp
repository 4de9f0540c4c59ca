// Torvane — a box showing one picture unscaled inside a sunken border.
#include "PictureBox.h"

#include "ApplicationSetup.h"

#include <QPainter>
#include <qdrawutil.h>

namespace torvane::ui {

namespace {

const QColor kPlaceholderGround(0xD8, 0xD8, 0xD8);
constexpr int kPlaceholderTextPixels = 12;

} // namespace

PictureBox::PictureBox(const QImage& picture, const QString& name, QWidget* parent)
    : QWidget(parent)
    , m_picture(picture)
    , m_name(name)
{
    // Every pixel is painted, so nothing beneath needs drawing first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_picture.setDevicePixelRatio(1.0);
}

void PictureBox::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    qDrawWinPanel(&painter, rect(), palette(), true);
    const QRect inside = rect().adjusted(kBorder, kBorder, -kBorder, -kBorder);
    if (m_picture.isNull()) {
        painter.fillRect(inside, kPlaceholderGround);
        painter.setPen(palette().color(QPalette::WindowText));
        painter.setFont(gameFont(kPlaceholderTextPixels));
        painter.drawText(inside, Qt::AlignCenter, m_name);
        return;
    }
    // One picture pixel to one logical pixel; at higher densities the copies stay hard-edged.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.fillRect(inside, palette().color(QPalette::Window));
    painter.drawImage(inside.topLeft(), m_picture);
}

} // namespace torvane::ui
