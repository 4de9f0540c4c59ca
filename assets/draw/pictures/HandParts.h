// SPDX-License-Identifier: MIT
// Torvane drawing program — the parts the six hand pictures share: fingers, rays, dashes, sparkles.
#pragma once

#include "Brush.h"
#include "Canvas.h"
#include "Geometry.h"

#include <initializer_list>

namespace torvane::draw::pictures {

// Angles are written in degrees, y down: -90 points straight up.
constexpr double degrees(double angle) { return angle * kPi / 180; }

// Where a hand drawn round its own origin stands in the picture: turned (degrees, clockwise) and scaled.
struct Pose {
    Point centre;
    double turn = 0;
    double scale = 1;

    Point operator()(Point local) const;
    Path operator()(const Path& local) const;
};

// Adds one finger to an outline running clockwise round a hand: up one side, round the tip, down the
// other. A base that meets the last point becomes the valley between two fingers.
void addFinger(Path& outline, Point base, double angle, double length, double width);

// A finger on its own, closed at the base, to lay over a palm.
Path finger(Point base, double angle, double length, double width);

// A hand's outline from points: filled white so it covers what lies beneath, stroked but left open
// at the wrist, where the arm goes on out of the picture's interest.
void hand(Canvas& canvas, const Path& outline, const Brush& ink);
// The same, with the fill carried on through `hidden` points: a part that grows out of the hand
// behind it, such as a thumb, covers that hand's outline where the two join.
void hand(Canvas& canvas, const Path& outline, const Path& hidden, const Brush& ink);

// A hand held up, palm to the viewer, two fingers raised `spread` degrees apart, leaning `lean` degrees
// from upright and `length` long; the other two curled down under the thumb. Drawn round the palm.
void scissorsHand(Canvas& canvas, const Pose& pose, double spread, double lean, double length, const Brush& ink);

// A hand held up, palm to the viewer, all five fingers spread. Drawn round the middle of the palm.
void openHand(Canvas& canvas, const Pose& pose, const Brush& ink);

// Short strokes pointing away from the centre at the given angles (degrees), each its own seed.
void radiate(Canvas& canvas, const Brush& brush, Point centre, double radiusX, double radiusY, double length,
    std::initializer_list<double> angles);

// A four-pointed sparkle, solid in the brush's colour, `size` from its centre to a point.
void sparkle(Canvas& canvas, const Brush& brush, Point centre, double size);

} // namespace torvane::draw::pictures
