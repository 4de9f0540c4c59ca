// Torvane drawing program — the application icon: a plain window seen at a slant.
#include "Icon.h"

#include <QImage>
#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>

namespace torvane::draw {

namespace {

enum IconColour : std::uint8_t { kClear, kOutline, kPane, kTitleBar, kShadow };

// A parallelogram with level top and bottom whose top is pushed right by `lean`.
struct Slanted {
    double left;
    double top;
    double width;
    double bottom;
    double lean;

    double leftAt(double y) const { return left + lean * (bottom - y) / (bottom - top); }
    bool contains(double x, double y) const
    {
        const double from = leftAt(y);
        return y >= top && y < bottom && x >= from && x < from + width;
    }
    // The same shape drawn `by` pixels inside its edges; the slanted sides move by the slant's run.
    Slanted inset(double by) const
    {
        const double slope = lean / (bottom - top);
        const double side = by * std::sqrt(1 + slope * slope);
        return {left + side + slope * by, top + by, width - 2 * side, bottom - by,
                lean * (bottom - top - 2 * by) / (bottom - top)};
    }
    Slanted moved(double dx, double dy) const { return {left + dx, top + dy, width, bottom + dy, lean}; }
};

void paint(Canvas& canvas, const Slanted& shape, std::uint8_t colour, double clipBottom = 1e9)
{
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x)
            if (y + 0.5 < clipBottom && shape.contains(x + 0.5, y + 0.5))
                canvas.set(x, y, colour);
}

} // namespace

Canvas drawIcon(int size)
{
    Canvas canvas(size, size, kClear);
    const double s = size;
    // Whole pixels for the line and the shadow keep every size crisp.
    const double line = std::max(1.0, std::round(s / 32));
    const double drop = std::max(1.0, std::round(s / 14));
    const double lean = std::round(s * 0.14);
    const Slanted frame{std::round(s * 0.03), std::round(s * 0.12), std::round(s * 0.78), std::round(s * 0.84), lean};
    const double barBottom = frame.top + std::max(line + 3, std::round(s * 0.22));

    paint(canvas, frame.moved(drop, drop), kShadow);
    paint(canvas, frame, kOutline);
    const Slanted inner = frame.inset(line);
    paint(canvas, inner, kPane);
    // The title bar, with a line beneath it as thick as the frame.
    paint(canvas, inner, kOutline, barBottom + line);
    paint(canvas, inner, kTitleBar, barBottom);
    return canvas;
}

void writeIcons(const std::string& directory)
{
    for (int size : kIconSizes) {
        const Canvas canvas = drawIcon(size);
        QImage image(size, size, QImage::Format_Indexed8);
        image.setColorTable({qRgba(0, 0, 0, 0), qRgb(0, 0, 0), qRgb(0xFF, 0xFF, 0xFF), qRgb(0x00, 0xFF, 0xFF),
                             qRgb(0x80, 0x80, 0x80)});
        for (int y = 0; y < size; ++y)
            std::copy_n(canvas.row(y), size, image.scanLine(y));
        const std::string file = directory + "/" + std::to_string(size) + ".png";
        if (!image.save(QString::fromStdString(file), "PNG"))
            throw std::runtime_error("cannot write " + file);
    }
}

} // namespace torvane::draw
