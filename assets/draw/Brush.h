// SPDX-License-Identifier: MIT
// Torvane drawing program — the wobbly round brush and the shapes it strokes.
#pragma once

#include "Canvas.h"
#include "Geometry.h"
#include "Palette.h"

#include <cstdint>

namespace torvane::draw {

// A disc stamped along a path that drifts like a hand: each stroke drifts its own way, by seed.
struct Brush {
    double width = 7;
    std::uint8_t colour = kBlack;
    std::uint64_t seed = 1;
    double wobble = 1.5; // greatest drift of the path, in pixels

    Brush withSeed(std::uint64_t newSeed) const { return Brush{width, colour, newSeed, wobble}; }
};

// Strokes the path through its points; a path whose last point is its first closes smoothly.
void stroke(Canvas& canvas, const Brush& brush, const Path& path);
// One stamp of the brush.
void dot(Canvas& canvas, const Brush& brush, Point at);
// One stamp at each point: eyes, spark centres, sprinkles.
void dots(Canvas& canvas, const Brush& brush, const Path& at);

// Smooth curve through the points (Catmull-Rom), sampled about every pixel.
Path curve(const Path& through, bool closed = false);
// Closed outline of an ellipse, turned by `turn` radians.
Path ellipse(Point centre, double radiusX, double radiusY, double turn = 0);
// Part of an ellipse outline from angle `from` to `to` (radians, y downward, 0 to the right).
Path arc(Point centre, double radiusX, double radiusY, double from, double to);
// Closed spiky outline: `spikes` points on an ellipse, notches cut `depth` (0..1) toward the centre.
Path jagged(Point centre, double radiusX, double radiusY, int spikes, double depth, std::uint64_t seed);
// Open zigzag from one point to another with `teeth` teeth of the given height to the left of travel.
Path zigzag(Point from, Point to, int teeth, double height);

} // namespace torvane::draw
