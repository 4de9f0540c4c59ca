// SPDX-License-Identifier: MIT
// Torvane drawing program — writes a picture as a plain GIF87a file.
#pragma once

#include "Canvas.h"
#include "Palette.h"

#include <string>

namespace torvane::draw {

// One image, full size, 256-entry global table, no extensions; throws on a write error.
void writeGif(const std::string& fileName, const Canvas& canvas, const Palette& palette);

} // namespace torvane::draw
