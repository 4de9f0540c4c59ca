// SPDX-License-Identifier: MIT
// Torvane drawing program — the wobbly round brush and the shapes it strokes.
#include "Brush.h"

#include "Random.h"

#include <algorithm>
#include <cmath>

namespace torvane::draw {

namespace {

// Value at lattice point i of one noise channel, in [-1, 1).
double lattice(std::uint64_t seed, std::int64_t i)
{
    // Multiplying the lattice index by a fixed constant before the XOR spreads neighbouring
    // indices across the seed's bits, so points i and i + 1 get unrelated values, while the same
    // seed and index always give the same value.
    Random random(seed ^ (static_cast<std::uint64_t>(i) * 0xD1B54A32D192ED03ull));
    return random.between(-1, 1);
}

// Smooth 1-D value noise, one octave, wavelength in pixels.
double octave(std::uint64_t seed, double s, double wavelength)
{
    // t counts wavelengths along the path, cell is the lattice point at or before s, and f is the
    // fraction of the way to the next one; for example, s = 40 with wavelength 32 gives cell 1 and
    // f = 0.25.
    const double t = s / wavelength;
    const double cell = std::floor(t);
    const double f = t - cell;
    // This fade runs from 0 to 1 with flat first and second derivatives at both ends, so the noise
    // has no kinks where cells meet; at f = 0.25 it gives about 0.104.
    const double fade = f * f * f * (f * (f * 6 - 15) + 10);
    const auto i = static_cast<std::int64_t>(cell);
    const double a = lattice(seed, i);
    const double b = lattice(seed, i + 1);
    // The blend lies between the two lattice values, so one octave stays within [-1, 1].
    return a + (b - a) * fade;
}

// Three octaves from 32 px down to 8 px, scaled so the drift rarely exceeds the amplitude.
double drift(std::uint64_t seed, double s, double amplitude)
{
    // Each octave has its own seed so their peaks do not line up. The weights 1, 0.45 and 0.2 sum
    // to 1.65, so after dividing by 1.3 the worst case is about 1.27 times the amplitude.
    const double sum = octave(seed, s, 32) + 0.45 * octave(seed + 1, s, 16) + 0.2 * octave(seed + 2, s, 8);
    return amplitude * sum / 1.3;
}

double distance(Point a, Point b) { return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y)); }

// Paints every pixel whose centre lies within width / 2 of the centre point. The box is rounded
// outward so no such pixel is missed; for example, width 7 at (10, 10) scans x = 6..14, and pixel
// 6, whose centre is 3.5 away, is painted.
void stamp(Canvas& canvas, Point centre, double width, std::uint8_t colour)
{
    const double radius = width / 2;
    const double limit = radius * radius;
    const int left = static_cast<int>(std::floor(centre.x - radius));
    const int right = static_cast<int>(std::ceil(centre.x + radius));
    const int top = static_cast<int>(std::floor(centre.y - radius));
    const int bottom = static_cast<int>(std::ceil(centre.y + radius));
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x) {
            const double dx = x + 0.5 - centre.x;
            const double dy = y + 0.5 - centre.y;
            if (dx * dx + dy * dy <= limit)
                canvas.set(x, y, colour);
        }
}

// At t = 0 this returns p1 and at t = 1 it returns p2; p0 and p3 only bend the tangents.
Point catmullRom(Point p0, Point p1, Point p2, Point p3, double t)
{
    const double t2 = t * t;
    const double t3 = t2 * t;
    auto blend = [&](double a, double b, double c, double d) {
        return 0.5 * (2 * b + (-a + c) * t + (2 * a - 5 * b + 4 * c - d) * t2 + (-a + 3 * b - 3 * c + d) * t3);
    };
    return {blend(p0.x, p1.x, p2.x, p3.x), blend(p0.y, p1.y, p2.y, p3.y)};
}

} // namespace

