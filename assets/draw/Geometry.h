// SPDX-License-Identifier: MIT
// Torvane drawing program — points, boxes and a sine that gives the same bits everywhere.
#pragma once

#include <vector>

namespace torvane::draw {

struct Point {
    double x = 0;
    double y = 0;
};

using Path = std::vector<Point>;

// A rectangle; it may run past the picture's edge.
struct Box {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
};

inline constexpr double kPi = 3.14159265358979323846;

// Only + and *, so the result cannot depend on the C library or on constant folding.
double sine(double radians);
double cosine(double radians);

// The path moved by (dx, dy).
Path shifted(Path path, double dx, double dy);

} // namespace torvane::draw
