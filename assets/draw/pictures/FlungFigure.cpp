// SPDX-License-Identifier: MIT
// Torvane drawing program — the loser flung through the air, shared by Win, Lose and End2.
#include "FlungFigure.h"

#include "Pictures.h"

namespace torvane::draw::pictures {

namespace {

// A band along an elliptic arc, broadest in its middle and pointed at both ends.
Path crescent(Point centre, double radiusX, double radiusY, double from, double to, double thickness)
{
    const int steps = 40;
    Path outer;
    Path inner;
    for (int k = 0; k <= steps; ++k) {
        const double t = static_cast<double>(k) / steps;
        const double angle = from + (to - from) * t;
        const double half = thickness / 2 * sine(kPi * t);
        outer.push_back({centre.x + (radiusX + half) * cosine(angle), centre.y + (radiusY + half) * sine(angle)});
        inner.push_back({centre.x + (radiusX - half) * cosine(angle), centre.y + (radiusY - half) * sine(angle)});
    }
    outer.insert(outer.end(), inner.rbegin(), inner.rend());
    return outer;
}

} // namespace

void drawFlungFigure(Canvas& canvas, bool mirrored, std::uint8_t streak)
{
    auto at = [&](const Path& path) { return mirroredOnCard(path, mirrored); };
    const Brush ink{7, kBlack, 301};

    // The streak sweeps over the head the way it flew.
    fillPolygon(canvas, at(crescent({52, 56}, 44, 38, 1.0 * kPi, 1.72 * kPi, 14)), streak);
    // Limbs splayed every way; drawn first so the body covers where they join it.
    stroke(canvas, ink.withSeed(303), at({{64, 54}, {70, 34}, {60, 18}}));
    stroke(canvas, ink.withSeed(304), at({{62, 70}, {50, 86}, {30, 88}}));
    stroke(canvas, ink.withSeed(305), at({{92, 58}, {108, 40}, {128, 38}}));
    stroke(canvas, ink.withSeed(306), at({{92, 70}, {112, 78}, {120, 98}}));
    // Head and body in one blob, lying along the line of flight.
    blob(canvas,
        at(curve({{24, 50}, {30, 37}, {44, 33}, {58, 38}, {68, 45}, {84, 46}, {100, 53}, {104, 63}, {96, 73}, {78, 77},
                     {62, 74}, {48, 72}, {32, 68}, {24, 50}},
            true)),
        kWhite, ink.withSeed(307));
    // One large eye, staring back at the blow.
    fillPolygon(canvas, at(ellipse({40, 52}, 6.5, 8.5, 0.3)), kBlack);
    // Motion lines curving beneath it.
    stroke(canvas, ink.withSeed(310), at(curve({{36, 100}, {66, 106}, {96, 102}, {114, 92}})));
    stroke(canvas, ink.withSeed(311), at(curve({{58, 116}, {86, 118}, {110, 110}})));
}

Path mirroredOnCard(Path path, bool mirrored)
{
    if (mirrored)
        for (Point& point : path)
            point.x = 300 - point.x;
    return path;
}

} // namespace torvane::draw::pictures
