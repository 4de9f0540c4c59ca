// SPDX-License-Identifier: MIT
// Torvane drawing program — hand lettering: a font's glyphs thinned to centre lines and restroked.
#pragma once

#include "Canvas.h"
#include "Geometry.h"

#include <cstdint>
#include <string_view>

namespace torvane::draw {

// Letters the text so its ink fills the box, stretched to the box's proportions; the box may
// run past the picture so the words are cut by the edge. One character in its own box places
// lettering character by character.
void letter(
    Canvas& canvas, std::u8string_view text, Box box, double brushWidth, std::uint8_t colour, std::uint64_t seed);

} // namespace torvane::draw
