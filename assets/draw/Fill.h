// SPDX-License-Identifier: MIT
// Torvane drawing program — flat fills of outlines and of enclosed areas.
#pragma once

#include "Brush.h"
#include "Canvas.h"
#include "Geometry.h"

#include <cstdint>

namespace torvane::draw {

// Fills the inside of a closed outline (even-odd rule, by pixel centres).
void fillPolygon(Canvas& canvas, const Path& outline, std::uint8_t colour);

// Repaints the 4-connected area of the seed's colour.
void flood(Canvas& canvas, int x, int y, std::uint8_t colour);

// A flat shape with an outline: the fill is nudged a little against the stroke, so a few pixels
// of it peek out past the outline, as when a stroke is painted freehand over a fill.
void blob(Canvas& canvas, const Path& outline, std::uint8_t fill, const Brush& brush, double nudge = 2.5);

} // namespace torvane::draw
