// SPDX-License-Identifier: MIT
// Torvane drawing program — the loser flung through the air, shared by Win, Lose and End2.
#pragma once

#include "Canvas.h"
#include "Geometry.h"

#include <cstdint>

namespace torvane::draw::pictures {

// Drawn in Win's coordinates at its upper left; mirrored puts it at the upper right, as in Lose.
// The streak over its head takes the given colour; the body is white, outline and eye black.
void drawFlungFigure(Canvas& canvas, bool mirrored, std::uint8_t streak);

// Reflects x about the middle of a 300 px card when mirrored, for Lose, which is Win turned around.
Path mirroredOnCard(Path path, bool mirrored);

} // namespace torvane::draw::pictures
