// SPDX-License-Identifier: MIT
// Torvane drawing program — flat fills of outlines and of enclosed areas.
#include "Fill.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace torvane::draw {

// For each row, crosses the horizontal line through the pixel centres with every edge, including
// the closing edge from the last point back to the first, then sorts the crossings and fills
// between pairs. Outlines of fewer than three points fill nothing.
void fillPolygon(Canvas& canvas, const Path& outline, std::uint8_t colour)
{
    if (outline.size() < 3)
        return;
    std::vector<double> crossings;
    for (int y = 0; y < canvas.height(); ++y) {
        const double centre = y + 0.5;
        crossings.clear();
        for (std::size_t i = 0; i < outline.size(); ++i) {
            const Point a = outline[i];
            const Point b = outline[(i + 1) % outline.size()];
            // Half-open rule so a vertex on the scanline counts once.
            if ((a.y <= centre) != (b.y <= centre))
                crossings.push_back(a.x + (centre - a.y) * (b.x - a.x) / (b.y - a.y));
        }
        std::sort(crossings.begin(), crossings.end());
        for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
            // A pixel is filled when its centre lies between a pair of crossings; crossings at 3.2
            // and 7.9 fill x = 3..7. The columns are clamped to the canvas.
            const int from = std::max(0, static_cast<int>(std::ceil(crossings[i] - 0.5)));
            const int to = std::min(canvas.width() - 1, static_cast<int>(std::floor(crossings[i + 1] - 0.5)));
            for (int x = from; x <= to; ++x)
                canvas.set(x, y, colour);
        }
    }
}

// Fills span by span with an explicit stack, not recursion. It returns early when the seed is
// already the colour, because painted pixels would otherwise still match the target and the fill
// would never end.
void flood(Canvas& canvas, int x, int y, std::uint8_t colour)
{
    if (!canvas.contains(x, y) || canvas.at(x, y) == colour)
        return;
    const std::uint8_t target = canvas.at(x, y);
    std::vector<std::pair<int, int>> pending{{x, y}};
    while (!pending.empty()) {
        auto [px, py] = pending.back();
        pending.pop_back();
        // A pixel can be pushed more than once before its span is painted; entries that are
        // already painted are skipped here.
        if (canvas.at(px, py) != target)
            continue;
        int left = px;
        while (left > 0 && canvas.at(left - 1, py) == target)
            --left;
        int right = px;
        while (right + 1 < canvas.width() && canvas.at(right + 1, py) == target)
            ++right;
        for (int cx = left; cx <= right; ++cx) {
            canvas.set(cx, py, colour);
            for (int ny : {py - 1, py + 1})
                if (canvas.contains(cx, ny) && canvas.at(cx, ny) == target)
                    pending.emplace_back(cx, ny);
        }
    }
}

void blob(Canvas& canvas, const Path& outline, std::uint8_t fill, const Brush& brush, double nudge)
{
    // The fill goes down first so the stroke covers it; the default nudge moves the fill 2.5 px
    // right and 1.5 px down.
    fillPolygon(canvas, shifted(outline, nudge, nudge * 0.6), fill);
    stroke(canvas, brush, outline);
}

} // namespace torvane::draw
