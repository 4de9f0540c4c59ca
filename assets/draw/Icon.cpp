// SPDX-License-Identifier: MIT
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

} // namespace

Canvas drawIcon(int size)
{
    Canvas canvas(size, size, kClear);
    const double s = size;
    // Whole pixels everywhere, and the slant stepped row by row, keep every size crisp.
    const int line = std::max(1, static_cast<int>(std::lround(s / 32)));
    const int drop = std::max(1, static_cast<int>(std::lround(s / 14)));
    const int top = static_cast<int>(std::lround(s * 0.12));
    const int bottom = static_cast<int>(std::lround(s * 0.84));
    const int width = static_cast<int>(std::lround(s * 0.74));
    const int barBottom = top + std::max(line + 3, static_cast<int>(std::lround(s * 0.22)));
    const double left = std::round(s * 0.03);
    const double lean = std::round(s * 0.18);
    // Left end of the window's row y: the top is pushed right by the lean.
    auto rowStart = [&](int y) {
        return static_cast<int>(std::floor(left + lean * (bottom - y - 0.5) / (bottom - top) + 0.5));
    };
    auto span = [&](int y, int from, int to, std::uint8_t colour) {
        for (int x = from; x < to; ++x)
            canvas.set(x, y, colour);
    };

    for (int y = top; y < bottom; ++y)
        span(y + drop, rowStart(y) + drop, rowStart(y) + width + drop, kShadow);
    for (int y = top; y < bottom; ++y) {
        const int x = rowStart(y);
        span(y, x, x + width, kOutline);
        if (y < top + line || y >= bottom - line)
            continue;
        const std::uint8_t inside = y < barBottom ? kTitleBar : y < barBottom + line ? kOutline : kPane;
        span(y, x + line, x + width - line, inside);
    }
    return canvas;
}

void writeIcons(const std::string& directory)
{
    for (int size : kIconSizes) {
        const Canvas canvas = drawIcon(size);
        QImage image(size, size, QImage::Format_Indexed8);
        image.setColorTable(
            {qRgba(0, 0, 0, 0), qRgb(0, 0, 0), qRgb(0xFF, 0xFF, 0xFF), qRgb(0x00, 0xFF, 0xFF), qRgb(0x80, 0x80, 0x80)});
        for (int y = 0; y < size; ++y)
            std::copy_n(canvas.row(y), size, image.scanLine(y));
        const std::string file = directory + "/" + std::to_string(size) + ".png";
        if (!image.save(QString::fromStdString(file), "PNG"))
            throw std::runtime_error("cannot write " + file);
    }
}

} // namespace torvane::draw
