// SPDX-License-Identifier: MIT
// Torvane — how well one colour reads on another, as WCAG 2 measures it.
#pragma once

#include <QColor>

namespace torvane::ui {

// Text on a face needs this much contrast to read (WCAG 2, level AA).
inline constexpr double kReadableContrast = 4.5;

// From 1 (the same luminance) to 21 (black and white); the order of the two does not matter.
double contrastRatio(const QColor& first, const QColor& second);

// `preferred` where it reads on `face`, else black or white, whichever reads better.
QColor readableOn(const QColor& face, const QColor& preferred);

} // namespace torvane::ui