void dot(Canvas& canvas, const Brush& brush, Point at) { stamp(canvas, at, brush.width, brush.colour); }

void dots(Canvas& canvas, const Brush& brush, const Path& at)
{
    for (Point point : at)
        dot(canvas, brush, point);
}

// Nothing is drawn for an empty path, and a single point gets one stamp. Stamps are placed along
// straight segments, each moved by separate x and y noise that depends on arc length, so the same
// path and seed always give the same pixels.
void stroke(Canvas& canvas, const Brush& brush, const Path& path)
{
    if (path.empty())
        return;
    // The total length must be known before drawing so that the closing correction can be spread
    // in proportion to the distance travelled.
    double length = 0;
    for (std::size_t i = 1; i < path.size(); ++i)
        length += distance(path[i - 1], path[i]);
    // Outlines from ellipse and jagged end on their first point, so they count as closed here.
    const bool closed = path.size() > 2 && distance(path.front(), path.back()) < 0.5;
    const std::uint64_t seedX = brush.seed * 0x9E3779B97F4A7C15ull + 17;
    const std::uint64_t seedY = seedX ^ 0x5851F42D4C957F2Dull;
    // A closed path takes a linear correction so its drift ends where it began.
    const double endX = closed ? drift(seedX, length, brush.wobble) - drift(seedX, 0, brush.wobble) : 0;
    const double endY = closed ? drift(seedY, length, brush.wobble) - drift(seedY, 0, brush.wobble) : 0;
    // At s = 0 the correction is zero, and at s = length the whole end difference is taken off, so
    // the last stamp lands where the first did. For example, with drift 0.4 at the start and 1.1
    // at the end, endX = 0.7 and the final offset is 0.4.
    auto place = [&](Point p, double s) {
        const double share = length > 0 ? s / length : 0;
        return Point{
            p.x + drift(seedX, s, brush.wobble) - endX * share, p.y + drift(seedY, s, brush.wobble) - endY * share};
    };

    // Stamps are at most one pixel apart, or a quarter of the width for thin brushes (width 2
    // gives 0.5), so the discs overlap without gaps.
    const double step = std::min(1.0, brush.width / 4);
    // The first point is stamped here because each segment's loop starts at k = 1, so no joint
    // between segments is stamped twice.
    stamp(canvas, place(path.front(), 0), brush.width, brush.colour);
    double travelled = 0;
    for (std::size_t i = 1; i < path.size(); ++i) {
        const Point a = path[i - 1];
        const Point b = path[i];
        const double segment = distance(a, b);
        // A segment gets at least one stamp even if it has zero length; for example, a segment of
        // 3.2 with step 1 gets 4 stamps at t = 0.25, 0.5, 0.75 and 1.
        const int steps = std::max(1, static_cast<int>(std::ceil(segment / step)));
        for (int k = 1; k <= steps; ++k) {
            const double t = static_cast<double>(k) / steps;
            const Point p{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
            // The arc length keeps counting across joints, so the drift is continuous from one
            // segment to the next.
            stamp(canvas, place(p, travelled + segment * t), brush.width, brush.colour);
        }
        travelled += segment;
    }
}

// A path with fewer than three points is returned unchanged. Closed curves wrap their indices;
// open curves clamp them, so each end point acts as its own outer neighbour.
Path curve(const Path& through, bool closed)
{
    const std::size_t n = through.size();
    if (n < 3)
        return through;
    auto point = [&](std::ptrdiff_t i) {
        const auto count = static_cast<std::ptrdiff_t>(n);
        if (closed)
            return through[static_cast<std::size_t>(((i % count) + count) % count)];
        return through[static_cast<std::size_t>(std::clamp<std::ptrdiff_t>(i, 0, count - 1))];
    };
    Path result{through.front()};
    const auto segments = static_cast<std::ptrdiff_t>(closed ? n : n - 1);
    for (std::ptrdiff_t i = 0; i < segments; ++i) {
        const Point p1 = point(i);
        const Point p2 = point(i + 1);
        // There are at least two samples per segment, and about one per pixel of chord length; a
        // chord of 5.3 gives 6 samples.
        const int steps = std::max(2, static_cast<int>(std::ceil(distance(p1, p2))));
        for (int k = 1; k <= steps; ++k)
            result.push_back(catmullRom(point(i - 1), p1, p2, point(i + 2), static_cast<double>(k) / steps));
    }
    // Setting the last sample exactly equal to the first lets stroke detect the curve as closed
    // and apply its end correction.
    if (closed)
        result.back() = result.front();
    return result;
}

Path arc(Point centre, double radiusX, double radiusY, double from, double to)
{
    // There is about one sample per pixel along the larger radius and never fewer than eight
    // steps; a half turn at radius 20 spans 62.8, giving 63 steps and 64 points with both ends
    // included.
    const double span = std::abs(to - from) * std::max(radiusX, radiusY);
    const int steps = std::max(8, static_cast<int>(std::ceil(span)));
    Path result;
    for (int k = 0; k <= steps; ++k) {
        const double angle = from + (to - from) * k / steps;
        result.push_back({centre.x + radiusX * cosine(angle), centre.y + radiusY * sine(angle)});
    }
    return result;
}

Path ellipse(Point centre, double radiusX, double radiusY, double turn)
{
    // The ellipse is built around the origin so that the rotation by turn pivots on the centre.
    Path result = arc({0, 0}, radiusX, radiusY, 0, 2 * kPi);
    const double c = cosine(turn);
    const double s = sine(turn);
    for (Point& p : result)
        p = {centre.x + p.x * c - p.y * s, centre.y + p.x * s + p.y * c};
    // Copying the first point onto the last guarantees stroke sees the outline as closed, whatever
    // rounding the rotation left.
    result.back() = result.front();
    return result;
}

// Builds 2 × spikes vertices that alternate between tips near full radius (even k) and notches
// pulled in by depth (odd k). Each angle is jittered by up to 0.3 of a step; spikes 6 with depth
// 0.4 gives 12 vertices about 30° apart, with notches near 0.6 of the radius.
Path jagged(Point centre, double radiusX, double radiusY, int spikes, double depth, std::uint64_t seed)
{
    Random random(seed);
    Path result;
    for (int k = 0; k < 2 * spikes; ++k) {
        const double angle = (k + random.between(-0.3, 0.3)) * kPi / spikes;
        const double reach = (k % 2 == 0) ? random.between(0.9, 1.1) : (1 - depth) * random.between(0.85, 1.15);
        result.push_back({centre.x + radiusX * reach * cosine(angle), centre.y + radiusY * reach * sine(angle)});
    }
    // Repeating the first vertex closes the outline for both stroke and fillPolygon.
    result.push_back(result.front());
    return result;
}

Path zigzag(Point from, Point to, int teeth, double height)
{
    const double length = distance(from, to);
    // (nx, ny) is the unit direction turned toward the left of travel in y-down coordinates. A
    // zero-length span gives a zero normal, which avoids dividing by zero.
    const double nx = length > 0 ? (to.y - from.y) / length : 0;
    const double ny = length > 0 ? -(to.x - from.x) / length : 0;
    Path result{from};
    for (int k = 0; k < teeth; ++k) {
        // Each tooth's tip sits halfway along its equal share of the span, and each tooth returns
        // to the line at the share's end; 3 teeth give 7 points ending exactly at to, and 0 teeth
        // give only from.
        const double t = (k + 0.5) / teeth;
        result.push_back({from.x + (to.x - from.x) * t + nx * height, from.y + (to.y - from.y) * t + ny * height});
        const double u = (k + 1.0) / teeth;
        result.push_back({from.x + (to.x - from.x) * u, from.y + (to.y - from.y) * u});
    }
    return result;
}

} // namespace torvane::draw
