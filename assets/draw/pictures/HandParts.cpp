// SPDX-License-Identifier: MIT
// Torvane drawing program — the parts the six hand pictures share: fingers, rays, dashes, sparkles.
#include "HandParts.h"

#include "Fill.h"
#include "Random.h"

#include <cmath>

namespace torvane::draw::pictures {

namespace {

// The finger's outline points from the base on its left (seen pointing away) round to the base on its right.
Path fingerSides(Point base, double angle, double length, double width)
{
    const Point along{cosine(angle), sine(angle)};
    const Point across{along.y, -along.x};
    auto at = [&](double forward, double side) {
        return Point{base.x + along.x * forward + across.x * side, base.y + along.y * forward + across.y * side};
    };
    const double half = width / 2;
    const double tip = half * 0.9; // fingers narrow a little towards the tip
    return {at(0, half), at(length * 0.55, (half + tip) / 2), at(length - tip, tip), at(length - tip * 0.3, tip * 0.7),
        at(length, 0), at(length - tip * 0.3, -tip * 0.7), at(length - tip, -tip), at(length * 0.55, -(half + tip) / 2),
        at(0, -half)};
}

} // namespace

Point Pose::operator()(Point local) const
{
    const double c = cosine(degrees(turn));
    const double s = sine(degrees(turn));
    return {centre.x + scale * (local.x * c - local.y * s), centre.y + scale * (local.x * s + local.y * c)};
}

Path Pose::operator()(const Path& local) const
{
    Path placed;
    for (Point p : local)
        placed.push_back((*this)(p));
    return placed;
}

void addFinger(Path& outline, Point base, double angle, double length, double width)
{
    Path sides = fingerSides(base, angle, length, width);
    if (!outline.empty()) {
        const Point last = outline.back();
        const double gap = std::hypot(last.x - sides.front().x, last.y - sides.front().y);
        if (gap < width * 0.4) {
            // Two fingers side by side: one valley point, a little down towards the palm.
            const Point along{cosine(angle), sine(angle)};
            outline.back() = {
                (last.x + sides.front().x) / 2 - along.x * 3, (last.y + sides.front().y) / 2 - along.y * 3};
            sides.erase(sides.begin());
        }
    }
    outline.insert(outline.end(), sides.begin(), sides.end());
}

Path finger(Point base, double angle, double length, double width)
{
    Path outline = fingerSides(base, angle, length, width);
    const Point along{cosine(angle), sine(angle)};
    // A rounded base, as the finger's own end tucked under the palm.
    outline.push_back({base.x - along.x * width * 0.3, base.y - along.y * width * 0.3});
    return curve(outline, true);
}

void hand(Canvas& canvas, const Path& outline, const Brush& ink) { hand(canvas, outline, {}, ink); }

void hand(Canvas& canvas, const Path& outline, const Path& hidden, const Brush& ink)
{
    const Path smooth = curve(outline);
    Path cover = shifted(smooth, 1.5, 1);
    cover.insert(cover.end(), hidden.begin(), hidden.end());
    fillPolygon(canvas, cover, kWhite);
    stroke(canvas, ink, smooth);
}

void scissorsHand(Canvas& canvas, const Pose& pose, double spread, double lean, double length, const Brush& ink)
{
    // The thumb's ball bulges on the left; the knuckles of the two curled fingers on the right.
    Path outline{{-21, 52}, {-26, 46}, {-36, 38}, {-38, 24}, {-31, 10}};
    addFinger(outline, {-12, -8}, degrees(-90 + lean - spread / 2), length, 22);
    addFinger(outline, {11, -8}, degrees(-90 + lean + spread / 2), length, 22);
    outline.insert(outline.end(), {{30, -2}, {37, 8}, {32, 19}, {38, 28}, {34, 40}, {27, 46}, {21, 52}});
    hand(canvas, pose(outline), ink);
    // The curled fingers' ends, and the thumb laid across them.
    stroke(canvas, ink.withSeed(ink.seed + 1), pose(curve({{26, 0}, {14, 4}, {6, 13}})));
    stroke(canvas, ink.withSeed(ink.seed + 2), pose(curve({{32, 19}, {20, 21}, {8, 25}})));
    stroke(
        canvas, ink.withSeed(ink.seed + 3), pose(curve({{-32, 16}, {-12, 14}, {4, 17}, {10, 25}, {5, 32}, {-4, 35}})));
}

void openHand(Canvas& canvas, const Pose& pose, const Brush& ink)
{
    Path outline{{-21, 52}, {-27, 40}};
    addFinger(outline, {-29, 16}, degrees(-146), 34, 20);
    addFinger(outline, {-21, -10}, degrees(-108), 44, 18);
    addFinger(outline, {-3, -14}, degrees(-92), 50, 18);
    addFinger(outline, {14, -12}, degrees(-76), 46, 17);
    addFinger(outline, {28, -4}, degrees(-58), 34, 15);
    outline.insert(outline.end(), {{34, 16}, {30, 38}, {21, 52}});
    hand(canvas, pose(outline), ink);
    // The crease where the thumb meets the palm.
    stroke(canvas, ink.withSeed(ink.seed + 1), pose(curve({{-17, 12}, {-13, 24}, {-6, 32}})));
}

void radiate(Canvas& canvas, const Brush& brush, Point centre, double radiusX, double radiusY, double length,
    std::initializer_list<double> angles)
{
    // Drawn by hand, no two strokes start at quite the same distance or run quite as long.
    Random random(brush.seed);
    std::uint64_t seed = brush.seed;
    for (double angle : angles) {
        const double c = cosine(degrees(angle));
        const double s = sine(degrees(angle));
        const double start = random.between(-2, 2);
        const double reach = length * random.between(0.8, 1.15);
        const Point inner{centre.x + (radiusX + start) * c, centre.y + (radiusY + start) * s};
        stroke(canvas, brush.withSeed(++seed), {inner, {inner.x + reach * c, inner.y + reach * s}});
    }
}

void sparkle(Canvas& canvas, const Brush& brush, Point centre, double size)
{
    const double waist = size * 0.18;
    const Path star{{centre.x, centre.y - size}, {centre.x + waist, centre.y - waist},
        {centre.x + size * 0.85, centre.y}, {centre.x + waist, centre.y + waist}, {centre.x, centre.y + size},
        {centre.x - waist, centre.y + waist}, {centre.x - size * 0.85, centre.y}, {centre.x - waist, centre.y - waist},
        {centre.x, centre.y - size}};
    fillPolygon(canvas, star, brush.colour);
    stroke(canvas, brush, star);
}

} // namespace torvane::draw::pictures
