// SPDX-License-Identifier: MIT
// Torvane drawing program — the pronoun labels beneath the player and the opponent's label.
#include "Pictures.h"

namespace torvane::draw::pictures {

namespace {

// Black lettering filling the label, cut by its bottom edge and, unless told, its left edge.
void label(Canvas& canvas, std::u8string_view word, std::uint64_t seed, bool intoLeftEdge = true)
{
    canvas.fill(kWhite);
    // Half a brush past an edge puts the centre line on it, so the edge cuts the strokes.
    const double left = intoLeftEdge ? -3 : 3;
    letter(canvas, word, {left, 2, 98 - left, 51}, 5, kBlack, seed);
}

} // namespace

void Ore(Canvas& canvas) { label(canvas, u8"おれ", 201); }
void Watasi(Canvas& canvas) { label(canvas, u8"わたし", 202); }
void Mi(Canvas& canvas) { label(canvas, u8"ミー", 203, false); }
void Wasi(Canvas& canvas) { label(canvas, u8"わし", 204); }
void Teki(Canvas& canvas) { label(canvas, u8"てき", 205); }

} // namespace torvane::draw::pictures
