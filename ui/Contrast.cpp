// SPDX-License-Identifier: MIT
// Torvane — how well one colour reads on another, as WCAG 2 measures it.
#include "Contrast.h"

#include <algorithm>
#include <cmath>

namespace torvane::ui {

namespace {

double linear(double channel)
{
    // Turns an sRGB channel from 0 to 1 into linear light, for example 0.5 → (0.555/1.055)^2.4 ≈
    // 0.214.
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double relativeLuminance(const QColor& colour)
{
    // toRgb converts HSV or CMYK colours so that the channels read are red, green and blue.
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) + 0.0722 * linear(rgb.blueF());
}

} // namespace

double contrastRatio(const QColor& first, const QColor& second)
{
    const double a = relativeLuminance(first);
    const double b = relativeLuminance(second);
    // The 0.05 keeps black finite: white on black gives 1.05/0.05 = 21.
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

QColor readableOn(const QColor& face, const QColor& preferred)
{
    if (contrastRatio(preferred, face) >= kReadableContrast)
        return preferred;
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    // On a tie, black is chosen.
    return contrastRatio(black, face) >= contrastRatio(white, face) ? black : white;
}

} // namespace torvane::ui
