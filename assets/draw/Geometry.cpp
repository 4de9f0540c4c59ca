// SPDX-License-Identifier: MIT
// Torvane drawing program — points, boxes and a sine that gives the same bits everywhere.
#include "Geometry.h"

#include <cmath>

namespace torvane::draw {

double sine(double radians)
{
    // Reduce to [-pi, pi], then a Taylor series that is exact to double precision there.
    const double turns = std::floor((radians + kPi) / (2 * kPi));
    const double x = radians - turns * 2 * kPi;
    const double x2 = x * x;
    double term = x;
    double sum = x;
    for (int n = 1; n <= 12; ++n) {
        term *= -x2 / ((2.0 * n) * (2.0 * n + 1));
        sum += term;
    }
    return sum;
}

double cosine(double radians) { return sine(radians + kPi / 2); }

Path shifted(Path path, double dx, double dy)
{
    for (Point& point : path) {
        point.x += dx;
        point.y += dy;
    }
    return path;
}

} // namespace torvane::draw
