// SPDX-License-Identifier: MIT
// Torvane tests — reading what the window shows from its pixels.
#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <QRegion>
#include <QString>
#include <QWidget>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <ostream>
#include <utility>
#include <vector>

// Readable texts and rectangles in failure messages.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }
inline void PrintTo(const QRect& rect, std::ostream* out)
{
    *out << rect.width() << "x" << rect.height() << " at " << rect.x() << ", " << rect.y();
}

namespace torvane::test {

// The game's two faces of its own: the button to press next, and the hand chosen last.
constexpr QRgb kPink = qRgb(255, 128, 255);
constexpr QRgb kLightBlue = qRgb(128, 128, 255);

inline QImage grabbed(QWidget& widget) { return widget.grab().toImage().convertToFormat(QImage::Format_RGB32); }

// The widget's own rendering, inset by `inset`, is what the window shows at its place.
inline bool windowShows(const QImage& window, QWidget& widget, int inset = 0)
{
    const QImage own = grabbed(widget);
    const QPoint origin = widget.mapTo(widget.window(), QPoint(0, 0));
    for (int y = inset; y < own.height() - inset; ++y) {
        for (int x = inset; x < own.width() - inset; ++x) {
            if (window.pixel(origin + QPoint(x, y)) != own.pixel(x, y))
                return false;
        }
    }
    return true;
}

// A caption's core colour: of the pixels in `area`, the one farthest from the face it is drawn on;
// the edges of its strokes are blends of the two.
inline QColor captionCore(const QImage& image, QRect area, QColor face)
{
    QColor core = face;
    int farthest = -1;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            const int distance =
                std::abs(c.red() - face.red()) + std::abs(c.green() - face.green()) + std::abs(c.blue() - face.blue());
            if (distance > farthest) {
                farthest = distance;
                core = c;
            }
        }
    }
    return core;
}

// Ink against the ground it is drawn on: a stroke's core, not a blend at its edge nor a bevel's shade.
inline bool farApart(QColor a, QColor b)
{
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) > 96;
}

// The colour most pixels of an image have: the ground the text is drawn on.
inline QRgb groundOf(const QImage& image)
{
    std::map<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y)];
    }
    return std::ranges::max_element(counts, {}, &std::pair<const QRgb, int>::second)->first;
}

// Every pixel inside `area` of an image far from `ground`: the text's strokes, not a frame's bevel.
inline QRegion inkOf(const QImage& image, QRect area, QRgb ground)
{
    QRegion ink;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (farApart(image.pixelColor(x, y), QColor(ground)))
                ink += QRect(x, y, 1, 1);
        }
    }
    return ink;
}

// Runs of rows holding ink (pixels far from `ground`) inside `area`; gaps under `minGap` rows join runs.
struct InkBands {
    QRect bounds; // of all ink
    int bands = 0;
};

inline InkBands inkBands(const QImage& image, QRect area, QColor ground, int minGap = 4)
{
    auto isInk = [&](int x, int y) { return farApart(image.pixelColor(x, y), ground); };
    InkBands result;
    int lastInkRow = -1000;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        bool rowHasInk = false;
        for (int x = area.left(); x <= area.right(); ++x) {
            if (!isInk(x, y))
                continue;
            rowHasInk = true;
            result.bounds |= QRect(x, y, 1, 1);
        }
        if (!rowHasInk)
            continue;
        if (y - lastInkRow > minGap)
            ++result.bands;
        lastInkRow = y;
    }
    return result;
}

} // namespace torvane::test
